// 知更鸟原: creation and the lifecycle, the frame step, the switch in and out,
// energy, the off-field parking and the queries.
#include "game/robin/robin_original_kit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_domain.h"
#include "game/robin/robin_stage_effects.h"
#include "game/team/character_action_exit.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"
#include "game/team/player_key_bindings.h"

namespace {
using Action = PlayerKeyBindings::Action;
}  // namespace

SKY_DEFINE_METHODS(知更鸟原, 角色基础代码, SKY_METHOD(知更鸟原, FireSoundWave), SKY_METHOD(知更鸟原, FireSecondSoundWave),
                   SKY_METHOD(知更鸟原, PlayEffectAtEpivot), SKY_METHOD(知更鸟原, OnAnimationEnd),
                   SKY_METHOD(知更鸟原, PlayConfetti), SKY_METHOD(知更鸟原, StartPerformance),
                   SKY_METHOD(知更鸟原, StopPerformance), SKY_METHOD(知更鸟原, GrantEnergy),
                   SKY_METHOD(知更鸟原, SetAnimation), SKY_METHOD(知更鸟原, UseBirdSkill));

知更鸟原::知更鸟原() = default;

void 知更鸟原::RemapRefs(sky::RefRemap& remap) {
    角色基础代码::RemapRefs(remap);
    remap(soundWaveTemplate, doveBulletTemplate, stageEffects, stageDomain, skillKit, effectPivot, recordedAudio);
    for (auto& e : effectDictionary) remap(e.effectTemplate);
    for (auto& c : bodyColliders) remap(c);
}

// --- small reads ---

sky::RigidBody2D* 知更鸟原::Rigidbody() const { return gameObject()->GetComponent<sky::RigidBody2D>(); }
Controlable* 知更鸟原::Character() const { return maincode.Get(); }

// Compares against the game manager's current player; without a manager nobody is selected.
bool 知更鸟原::IsSelectedCharacter() const {
    const gamemanager* gm = gamemanager::instance.Get();
    return gm && gm->player.Get() == gameObject();
}
bool 知更鸟原::IsSelected() const { return RobinKitCommon::IsSelected(*this); }

bool 知更鸟原::InputAllowed() const { return RobinKitCommon::InputAllowed(*this, IsSelected()); }

// An action put off earlier may still resolve while the character is finishing its exit, although
// input is no longer allowed by then.
bool 知更鸟原::CanResolveDeferredAction() const {
    return InputAllowed() || CharacterActionExit::IsFinishing(gameObject());
}

bool 知更鸟原::IsSkillIntroActive() const {
    const Controlable* body = maincode.Get();
    // currentState counts only while stateInitialized is set; after a reset it may still hold the
    // old state. A dead body ends the intro as well.
    return stateInitialized && currentState == State::Skill && playingSkillIntro && body && body->health > 0;
}

bool 知更鸟原::IsUltimateSkillLocked() const {
    return (stateInitialized && currentState == State::ULT) || IsAirbornePerformance() || playingUltimateIntro;
}

bool 知更鸟原::HasMoveInput() const { return RobinKitCommon::HasMoveInput(maincode.Get()); }

float 知更鸟原::Facing() const { return RobinKitCommon::Facing(maincode.Get()); }

// The ultimate performance is the only performance; until it plays she never performs.
bool 知更鸟原::IsPerforming() const {
    const Controlable* body = maincode.Get();
    return stateInitialized && currentState == State::ULT && body && body->health > 0;
}

// --- lifecycle ---

void 知更鸟原::CreationStep() {
    角色基础代码::CreationStep();
    // The connection is made in this kit's name, and DestroyedStep uses the same owner to remove
    // it.
    if (Controlable* body = maincode.Get())
        body->OnHit.Connect(this, [this](const Attackdata& data) { OnCombatHit(data); });
    startingGravity = TakeBodyParts(*this, stageEffects, skillKit, bodyColliders);
    effectLookupDirty = true;
}

void 知更鸟原::DisabledStep() {
    RestoreSkillGravity();
    ExitHover(false);
    EndPerformance();
    // The exit step needs the state that is being left, so it runs before stateInitialized is
    // cleared below.
    if (stateInitialized && maincode.Get() && Rigidbody()) WhileExitState(currentState);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    stateInitialized = false;
    skillHeldLastFrame = ultimateHeldLastFrame = jumpHeldLastFrame = false;
    skillPressed = ultimatePressed = attackPressed = false;
    oncontrol = false;
    desiredAnimation.clear();
}

void 知更鸟原::FirstFrameStep() {
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    if (IsSelected()) onreset();
}

void 知更鸟原::DestroyedStep() {
    ultimateCreaturePause.Release();
    RestoreSkillGravity();
    ExitHover(false);
    EndDomainUnlessAura();
    // The body's signal may outlive this kit, and its handler captures `this`, so it has to be
    // disconnected here.
    if (Controlable* body = maincode.Get()) body->OnHit.DisconnectOwner(this);
    角色基础代码::DestroyedStep();
}

// Presses and a queued attack are dropped, so they do not fire after the switch.
void 知更鸟原::OnDeferredSwitchOut() { queuedAttack = attackPressed = skillPressed = ultimatePressed = false; }

// --- the frame ---

void 知更鸟原::FrameStep() {
    Controlable* body = maincode.Get();
    if (!body || !Rigidbody()) return;
    // The domain, the performance and the ground contact are updated before any check of
    // selection, so they go on while another hero is on the field.
    SyncDomain();
    TickPerformance(sky::Time::DeltaTime());
    RefreshGroundContact();
    // While an action is being finished the frame ends here: no input is sampled, and the
    // animation is kept up only if the action was stepped.
    if (const Finishing f = StepFinishingAction(*this); f != Finishing::No) {
        if (f == Finishing::Stepped && stateInitialized) EnsureAnimation(false);
        return;
    }
    bool jumpPressed = false;
    // Sampled before the check for the field, so the held flags stay current off it and a key held
    // through a switch does not count as a new press.
    SampleInput(jumpPressed);
    if (IsSelected()) RefreshButtons();
    if (!IsSelected()) return TickOffField();
    // Catches a selected kit that has not taken control yet and sets it up before any input acts.
    if (!oncontrol) onreset();
    // During the airborne performance neither input nor the base frame step moves her.
    if (IsAirbornePerformance()) return;
    if (InputAllowed())
        TickAllowed(jumpPressed);
    else
        TickNotAllowed();
}

void 知更鸟原::SampleInput(bool& jumpPressed) {
    const Controlable* body = maincode.Get();
    attackPressed = AttackPressed(body);
    // The Jump key's edge; the stick's push up has its own hover below.
    const bool jumpHeld = body->isControlable && PlayerKeyBindings::GetKey(Action::Jump);
    // GetKeyDown is asked as well, so a press counts even when the held flags show no change
    // between two frames.
    jumpPressed = (jumpHeld && !jumpHeldLastFrame) || (body->isControlable && PlayerKeyBindings::GetKeyDown(Action::Jump));
    jumpHeldLastFrame = jumpHeld;
    // One push of the stick gives one hover: it is armed again when the stick leaves the up
    // position or she stands on the ground.
    if (!JoystickHeldUp() || body->OnGround) joystickHoverConsumed = false;
    skillPressed = Pressed(body->IsAbility(), skillHeldLastFrame);
    ultimatePressed = Pressed(body->IsULT(), ultimateHeldLastFrame);
}

void 知更鸟原::TickOffField() {
    ExitHover(false);
    if (oncontrol) setactivefalse();
    // A performance or skill intro goes on after she has left the field, so its animation is
    // driven here, except in a pause or lock.
    if ((IsPerforming() || IsSkillIntroActive()) && !PausedOrLocked()) EnsureAnimation(false);
    MoveOffStageIfNeeded();
}

void 知更鸟原::TickAllowed(bool jumpPressed) {
    const Controlable* body = maincode.Get();
    // Jump toggles the hover only in the air or while hovering; a jump from the ground is left to
    // the base step.
    if (jumpPressed && (!body->OnGround || hovering))
        TryToggleHover();
    else
        TryStartJoystickHover();
    TickHover();
    角色基础代码::FrameStep();
    // Comes after the base frame step, so the hover's movement has the last word over what that
    // step set.
    MoveHovering();
}

void 知更鸟原::TickNotAllowed() {
    // Walking stops even in a pause, while hover and state are left as they are so that play can
    // resume from them.
    if (Controlable* body = maincode.Get()) body->WalkForce = 0;
    if (PausedOrLocked()) return;
    ExitHover(true);
    // Only a dash or skill is broken off; other states, the ultimate among them, run on.
    if (stateInitialized && (currentState == State::Dash || currentState == State::Skill)) ChangeState(State::Idle);
}

void 知更鸟原::AfterFrameStep() {
    角色基础代码::AfterFrameStep();
    // Refreshed a second time, so energy gained or spent during this frame already shows on the
    // buttons.
    RefreshButtons();
    UpdateStageGroundAnchor();
    if (InputAllowed() && stateInitialized) EnsureAnimation(false);
}

void 知更鸟原::PhysicsStep() { MoveOffStageIfNeeded(); }

void 知更鸟原::MoveOffStageIfNeeded() {
    // A running performance or intro keeps her on the stage even when another hero is in control.
    // Otherwise she is parked from both the frame and the physics step.
    if (oncontrol || IsPerforming() || IsSkillIntroActive()) return;
    ParkAboveFieldHero();
}

// --- the switch ---

void 知更鸟原::ForgetState() { RobinKitCommon::ForgetState(*this, stateInitialized); }

void 知更鸟原::onreset() {
    Controlable* body = maincode.Get();
    if (!IsSelected() || !Rigidbody()) return;
    ExitHover(false);
    // Both answers depend on stateInitialized, so they are read before ForgetState, which is
    // handed that flag.
    const bool performing = IsPerforming(), intro = IsSkillIntroActive();
    if (!performing && !intro) ForgetState();
    oncontrol = true;
    // The body stays out of the simulation when she returns in the middle of an airborne
    // performance.
    SetSimulated(!IsAirbornePerformance());
    if (performing) {
        ResetGravity();
    } else {
        if (知更鸟技能机制* kit = skillKit.Get()) kit->EndConcerto();
        if (!intro) {
            EndDomainUnlessAura();
            ResetGravity();
        }
    }
    // A running intro holds her without gravity, so it is set to 0 again on the switch in.
    if (intro)
        if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(0);
    ResetBodyForSwitchIn();
    if (CanUpdateCombatUI()) {
        ShowHud(*this, *body, false);
        RefreshButtons();
    }
    // A running intro or performance only gets its clip back; ChangeState would leave the state
    // that it lives in.
    if (intro)
        Play(skillAnimation);
    else if (performing)
        Play(ultimateAnimation);
    else
        ChangeState(State::Idle);
}

void 知更鸟原::ResetBodyForSwitchIn() {
    RobinKitCommon::ResetBodyForSwitchIn(*this, Rigidbody(), skillCastInvulnerable, !IsAirbornePerformance());
    queuedAttack = false;
    nextAttackIndex = 0;
    // Puts the last attack infinitely far in the past, so no combo carries over from before the
    // switch.
    lastAttackEndTime = -std::numeric_limits<float>::infinity();
}

void 知更鸟原::setactivefalse() {
    if (CharacterActionExit::IsFinishing(gameObject())) return;
    // Her state and stage effects are kept while a performance or intro runs, because it goes on
    // off the field and onreset picks it up again.
    if (!IsPerforming() && !IsSkillIntroActive()) {
        ForgetState();
        if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
    }
    LeaveField(*this, Rigidbody());
}

// --- energy ---

void 知更鸟原::OnCombatHit(const Attackdata& data) {
    // Negative damage counts as 0, so a hit can lower neither the tally nor the energy.
    const float damage = std::max(data.selfdamage, 0.0f);
    tally.damageDealt += damage;
    ChangeUltEnergy(damage * kHitEnergyShare);
}

void 知更鸟原::GrantEnergy(float amount) {
    // Zero and negative amounts are ignored, so this call can only add energy.
    if (amount > 0) ChangeUltEnergy(amount);
}

void 知更鸟原::RefreshButtons() {
    if (!CanUpdateCombatUI()) return;
    Controlable* body = maincode.Get();
    const bool inSkill = stateInitialized && currentState == State::Skill;
    // In the skill state the button stays ready even below the cost. The skill draws on the body's
    // `energy`, while the ultimate has its own store, `ult_energy`.
    body->SetAbilityButtonReady(!IsUltimateSkillLocked() && (inSkill || body->energy >= skillEnergyCost));
    body->SetUltimateButtonReady(ult_energy >= kUltEnergyFull);
}
