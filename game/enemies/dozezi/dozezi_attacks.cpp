// The dragon's attacks: starting one, the running attacks of both stances, the
// wind rain, the wind bullets and the clip events of the body's animations.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/enemies/dozezi/dozezi.h"

namespace {
constexpr float kHoverProbe = 3;        // ground this close under the target allows a hover strike
constexpr float kHoverHeight = 4;
constexpr float kHoverApproach = 0.7f;
constexpr float kDiveSnap = 5;          // the clock of attack 5 after the snap
// The dive follows the target from clock 5 to 8.2, about 3.2 seconds, and then stays where it is.
constexpr float kDiveFollowEnd = 8.2f;
constexpr float kFollowShare = 0.3f;
constexpr float kRushShare = 0.08f;
constexpr float kRushReach = 15;
constexpr float kRushAim = 1;
constexpr float kRushRise = 1, kRushFall = 0.7f;
constexpr float kRushPeak = 2;
constexpr float kRainStart = 3;
constexpr float kRainDampingStart = 0.5f;
constexpr float kAscentRise = 10, kAscentSpeed = 12;
constexpr float kBulletSpeed = 3;
constexpr float kBulletStrength = 10;
constexpr float kAnimStopLift = 20;
constexpr int kScreamEffect = 2;
}  // namespace

// Sets the clocks and the beam's base angle, then sends the animator trigger, except for attacks 5
// and 6, whose trigger comes from Ambush. A front attack whose condition fails is dropped before
// the trigger, so no clip plays for it.
void Dozezi::StartAttack(int a) {
    attacktype = a;
    targetheight = kAttackHeight;
    attackduration = 0;
    // Degrees with 0 to the right: straight down in front, level toward the facing at the side.
    // initialrotation keeps this value as the angle the resting beam returns to.
    const float base = !side ? -90.0f : (direction > 0 ? 0.0f : -180.0f);
    initialrotation = laserdirection = base;
    attacktime = 6;
    m_beamEffectsShown = false;
    if (sky::RigidBody2D* body = rb.Get()) body->SetGravityScale(0);
    if (!side) {
        switch (a) {
            case 1: {
                attacktime = 3;
                sky::SceneObject* t = target.Get();
                const sky::Vec3 p = t ? t->transform()->position() : transform()->position();
                const sky::RaycastHit2D hit = sky::Physics2D::Raycast({p.x, p.y}, {0, -1}, kHoverProbe,
                                                                      sky::QueryFilter::Layers(ground));
                // The hover needs ground within 3 units below the target. With a target in a high
                // jump the attack is dropped; with ground at height 1 the hover point is at 5, or
                // at the ceiling if that is lower.
                if (!t || !hit) return DropAttack();
                LocateTarget(hit.point.x, hit.point.y + kHoverHeight);
                break;
            }
            case 2: attacktime = 5; break;
            case 3:
                // Rain outlasts its attack, so a second one can be drawn while the first still
                // falls. Dropping it here leaves raintime untouched, and the running rain is not
                // prolonged.
                if (rain) return DropAttack();
                attacktime = 6;
                raintime = kRainLength;
                break;
            case 5:
                attacktime = 10;
                targetheight = 0;
                return;  // the trigger waits for the top of the ascent
            case 6:
                attacktime = 6;
                targetheight = 0;
                return;  // the ambush triggers on its first step
            default: break;
        }
    }
    TriggerAttack(attacktype);
}

// A dropped attack never runs: the idle clock starts again and idle flight
// goes back to its height between attacks.
void Dozezi::DropAttack() {
    // Needs to restore the height itself, because resetstatus runs just for attacks whose clock
    // has run out. With attacktime at 0, idle flight resumes in the same physics step.
    attacktype = 0;
    attackcd = 0;
    attacktime = 0;
    targetheight = kIdleHeight;
}

void Dozezi::RunAttack() {
    if (side)
        RunSideAttack();
    else
        RunFrontAttack();
}

void Dozezi::RunFrontAttack() {
    sky::RigidBody2D* body = rb.Get();
    switch (attacktype) {
        case 1:
            // Covers 30 percent of the remaining way per step, so a gap of 10 shrinks to 7, then
            // 4.9. The velocity is cleared so that leftover flight speed does not add to these
            // moves.
            if (attackduration < kHoverApproach) {
                MoveShare(targetposition, kFollowShare);
                if (body) body->SetVelocity({0, 0});
            }
            break;
        case 2:
            shotinglaser(1.2f, 8, 90);
            // Set after the call so that rotate inside it can still turn the dragon on the
            // attack's first step; from then on the facing is locked until resetstatus.
            rotateable = false;
            break;
        case 3:
            // Lets the dragon drift for half a second and then brakes it hard; resetstatus puts
            // the damping back to 1.
            if (body) body->SetLinearDamping(attackduration < kRainDampingStart ? 1.0f : 5.0f);
            // The rain has 13 seconds of its own and starts 3 seconds into a 6 second attack, so
            // it falls for about 10 seconds more, through idle flight and later attacks.
            if (attackduration >= kRainStart) rain = true;
            break;
        case 5: RunAscentAndDive(); break;
        case 6:
            if (attackduration < kDiveSnap)
                Ambush();
            else
                DiveFollow();
            break;
        default: break;
    }
}

void Dozezi::RunAscentAndDive() {
    // The climb pushes toward a point that stays 10 units above the dragon, so it is not reached
    // and the push lasts the full three seconds.
    if (attackduration < kAscentTime) {
        const sky::Vec2 here = Position2();
        moveto({here.x, here.y + kAscentRise}, kAscentSpeed);
    } else if (attackduration < kDiveSnap) {
        Ambush();
    } else {
        DiveFollow();
    }
}

// The snap onto the target: invincible until the dive's clip says it is over.
void Dozezi::Ambush() {
    // Attack 6 sends type 5 as well, so both share one dive clip, while attacktype keeps its own
    // value.
    TriggerAttack(5);
    if (Enemy* body = maincode.Get()) body->isInvincible = true;
    // Jumping the clock makes the snap happen once: attack 5 arrives at about 3 and attack 6 near
    // 0, and in the next step both are past 5 and go to DiveFollow. attacktime is not changed, so
    // the attack's length stays the same.
    attackduration = kDiveSnap;
    sky::SceneObject* t = target.Get();
    if (!t) return;
    const sky::Vec3 p = t->transform()->position();
    LocateTarget(p.x, p.y);
    PlaceAt({p.x, p.y});
}

void Dozezi::DiveFollow() {
    sky::SceneObject* t = target.Get();
    if (attackduration > kDiveFollowEnd || !t) return;
    const sky::Vec3 p = t->transform()->position();
    LocateTarget(p.x, p.y);
    MoveShare(targetposition, kFollowShare);
}

void Dozezi::RunSideAttack() {
    switch (attacktype) {
        case 1:
            rotateable = false;
            if (sky::RigidBody2D* body = rb.Get()) body->SetLinearDamping(5);
            shotinglaser(0.5f, 8, 0);
            break;
        case 2: Rush(); break;
        default: break;
    }
}

// Lines up beside the target, then races past it and glides back.
void Dozezi::Rush() {
    sky::SceneObject* t = target.Get();
    const Mainbehavier* aim = t ? t->GetComponent<Mainbehavier>() : nullptr;
    const float lift = aim ? aim->pivotadjust : 0;
    // targetposition still holds the last idle flight point, so the rush aims at where the target
    // was and does not follow it. With the target at (20, 0), direction 1 and the ceiling out of
    // the way, that point is (20, 4) and the line-up is (5, 3) before the lift.
    const sky::Vec2 lineUp{targetposition.x - kRushReach * direction, targetposition.y - kRushAim};
    if (attackduration < 1) {
        MoveShare({lineUp.x, lineUp.y - lift}, kRushShare);
        rotateable = false;
        return;
    }
    const float dt = sky::Time::FixedDeltaTime();
    const sky::Vec2 here = Position2();
    PlaceAt({here.x + rushspeed * direction * dt, here.y});
    if (attackduration < kRushPeak) {
        // Speed changes per physics step, not per second. With steps of 0.02 seconds it climbs to
        // about 50 in the one second of racing and falls by 0.7 a step for about 1.4 seconds.
        rushspeed += kRushRise;
        return;
    }
    if (rushspeed > 0) rushspeed -= kRushFall;
    if (rushspeed > 0) return;
    // Reached once the speed is used up, and again in each later step of the attack. Face may now
    // turn the dragon back, after which the sign of direction flips and the line-up point moves to
    // the other side of the target.
    rotateable = true;
    rushspeed = 0;
    MoveShare(lineUp, kRushShare);
}

// Called whatever attack is running. Its clocks go on without a target, but windrain then drops
// nothing.
void Dozezi::windrainfall() {
    const float dt = sky::Time::FixedDeltaTime();
    raincount += dt;
    raintime -= dt;
    if (raintime <= 0) rain = false;
    if (raincount >= kRainEvery) {
        windrain();
        raincount = 0;
    }
}

// Returns null when the template, the sprite or the projectile component is missing, so callers
// have to check. The sprite is just tested here; setting it on the copy is left to the callers.
// The warning is logged once per dragon.
射弹移动轨迹* Dozezi::CopyEnergyBall(sky::Vec3 at, const sky::SpritePtr& look) {
    sky::SceneObject* source = energyball.Get();
    if (!source || !look) {
        if (!m_warnedNoBolt)
            sky::Log::Warning("Dozezi: no energyball template or bolt sprites; the dragon fires nothing");
        m_warnedNoBolt = true;
        return nullptr;
    }
    sky::SceneObject* copy = sky::Instantiate(*source, at);
    return copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
}

void Dozezi::windrain() {
    Enemy* body = maincode.Get();
    if (!target.Get() || !body) return;
    const sky::Vec2 here = Position2();
    // The whole-number offset includes both ends: -15 .. 14.
    const float dx = static_cast<float>(sky::Random::RangeInclusive(-15, 14));
    射弹移动轨迹* bolt = CopyEnergyBall({here.x + dx, here.y + 10, 0}, sprite);
    if (!bolt) return;
    bolt->angle = -90;
    bolt->FaceAtAngle(45);
    // About 60 percent of the dragon's attack value, so 100 gives bolts of about 60.
    bolt->setattribute(kRainDamageShare * body->ATK(), body->Mainbehavier::Enemy, gameObject()->name(), gameObject());
    bolt->setstatus(kRainFlight, 30, direction, Mainbehavier::Element::风);
    if (auto* sr = bolt->gameObject()->GetComponent<sky::SpriteRenderer>()) sr->SetSprite(sprite);
    bolt->transform()->SetLocalScale({1, 1, 1});
}

void Dozezi::SummonWindBullet() {
    Enemy* body = maincode.Get();
    if (!body) return;
    const sky::Vec2 here = Position2();
    // Whole-number offsets including both ends: -5 .. 4 across, 0 .. 4 up, -5 .. 4 degrees.
    const float dx = static_cast<float>(sky::Random::RangeInclusive(-5, 4));
    const float dy = static_cast<float>(sky::Random::RangeInclusive(0, 4));
    射弹移动轨迹* bullet = GenerationWindBullet({here.x + dx, here.y + dy, 0}, kBulletFlight, 0, 0, kBulletStrength);
    if (!bullet) return;
    const float spread = static_cast<float>(sky::Random::RangeInclusive(-5, 4));
    // Replaces the angle 0 the bullet was made with. An aim of 30 degrees gives a flight angle
    // between 25 and 34. It is computed from the bullet's own shifted position, not from the
    // dragon's.
    bullet->angle = body->directionfacetotarget(body->Target.Get(), bullet->transform()->position()) + spread;
    if (auto* sr = bullet->gameObject()->GetComponent<sky::SpriteRenderer>()) sr->SetSprite(sprite2);
}

// The speed argument is ignored and kBulletSpeed is used in its place, so passing another speed
// has no effect.
射弹移动轨迹* Dozezi::GenerationWindBullet(sky::Vec3 _position, const std::string& tag, float direction1, float,
                                           float strength) {
    Enemy* body = maincode.Get();
    if (!body) return nullptr;
    射弹移动轨迹* bullet = CopyEnergyBall(_position, sprite2);
    if (!bullet) return nullptr;
    bullet->FaceAtAngle(direction1);
    bullet->setattribute(body->ATK(), body->Mainbehavier::Enemy, gameObject()->name(), gameObject(), strength,
                         Mainbehavier::hitmode::z重击);
    bullet->setstatus(tag, kBulletSpeed, direction1, Mainbehavier::Element::风);
    bullet->transform()->SetLocalScale({2, 2, 2});
    return bullet;
}

// Ends the dive of attacks 5 and 6: this is where the invincibility set at the start and in Ambush
// is lifted.
void Dozezi::animStop() {
    if (attacktype == 5 || attacktype == 6) {
        if (Enemy* body = maincode.Get()) body->isInvincible = false;
        if (sky::SceneObject* t = target.Get()) {
            const sky::Vec3 p = t->transform()->position();
            // Puts the dragon far above the target, and the call below brings it down to the
            // ceiling. With the target at 0 and a ceiling of 6, it ends at 6 rather than 20.
            PlaceAt({p.x, p.y + kAnimStopLift});
        }
    }
    EnforceFlightCeiling();
}

void Dozezi::scream() {
    FXManager* fx = FXManager::instance.Get();
    if (!fx) return;
    Enemy* body = maincode.Get();
    sky::SceneObject* main = body ? body->MainBody.Get() : nullptr;
    fx->PlayFX(kScreamEffect, main ? main->transform()->position() : transform()->position());
}
