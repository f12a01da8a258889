// 角色基础代码: the state machine (changes, entries, exits, one update per
// common state), the input checks, attacks, the parry reaction and the dash.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/render/attack_sense.h"
#include "game/render/cameramain.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"
#include "game/team/parry_property.h"
#include "game/team/player_key_bindings.h"
#include "game/team/shared_dodge_charges.h"
#include "game/team/team_combat_context.h"

namespace {
using State = 角色基础代码::State;
using Action = PlayerKeyBindings::Action;

sky::RigidBody2D* BodyOf(const 角色基础代码& kit) { return kit.gameObject()->GetComponent<sky::RigidBody2D>(); }
// Without a rigid body the speed reads as 0, so UpdateJump does not go on to Fall, and UpdateFall
// ends at once.
float VerticalVelocity(const 角色基础代码& kit) {
    sky::RigidBody2D* rb = BodyOf(kit);
    return rb ? rb->velocity().y : 0.0f;
}
void SetGravity(const 角色基础代码& kit, float scale) {
    if (sky::RigidBody2D* rb = BodyOf(kit)) rb->SetGravityScale(scale);
}
}  // namespace

// The exit step runs while currentState is still the old state, and the entry step after both
// fields are updated. Changing to the same state is a full change too: Attack to Attack clears the
// attacking flag and sets it again.
void 角色基础代码::ChangeState(State newState) {
    timer = 0;
    // UpdateAttack compares this count, because comparing states would miss a change from Attack
    // to Attack.
    ++m_stateChanges;
    WhileExitState(currentState);
    lastState = currentState;
    currentState = newState;
    Controlable* body = maincode.Get();
    const bool ultimateHeld = PlayerKeyBindings::GetKey(Action::Ultimate);
    const bool skillHeld = PlayerKeyBindings::GetKey(Action::Skill);
    // A use is reported only while its key is held. Transform can come from either key, and with
    // both held it counts as the ultimate, which is tested first.
    if ((newState == State::Transform || newState == State::ULT) && ultimateHeld)
        TeamCombatContext::ReportAbilityUsed(body, TeamCombatContext::AbilityKind::Ultimate);
    else if ((newState == State::Skill || newState == State::Transform) && skillHeld)
        TeamCombatContext::ReportAbilityUsed(body, TeamCombatContext::AbilityKind::Skill);
    WhileEnterState(currentState);
}

void 角色基础代码::WhileEnterState(State state) {
    Controlable* body = maincode.Get();
    // EnterParry and EnterDash use the body without testing it and rely on this check, as ExitDash
    // does on the one in WhileExitState.
    if (!body) return;
    switch (state) {
    case State::Attack: startAttacking(); break;
    case State::Skill: startAbility(); break;
    case State::Parry: EnterParry(); break;
    case State::Jump:
        // The jump adds to the present vertical speed instead of replacing it: a hero rising at 2
        // leaves at 30.
        if (sky::RigidBody2D* rb = BodyOf(*this)) rb->SetVelocityY(rb->velocity().y + kJumpSpeed);
        body->jumping = true;
        body->jumpable = false;
        break;
    case State::Fall:
        body->jumping = true;
        body->jumpable = false;
        body->Falling = true;
        break;
    case State::Dash: EnterDash(); break;
    default: break;
    }
}

void 角色基础代码::WhileExitState(State state) {
    Controlable* body = maincode.Get();
    if (body) {
        switch (state) {
        case State::Attack:
        case State::Skill:
            ResetGravity();
            body->turnaroundable = true;
            // Only startAbility grants invincibility, so leaving a plain attack leaves the flag
            // alone.
            if (state == State::Skill) body->isInvincible = false;
            body->attacking = false;
            break;
        case State::Parry:
            body->EnableEverything();
            body->isInvincible = false;
            ResetGravity();
            break;
        case State::Jump:
        case State::Fall:
            body->jumping = false;
            body->jumpable = true;
            body->Falling = false;
            if (state == State::Jump) ResetGravity();
            break;
        case State::Dash: ExitDash(); break;
        default: break;
        }
    }
    // Stands outside the body test so the flag is cleared for a kit without a body too.
    trigger = false;
}

void 角色基础代码::EnterParry() {
    Controlable* body = maincode.Get();
    Cameramain* camera = Cameramain::instance.Get();
    // Worked out from the first entry of Flist, not from the current size, so repeated parries do
    // not zoom further in: an entry of 10 always gives 4.
    if (camera && !camera->Flist.empty()) camera->SetSize(camera->Flist[0] / kParryCameraDivisor);
    body->cameraeffect = kParryCameraEffect;
    body->CameraEffect();
    // Lasts until UpdateParry clears it after 0.2 s, or until the state is left sooner.
    body->isInvincible = true;
}

// A dash cancelled by a jump keeps its jump: every ability but the jump is
// off while dashing, since jumping is the one way out of a dash early.
void 角色基础代码::EnterDash() {
    Controlable* body = maincode.Get();
    CheckDashWork();
    dashtimer = 0;
    BeginDashMovement();
    // Gravity is off so the dash is not pulled down; ExitDash restores it through ResetGravity.
    SetGravity(*this, 0);
    body->isInvincible = true;
    body->DisableEverything();
    // Must follow DisableEverything, which would otherwise turn the jump off again.
    body->jumpable = true;
    body->Dashing = true;
}

void 角色基础代码::ExitDash() {
    Controlable* body = maincode.Get();
    body->isInvincible = false;
    body->Dashing = false;
    // Near a ledge the hero is moved at -5, the sign a neutral dash uses, instead of being set to
    // 0.
    const bool nearLedge = body->detectClosetoEdge(3);
    EndSlowMotion();
    body->Move(nearLedge ? -5.0f : 0.0f);
    if (sky::RigidBody2D* rb = BodyOf(*this)) {
        rb->SetVelocityY(0);
        rb->SetLinearDamping(1);
    }
    body->EnableEverything();
    body->isInvincible = false;
    // A dash that ends on the bench must not bring the parked body back into the field.
    if (oncontrol) SetSimulated(true);
    ResetGravity();
    if (gamemanager* gm = gamemanager::instance.Get()) gm->changecharacterable = true;
}

void 角色基础代码::EndSlowMotion() {
    if (AttackSense* sense = AttackSense::Instance())
        sense->CMChangetoDefaultmode();
    else
        gamemanager::SetGameplayTimeScale(1);  // restore even when the service went away mid-dash
}

void 角色基础代码::WhileUpdate(State state) {
    // Advances for every state, the kits' own included, and before the update, so an update sees
    // the time with this frame in it.
    timer += sky::Time::DeltaTime();
    switch (state) {
    case State::Idle: UpdateIdle(); break;
    case State::Walk: UpdateWalk(); break;
    case State::Attack: UpdateAttack(); break;
    case State::Skill: SkillBehavior(); break;
    case State::Parry: UpdateParry(); break;
    case State::Jump: UpdateJump(); break;
    case State::Fall: UpdateFall(); break;
    case State::Dash: UpdateDash(); break;
    default: break;  // the kits' own states
    }
}

void 角色基础代码::UpdateIdle() {
    gamemanager* gm = gamemanager::instance.Get();
    if (gm && gm->player && gm->player.Get() != gameObject()) setactivefalse();
    // A check that succeeds has already changed the state, so the update must stop there. The
    // order is the priority: dash, then jump, then ultimate, skill and attack.
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    Controlable* body = maincode.Get();
    if (!body) return;
    // No return follows, so a hero off the ground with a direction held enters Walk and then Fall
    // within one update.
    if (body->HM2 != 0 && body->isControlable) ChangeState(State::Walk);
    // A parked body is out of the simulation and never lands: it waits in Idle
    // instead of flipping between Idle and Fall every frame.
    if (!body->OnGround && !body->parkedOffField) ChangeState(State::Fall);
}

void 角色基础代码::UpdateWalk() {
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    Controlable* body = maincode.Get();
    if (!body) return;
    if (body->HM2 != 0 && body->isControlable) {
        body->WalkForce = body->HM2 * body->speed;
        body->FacetoDirection(body->HM2);
    } else {
        body->WalkForce = 0;
        // Not always Idle: off the ground this leads to Fall, and a transformed hero stays in
        // Walk.
        ReturnToIdle();
    }
}

// The next attack may chain from 75 % of the clip; a chain already started at
// the clip's end by HandleAttack is not started a second time.
void 角色基础代码::UpdateAttack() {
    if (CheckJumping() || CheckUlting()) return;
    const int changes = m_stateChanges;
    // At 0.8 of the clip this does nothing and the check below may chain; at 1 it either chains or
    // returns to Idle itself, and the count tells the two apart.
    HandleAttack(1);
    if (m_stateChanges != changes) return;
    if (AnimaEnd(kAttackChainPoint)) CheckAtacking();
}

void 角色基础代码::SkillBehavior() {
    if (CheckUlting()) return;
    // Unlike the ultimate and the jump, which may cut a skill short at any time, a dash has to
    // wait for 75 % of the clip.
    if (AnimaEnd(kAttackChainPoint) && CheckDash()) return;
    if (CheckJumping()) return;
    Controlable* body = maincode.Get();
    if (body && body->turnaroundable) body->FacetoDirection(body->HM2);
    HandleAttack(1);
}

void 角色基础代码::UpdateParry() {
    Controlable* body = maincode.Get();
    if (!body) return;
    // A parry has three stretches: up to 0.2 s it is invincible and cannot be cancelled, up to 0.8
    // s any check may cancel it, and after that it ends by itself.
    if (timer > kParryInvincibleSeconds) {
        body->isInvincible = false;
        if (CheckUlting() || CheckDash() || CheckJumping() || CheckAtacking()) return;
    }
    if (timer <= kParrySeconds) return;
    if (!body->OnGround)
        ChangeState(State::Fall);
    else if (body->HM2 == 0 || !body->isControlable)
        ChangeState(State::Idle);
    else
        ChangeState(State::Walk);
}

void 角色基础代码::UpdateJump() {
    if (CheckDash()) return;
    Walk();
    if (CheckAtacking()) return;
    // Strictly below 0, so a hero at the very top of the jump stays in Jump; entering Fall at 0
    // would let UpdateFall end it at once.
    if (VerticalVelocity(*this) < 0) ChangeState(State::Fall);
}

void 角色基础代码::UpdateFall() {
    if (CheckDash() || CheckAtacking()) return;
    Walk();
    // Landing is read from the vertical speed, not from OnGround. If the hero is still in the air,
    // UpdateIdle sends it back to Fall.
    if (VerticalVelocity(*this) >= 0) ChangeState(State::Idle);
}

// The dash counts real time, so it lasts 0.3 s whatever slow motion it runs in.
void 角色基础代码::UpdateDash() {
    if (CheckJumping()) return;
    if (!DodgeSettings::Advance(dashElapsed, sky::Time::UnscaledDeltaTime(), DodgeSettings::Duration)) return;
    Controlable* body = maincode.Get();
    if (!body) return;
    if (!body->OnGround)
        ChangeState(State::Fall);
    else if (body->HM2 == 0 || !body->isControlable)
        ReturnToIdle();
    else
        ChangeState(State::Walk);
}

// --- checks ---

bool 角色基础代码::CheckAtacking() {
    Controlable* body = maincode.Get();
    if (!body) return false;
    if (body->IsULT()) {
        ChangeState(State::ULT);
    } else if (body->IsAbility()) {
        ChangeState(State::Skill);
    } else if (body->IsAttacking()) {
        // The jumping flag is read before ChangeState runs the exit step of Jump or Fall, which
        // clears it.
        ChangeState(body->jumping ? State::JumpAttack : State::Attack);
    } else {
        return false;
    }
    return true;
}

bool 角色基础代码::CheckAbility() {
    Controlable* body = maincode.Get();
    if (!body) return false;
    if (body->IsULT())
        ChangeState(State::ULT);
    else if (body->IsAbility())
        ChangeState(State::Skill);
    else
        return false;
    return true;
}

bool 角色基础代码::CheckUlting() {
    Controlable* body = maincode.Get();
    if (!body || !body->IsULT()) return false;
    ChangeState(State::ULT);
    return true;
}

bool 角色基础代码::CheckJumping() {
    Controlable* body = maincode.Get();
    // Needs the ground as well as jumpable, so there is no second jump in the air, even out of a
    // dash.
    if (!body || !body->jumpable || !body->OnGround || !body->IsJumping()) return false;
    ChangeState(State::Jump);
    return true;
}

bool 角色基础代码::CheckDash() {
    Controlable* body = maincode.Get();
    // TryConsume comes last because it spends a charge the team shares: none may be lost when the
    // hero is already dashing or no dash was asked for.
    if (!body || body->Dashing || !body->IsDashing() || !SharedDodgeCharges::TryConsume(gameObject())) return false;
    ChangeState(State::Dash);
    return true;
}

// Serves as the sideways movement of Jump and Fall. An ability that clears walkable stops the
// force, while turnaroundable only holds the facing.
void 角色基础代码::Walk() {
    Controlable* body = maincode.Get();
    if (!body) return;
    if (body->HM2 != 0 && body->isControlable && body->walkable) {
        body->WalkForce = body->HM2 * body->speed;
        if (body->turnaroundable) body->FacetoDirection(body->HM2);
    } else {
        body->WalkForce = 0;
    }
}

// --- attacks ---

void 角色基础代码::startAttacking() {
    Controlable* body = maincode.Get();
    if (!body) return;
    body->turnaroundable = false;
    body->attacking = true;
    // Faces once at the start; with turnaroundable now false, Walk and SkillBehavior leave the
    // facing alone until the state is left.
    body->FacetoDirection(body->HM2);
}

void 角色基础代码::startAbility() {
    startAttacking();
    if (Controlable* body = maincode.Get()) body->isInvincible = true;
}

// Without an animator or a controller there is no clip to wait for: it counts as ended.
bool 角色基础代码::AnimaEnd(float offset) const {
    const sky::Animator* a = animator.Get();
    if (!a || !a->HasController()) return true;
    // During a transition the clip does not count as ended, whatever its time.
    return a->GetCurrentAnimatorStateInfo(0).normalizedTime >= offset && !a->IsInTransition(0);
}

void 角色基础代码::HandleAttack(float offset) {
    // The offset only decides when a chain may start; the return to Idle waits for the full clip.
    // With an offset of 0.75 and the clip at 0.8, an attack may chain but the hero does not go
    // idle yet.
    if (!AnimaEnd(offset) || CheckAtacking() || !AnimaEnd(1)) return;
    ReturnToIdle();
    if (Controlable* body = maincode.Get()) body->setelement(0);
}

void 角色基础代码::ReturnToIdle() {
    Controlable* body = maincode.Get();
    if (body) body->weaponenchant = false;
    // A transformed hero keeps its state here, so its kit has to make the change; the weapon flag
    // is cleared all the same.
    if (transformed) return;
    ChangeState(body && !body->OnGround ? State::Fall : State::Idle);
}

void 角色基础代码::ParryAttack(const Attackdata& data) {
    // Comes before the source test, so a parry interrupts even when the attacker is already gone;
    // only the turn towards it is skipped. With both at the same x the hero faces -1.
    if (ShouldInterruptOnParry()) ChangeState(State::Parry);
    Controlable* body = maincode.Get();
    const Mainbehavier* source = data.Source.Get();
    if (!body || !source) return;
    body->FacetoDirection(source->transform()->position().x > transform()->position().x ? 1.0f : -1.0f);
}

// --- dash ---

void 角色基础代码::BeginDashMovement() {
    Controlable* body = maincode.Get();
    if (!body) return;
    dashElapsed = 0;
    // Input within 0.01 of 0 counts as no direction: the hero keeps its facing and moves at minus
    // speed. With HM2 at -1 it turns first and then moves at plus speed.
    neutralDash = std::fabs(body->HM2) <= 0.01f;
    if (!neutralDash) body->FacetoDirection(body->HM2);
    const float speed = DodgeSettings::Speed(!neutralDash, body->Running);
    body->Move(neutralDash ? -speed : speed);
}

bool 角色基础代码::AttackerWithinPerfectDodgeRange() const {
    return ParryProperty::AttackerWithin(transform()->position(), kPerfectDodgeRange);
}

void 角色基础代码::PlayBulletTimeOnHero() {
    if (AttackSense* sense = AttackSense::Instance()) sense->PlayBulletTime(transform(), 0.15f, 0.15f, 0.5f);
}

// True only for a perfect dodge, which earns 5 skill energy and bullet time. Any other dash of a
// controllable hero starts slow motion and answers false; ExitDash ends it through EndSlowMotion.
bool 角色基础代码::CheckDashWork() {
    Controlable* body = maincode.Get();
    if (!body || !body->isControlable) return false;
    if (AttackerWithinPerfectDodgeRange()) {
        ChangeEnergy(kPerfectDodgeEnergy);
        PlayBulletTimeOnHero();
        return true;
    }
    if (AttackSense* sense = AttackSense::Instance()) sense->CMChangetoSlowMotionmode();
    return false;
}

void 角色基础代码::CheckDashEffect() {
    Controlable* body = maincode.Get();
    // Repeats the range test of CheckDashWork for a clip event, but grants no energy.
    if (!body || !body->isControlable || !AttackerWithinPerfectDodgeRange()) return;
    PlayBulletTimeOnHero();
    dashtimer = 0;
}

void 角色基础代码::PlayDashEffect() { PlayBulletTimeOnHero(); }
