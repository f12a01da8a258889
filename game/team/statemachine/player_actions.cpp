// Player: attacks, abilities, melee hits, upgrades, the dash timer and the
// ultimate's slow time.
#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/fx_manager.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/render/attack_sense.h"
#include "game/team/combat_agent.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/team_combat_context.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_ability_state.h"
#include "game/team/statemachine/player_animation_enum.h"
#include "game/team/statemachine/player_attack_state.h"
#include "game/team/statemachine/player_idle_state.h"
#include "game/team/statemachine/player_state_machine.h"

namespace {
using Kelm::Stancewright::Animations;
gamemanager* Manager() { return gamemanager::instance.Get(); }
constexpr float kAttackEnergy = 2, kAttackUltEnergy = 30, kAbilityUltEnergy = 120;
constexpr float kFifthAttackEnergy = 10;
constexpr float kTierBonus = 0.2f;
constexpr int kMaxTier = 3;
constexpr float kUltimateBuffValue = 1.25f, kUltimateBuffSeconds = 10;
constexpr float kUltParryCharges = 3;
constexpr int kUltFlashEffect = 2;
constexpr float kLedgeBackStep = -5;

// The ground column and the air column of the attack table.
const char* GroundAttack(int count) {
    // Null for a count outside 1 to 7; StartAttacking then starts no clip.
    switch (count) {
    case 1: return "ATTACK1";
    case 2: return "ATTACK2";
    case 3: return "ATTACK3";
    case 4: return "ATTACK4";
    case 5: return "ATTACK5";
    case 6: return "SA1";
    case 7: return "SAStamina";
    default: return nullptr;
    }
}
const char* AirAttackState(int count) {
    // The air clips run one step ahead of the count and wrap: 1 gives JA2, 3 gives JA4 and 4 gives
    // JA1. A null sends StartAttacking to the ground table even in the air, so count 5 plays
    // ATTACK5 there.
    switch (count) {
    case 1: return "星见雅JA2";
    case 2: return "星见雅JA3";
    case 3: return "星见雅JA4";
    case 4: return "星见雅JA1";
    default: return nullptr;
    }
}
}  // namespace

// --- playing ---

void Player::PlayTable(const char* name) {
    const PlayerAnimationEnum* table = playerAnimationEnum.Get();
    const Animations member = table ? table->GetAnimation(name) : Animations::RESET;
    // RESET doubles as the answer for a missing or empty table, so it can't be played by name
    // through here.
    if (member == Animations::RESET || !animator) return;  // nothing to play
    auto next = std::make_shared<Kelm::Stancewright::AnimationData>(Animations::RESET, false, nullptr, 0.0f);
    Play(Kelm::Stancewright::AnimationData(member, false, next, 0), 0);
}

void Player::PlayFromStart(const char* state) {
    if (sky::Animator* a = animator.Get()) a->Play(state, 0, 0.0f);
}

void Player::PlayPlain(const char* state) {
    if (sky::Animator* a = animator.Get()) a->Play(state, 0);
}

// --- attacks ---

void Player::StartAttacking() {
    Mainbehavier::StartAttacking();
    setBladeColor();
    energy += kAttackEnergy;
    AddUltEnergy(kAttackUltEnergy);
    // The order of the tests matters: a dodge counter wins whatever attackcount holds, then -2
    // picks its own clip, and only the remaining counts reach the two tables.
    if (InState(AttackState.get()) && AttackState->IsDodgeCounter()) {
        PlayFromStart("星见雅JA1");
    } else if (attackcount == -2) {
        PlayFromStart("星见雅JStamina");
    } else {
        if (attackcount == 5 && HasUpgrade(2)) {
            Add_Resource(1);
            // Energy above the maximum is lost: from 93, the attack's own 2 points give 95, and
            // the 10 here end at 100 instead of 105.
            energy = std::min(energy + kFifthAttackEnergy, kEnergyMaximum);
        }
        const char* air = jumping ? AirAttackState(attackcount) : nullptr;
        if (air)
            PlayFromStart(air);
        else if (const char* entry = GroundAttack(attackcount))
            PlayTable(entry);
    }
    // Must come before turnaroundable is cleared below; held input can turn the hero at the start
    // of an attack but not through this path afterwards.
    if (turnaroundable && HM2 != 0) direction = HM2;
    faceatDirection();
    walkable = attackable = turnaroundable = false;
    attacking = true;
}

void Player::StartAbility(float type) {
    setBladeColor();
    const int kind = static_cast<int>(type);
    // The show-up leaves early, so it earns no ultimate energy and doesn't lock walking, attacking
    // or turning.
    if (kind == -1) {
        PlayFromStart("星见雅ShowUp");
        return;
    }
    AddUltEnergy(kAbilityUltEnergy);
    switch (kind) {
    case 1:
    case 2:
        TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Skill);
        Add_Resource(HasUpgrade(1) ? 3 : 2);
        // Spends whatever the cost is at this moment, then sets it back to 30, so a different cost
        // holds for one ground skill only.
        SpendSkillEnergy(required_energy);
        required_energy = kSkillCost;
        PlayTable(kind == 1 ? "ABILITY1" : "ABILITY2");
        break;
    case 3:
        TeamCombatContext::ReportAbilityUsed(this, TeamCombatContext::AbilityKind::Ultimate);
        Add_Resource(HasUpgrade(5) ? 6 : 3);
        ult_energy -= kUltEnergyMaximum;
        if (CanUpdateCombatUI()) SetUltimateButton(false);
        PlayTable("ULT");
        PlayerInput::ChangeParryValue(kUltParryCharges);
        break;
    case 4:
        Add_Resource(1);
        SpendSkillEnergy(required_energy - 10);
        PlayTable("JA1");
        break;
    case 5: PlayFromStart("Wardoff"); break;
    case -2: PlayFromStart("Parry"); break;
    default: break;
    }
    faceatDirection();
    walkable = attackable = turnaroundable = false;
    attacking = true;
}

// Every volume is armed and strikes; only the last one's result counts, as
// the clips were tuned with that rule.
void Player::DoDamage() {
    bool hit = false;
    // ATKpercent is in percent: with ATK 200, ATKpercent 150 and a multiplier of 1.2, each volume
    // gets 1.2 * 200 * 150 / 100 = 360.
    const float damage = UpgradeDamageMultiplier() * ATK() * ATKpercent / 100;
    for (auto& area : attackarea) {
        if (!area) continue;
        area->setDamageData(damage, strength, strengthy, currentElement, selfhitmode, AttackType::Normal);
        hit = area->attack();
    }
    // The target is refreshed on a miss too; the agent's reward call and the camera effect below
    // need a hit.
    CurrentTarget = FindClosestTarget(100, 100);
    if (!hit) return;
    if (CombatAgent* agent = DrivingAgent()) agent->GoalReached();
    CameraEffect();
}

float Player::UpgradeDamageMultiplier() const {
    float m = 1;
    // Tier 2 gives 1 + 0.2 * 2 = 1.4. If the ultimate's buff of 1.25 is the only one active, the
    // product below makes it 1.4 * 1.25 = 1.75. Each factor needs its own upgrade, 3 or 5.
    if (HasUpgrade(3) && chargedAttackTier > 0) m = 1 + kTierBonus * std::min(chargedAttackTier, kMaxTier);
    if (HasUpgrade(5) && creatureBuffs) m *= creatureBuffs->Product(CreatureBuffStat::SnapshotDamageMultiplier);
    return m;
}

// Out-of-range tiers are pulled in, so 5 is stored as 3 and -1 as 0, which means no bonus.
void Player::SetChargedAttackTier(int tier) { chargedAttackTier = std::clamp(tier, 0, kMaxTier); }

void Player::StartUltimateDamageBuff() {
    if (!HasUpgrade(5)) return;
    Buffs().Apply(this, kUltimateBuffId, CreatureBuffStat::SnapshotDamageMultiplier, kUltimateBuffValue,
                  kUltimateBuffSeconds);
}

void Player::AnimationTriggerEvent(int triggerType) {
    if (PlayerState* state = CurrentState()) state->AnimationTriggerEvent(triggerType);
}

void Player::StopAttacking() {
    Mainbehavier::StopAttacking();
    // Set after the base call so that it ends up true whatever the base does; StartAttacking and
    // StartAbility had cleared it.
    attackable = true;
}

void Player::FlipDirection() {
    // Zero has no opposite side, so it is left alone. Other values come out as exactly 1 or -1:
    // 0.4 becomes -1.
    if (direction == 0) return;
    direction = direction > 0 ? -1.0f : 1.0f;
    faceatDirection();
}

void Player::StartParry() {
    if (!AbilityState) return;
    // The type has to be in place before the change, because EnterState picks the clip by it; a
    // leftover 1 would start a skill. The parrying flag goes last, since leaving the ability state
    // can clear it.
    AbilityState->type = -2;
    ChangeState(AbilityState.get());
    parrying = true;
}

void Player::resetGravity() {
    if (sky::RigidBody2D* body = rb.Get()) {
        body->SetGravityScale(kGravityScale);
        body->SetLinearDamping(istouchingwater ? kWaterGravityScale : 1.0f);
    }
}

// --- the dash timer ---

void Player::DashTimmer(float t) {
    // Stays true until the wait is over, so a routine cut short leaves a sign that the dash was
    // never finished.
    m_dashTimerPending = true;
    dashTimerRoutine = StartRoutine(DashTimerRoutine(t));
}

sky::Routine Player::DashTimerRoutine(float t) {
    dashcd = 0;
    // Real time keeps the dash length independent of the gameplay time scale.
    co_await sky::Wait::RealSeconds(t);
    dashTimerRoutine = {};
    m_dashTimerPending = false;
    // FinishDash must not run here: it would force idle, drop the invincibility and reset gravity
    // in the middle of the ultimate. Only the dash flag and the counter window are settled.
    if (InState(AbilityState.get()) && static_cast<int>(AbilityState->type) == 3) {
        Dashing = false;  // the ultimate began during the dash and keeps its state
        CompleteDodgeCounterWindow();
        co_return;
    }
    FinishDash();
}

void Player::FinishDash() {
    ChangeState(IdleState.get());
    attackcount = jumping ? 3 : 2;  // the next attack continues the combo
    Dashing = false;
    if (AttackSense* sense = AttackSense::Instance())
        sense->CMChangetoDefaultmode();
    else
        gamemanager::SetGameplayTimeScale(1);
    // Near an edge the hero is pushed against its facing: direction 1 gives -5 and direction -1
    // gives 5. Elsewhere the walking force is simply cleared.
    WalkForce = detectClosetoEdge(3) ? direction * kLedgeBackStep : 0.0f;
    if (jumping) PlayTable("JUMP");
    if (sky::RigidBody2D* body = rb.Get()) body->SetVelocityY(0);
    EnableEverything();
    isInvincible = false;
    resetGravity();
    if (gamemanager* gm = Manager()) gm->changecharacterable = true;
    CompleteDodgeCounterWindow();
}

// --- the ultimate's slow time ---

void Player::StartSlowTime() {
    m_slowTimePending = true;
    StartRoutine(SlowTimeRoutine());
}

// The world at 0.2 for 2 s of real time while the hero's own animator runs five
// times faster, so its clip keeps real speed.
sky::Routine Player::SlowTimeRoutine() {
    if (gamemanager* gm = Manager()) gm->changecharacterable = false;
    if (sky::Scenes::ActiveName() != FXManager::kTowerScene)
        if (FXManager* fx = FXManager::instance.Get()) fx->PlayFX(kUltFlashEffect, transform()->position(), gameObject());
    gamemanager::SetGameplayTimeScale(kUltSlowScale);
    // The two factors cancel out, 0.2 * 5 = 1, so a change to either constant needs the matching
    // change in the other.
    if (sky::Animator* a = animator.Get()) a->speed = kUltAnimatorSpeed;
    // The wait has to be in real seconds: 2 s of scaled time at 0.2 would last 10 s.
    co_await sky::Wait::RealSeconds(kUltSlowSeconds);
    m_slowTimePending = false;
    // Time scale, animator speed and the character-change flag were all altered above and are
    // restored together; a new early exit from this routine would have to restore them as well.
    gamemanager::SetGameplayTimeScale(1);
    if (sky::Animator* a = animator.Get()) a->speed = 1;
    if (gamemanager* gm = Manager()) gm->changecharacterable = true;
}
