// The dragon's set-up, its frame and physics steps in their order, the attack
// clock, idle flight under the ceiling, the end of an attack and the stance
// change.
#include "game/enemies/dozezi/dozezi.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "game/combat/enemy.h"
#include "game/render/audio_manager.h"
#include "game/team/gamemanager.h"

// Runs the dragon from two clocks that the physics step advances: attackcd counts idle time up to
// the next attack, and attacktime counts the running attack down. An active physics step caps the
// height, refreshes target and clocks in detectaction, drops rain, checks for the wake-up, turns
// toward the target, and then flies idly or runs the attack. The order matters: an attack that
// ends in detectaction is cleaned up and followed by idle flight within the same step. The methods
// listed here can be called by name, which is how animation clips reach them.
SKY_DEFINE_METHODS(Dozezi, sky::Behaviour, SKY_METHOD(Dozezi, animStop), SKY_METHOD(Dozezi, enablelaser),
                   SKY_METHOD(Dozezi, disablelaser), SKY_METHOD(Dozezi, caluc),
                   SKY_METHOD(Dozezi, SummonWindBullet), SKY_METHOD(Dozezi, scream),
                   SKY_METHOD(Dozezi, StartAttack))

namespace {
constexpr sky::Vec2 kFrontCollOffset{0.09f, -0.53f};
constexpr float kFrontCollRadius = 1.87f;
constexpr sky::Vec2 kSideCollOffset{-2.49f, -0.24f};
constexpr float kSideCollRadius = 2.73f;
constexpr float kArrived = 0.1f;
}  // namespace

// Passes each Ref member of the class to the remap; a new Ref member has to be added to this list
// to take part.
void Dozezi::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(maincode, anim, rb, coll, head, attackarea, laser, shooteffect, shooteffectend, energyball);
    remap(mouse, collfront, collside, target);
}

sky::Vec2 Dozezi::Position2() const {
    const sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

// The rigid body and the transform move together.
void Dozezi::PlaceAt(sky::Vec2 p) {
    transform()->SetPosition({p.x, p.y, 0});
    if (sky::RigidBody2D* body = rb.Get()) body->SetPosition(p);
}

// Moves `share` of the way to the goal.
void Dozezi::MoveShare(sky::Vec2 goal, float share) {
    const sky::Vec2 here = Position2();
    PlaceAt(here + (goal - here) * share);
}

void Dozezi::Trigger(const char* name) {
    if (sky::Animator* a = anim.Get()) a->SetTrigger(name);
}

void Dozezi::TriggerAttack(int type) {
    if (sky::Animator* a = anim.Get()) {
        a->SetTrigger(kAttackTrigger);
        a->SetInteger(kAttackTypeParameter, type);
    }
}

void Dozezi::CreationStep() { spawnHeight = transform()->position().y; }

void Dozezi::FirstFrameStep() {
    // Read a second time because the dragon may have been moved since creation; this later value
    // is the one the flight ceiling is measured from.
    spawnHeight = transform()->position().y;
    sky::SceneObject* self = gameObject();
    anim = self->GetComponent<sky::Animator>();
    maincode = self->GetComponent<Enemy>();
    rb = self->GetComponent<sky::RigidBody2D>();
    coll = self->GetComponent<sky::CircleCollider2D>();
    if (Enemy* body = maincode.Get()) {
        // Stays on until animStop ends the first dive, so a dragon that has not ambushed yet takes
        // no part in normal combat.
        body->isInvincible = true;
        body->currentElement = Mainbehavier::Element::风;
        // The brain flies the body itself: the body's walking and knockback
        // would write the horizontal velocity every step and cancel the flight,
        // and its set-up gives the body the walkers' gravity.
        body->rb = nullptr;
    }
    if (sky::RigidBody2D* body = rb.Get()) body->SetGravityScale(0);
    targetheight = kIdleHeight;
    // Both scales are kept before the first turn, because Face and rotate mirror by writing a
    // signed x built from these stored values.
    if (sky::SceneObject* h = head.Get()) scale = h->transform()->localScale();
    selfscale = transform()->localScale();
    rotateable = true;
    side = false;
    mainrotation = 1;
    attackcount = 2;
    playmusic();
    if (sky::Animator* a = anim.Get()) a->Play(kHideState);
}

// Once engaged the dragon never calms down.
void Dozezi::FrameStep() {
    Enemy* body = maincode.Get();
    if (!body) return;
    // Refilled each frame, so the wake-up test on anger in PhysicsStep does not pass again once
    // the dragon is engaged.
    if (body->anger > 0) body->anger = kHeldAnger;
    if (sky::ParticleSystem* ps = body->particle.Get()) ps->shape.shapeType = sky::ShapeType::Hemisphere;
}

void Dozezi::AfterFrameStep() { EnforceFlightCeiling(); }

// A negative maximum counts as zero: placed at height 3, a maximum of 6 gives a ceiling of 9, and
// a maximum of -2 gives 3.
float Dozezi::FlightCeiling() const { return spawnHeight + std::max(maximumHeightAboveSpawn, 0.0f); }

bool Dozezi::IsAscendingAttack() const {
    return !side && attacktype == 5 && attacktime > 0 && attackduration < kAscentTime;
}

// Runs after the frame, at the start of the physics step and from animStop, since PlaceAt itself
// applies no limit. The climb of attack 5 is exempt for its first three seconds; afterwards the
// cap applies again at once.
void Dozezi::EnforceFlightCeiling() {
    sky::RigidBody2D* body = rb.Get();
    if (IsAscendingAttack() || !body) return;
    const float ceiling = FlightCeiling();
    const sky::Vec2 here = Position2();
    if (here.y < ceiling) return;
    PlaceAt({here.x, ceiling});
    // Removes just the upward part, so sideways flight and falling go on; otherwise the body would
    // push against the cap again in the next step.
    if (body->velocity().y > 0) body->SetVelocityY(0);
}

void Dozezi::PhysicsStep() {
    EnforceFlightCeiling();
    Enemy* body = maincode.Get();
    // A frozen, paused or fallen dragon hangs where it is.
    if (body && !body->CanRunAI()) {
        // Returning here also stops the attack, idle and rain clocks, so an interrupted attack
        // goes on from where it stood.
        if (sky::RigidBody2D* b = rb.Get()) b->SetVelocity({0, 0});
        return;
    }
    detectaction();
    if (rain) windrainfall();
    // The hero is taken from the game manager rather than from target, which may still be empty
    // while the dragon is not engaged. Raising anger first keeps this branch from starting the
    // ambush again in the next step.
    if (body && body->anger <= 0) {
        gamemanager* manager = gamemanager::instance.Get();
        sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
        if (hero && sky::Vec2::Distance(Position2(), {hero->transform()->position().x,
                                                       hero->transform()->position().y}) < kWakeDistance) {
            body->anger = kHeldAnger;
            StartAttack(6);
        }
    }
    sky::SceneObject* t = target.Get();
    if (!t) return;
    Face();
    // Also reached in the step where an attack ended or was dropped, so targetposition is
    // refreshed at least once between two attacks. Rush relies on that.
    if (attacktime <= 0) {
        const sky::Vec3 p = t->transform()->position();
        LocateTarget(p.x, p.y + targetheight);
        if (sky::Vec2::Distance(Position2(), targetposition) > kArrived) moveto(targetposition, speed * 2);
        return;
    }
    RunAttack();
}

// Refreshes the target and moves the clocks. Without a target both clocks stand still and the body
// stops, so a running attack waits instead of expiring.
void Dozezi::detectaction() {
    Enemy* body = maincode.Get();
    target = body ? body->Target.Get() : nullptr;
    sky::SceneObject* t = target.Get();
    if (!t) {
        if (sky::RigidBody2D* b = rb.Get()) b->SetVelocity({0, 0});
        return;
    }
    // Taken before Face writes the body's direction, so attacks work with the facing left by the
    // previous step.
    direction = body->direction;
    const float dt = sky::Time::FixedDeltaTime();
    if (attacktime <= 0) {
        attackcd += dt;
        const sky::Vec3 p = t->transform()->position();
        // Within 6 units the wait is filled to 3 seconds at once and the test below passes in this
        // same step.
        if (sky::Vec2::Distance(Position2(), {p.x, p.y}) < kCloseDistance) attackcd = kIdleAttackWait;
        if (attackcd < kIdleAttackWait) return;
        attackcd = 0;
        // Both ends can be drawn: the side stance's two attacks, the front stance's five.
        StartAttack(side ? sky::Random::RangeInclusive(1, 2) : sky::Random::RangeInclusive(1, 5));
        return;
    }
    attacktime -= dt;
    attackduration += dt;
    // Cleanup comes before the stance change, so the next stance starts with the beam off and the
    // stored scale restored.
    if (attacktime <= 0) {
        resetstatus();
        changestate();
    }
}

// The head mirrors in the front stance, the whole dragon in the side stance.
void Dozezi::Face() {
    // Needs a target: it is used without a check here, and PhysicsStep returns before this call
    // when there is none.
    sky::SceneObject* t = target.Get();
    Enemy* body = maincode.Get();
    const bool right = t->transform()->position().x > transform()->position().x;
    const float facing = right ? 1.0f : -1.0f;
    sky::Transform* h = head ? head->transform() : nullptr;
    if (!side) {
        if (h) {
            sky::Vec3 s = h->localScale();
            // While turning is locked the head goes back to its own scale, because in the front
            // beam rotate has already mirrored the whole dragon; mirroring both would cancel out.
            s.x = rotateable ? facing * scale.x * static_cast<float>(mainrotation) : scale.x;
            h->SetLocalScale(s);
        }
        if (rotateable && body) body->direction = facing;
        return;
    }
    if (!rotateable) return;
    if (h) h->SetLocalScale(scale);
    sky::Vec3 s = transform()->localScale();
    s.x = facing * selfscale.x;
    transform()->SetLocalScale(s);
    if (body) body->direction = facing;
}

void Dozezi::LocateTarget(float x, float y) {
    targetposition = {x, IsAscendingAttack() ? y : std::min(y, FlightCeiling())};
}

// Adds to the velocity instead of setting it, so speed1 acts as an acceleration and earlier motion
// carries on. At zero distance atan2 gives angle 0, a push to the right, which is why idle flight
// calls this beyond 0.1 units and the ascent aims 10 units up.
void Dozezi::moveto(sky::Vec2 point, float speed1) {
    sky::RigidBody2D* body = rb.Get();
    if (!body) return;
    if (!IsAscendingAttack()) point.y = std::min(point.y, FlightCeiling());
    const sky::Vec2 here = Position2();
    const float angle = std::atan2(point.y - here.y, point.x - here.x);
    const float step = speed1 * sky::Time::FixedDeltaTime();
    body->SetVelocity(body->velocity() + sky::Vec2{std::cos(angle), std::sin(angle)} * step);
}

// Undoes what attacks change on the body: beam, damping, turning lock, mirroring and rush speed.
// Rain and invincibility are left alone because they can outlast an attack or end by their own
// rule.
void Dozezi::resetstatus() {
    sky::RigidBody2D* body = rb.Get();
    if (body) body->SetGravityScale(0);
    targetheight = kIdleHeight;
    if (sky::SceneObject* beam = laser.Get()) beam->SetActive(false);
    if (sky::LineRenderer* line = Line()) line->SetEnabled(false);
    if (body) body->SetLinearDamping(1);
    rotateable = true;
    mainrotation = 1;
    transform()->SetLocalScale(selfscale);
    rushspeed = 0;
}

void Dozezi::changestate() {
    // Front attacks count 1 and side attacks 2 toward 9. Starting from 2, the first front stance
    // lasts seven finished attacks; a side stance then lasts five (2, 4, 6, 8, 10) and later front
    // stances nine. Dropped attacks do not get here and are not counted.
    attackcount += side ? 2 : 1;
    if (attackcount < kStanceLength) return;
    attackcount = 0;
    side = !side;
    Trigger(side ? kSideTrigger : kFrontTrigger);
    if (sky::CircleCollider2D* c = coll.Get()) {
        c->SetOffset(side ? kSideCollOffset : kFrontCollOffset);
        c->SetRadius(side ? kSideCollRadius : kFrontCollRadius);
    }
}

// With the scene's audio manager and its first cue; otherwise one warning and silence.
void Dozezi::playmusic() { AudioManager::PlayInstanceMusic(0); }

void Dozezi::rotate() {
    sky::SceneObject* t = target.Get();
    if (!rotateable || !t) return;
    const float facing = t->transform()->position().x > transform()->position().x ? 1.0f : -1.0f;
    sky::Vec3 s = transform()->localScale();
    s.x = facing * std::fabs(selfscale.x);
    transform()->SetLocalScale(s);
}
