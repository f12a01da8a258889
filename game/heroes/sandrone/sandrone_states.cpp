// 桑多涅: the state table (entries, updates, exits), the checks between
// states, the combo with its move decay, the skill flight and the ultimate.
#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/himeko/gunner_shot_feedback.h"
#include "game/heroes/sandrone/sandrone.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
// Drives the hero's state table. Entry hooks choose the clip and set gravity, updates poll the
// checks in priority order, and exit hooks undo gravity, invincibility and element. A check that
// returns true has already changed the state, so its caller must return at once. The combo index,
// combo timer and fire clock are shared with the gatling and the clip events, which makes the
// moment each is advanced or reset matter.
constexpr float kAttackChain = 0.8f;
constexpr float kFlightSeconds = 5;
constexpr float kFlightGravity = 3;
constexpr float kFlightLift = 1, kFlightJump = 20;
constexpr float kFlightDamping = 0.8f, kUltDamping = 0.9f;
constexpr int kComboSwings = 3;
constexpr float kGearEffectSeconds = 3;
}  // namespace

// --- animator and body helpers ---

void 桑多涅::PlayFromStart(const char* state) {
    // Start time 0 restarts the clip even when it is already playing, which a repeated gatling
    // entry needs.
    if (sky::Animator* a = animator.Get()) a->Play(state, 0, 0);
}

void 桑多涅::PlayPlain(const char* state) {
    sky::Animator* a = animator.Get();
    // A clip already playing is left alone, so going from Jump to Fall, which share one clip, does
    // not restart it.
    if (a && !a->GetCurrentAnimatorStateInfo(0).IsName(state)) a->Play(state, 0);
}

void 桑多涅::SetGravityScale(float scale) {
    if (sky::RigidBody2D* rb = Rigid()) rb->SetGravityScale(scale);
}

// Moves the vertical speed a fraction of the way to zero each frame.
void 桑多涅::DampVertical(float factor) {
    // The factor is the share that remains: at 0.8 a speed of 10 becomes 8, then 6.4. It applies
    // per call, without delta time.
    if (sky::RigidBody2D* rb = Rigid()) rb->SetVelocityY(rb->velocity().y * factor);
}

void 桑多涅::FaceTarget(const sky::SceneObject* target) {
    Controlable* body = Body();
    if (!body || !target) return;
    const float dx = target->transform()->position().x - transform()->position().x;
    // A target exactly above or below gives no side to turn to, so the facing stays.
    if (dx != 0) body->FacetoDirection(dx);
}

float 桑多涅::Facing() const {
    const Controlable* body = Body();
    // The result is 1 or -1 and never 0, so muzzle offsets multiplied by it cannot collapse onto
    // her.
    return body && body->direction < 0 ? -1.0f : 1.0f;
}

// --- checks ---

bool 桑多涅::CheckUlting() {
    Controlable* body = Body();
    // Energy is tested last and spent only once the ultimate is certain to start, so a refused
    // press costs nothing.
    if (!body || !body->IsULT() || ult_energy < UltEnergyMaximumForUI()) return false;
    ChangeUltEnergy(-UltEnergyMaximumForUI());
    ChangeState(State::ULT);
    return true;
}

bool 桑多涅::CheckAbility() {
    Controlable* body = Body();
    // The cooldown is only read here; EnterSkill starts it, so every entry into the skill pays it.
    if (!body || !body->IsAbility() || skillCD > 0) return false;
    ChangeState(State::Skill);
    return true;
}

bool 桑多涅::CheckAtacking() {
    if (CheckUlting() || CheckAbility()) return true;
    Controlable* body = Body();
    if (!body) return false;
    // Holding is tested before a plain press, so a held button leads to the gatling even if
    // IsAttacking is true as well.
    if (body->IsHoldingAttack()) {
        ChangeState(State::SpecialAttack);
        return true;
    }
    if (!body->IsAttacking()) return false;
    ChangeState(State::Attack);  // in the air too: this kit never enters JumpAttack
    return true;
}

// Off the field the gatling keeps its aim: no turning to the (held) input.
void 桑多涅::startAttacking() {
    Controlable* body = Body();
    if (!offFieldSupport || !body) {
        角色基础代码::startAttacking();
        return;
    }
    body->turnaroundable = false;
    body->attacking = true;
}

void 桑多涅::EnterULT() {
    attackIndex = 0;
    comboTimer = 0;
    // The heal count starts over with each ultimate.
    ultHealTriggered = 0;
    PlayFromStart(kUlt);
}

void 桑多涅::OnAnimationEnd() {
    // Off the field TickOffFieldSupport holds her in the gatling, so a clip's end must not drop
    // her to Idle.
    if (!offFieldSupport) ChangeState(State::Idle);
}

// --- entries ---

// The held attack restarts the gatling's clip from its chain point; the fire
// clock runs on through it, so the shots keep their spacing.
void 桑多涅::ChangeState(State newState) {
    // Both values are read before the base call, which changes the state. With 0.06 s on the clock
    // and a 0.1 s interval, the next shot then comes 0.04 s after the restart, not a full interval
    // later.
    const bool refire = currentState == State::SpecialAttack && newState == State::SpecialAttack;
    const float fireClock = timer;
    角色基础代码::ChangeState(newState);
    if (refire) timer = fireClock;
}

void 桑多涅::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Idle: EnterIdle(); break;
    case State::Walk: PlayPlain(kRun); break;
    case State::Attack: EnterAttack(); break;
    case State::Skill: EnterSkill(); break;
    case State::Parry: PlayFromStart(kParry); break;
    case State::Jump:
    case State::Fall: PlayPlain(kJump); break;
    case State::Dash: EnterDash(); break;
    case State::ULT:
        SetGravityScale(0);
        body->isInvincible = true;
        EnterULT();
        break;
    case State::SpecialAttack:
        SetGravityScale(0);
        // The exit hook clears the element, so each entry has to set it again, including when the
        // gatling restarts itself.
        body->currentElement = Mainbehavier::Element::冰;
        EnterSpecialAttack();
        break;
    default: break;
    }
}

void 桑多涅::EnterIdle() {
    Controlable* body = Body();
    body->Force = 0;
    body->WalkForce = 0;
    // Only the horizontal speed is cleared; vertical motion is left to gravity.
    if (sky::RigidBody2D* rb = Rigid()) rb->SetVelocityX(0);
    PlayPlain(kIdle);
}

void 桑多涅::EnterDash() {
    PlayPlain(neutralDash ? kJump : kDash);
    attackIndex = 0;
    comboTimer = 0;
}

void 桑多涅::EnterAttack() {
    comboTimer = comboResetTime;
    // The clip number comes from the index before it advances: 0 plays Attack1 and leaves 1, 1
    // plays Attack2 and leaves 2, 2 plays Attack3 and wraps to 0. Animtrigger relies on that
    // advanced value.
    PlayFromStart((std::string(kAttack) + std::to_string(attackIndex + 1)).c_str());
    attackIndex = attackIndex + 1 >= kComboSwings ? 0 : attackIndex + 1;
}

void 桑多涅::EnterSpecialAttack() {
    PlayFromStart(overheat ? kGatlingOverheat : kGatling);
    attackIndex = 0;
    comboTimer = 0;
}

// The flight: the gun cools at once (an overheat ends at the next status tick)
// and drones go out at the nearest foe.
void 桑多涅::EnterSkill() {
    Controlable* body = Body();
    // The cooldown starts at take-off. It is shorter than the 5 s flight, but UpdateSkillFlight
    // does not call CheckAbility, so the flight cannot renew itself.
    skillCD = SkillCooldownNow();
    UpdateAbilityUI(true);
    gunner::PlayImpact("齿轮特效", transform()->position(), kGearEffectSeconds);
    // The routine spans two 0.5 s waits, so the drones act while the flight is already under way.
    StartRoutine(SendDrawnAndAttack(SkillDroneCount()));
    PlayFromStart(kSkill);
    flyMode = true;
    heat = 0;
    flyTimer = kFlightSeconds;
    SetGravityScale(0);
    // Cancels the speed she arrives with, so a fall does not carry over into the lift.
    if (sky::RigidBody2D* rb = Rigid()) rb->SetVelocity({0, 0});
    body->moveupword(kFlightLift);
    body->moveforword(0);
    SetGravityScale(0);
    heat = 0;
    overheatTimer = 0;
}

// --- exits ---

void 桑多涅::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Skill:
        // Any way out of the skill ends flight mode, including opening fire or dashing before
        // flyTimer runs out.
        flyMode = false;
        ResetGravity();
        break;
    case State::ULT:
        body->isInvincible = false;
        ResetGravity();
        break;
    case State::SpecialAttack:
        // Undoes the turn lock that startAttacking sets during off-field fire.
        body->turnaroundable = true;
        ResetGravity();
        break;
    default: break;
    }
    body->currentElement = Mainbehavier::Element::无;
}

// --- updates ---

void 桑多涅::WhileUpdate(State state) {
    UpdateComboTimer();
    // Counting here as well would run the gatling's clock at double speed, and a 0.1 s interval
    // would pass in 0.05 s.
    if (state != State::SpecialAttack) timer += sky::Time::DeltaTime();  // the gatling counts its own
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Idle: UpdateIdle(); break;
    case State::Walk: UpdateWalk(); break;
    case State::Attack: UpdateAttackState(); break;
    case State::Skill: UpdateSkillFlight(); break;
    case State::Parry: UpdateParry(); break;
    case State::Jump: UpdateJump(); break;
    case State::Fall: UpdateFall(); break;
    case State::Dash: UpdateDash(); break;
    case State::ULT:
        DampVertical(kUltDamping);
        // The ultimate passes a threshold of 1 where the swings pass 0.8, so an attack takes over
        // only at the end of its clip.
        HandleAttack(1);
        break;
    case State::SpecialAttack: UpdateGatling(true); break;
    default: break;
    }
}

void 桑多涅::UpdateIdle() {
    // A hero who is idle but not the field player leaves the field. The player test keeps her in
    // place while the manager has no player yet.
    if (!IsFieldPlayer() && gamemanager::instance && gamemanager::instance->player) {
        setactivefalse();
        return;
    }
    // The order sets priority: dash, then jump, then attacks. The first success stops the rest, so
    // only one state change happens.
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    const Controlable* body = Body();
    if (body->HM2 != 0 && body->isControlable) ChangeState(State::Walk);
}

void 桑多涅::UpdateWalk() {
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    Controlable* body = Body();
    if (body->HM2 != 0 && body->isControlable) {
        body->WalkForce = body->HM2 * body->speed;
        body->FacetoDirection(body->HM2);
    } else {
        ReturnToIdle();
    }
}

void 桑多涅::UpdateAttackState() {
    HandleAttack(kAttackChain);
    // If HandleAttack led to another state, the swing's drift must not overwrite that state's
    // WalkForce.
    if (currentState != State::Attack) return;
    ApplyAttackMoveDecay();
    const Controlable* body = Body();
    if (body->isControlable && body->IsHoldingAttack()) ChangeState(State::SpecialAttack);
}

// The swing's forward drift fades over the clip.
void 桑多涅::ApplyAttackMoveDecay() {
    Controlable* body = Body();
    const sky::Animator* a = animator.Get();
    // Without an animator the clip counts as finished and the drift is 0. With input 1 and speed
    // 8, t = 0.25 gives 6; the clamp stops a time past 1 from pushing her backwards.
    const float t = a ? std::clamp(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1.0f) : 1.0f;
    body->WalkForce = body->isControlable ? body->HM2 * body->speed * (1 - t) : 0;
}

void 桑多涅::UpdateSkillFlight() {
    Controlable* body = Body();
    // Fire is tested before dash and ultimate, so holding attack wins and ends the flight.
    if (body->isControlable && body->IsHoldingAttack()) {
        ChangeState(State::SpecialAttack);
        return;
    }
    if (CheckDash() || CheckUlting()) return;
    DampVertical(kFlightDamping);
    flyTimer -= sky::Time::DeltaTime();
    // Entry leaves gravity at 0; from the first update on she is pulled down, while the damping
    // above keeps the descent slow.
    SetGravityScale(kFlightGravity);
    if (body->HM2 != 0 && body->isControlable) {
        body->WalkForce = body->HM2 * body->speed;
        body->FacetoDirection(body->HM2);
    }
    // The strong jump works only from the ground; in the air the press does nothing here.
    if (body->IsJumping() && body->OnGround) body->moveupword(kFlightJump);
    if (flyTimer <= 0) ReturnToIdle();
}
