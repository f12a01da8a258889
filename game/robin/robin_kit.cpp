// 知更鸟: creation and the lifecycle, the frame step, the switch in and out,
// energy, the off-field parking and the queries.
#include "game/robin/robin_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/transform.h"
#include "game/render/cameramain.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {
using Action = PlayerKeyBindings::Action;
}  // namespace

// UseBirdSkill has a second overload taking a bool, so its entry spells out the member type to
// select the one without arguments.
SKY_DEFINE_METHODS(知更鸟, 角色基础代码, SKY_METHOD(知更鸟, FireSoundWave), SKY_METHOD(知更鸟, FireSecondSoundWave),
                   SKY_METHOD(知更鸟, FireNoteLaser), SKY_METHOD(知更鸟, PlayEffectAtEpivot),
                   SKY_METHOD(知更鸟, OnAnimationEnd), SKY_METHOD(知更鸟, PlayConfetti),
                   SKY_METHOD(知更鸟, StartPerformance), SKY_METHOD(知更鸟, StopPerformance),
                   SKY_METHOD(知更鸟, GrantEnergy), SKY_METHOD(知更鸟, AddAtmosphere),
                   SKY_METHOD_AS(知更鸟, UseBirdSkill, void (知更鸟::*)()));

知更鸟::知更鸟() = default;

void 知更鸟::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(noteTemplate, laserTemplate, soundWaveTemplate, skillKit, stageEffects, effectPivot, chargedAttackCamera);
    for (auto& t : birdTemplates) remap(t);
    for (auto& b : summonedBirds) remap(b);
    for (auto& e : effectDictionary) remap(e.effectTemplate);
    for (auto& c : bodyColliders) remap(c);
}

// --- small reads ---

sky::RigidBody2D* 知更鸟::Rigidbody() const { return gameObject()->GetComponent<sky::RigidBody2D>(); }
Controlable* 知更鸟::Character() const { return maincode.Get(); }

bool 知更鸟::IsSelected() const { return RobinKitCommon::IsSelected(*this); }
bool 知更鸟::IsSelectedCharacter() const { return IsSelected(); }

bool 知更鸟::InputAllowed() const { return RobinKitCommon::InputAllowed(*this, IsSelected()); }

// A finishing action may still resolve after input has closed, which is why the second test is
// needed.
bool 知更鸟::CanResolveDeferredAction() const {
    return InputAllowed() || CharacterActionExit::IsFinishing(gameObject());
}

bool 知更鸟::HasAttackInput() const { return RobinKitCommon::AttackPressed(maincode.Get()); }

// --- lifecycle ---

void 知更鸟::CreationStep() {
    角色基础代码::CreationStep();
    if (Controlable* body = maincode.Get())
        body->OnHit.Connect(this, [this](const Attackdata& data) { OnCombatHit(data); });
    savedGravity = TakeBodyParts(*this, stageEffects, skillKit, bodyColliders);
}

// Paired with DisabledStep, so a disabled kit gains nothing from allies. OnHit is different: it is
// connected at creation and stays so until destruction.
void 知更鸟::EnabledStep() {
    TeamCombatContext::AbilityUsed.Connect(
        this, [this](Mainbehavier* source, TeamCombatContext::AbilityKind kind) { OnAllyAbilityUsed(source, kind); });
}

void 知更鸟::DisabledStep() {
    TeamCombatContext::AbilityUsed.DisconnectOwner(this);
    // Set before the exit below runs, so exit code that looks at the destination finds Idle and
    // not a stale state.
    destinationState = State::Idle;
    EndPerformance();
    // The exit runs only for a state that was really entered and while the body parts are still
    // there; stateInitialized must therefore be cleared after it.
    if (stateInitialized && maincode.Get() && Rigidbody()) WhileExitState(currentState);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    stateInitialized = false;
    skillHeldLastFrame = ultimateHeldLastFrame = skillPressed = ultimatePressed = attackPressed = false;
    oncontrol = false;
    summonHeld = false;
    desiredAnimation.clear();
}

void 知更鸟::FirstFrameStep() {
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    if (IsSelected()) onreset();
}

void 知更鸟::DestroyedStep() {
    // The birds are objects of their own and are destroyed one by one; a slot whose bird is
    // already gone reads as null.
    for (auto& slot : summonedBirds)
        if (RobinSummonedBird* bird = slot.Get()) sky::Destroy(bird->gameObject());
    if (Controlable* body = maincode.Get()) body->OnHit.DisconnectOwner(this);
    TeamCombatContext::AbilityUsed.DisconnectOwner(this);
    角色基础代码::DestroyedStep();
}

void 知更鸟::OnDeferredSwitchOut() {
    queuedAttack = attackPressed = skillPressed = ultimatePressed = summonHeld = false;
}

// --- the frame ---

void 知更鸟::FrameStep() {
    Controlable* body = maincode.Get();
    if (!body || !Rigidbody()) return;
    // Ticked before the selection is looked at, so a performance goes on after she has left the
    // field.
    TickPerformance(sky::Time::DeltaTime());
    RefreshGroundContact();
    // While a switched-out action is finishing, the rest of the frame is skipped: no input is
    // sampled and no off-field step can cut the action short.
    if (const Finishing f = StepFinishingAction(*this); f != Finishing::No) {
        if (f == Finishing::Stepped && stateInitialized) EnsureAnimation(false);
        return;
    }
    SampleInput();
    if (!IsSelected()) return TickOffField();
    // Selected but not yet in control: the switch-in is done here if nobody has called onreset
    // before.
    if (!oncontrol) onreset();
    // In the air the ordinary states do not run; a fresh press of the skill key is the one input
    // that counts.
    if (IsAirbornePerformance()) {
        if (skillPressed && InputAllowed()) StopPerformance();
        return;
    }
    if (InputAllowed())
        TickAllowed();
    else
        TickNotAllowed();
}

void 知更鸟::SampleInput() {
    // Runs for the unselected hero too, so the held-last-frame flags stay current and a key held
    // through a switch is not taken for a new press. The body is used unchecked because FrameStep
    // has already returned on null.
    const Controlable* body = maincode.Get();
    attackPressed = HasAttackInput();
    const bool skillHeld = body->IsAbility();
    skillPressed = Pressed(skillHeld, skillHeldLastFrame);
    ultimatePressed = Pressed(body->IsULT(), ultimateHeldLastFrame);
    if (!skillHeld) {
        summonHeld = false;
        summonRepeatRemaining = 0;
    }
    // Reads the key itself, not attackPressed: the hold time must survive every frame the key
    // stays down and restart only on release.
    if (!PlayerKeyBindings::GetKey(Action::Attack)) {
        attackHoldTime = 0;
        chargePreviewPlayed = chargedAttackConsumed = false;
    }
}

void 知更鸟::TickOffField() {
    summonHeld = false;
    attackHoldTime = 0;
    // oncontrol still set means the switch-out has not been done for this hero, so it is done now.
    if (oncontrol) setactivefalse();
    if (IsPerforming() && !PausedOrLocked()) EnsureAnimation(false);
    MoveOffStageIfNeeded();
}

void 知更鸟::TickAllowed() {
    // A started ultimate takes the whole frame, so no charge or ordinary state step follows it. A
    // dash has to end first.
    if (currentState != State::Dash && CheckUlting()) return;
    TickCharge();
    角色基础代码::FrameStep();
    RefreshSkillReadiness();
    // A held summon survives only in these four states; it is dropped before TickSummoning can act
    // on it.
    if (currentState != State::Idle && currentState != State::Walk && currentState != State::Skill &&
        currentState != State::SpecialAttack)
        summonHeld = false;
    TickSummoning();
}

void 知更鸟::TickNotAllowed() {
    summonHeld = false;
    attackHoldTime = 0;
    if (Controlable* body = maincode.Get()) body->WalkForce = 0;
    // A pause or lock freezes the state as it is, so a dance is still there afterwards; any other
    // loss of input ends a dash or dance.
    if (PausedOrLocked()) return;
    if (stateInitialized && (currentState == State::Dash || currentState == State::Skill)) ChangeState(State::Idle);
}

void 知更鸟::AfterFrameStep() {
    角色基础代码::AfterFrameStep();
    RefreshSkillReadiness();
    UpdateStageGroundAnchor();
    if (InputAllowed() && stateInitialized) EnsureAnimation(false);
}

void 知更鸟::PhysicsStep() { MoveOffStageIfNeeded(); }

// Called from both the frame and the physics step. A performing hero has her own place and must
// not be parked.
void 知更鸟::MoveOffStageIfNeeded() {
    if (oncontrol || IsPerforming()) return;
    ParkAboveFieldHero();
}

// --- the switch ---

void 知更鸟::ForgetState() { RobinKitCommon::ForgetState(*this, stateInitialized); }

void 知更鸟::onreset() {
    Controlable* body = maincode.Get();
    if (!IsSelected() || !Rigidbody()) return;
    // Leaves the dance before IsPerforming is read, so the choices below rest on the state after
    // it.
    if (stateInitialized && currentState == State::Skill) ReturnToIdle();
    const bool performing = IsPerforming();
    if (!performing) ForgetState();
    oncontrol = true;
    // Physics stays off while she is airborne, since the flight sets her position.
    SetSimulated(!IsAirbornePerformance());
    if (!performing) {
        if (知更鸟技能机制* kit = skillKit.Get()) {
            kit->EndSkillAura();
            kit->EndConcerto();
        }
    }
    ResetBodyForSwitchIn();
    if (CanUpdateCombatUI()) {
        ShowHud(*this, *body, true);
        RefreshSkillReadiness();
    }
    if (!performing)
        ChangeState(State::Idle);
    else
        ResumePerformanceLook();
}

// Resetting both the end time and the index makes the next attack the first step of a new combo.
void 知更鸟::ResetBodyForSwitchIn() {
    ResetGravity();
    RobinKitCommon::ResetBodyForSwitchIn(*this, Rigidbody(), skillCastInvulnerable, !IsAirbornePerformance());
    queuedAttack = false;
    lastAttackEndTime = -std::numeric_limits<float>::infinity();
    nextAttackIndex = 0;
}

void 知更鸟::setactivefalse() {
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    summonHeld = false;
    // Must come before the IsPerforming test: a dance started here keeps its state and stage
    // effects.
    TryBackstageDance();
    if (!IsPerforming()) {
        ForgetState();
        if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    }
    LeaveField(*this, Rigidbody());
}

// --- energy ---

void 知更鸟::OnCombatHit(const Attackdata& data) {
    // Negative damage counts as zero, so a hit never drains energy. 400 damage gives 100 energy, a
    // tenth of a full ultimate.
    const float damage = std::max(data.selfdamage, 0.0f);
    tally.damageDealt += damage;
    ChangeUltEnergy(damage * kHitEnergyShare);
}

void 知更鸟::OnAllyAbilityUsed(Mainbehavier* source, TeamCombatContext::AbilityKind) {
    // Her own abilities give nothing here. At 60 each, allies need 17 uses to fill an empty bar
    // alone.
    if (!source || source == maincode.Get()) return;
    ChangeUltEnergy(kAllyAbilityEnergy);
    if (IsPerforming()) AddAtmosphere(atmospherePerAllyAbility);
}

void 知更鸟::GrantEnergy(float amount) {
    if (amount > 0) ChangeUltEnergy(amount);
}

void 知更鸟::RefreshSkillReadiness() {
    if (!CanUpdateCombatUI()) return;
    Controlable* body = maincode.Get();
    const bool dancing = stateInitialized && currentState == State::Skill;
    // With all birds alive the button stays dark even at full energy; during the dance it is lit
    // whatever the energy.
    body->SetAbilityButtonReady(!AllBirdsAlive() && (dancing || body->energy >= skillEnergyCost));
    body->SetUltimateButtonReady(ult_energy >= kUltEnergyFull);
}
