// 迪卢克: the state table (entries, updates, exits), the attack selection,
// the skill use, the ground combo, the skill chain, the held slash and the
// ultimate with its short burst.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/heroes/diluc/diluc.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"

namespace {
// Upward speed given to the hero on entering the launcher, the attack made while up is held.
constexpr float kLauncherSpeed = 10;
// Normalized clip time from which the launcher may chain into another attack; the other ground
// attacks wait for kAttackChainPoint instead.
constexpr float kLauncherChainPoint = 0.2f;
constexpr float kRunFactor = 1.5f;
constexpr float kInputDeadZone = 0.01f;
int VoiceLine() { return sky::Random::RangeInclusive(1, 7); }
}  // namespace

// --- entries ---

void 迪卢克::WhileEnterState(State state) {
    角色基础代码::WhileEnterState(state);
    Controlable* body = Body();
    // The Enter helpers that follow mostly use Body() without a test of their own and rely on this
    // guard.
    if (!body) return;
    switch (state) {
    case State::Idle: PlayState(kIdle, false); break;
    case State::Walk: PlayState(body->Running ? kRun : kWalk, false); break;
    case State::Attack:
        ChangeEnergy(kComboEnergy);
        EnterAttack();
        break;
    case State::Skill: EnterSkillState(); break;
    case State::Parry:
        ChangeEnergy(kCounterEnergy);
        PlayState(kParry, true);
        break;
    case State::Jump:
        body->turnaroundable = true;
        PlayState(kJump, false);
        break;
    case State::Fall: PlayState(kFall, false); break;
    case State::JumpAttack:
        // A plunge started by the air skill was already paid for in TryUseSkill, so it skips the
        // energy change of an ordinary jump attack.
        if (!airSkillPlunge) ChangeEnergy(kJumpAttackEnergy);
        EnterJumpAttack();
        PlungeSetup();
        break;
    case State::Dash:
        PlayState(neutralDash ? kJump : kDash, false);
        ResetAttackCombo();
        break;
    case State::ULT: EnterUltState(); break;
    case State::SpecialAttack: EnterHeldAttack(); break;
    case State::CounterAttack: EnterCounter(); break;
    default: break;
    }
}

void 迪卢克::EnterAttack() {
    Controlable* body = Body();
    normalHitGranted = false;
    ClearFourthHitFlags();
    PlaySelfSound(VoiceLine());
    // Up held with attack plays the launcher instead of a combo step. An attackIndex of -1 marks
    // it: UpdateAttackState uses it to pick the earlier chain point, CheckAtacking to turn the
    // next attack into a plunge, and ExitAttack to reset the combo.
    if (body->VM > 0 && body->IsAttacking()) {
        SetVerticalSpeed(kLauncherSpeed);
        PlayState(kLauncher, true);
        attackIndex = -1;
        comboTimer = -1;
        return;
    }
    // Any index outside 0 to 3, the launcher's -1 included, restarts the combo at its first step.
    if (attackIndex < 0 || attackIndex > 3) attackIndex = 0;
    comboTimer = comboResetTime;
    // Both flags describe the step about to play, so they must be set before the index advances.
    // With attackIndex 3 the clip is "A 3", both tests see 3, and the index then wraps to 0.
    fourthAttackActive = attackIndex == 3;
    emberReleasePending = attackIndex == 3 && emberCharges > 0;
    PlayState(("A " + std::to_string(attackIndex)).c_str(), true);
    attackIndex = (attackIndex + 1) % 4;
}

void 迪卢克::EnterSkillState() {
    // The first use pays the cost, starts the infusion and restarts the chain. While the infusion
    // lasts, later uses are free and carry on from the current skillIndex.
    if (!IsFireInfused()) {
        skillIndex = 0;
        ChangeEnergy(-kSkillCost);
        AddFireInfusion(kSkillInfusion);
    }
    EnterSkill();
}

void 迪卢克::EnterSkill() {
    skillHitGranted = false;
    PlaySelfSound(VoiceLine());
    comboTimer = comboResetTime;
    if (skillIndex < 0 || skillIndex > 2) skillIndex = 0;
    // Index 2 is the third skill step, clip "E 3"; with embers in stock it marks a release as
    // pending, and the index then returns to 0.
    emberReleasePending = skillIndex == 2 && emberCharges > 0;
    PlayState(("E " + std::to_string(skillIndex + 1)).c_str(), true);
    skillIndex = (skillIndex + 1) % 3;
}

void 迪卢克::EnterHeldAttack() {
    Controlable* body = Body();
    ClearFourthHitFlags();
    DisarmAttack();
    body->WalkForce = 0;
    body->attacking = true;
    body->turnaroundable = true;
    body->moveforword(heldAttackForwardSpeed);
    PlayState(kHeldAttack, true);
}

void 迪卢克::EnterUltState() {
    Controlable* body = Body();
    // The short burst leaves ult energy, infusion and invincibility untouched, and returns before
    // the full ultimate's setup.
    if (shortBurst) {
        flameEdgeBirdPending = true;
        body->attacking = true;
        body->turnaroundable = false;
        ResetAttackCombo();
        PlayState(kShortBurst, true);
        ++tally.shortBursts;
        return;
    }
    ChangeUltEnergy(-kUltEnergyMaximum);
    AddFireInfusion(body->HasUpgrade(5) ? kUltInfusionUpgraded : kUltInfusion);
    body->turnaroundable = false;
    body->isInvincible = true;
    EnterULT();
}

void 迪卢克::EnterULT() {
    ResetAttackCombo();
    PlayState(kUlt, true);
    Controlable* body = Body();
    // Cast in the air, the hero hangs with gravity off and drifts at half speed: a velocity of (6,
    // -4) becomes (3, -2). ExitUlt puts gravity back.
    if (body && !body->OnGround) {
        SetGravity(0);
        const sky::Vec2 v = Velocity();
        SetVelocity({v.x * 0.5f, v.y * 0.5f});
    }
}

// --- exits ---

void 迪卢克::WhileExitState(State state) {
    角色基础代码::WhileExitState(state);
    Controlable* body = Body();
    if (!body) return;
    switch (state) {
    case State::Attack: ExitAttack(); break;
    case State::Skill:
        // The infusion can outlast the skill state, so physical damage returns here only if it has
        // already run out.
        if (!IsFireInfused()) RestorePhysicalDamage();
        break;
    case State::Dash:
        dodgeCounterPending = false;
        // Walking straight out of a dash is therefore a run, until UpdateWalkState finds no
        // direction input and clears the flag.
        body->Running = true;
        // A dash can take over a counter in the air, which leaves the body
        // marked as jumping; landing from the dash must not keep that mark,
        // or every later ground attack would be read as a plunge.
        body->jumping = !body->OnGround;
        break;
    case State::SpecialAttack: ExitHeldAttack(); break;
    case State::ULT: ExitUlt(); break;
    case State::JumpAttack: ExitJumpAttack(); break;
    case State::CounterAttack: ExitCounter(); break;
    default: break;
    }
}

void 迪卢克::ExitAttack() {
    ClearFourthHitFlags();
    DisarmAttack();
    // Only the launcher resets the combo here. An ordinary swing leaves its already advanced index
    // for the next attack to continue from.
    if (attackIndex == -1) ResetAttackCombo();
}

void 迪卢克::ExitHeldAttack() {
    Controlable* body = Body();
    DisarmAttack();
    body->attacking = false;
    body->WalkForce = 0;
    body->turnaroundable = true;
    body->moveforword(0);
    ResetAttackCombo();
}

void 迪卢克::ExitUlt() {
    Controlable* body = Body();
    // shortBurst has to be read before it is cleared below, because only the short burst set
    // attacking on entry and needs it undone.
    if (shortBurst) {
        DisarmAttack();
        body->attacking = false;
    }
    shortBurst = flameEdgeBirdPending = false;
    body->turnaroundable = true;
    body->isInvincible = false;
    SetGravity(kGravityScale);
}

// --- updates ---

void 迪卢克::WhileUpdate(State state) {
    const float dt = sky::Time::DeltaTime();
    // The dodge counter window runs down in every state, so it must be updated before the early
    // return for a counter.
    dodgeCounterRemaining = std::max(0.0f, dodgeCounterRemaining - dt);
    if (state == State::CounterAttack) {
        UpdateCounter();
        return;
    }
    // Each check that changes the state ends the update at once; otherwise the old state's update
    // would run after the new state had been entered.
    if ((state == State::Attack || state == State::JumpAttack || state == State::SpecialAttack) && CheckDash()) return;
    if (state == State::Attack && TryFourthAttackJump()) return;
    UpdateComboTimer();
    timer += dt;
    switch (state) {
    case State::Idle: UpdateIdle(); break;
    case State::Walk: UpdateWalkState(); break;
    case State::Attack: UpdateAttackState(); break;
    case State::Skill: UpdateSkillState(); break;
    case State::Parry: UpdateParry(); break;
    case State::Jump: UpdateJump(); break;
    case State::Fall: UpdateFall(); break;
    case State::JumpAttack: UpdateJumpAttack(); break;
    case State::Dash: UpdateDashState(); break;
    case State::ULT: UpdateUlt(); break;
    case State::SpecialAttack: UpdateHeldAttack(); break;
    default: break;
    }
}

void 迪卢克::UpdateWalkState() {
    if (CheckDash() || CheckJumping() || CheckAtacking()) return;
    Controlable* body = Body();
    if (body->HM2 != 0 && body->isControlable) {
        // With HM2 at 1, a speed of 6 gives a force of 6 when walking and 9 when running.
        body->WalkForce = body->HM2 * body->speed * (body->Running ? kRunFactor : 1.0f);
        body->FacetoDirection(body->HM2);
        PlayState(body->Running ? kRun : kWalk, false);
        return;
    }
    body->WalkForce = 0;
    body->Running = false;
    ChangeState(State::Idle);
}

void 迪卢克::UpdateAttackState() {
    if (CheckJumping() || CheckUlting()) return;
    // HandleAttack may move the hero on by itself. A changed state, or a timer back at zero
    // although WhileUpdate has just added the frame time, means a new entry, and the chain test
    // must not be applied to it.
    const State before = currentState;
    const float at = NormalizedTime();
    HandleAttack(1);
    if (currentState != before || timer == 0) return;
    if (attackIndex == -1 ? at >= kLauncherChainPoint : AnimaEnd(kAttackChainPoint)) CheckAtacking();
}

void 迪卢克::UpdateSkillState() {
    if (CheckUlting() || CheckDash() || CheckJumping()) return;
    Controlable* body = Body();
    if (body->turnaroundable) body->FacetoDirection(body->HM2);
    // From the chain point on, another skill use or the ultimate may take over, and this step's
    // HandleAttack is then skipped.
    if (AnimaEnd(kAttackChainPoint) && CheckAbility()) return;
    HandleAttack(1);
}

void 迪卢克::UpdateHeldAttack() {
    // While gameplay input is blocked the slash is neither steered, cancelled nor counted in the
    // tally.
    if (!PlayerKeyBindings::GameplayInputAllowed()) return;
    if (CheckUlting() || TryUseSkill() || CheckJumping()) return;
    Controlable* body = Body();
    tally.heldSlashSeconds += sky::Time::DeltaTime();
    body->WalkForce = 0;
    if (std::fabs(body->HM2) > kInputDeadZone) body->FacetoDirection(body->HM2);
    body->moveforword(heldAttackForwardSpeed);
}

void 迪卢克::UpdateUlt() {
    if (shortBurst) {
        if (CheckDash()) return;
        // Attack handling waits until the animator is really in the short burst clip, so the
        // progress of the previous clip is not taken for the burst's.
        if (!InState(kShortBurst)) return;
    }
    HandleAttack(1);
}

// --- checks ---

bool 迪卢克::CheckUlting() {
    Controlable* body = Body();
    if (!body || !body->IsULT() || ult_energy < kUltEnergyMaximum) return false;
    // EnterUltState chooses its branch by this flag, so it must be cleared before the state
    // change.
    shortBurst = false;
    ChangeState(State::ULT);
    return true;
}

bool 迪卢克::CheckAbility() { return CheckUlting() || TryUseSkill(); }

bool 迪卢克::CheckJumping() {
    Controlable* body = Body();
    // No jump is accepted while the hero is still rising.
    if (!body || Velocity().y > 0) return false;
    if (!角色基础代码::CheckJumping()) return false;
    // Marked airborne at once, so later checks do not still see the hero as standing.
    body->OnGround = false;
    return true;
}

bool 迪卢克::CheckAtacking() {
    // Order sets priority: the ultimate, then the skill, then a dodge counter, and only then a
    // plunge or a plain attack.
    if (CheckUlting() || TryUseSkill()) return true;
    Controlable* body = Body();
    if (!body || !body->IsAttacking()) return false;
    if (dodgeCounterRemaining > 0) {
        StartDodgeCounter();
        return true;
    }
    // Until the unlock time both plunge branches refuse the input; the plain ground attack is not
    // held back.
    const bool locked = sky::Time::GameTime() < fourthAttackPlungeUnlockTime;
    const bool downHeld = body->VM <= -0.01f;
    // In the air without down held, the attack starts the air combo at step 0. Step -1 is used
    // instead after a launcher, or when the hero is marked as jumping and up is not held.
    if (!body->OnGround && !downHeld) {
        if (locked) return false;
        airComboStep = 0;
        ChangeState(State::JumpAttack);
        return true;
    }
    if ((body->OnGround || downHeld) && (attackIndex == -1 || (body->VM <= 0 && body->jumping))) {
        if (locked) return false;
        airComboStep = -1;
        ChangeState(State::JumpAttack);
        return true;
    }
    ChangeState(State::Attack);
    return true;
}

bool 迪卢克::TryUseSkill() {
    Controlable* body = Body();
    if (!body || !body->IsAbility()) return false;
    // On the ground EnterSkillState takes the payment. The air version enters JumpAttack, which
    // never passes through there, so it pays and adds the infusion here.
    if (body->energy >= kSkillCost) {
        if (body->OnGround) {
            ChangeState(State::Skill);
            return true;
        }
        if (sky::Time::GameTime() < fourthAttackPlungeUnlockTime) return false;
        ChangeEnergy(-kSkillCost);
        AddFireInfusion(kSkillInfusion);
        // Set before the change because the JumpAttack entry reads it to decide about energy.
        airSkillPlunge = true;
        airComboStep = -1;
        ChangeState(State::JumpAttack);
        return true;
    }
    // Short of energy, the skill can still be used on the ground while the infusion lasts, since
    // those chain steps cost nothing.
    if (!body->OnGround || !IsFireInfused()) return false;
    ChangeState(State::Skill);
    return true;
}
