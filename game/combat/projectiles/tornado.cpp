/*
 * Runs a pull, a growth phase and a drifting damage phase from one physics step. The trigger
 * callbacks maintain the contact list that the pull reads each step, while the damage pulse
 * searches by tag and tests the small circle instead. `count` measures the whole life and `cd`
 * advances only after the growth, so no pulse lands before the drift. An element picked up in a
 * pulse stays in `currentelement` and sets the colour from then on.
 */
#include "game/combat/projectiles/tornado.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/pull_touching.h"

void tornado::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(scale, bigcircle, smallcircle);
    remap(TouchinhEnemy);
}

void tornado::FirstFrameStep() {
    currentelement = Mainbehavier::Element::风;
    cd = count = 0;
    scale = transform();
    // Starting at zero lets PhysicsStep grow it from nothing.
    scale->SetLocalScale({0, 0, 0});
}

void tornado::Tint() {
    if (auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>())
        sprite->color = Mainbehavier::getcolorcode(currentelement);
}

void tornado::PhysicsStep() {
    float dt = sky::Time::FixedDeltaTime();
    Pull();
    Tint();
    count += dt;
    if (count <= kGrowTime) {
        sky::Vec3 s = scale->localScale();
        // Each step closes a tenth of the remaining gap: 0, then 0.17, then 0.323, nearing 1.7
        // without passing it.
        s = s + (sky::Vec3{kFullScale, kFullScale, kFullScale} - s) * 0.1f;
        scale->SetLocalScale(s);
    } else {
        transform()->Translate({kDriftSpeed * direction * dt, 0, 0});
        cd += dt;
        if (cd > kPulseInterval) {
            attack(damage, 0);
            cd = 0;
        }
    }
    // The lifetime includes the growth second, which leaves about six seconds of drift.
    if (count > kLifetime) sky::Destroy(gameObject());
}

// Foes touching the pull circle are drawn toward the tornado's centre.
void tornado::Pull() {
    if (const sky::Collider2D* circle = bigcircle.Get())
        PullTouchingFoes(TouchinhEnemy, *circle, transform()->position(), kFoeTag, kPullStrength,
                         PullCreature::OnObject);
}

void tornado::attack(float pulseDamage, float strength) {
    sky::Collider2D* area = smallcircle.Get();
    if (!area) return;
    for (sky::SceneObject* o : sky::FindAllWithTag(kFoeTag)) {
        auto* c = o->GetComponent<sky::Collider2D>();
        sky::Ref<Mainbehavier> target = o->GetComponent<Mainbehavier>();
        if (!c || !target || !sky::Physics2D::IsTouching(*area, *c)) continue;
        // The element can change only while it is still wind, so the first foe hit that carries
        // one decides it for later foes too.
        if (currentelement == Mainbehavier::Element::风 && !target->Elist.empty() &&
            target->Elist[0] != Mainbehavier::Element::无) {
            currentelement = Mainbehavier::elementtransform(target->Elist[0]);
            Tint();
        }
        data.setdata(pulseDamage, strength, 1, static_cast<float>(direction), true, Mainbehavier::hitmode::q轻击,
                     Mainbehavier::Element::风);
        target->gethit(data);
        // The first hit may remove the creature, so the reference is checked again before it is
        // used.
        if (!target) continue;
        // This second hit deals no damage and only carries the current element.
        data.setdata(0, 0, 1, 0, true, Mainbehavier::hitmode::q轻击, currentelement);
        target->gethit(data);
        if (target) target->camerashake(1);
    }
}

void tornado::TriggerEntered(sky::Collider2D& other) { TouchinhEnemy.push_back(other.gameObject()); }

void tornado::TriggerExited(sky::Collider2D& other) {
    // One entry goes per exit, so an object that entered with two colliders stays listed until
    // both have left.
    auto it = std::find(TouchinhEnemy.begin(), TouchinhEnemy.end(), sky::Ref<sky::SceneObject>(other.gameObject()));
    if (it != TouchinhEnemy.end()) TouchinhEnemy.erase(it);
}
