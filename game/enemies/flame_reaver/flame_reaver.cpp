// The brain's steps, state switch, stagger answers and body helpers.
#include "game/enemies/flame_reaver/flame_reaver.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/render/cameramain.h"
#include "game/team/gamemanager.h"

// Each physics step copies the target point and the turn permission from the body, advances the
// timers, turns the body and runs the handler of the current state. State changes go through
// SwitchState, which leaves the old state before entering the new one. Owner and clones share this
// code, and `iscopy` keeps waking, the half-health stun and the rest after attacks to the owner.
// The frame step watches for death, and the step after it carries the body by its transform while
// `following` is set. The end of a stagger is left as a flag for the next physics step in which
// the body may act.
SKY_DEFINE_METHODS(盗火行者, sky::Behaviour, SKY_METHOD(盗火行者, AnimTrigger), SKY_METHOD(盗火行者, Warning),
                   SKY_METHOD(盗火行者, PlaySound),
                   SKY_METHOD_AS(盗火行者, PlayEffect, void (盗火行者::*)()),
                   SKY_METHOD(盗火行者, ScreamEffect), SKY_METHOD(盗火行者, LockDirection),
                   SKY_METHOD(盗火行者, Move), SKY_METHOD(盗火行者, CloneDestroy),
                   SKY_METHOD(盗火行者, CloneRecycle), SKY_METHOD(盗火行者, StartAttack))

void 盗火行者::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    // All `Ref` fields of the brain are listed here or on the next line; a new one has to join
    // them to be remapped as well.
    remap(maincode, singleAttackingClone, Clone, Effect, Owner);
    remap(ClonePool);
}

// Looks the body up again whenever the cached reference is empty, and can still return null, so
// callers test the result.
Enemy* 盗火行者::Body() {
    if (!maincode) maincode = gameObject()->GetComponent<Enemy>();
    return maincode.Get();
}

sky::Animator* 盗火行者::BodyAnimator() {
    Enemy* body = Body();
    if (body && body->anim) return body->anim.Get();
    return gameObject()->GetComponent<sky::Animator>();
}

// Every state restarts its clip, even when the same clip played last.
void 盗火行者::Play(const char* state) {
    if (sky::Animator* a = BodyAnimator()) a->Play(state, -1, 0);
}

float 盗火行者::DistanceX() const { return std::fabs(tp.x - transform()->position().x); }

sky::Vec3 盗火行者::FirstChildPosition() const {
    sky::Transform* t = transform();
    return t->childCount() > 0 ? t->GetChild(0)->position() : t->position();
}

bool 盗火行者::IsOwnerCharging() const {
    const 盗火行者* owner = Owner.Get();
    return owner && owner->currentState == State::Charging;
}

void 盗火行者::FirstFrameStep() {
    recyclecount = 0;
    destroyed = false;
    maincode = gameObject()->GetComponent<Enemy>();
    if (Enemy* body = maincode.Get()) body->scale = transform()->localScale().x;
    attackcount = 1;
    // A clone stops here. Going on would switch it to Idle, undoing the attack it was summoned
    // into, and give it a pool of its own, as SetNewClone does not check `iscopy`.
    if (iscopy) return;
    SwitchState(State::Idle);
    for (int i = 0; i < kPoolSize; ++i)
        if (盗火行者* clone = SetNewClone()) ReturnToPool(clone);
}

// The owner stays engaged once woken; before that it wakes when the hero on
// the field comes near. Before play starts there is no hero, and no wake.
void 盗火行者::TickOwnerAnger(Enemy& body) {
    if (body.anger > 0) {
        body.anger = kHeldAnger;
        return;
    }
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    if (!hero) return;
    sky::Vec3 d = hero->transform()->position() - transform()->position();
    // Compares squares, 40 * 40 = 1600: a hero 24 across and 32 up gives 576 + 1024 = 1600, which
    // is not yet near enough to wake the boss.
    if (d.x * d.x + d.y * d.y >= kWakeDistance * kWakeDistance) return;
    body.anger = kHeldAnger;
    body.Target = hero;
    SwitchState(State::ShowUp);
}

void 盗火行者::PhysicsStep() {
    Enemy* body = Body();
    if (!body || !body->CanRunAI()) return;
    // Runs ahead of the rest of the step so that the handlers see a freed body. For the owner,
    // leaving Staggered for Idle also starts the rest after an attack.
    if (staggerRecoveryPending) {
        staggerRecoveryPending = false;
        body->EnableEverything();
        SwitchState(State::Idle);
    }
    if (!iscopy) TickOwnerAnger(*body);
    const float dt = sky::Time::FixedDeltaTime();
    // The body's flag overwrites the brain's in each step that gets this far, so a lasting change
    // has to be written to both.
    turnaroundable = body->turnaroundable;
    tp = body->tp;
    statetimer += dt;
    attackRecoveryRemaining = std::max(0.0f, attackRecoveryRemaining - dt);
    facetodirection();
    RunState();
    // Checked after the handler, so the stun overrides whatever state it chose. `halfhealth` is
    // set first and not cleared here, which makes this a single event even if health rises again.
    if (!iscopy && !halfhealth && body->health <= body->MaxHealth / 2) {
        halfhealth = true;
        SwitchState(State::GetStunk);
    }
}

// A clone's death costs its owner; the owner makes a replacement next frame.
void 盗火行者::FrameStep() {
    Enemy* body = Body();
    // `destroyed` makes a death count once, although health stays at or below zero in the frames
    // that follow.
    if (destroyed || !body || body->health > 0) return;
    destroyed = true;
    if (iscopy) CloneDied();
}

// The brain moves the body itself while following.
void 盗火行者::AfterFrameStep() {
    Enemy* body = Body();
    if (!body || !body->CanRunAI() || !following) return;
    sky::Transform* t = transform();
    sky::Vec3 here = t->position();
    sky::Vec3 goal = here;
    if (currentState == State::ULT2) {
        // Covers a tenth of the remaining way per frame: from 10 units off it moves 1, then 0.9,
        // so it closes in ever more slowly.
        goal = here + (sky::Vec3{tp.x, tp.y, 0} - here) * 0.1f;
    } else if (currentState == State::ULT) {
        const 盗火行者* owner = Owner.Get();
        // The owner sits one unit to the right of the target point, while a clone sits on its
        // owner, or stays put if the owner is gone.
        goal = iscopy ? (owner ? owner->transform()->position() : here) : sky::Vec3{tp.x + 1, tp.y, 0};
    } else if (currentState == State::Charging) {
        sky::Vec3 top{tp2.x, tp2.y + (halfhealth ? 4.0f : 1.0f), 0};
        goal = here + (top - here) * 0.01f;
    } else {
        return;
    }
    t->SetPosition(goal);
}

// The charge's float would never rise against gravity: the body hangs
// weightless while the brain carries it, and falls again once it lets go.
void 盗火行者::HoldFloat(bool hold) {
    Enemy* body = Body();
    sky::RigidBody2D* rb = body ? body->rb.Get() : nullptr;
    // Repeated calls must stop here: a second hold would save the zeroed gravity as the value to
    // restore, and the body would stay weightless after release.
    if (!rb || hold == m_floatHeld) return;
    m_floatHeld = hold;
    if (hold) {
        gravityscale = rb->gravityScale();
        rb->SetGravityScale(0);
        rb->SetVelocityY(0);
    } else {
        rb->SetGravityScale(gravityscale);
    }
}

void 盗火行者::SwitchState(State nextState) {
    const State previous = currentState;
    // The exit runs while `currentState` still names the old state; the entry below already sees
    // the new one.
    StateExit();
    currentState = nextState;
    // Coming from an attack, Idle sets the owner's rest to 2 s by default. Coming from Walk, Stay
    // or Idle it leaves the timer alone, so plain movement costs no pause.
    if (!iscopy && nextState == State::Idle && previous != State::Idle && previous != State::Walk &&
        previous != State::Stay)
        attackRecoveryRemaining = attackRecoveryDuration;
    StateEnter();
}

void 盗火行者::StartAttack() {
    Enemy* body = Body();
    // An attack clip's event can arrive when the body is already staggered or frozen; acting on it
    // would mark the body as attacking and take away its walking.
    if (!body || body->IsStaggered() || body->IsReactionFrozen()) return;
    body->WalkForce = 0;
    body->walkable = body->attackable = body->turnaroundable = false;
    body->attacking = true;
    turnaroundable = false;
}

void 盗火行者::facetodirection() {
    Enemy* body = Body();
    if (!turnaroundable || !body) return;
    sky::Transform* t = transform();
    // A target at exactly the same x counts as being on the left.
    const float facing = tp.x > t->position().x ? 1.0f : -1.0f;
    body->direction = facing;
    sky::Vec3 s = t->localScale();
    // The width is taken from the height, so only the sign carries the facing. At scale y 1.5 with
    // the target on the right, x becomes 1.5 with `isflip` and -1.5 without.
    s.x = (isflip ? facing : -facing) * std::fabs(s.y);
    t->SetLocalScale(s);
}

void 盗火行者::HoldPosition() {
    Enemy* body = Body();
    if (!body) return;
    body->WalkForce = 0;
    body->Force = 0;
    // Stops sideways motion only, so a falling body keeps falling.
    if (sky::RigidBody2D* rb = body->rb.Get()) rb->SetVelocityX(0);
}

void 盗火行者::Move(float speed) {
    if (Enemy* body = Body()) body->WalkForce = body->direction * speed;
}

// Clears both flags, because the next physics step would otherwise copy the body's open one back
// into the brain.
void 盗火行者::LockDirection() {
    if (Enemy* body = Body()) body->turnaroundable = false;
    turnaroundable = false;
}

bool 盗火行者::CanBeStaggered() const {
    switch (currentState) {
        case State::Charging:
        case State::GetStunk:
        case State::Stay:
        case State::ULT:
        case State::ShowUp:
        case State::ULT2:
        // Refusing here keeps a second stagger from restarting the one in progress.
        case State::Staggered: return false;
        default: return true;
    }
}

void 盗火行者::OnEnemyStaggerStarted() {
    Body();
    // A stagger that begins before the last one's recovery has run must drop that recovery, or the
    // next physics step would end the new stagger at once.
    staggerRecoveryPending = false;
    SwitchState(State::Staggered);
}

void 盗火行者::OnEnemyStaggerEnded() { staggerRecoveryPending = true; }

void 盗火行者::FocusCamera() {
    if (Cameramain* camera = Cameramain::instance.Get()) camera->setTarget(transform());
}

// Only this boss's own entry is taken off the focus list: another focus set
// on top of it stays.
void 盗火行者::ReleaseFocus() {
    Cameramain* camera = Cameramain::instance.Get();
    if (!camera || camera->Tlist.empty()) return;
    const sky::Ref<sky::Transform>& front = camera->Tlist.front();
    // An unset entry is ruled out first, then instance ids are compared, so the entry need not be
    // resolved to an object.
    if (front.IsSet() && front.Id() == transform()->GetInstanceID()) camera->removeTarget();
}
