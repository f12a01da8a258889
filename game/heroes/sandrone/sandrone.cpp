// 桑多涅: creation and the first frame, the engine steps, taking and leaving
// the field, hits with winding and the ultimate heal, the status timers, the
// skill button and the queries the upgrades change.
#include "game/heroes/sandrone/sandrone.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/ui/graphic.h"
#include "game/combat/creature_buffs.h"
#include "game/team/character_action_exit.h"
#include "game/team/combat_buttons.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/ui_manager_common.h"

SKY_DEFINE_METHODS(桑多涅, 角色基础代码, SKY_METHOD(桑多涅, Animtrigger), SKY_METHOD(桑多涅, Skill3),
                   SKY_METHOD(桑多涅, SendMultiDrawnToTarget), SKY_METHOD(桑多涅, ActivateDrawns),
                   SKY_METHOD(桑多涅, CommandDrawnsToAttack), SKY_METHOD(桑多涅, OnAnimationEnd));

namespace {
// A selfdamage of 40 gives 10 ultimate energy.
constexpr float kUltEnergyFromDamage = 0.25f;
constexpr float kUltHealFraction = 0.05f;
constexpr int kUltHealsPerUltimate = 2;
constexpr int kPortrait = 3, kHeatBar = 2, kOverheatBar = 3;

bool GameplayStands() { return gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked(); }
}  // namespace

桑多涅::桑多涅() {
    comboResetTime = 3.2f;
    squadron.rules.laserEffect = "蓄力";
    squadron.rules.armingPercentDivided = false;
    squadron.rules.closingFallbackToDrone = false;
    squadron.rules.laserCameraEffect = 3;
}

Controlable* 桑多涅::Body() const { return maincode.Get(); }

sky::RigidBody2D* 桑多涅::Rigid() const { return gameObject()->GetComponent<sky::RigidBody2D>(); }

void 桑多涅::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(abilityUIImage, m_body);
    remap(bladeScript);
    squadron.RemapRefs(remap);
}

// --- queries ---

bool 桑多涅::HasUpgrade(int level) const {
    // Without a body this is false, so the queries below fall back to their numbers without
    // upgrades.
    const Controlable* body = Body();
    return body && body->HasUpgrade(level);
}
float 桑多涅::UltDamageMultiplier() const { return currentState == State::ULT && HasUpgrade(5) ? 1.15f : 1.0f; }
float 桑多涅::HeatPerSecondNow() const { return HasUpgrade(1) ? HeatPerSecondWithValve : HeatPerSecond; }
// Upgrade 4 replaces the overheated interval and leaves the normal one alone.
float 桑多涅::FireIntervalNow() const {
    if (!overheat) return FireInterval;
    return HasUpgrade(4) ? OverclockFireInterval : OverheatFireInterval;
}
float 桑多涅::BulletPercentNow() const {
    return overheat && HasUpgrade(4) ? OverclockBulletPercent : DefaultBulletPercent;
}
float 桑多涅::SkillCooldownNow() const { return HasUpgrade(3) ? 3.0f : SkillCooldown; }
int 桑多涅::SkillDroneCount() const { return HasUpgrade(3) ? 4 : 2; }
int 桑多涅::UltimateDroneCount() const { return HasUpgrade(5) ? 10 : 7; }

bool 桑多涅::IsFieldPlayer() const {
    const gamemanager* gm = gamemanager::instance.Get();
    return gm && gm->player.Get() == gameObject();
}

// Decides whether the hero may stay as support after leaving the field. A fallen hero does not
// qualify, and flying needs time left as well as the mode.
bool 桑多涅::FiringOrFlying() const {
    const Controlable* body = Body();
    const bool alive = body && !body->HasFallen();
    return alive && (currentState == State::SpecialAttack || (flyMode && flyTimer > 0));
}

// --- engine steps ---

void 桑多涅::CreationStep() {
    角色基础代码::CreationStep();
    m_body = Body();
    static constexpr const char* kTemplates[] = {"NormalBullet", "飞剑射弹", "Drown", "Laser"};
    // The position in the array is the slot number, so entries must keep their order.
    for (size_t i = 0; i < std::size(kTemplates); ++i) Template(i, kTemplates[i]);
}

// The hook lasts as long as the kit: a destroyed kit's connection ends with it.
void 桑多涅::FirstFrameStep() {
    // The flag keeps a repeated first frame from connecting twice, which would count one hit
    // double.
    if (Controlable* body = Body(); body && !m_subscribed) {
        body->OnHit.Connect(this, [this](const Attackdata& a) { OnHit(a); });
        m_subscribed = true;
    }
}

void 桑多涅::FrameStep() {
    if (!Body() || !Rigid() || !gamemanager::instance) return;
    // Catches a hero who lost the field while firing or flying without going through
    // setactivefalse.
    if (!IsFieldPlayer() && !offFieldSupport && FiringOrFlying()) BeginOffFieldSupport();
    if (offFieldSupport) {
        if (!IsFieldPlayer()) {
            TickOffFieldSupport();
            // While support runs off the field, the cooldown, winding and overheat go on here, as
            // the base frame step is skipped; a pause stops them.
            if (!GameplayStands()) TickStatusTimers();
            return;
        }
        EndOffFieldSupport(false);
    }
    if (GameplayStands()) return;
    角色基础代码::FrameStep();
    TickStatusTimers();
}

// Repeats the test of FrameStep because physics may step before the next frame does; either way
// the base physics step is skipped while supporting.
void 桑多涅::PhysicsStep() {
    if (offFieldSupport) {
        StopSupportMotion();
        return;
    }
    if (gamemanager::instance && !IsFieldPlayer() && FiringOrFlying()) {
        BeginOffFieldSupport();
        return;
    }
    角色基础代码::PhysicsStep();
}

void 桑多涅::AfterFrameStep() {
    if (offFieldSupport) StopSupportMotion();
    角色基础代码::AfterFrameStep();
    UpdateAbilityUI(false);
}

void 桑多涅::DisabledStep() {
    ClearWinding();
    EndOffFieldSupport(false);
}

// --- the field ---

void 桑多涅::onreset() {
    // Support and winding from the last stay are ended before the base takes the field.
    EndOffFieldSupport(false);
    ClearWinding();
    supportOverheatCount = 0;
    ultHealTriggered = 0;
    角色基础代码::onreset();
    Controlable* body = Body();
    // The rest writes the shared HUD, so a hero who may not update it stops here.
    if (!body || !CanUpdateCombatUI()) return;
    if (SetPortrait) SetPortrait(kPortrait);
    if (SetEbar) SetEbar(kHeatBar);
    RefreshEnergyFill();
    ChangeText(ult_energy);
    body->SetUltimateButtonReady(ult_energy >= UltEnergyMaximumForUI());
    UpdateAbilityUI(true);
}

// A hero switched out while firing or flying stays on the field as support.
void 桑多涅::setactivefalse() {
    // A finishing action or running support already has its own way out, so a repeated call must
    // not start support again or switch the hero off early.
    if (CharacterActionExit::IsFinishing(gameObject()) || offFieldSupport) return;
    if (FiringOrFlying()) {
        BeginOffFieldSupport();
        return;
    }
    角色基础代码::setactivefalse();
}

// --- hits ---

void 桑多涅::OnHit(const Attackdata& a) {
    ChangeUltEnergy(a.selfdamage * kUltEnergyFromDamage);
    if (currentState == State::SpecialAttack && HasUpgrade(2)) AddWindingStack();
    if (currentState == State::ULT) TryUltHeal();
}

// A new stack also renews the time of the older ones, and hits at the cap still renew it. The buff
// gets the total for all stacks: at 3 stacks, 3 times WindingBonusPerStack.
void 桑多涅::AddWindingStack() {
    Controlable* body = Body();
    windingStacks = std::min(windingStacks + 1, MaxWindingStacks);
    windingRemaining = WindingDuration;
    tally.windingMax = std::max(tally.windingMax, windingStacks);
    if (body)
        body->Buffs().Apply(this, WindingBuffId, CreatureBuffStat::OutgoingDamageBonus,
                            windingStacks * WindingBonusPerStack, WindingDuration);
}

// Counts the stacks down beside the buff's own duration, so the stack count falls to 0 as a whole
// instead of one by one.
void 桑多涅::TickWinding() {
    if (windingStacks <= 0) return;
    windingRemaining -= sky::Time::DeltaTime();
    if (windingRemaining <= 0) ClearWinding();
}

void 桑多涅::ClearWinding() {
    windingStacks = 0;
    windingRemaining = 0;
    if (Controlable* body = Body()) body->Buffs().Remove(this, WindingBuffId, CreatureBuffStat::OutgoingDamageBonus);
}

void 桑多涅::TryUltHeal() {
    Controlable* body = Body();
    // Two heals at most until ultHealTriggered is reset: with MaxHealth 1000, 50 each and 100 in
    // all. A fallen hero is not healed, and a refused heal does not use up the count.
    if (!HasUpgrade(5) || ultHealTriggered >= kUltHealsPerUltimate || !body || body->HasFallen() ||
        body->MaxHealth <= 0)
        return;
    ++ultHealTriggered;
    body->RestoreHealth(body->MaxHealth * kUltHealFraction);
}

// --- status and HUD ---

void 桑多涅::TickStatusTimers() {
    const float dt = sky::Time::DeltaTime();
    skillCD = std::max(skillCD - dt, 0.0f);
    TickWinding();
    if (overheat) {
        overheatTimer -= dt;
        if (overheatTimer <= 0) {
            // Overheating ends with the heat gone, so EnergyFill shows an empty bar rather than
            // the old heat when it switches back.
            heat = 0;
            overheat = false;
            if (CanUpdateCombatUI() && SetEbar) SetEbar(kHeatBar);
        }
    }
    RefreshEnergyFill();
}

float 桑多涅::EnergyFill() const {
    // In overheat the bar shows the time left, otherwise the heat gathered: half of
    // OverheatDuration gives 0.5. The clamp catches a timer below 0 or heat above MaxHeat.
    return std::clamp(overheat ? overheatTimer / OverheatDuration : heat / MaxHeat, 0.0f, 1.0f);
}

void 桑多涅::RefreshEnergyFill() {
    Controlable* body = Body();
    if (!body || !CanUpdateCombatUI()) return;
    if (sky::Image* bar = body->EnergyBar.Get()) bar->SetFillAmount(EnergyFill());
}

// The button is written when something changed; while it stays ready its
// animator is kept in "Activate", since other writers may have moved it.
void 桑多涅::UpdateAbilityUI(bool force) {
    Controlable* body = Body();
    sky::Image* image = body && CanUpdateCombatUI() ? body->abilitycdimage.Get() : nullptr;
    if (!image) {
        // Losing the button forgets that it was controlled, so the next time it is available its
        // state is written afresh.
        abilityUIWasControlled = false;
        return;
    }
    image->SetFillAmount(1);
    const bool ready = skillCD <= 0;
    if (force || !abilityUIWasControlled || abilityUIImage.Get() != image || abilityUIReady != ready) {
        body->SetAbilityButtonReady(ready);
    } else if (ready) {
        sky::Transform* parent = image->transform()->parent();
        sky::Animator* a = parent ? parent->gameObject()->GetComponent<sky::Animator>() : nullptr;
        // Leaves a blend alone and does not replay a state that is already current, which would
        // restart it each frame.
        if (a && a->gameObject()->activeInHierarchy() && !a->IsInTransition(0) &&
            !a->GetCurrentAnimatorStateInfo(0).IsName(CombatButtons::kReadyState))
            a->Play(CombatButtons::kReadyState);
    }
    abilityUIImage = image;
    abilityUIReady = ready;
    abilityUIWasControlled = true;
}

// --- overheat ---

// Answers whether the gatling goes on.
bool 桑多涅::TryEnterOverheat() {
    ++tally.overheats;
    if (CanUpdateCombatUI() && SetEbar) SetEbar(kOverheatBar);
    if (!offFieldSupport) {
        overheat = true;
        overheatTimer = OverheatDuration;
        return true;
    }
    // Off the field, upgrade 6 leaves the answer to EternalWindingCycle and does not set overheat
    // here.
    if (HasUpgrade(6)) return EternalWindingCycle();
    overheat = true;
    overheatTimer = OverheatDuration;
    // Without upgrade 6, overheating ends the support, and false stops the gatling.
    EndOffFieldSupport(true);
    return false;
}
