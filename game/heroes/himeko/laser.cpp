/*
 * FirstFrameStep records the offset to the owner, FrameStep places and turns the beam and runs its
 * clocks, and TriggerStayed strikes on contact. counttime opens the damage at delay and ends the
 * beam after lifetime, while hittimer clears the shared hit list in between.
 */
#include "game/heroes/himeko/laser.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"
#include "game/team/controlable.h"

void Laser::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(target);
}

void Laser::SetDirection(sky::Vec2 dir) {
    direction = gunner::DirectionOf(dir);
    transform()->SetEulerAngles({0, 0, gunner::AngleOf(direction)});
}

void Laser::FirstFrameStep() {
    bulletCollider = gameObject()->GetComponent<sky::Collider2D>();
    // Without an owner the offset goes unused, since FrameStep then leaves the beam where it is.
    if (sky::SceneObject* o = owner.Get()) offset = gunner::Planar(*transform()) - gunner::Planar(*o->transform());
}

void Laser::FrameStep() {
    if (target) {
        // Left unnormalised, unlike in SetDirection; only its angle is used here.
        direction = gunner::Planar(*target) - gunner::Planar(*transform());
        transform()->SetEulerAngles({0, 0, gunner::AngleOf(direction)});
    }
    // A beam stays where it was fired once its hero has gone to the bench:
    // following her up there would take it out of the fight.
    sky::SceneObject* o = owner.Get();
    const auto* body = o ? o->GetComponent<Controlable>() : nullptr;
    if (o && !(body && body->parkedOffField)) {
        const sky::Vec2 at = gunner::Planar(*o->transform()) + offset;
        transform()->SetPosition({at.x, at.y, transform()->position().z});
    }
    const float dt = sky::Time::DeltaTime();
    counttime += dt;
    hittimer += dt;
    // With the defaults the list is cleared shortly after 0.15, 0.30 and 0.45 s and damage starts
    // at 0.25 s, so a creature that stays in the beam can be struck about three times.
    if (hittimer > hitcd) {
        hittimer = 0;
        Enemyname.clear();
    }
    if (counttime > lifetime) sky::Destroy(gameObject());
}

void Laser::TriggerStayed(sky::Collider2D& other) {
    if (counttime < delay || enemytag.empty() || !other.gameObject()->CompareTag(enemytag)) return;
    Mainbehavier* creature = ResolveTouchedProjectileTarget(other, gunner::OwnCollider(*this));
    if (!TryRegisterProjectileHit(creature)) return;
    attackTarget(creature);
    gunner::PlayHitFeedback(cameraeffect);
}
