/*
 * Moves a vortex through phases on the inherited `frame` clock: a slide that slows down, one jump,
 * then a stay in place with two independent timers. The short timer looks for an element, spins a
 * blade and pulls; the long one deals damage. The absorbed element is kept in `Aelement`, which
 * colours the blades and the hole and goes out with the second attack of each pulse.
 */
#include "game/combat/projectiles/wind_hole.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

void WindHole::RemapRefs(sky::RefRemap& remap) {
    射弹移动轨迹::RemapRefs(remap);
    remap(windsword, hole);
}

// The clock `frame` counts seconds here.
void WindHole::PhysicsStep() {
    float dt = sky::Time::FixedDeltaTime();
    frame += dt;
    if (frame <= kSlideTime) {
        // Here `speed` is a distance per step and shrinks by a seventh each time: 7 becomes 6,
        // then about 5.14.
        transform()->Translate({speed * direction.x, 0, 0});
        speed -= speed / 7;
        return;
    }
    if (!active) {
        // The jump covers 30 times whatever speed the slide left over, and `active` keeps it from
        // happening again.
        transform()->Translate({30 * speed * direction.x, 0, 0});
        active = true;
    }
    if (anim) anim->SetTrigger(kActiveTrigger);
    counttime += dt;
    ct1 += dt;
    if (counttime > kBladeInterval) {
        // Absorbing comes before spinning, so a newly found element already colours this blade.
        getelement();
        SpinBlade();
        gather(damage, kPullStrength);
        // The timer restarts from zero and the comparison is strict: with a step of 0.02 s, a
        // blade comes on every third step, at 0.06.
        counttime = 0;
    }
    if (ct1 > kPulseInterval) {
        Pulse();
        ct1 = 0;
    }
    if (frame > kLifetime) Destroy();
}

void WindHole::TintHole(sky::Color c) {
    if (hole)
        if (auto* sprite = hole->GetComponent<sky::SpriteRenderer>()) sprite->color = c;
}

void WindHole::SpinBlade() {
    if (!windsword) return;
    sky::Vec3 at = transform()->position();
    at.z = 0;
    sky::SceneObject* blade = sky::Instantiate(*windsword, at);
    blade->transform()->SetLocalScale({2.8f, 2.8f, 2.8f});
    blade->transform()->SetEulerAngles({static_cast<float>(sky::Random::Range(0, 360)),
                                        static_cast<float>(sky::Random::Range(0, 360)),
                                        static_cast<float>(sky::Random::Range(0, 360))});
    // Until an element is absorbed, the blade and the hole keep their own colours.
    if (Aelement == Mainbehavier::Element::无) return;
    sky::Color c = Mainbehavier::getcolorcode(Aelement);
    TintHole(c);
    if (auto* sprite = blade->GetComponent<sky::SpriteRenderer>()) sprite->color = {c.r, c.g, c.b, 0.5f};
}

void WindHole::Pulse() {
    hitnum = 3;
    Enemyname.clear();
    // Both attacks share `data`, so it is filled again between them: first the damage with
    // CurrentElement, then zero damage with the absorbed element.
    data.setdata(damage, 0, 1, direction.x, true, Mainbehavier::hitmode::q轻击, CurrentElement);
    attack();
    hitnum = 20;
    Enemyname.clear();
    data.setdata(0, 0, 1, direction.x, true, Mainbehavier::hitmode::q轻击, Aelement);
    attack();
}

void WindHole::getelement() {
    // Once an element is held, later calls end here and the search by tag no longer runs.
    if (Aelement != Mainbehavier::Element::无) return;
    for (sky::SceneObject* o : sky::FindAllWithTag(kFoeTag)) {
        auto* c = o->GetComponent<sky::Collider2D>();
        auto* creature = o->GetComponent<Mainbehavier>();
        if (!c || !creature || !TouchesHitArea(*c)) continue;
        // A foe without an element does not end the search; the next one is tried.
        if (creature->Elist.empty() || creature->Elist[0] == Mainbehavier::Element::无) continue;
        Aelement = Mainbehavier::elementtransform(creature->Elist[0]);
        if (auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>())
            sprite->color = Mainbehavier::getcolorcode(Aelement);
        return;
    }
}
