// 知更鸟: the stage performance. The dance (the Skill state) is kept alive by
// the atmosphere; the ultimate completes her birds, lifts her, hands the field
// to the next living hero and floats her above whoever is on the field until
// the atmosphere runs out. Backstage she keeps dancing where she was switched
// out while the atmosphere lasts.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summoned_bird.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"

namespace {
// Runs the field dance and the flight as one performance paid for with atmosphere.
// BeginPerformance measures the ground, anchors the stage show and starts it; TickPerformance then
// drains the atmosphere and, once she is in the air, drives takeoff and follow. Empty atmosphere
// or lost health goes to StopPerformance, which leaves through a state change so that the exit
// actions do the cleanup in EndPerformance. Going from dance to ultimate skips that cleanup,
// because both states share the same running show.
constexpr float kBobFrequency = 2;
constexpr float kMovingHysteresis = 0.5f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// --- queries ---

bool 知更鸟::IsPerforming() const {
    // currentState means something only while stateInitialized is set, so it is tested first; a
    // forgotten state may still read Skill or ULT.
    const Controlable* body = maincode.Get();
    return stateInitialized && (currentState == State::Skill || currentState == State::ULT) && body &&
           body->health > 0;
}

bool 知更鸟::IsAirbornePerformance() const { return airbornePerformance && IsPerforming(); }
bool 知更鸟::IsBackgroundActive() const { return IsAirbornePerformance(); }
void 知更鸟::ExitBackground() { StopPerformance(); }

// Decay comes through here as a negative amount. With a maximum of 100, 95 plus 20 stops at 100
// and 0.05 less 0.1 stops at 0. The maximum must not be negative, as std::clamp needs ordered
// bounds.
void 知更鸟::AddAtmosphere(float amount) { atmosphere = std::clamp(atmosphere + amount, 0.0f, atmosphereMaximum); }

void 知更鸟::PlayConfetti() {
    if (RobinStageEffects* stage = stageEffects.Get(); stage && InputAllowed()) stage->PlayConfetti();
}

// The field dance starts only here: with all three birds out, standing.
void 知更鸟::StartPerformance() {
    const Controlable* body = maincode.Get();
    // InputAllowed comes before the reads of the body: it holds only for the selected hero, and
    // selection requires a body.
    if (!sky::Time::IsPlaying() || !InputAllowed() || !body->OnGround || !AllBirdsAlive()) return;
    ChangeState(State::Skill);
}

void 知更鸟::StopPerformance() {
    // ReturnToIdle makes ExitDance or ExitUlt run, and with it EndPerformance. In any other state,
    // or without a rigid body, only the stage show is stopped.
    if (stateInitialized && (currentState == State::Skill || currentState == State::ULT) && Rigidbody()) {
        ReturnToIdle();
        return;
    }
    if (RobinStageEffects* stage = stageEffects.Get()) stage->StopStageEffects();
}

// --- the ultimate ---

bool 知更鸟::CheckUlting() {
    const Controlable* body = maincode.Get();
    if (!ultimatePressed || !body || !body->abilityable || ult_energy < kUltEnergyFull) return false;
    ChangeUltEnergy(-kUltEnergyFull);
    summonHeld = false;
    summonRepeatRemaining = 0;
    // Fills the free slots without charging skill energy. A failed summon leaves its slot free, so
    // without the break the same slot would come back forever.
    for (int slot = FirstFreeBirdSlot(); slot >= 0; slot = FirstFreeBirdSlot())
        if (!SummonBird(slot)) break;
    if (AllBirdsAlive()) PlayBirdGatherFeedback();
    // Must follow the gather feedback, which asks for the skill zoom itself; in the other order
    // that request would come after the ultimate's.
    PlaySkillCamera(ultimateCameraZoom);
    ++tally.ultimates;
    ChangeState(State::ULT);
    return true;
}

void 知更鸟::EnterUlt() {
    Controlable* body = maincode.Get();
    // Coming from the dance, the show is already running and its entry atmosphere granted, so
    // starting again would grant it twice.
    if (lastState != State::Skill) BeginPerformance(true);
    airborneMoving = false;
    Play(airborneIdleAnimation);
    airbornePerformance = true;
    body->turnaroundable = false;
    switchedAfterTakeoff = false;
    flightTime = 0;
    takeoffPosition = floatingAnchorPosition = transform()->position();
    if (sky::RigidBody2D* rb = Rigidbody()) {
        rb->SetVelocity({0, 0});
        rb->SetGravityScale(0);
        // From here the flight code places her, so physics must not move the body; EndStageAndLand
        // undoes this.
        rb->SetSimulated(false);
    }
    if (RobinStageEffects* stage = stageEffects.Get(); stage && ultimatePlaysConfetti) stage->PlayConfetti();
    if (知更鸟技能机制* kit = skillKit.Get(); kit && concertoBuffsTeam) kit->BeginConcerto(-1);
    if (ultimateRequested) ultimateRequested();
}

void 知更鸟::ExitUlt() { EndPerformance(); }

// --- the performance ---

void 知更鸟::TickPerformance(float dt) {
    if (!stateInitialized || (currentState != State::Skill && currentState != State::ULT)) return;
    // Checked before the pause test, so a performer without health is stopped even while the game
    // is paused or locked.
    if (maincode->health <= 0) {
        StopPerformance();
        return;
    }
    if (PausedOrLocked()) return;
    tally.performanceSeconds += std::max(dt, 0.0f);
    // The cast clip plays once; when its time is up the invulnerability ends with it and the dance
    // clip takes over.
    if (currentState == State::Skill && playingSkillIntro) {
        skillIntroTime += dt;
        if (skillIntroTime >= skillAnimationDuration) {
            SetSkillCastInvulnerability(false);
            playingSkillIntro = false;
            Play(danceAnimation);
        }
    }
    AddAtmosphere(-atmosphereDecayPerSecond * dt);
    if (atmosphere <= 0) {
        StopPerformance();
        return;
    }
    if (airbornePerformance) TickAirbornePerformance(dt);
}

void 知更鸟::BeginPerformance(bool grantEntryAtmosphere) {
    if (grantEntryAtmosphere) AddAtmosphere(atmosphereOnEntry);
    const sky::Vec3 at = transform()->position();
    lastGroundHeight = FindStageGround(at, at.y);
    // The height above the ground is kept for the whole performance: starting at y 3 over ground
    // at 1 stores 2, and over ground at 4 the anchor then sits at 6, however high she floats.
    stagePivotHeight = std::max(0.0f, at.y - lastGroundHeight);
    UpdateStageGroundAnchor();
    if (RobinStageEffects* stage = stageEffects.Get()) stage->PlayStageEffects();
}

void 知更鸟::EndPerformance() {
    // Read before the next line clears the flag; the landing needs to know whether there was a
    // flight to end.
    const bool wasAirborne = airbornePerformance;
    summonHeld = airbornePerformance = airborneMoving = playingSkillIntro = false;
    SetSkillCastInvulnerability(false);
    if (知更鸟技能机制* kit = skillKit.Get()) kit->EndSkillAura();
    EndStageAndLand(*this, stageEffects.Get(), wasAirborne, IsSelected());
}

float 知更鸟::FindStageGround(sky::Vec3 position, float fallback) {
    return ProbeStageGround(position, fallback, stageGroundMask, stageGroundProbeDistance,
                            std::span<sky::RaycastHit2D>(groundHits));
}

void 知更鸟::UpdateStageGroundAnchor() {
    RobinStageEffects* stage = stageEffects.Get();
    if (!stage || !IsPerforming()) return;
    const sky::Vec3 at = transform()->position();
    // The last height is the fallback, so over a gap the anchor stays level instead of dropping.
    lastGroundHeight = FindStageGround(at, lastGroundHeight);
    stage->SetGroundAnchor({at.x, lastGroundHeight + stagePivotHeight, at.z});
}

// --- the dance ---

void 知更鸟::EnterDance() {
    StopHorizontalMotion();
    // A backstage entry skips the cast clip, its invulnerability and the entry atmosphere, so
    // switching out cannot top up the atmosphere it lives on.
    playingSkillIntro = !enteringBackstageDance;
    SetSkillCastInvulnerability(playingSkillIntro);
    skillIntroTime = 0;
    Play(playingSkillIntro ? skillAnimation : danceAnimation);
    BeginPerformance(!enteringBackstageDance);
    if (知更鸟技能机制* kit = skillKit.Get(); kit && skillGrantsTeamAura) kit->BeginSkillAura(1);
    if (skillRequested) skillRequested();
}

void 知更鸟::UpdateDance() {
    StopHorizontalMotion();
    // A dash or jump may cut the cast short; everything below waits until the intro is over.
    if (CheckDash() || CheckJumping() || playingSkillIntro) return;
    // Has to come before CheckAtacking, whose CheckAbility would take the same press for a bird
    // summon.
    if (skillPressed && skillTogglesPerformance) {
        ReturnToIdle();
        return;
    }
    if (CheckUlting() || CheckAtacking()) return;
    if (Moving() || !maincode->OnGround) ReturnToIdle();
}

void 知更鸟::ExitDance() {
    SetSkillCastInvulnerability(false);
    if (destinationState == State::ULT) return;  // the performance goes on in the air, aura and all
    EndPerformance();  // the aura ends with it
}

// Switched out with atmosphere to spare, she keeps dancing where she stands.
void 知更鸟::TryBackstageDance() {
    const Controlable* body = maincode.Get();
    if (IsPerforming() || !body || body->health <= 0 || atmosphere < danceMinimumAtmosphere) return;
    // EnterDance reads this flag, so it has to run inside the ChangeState call; afterwards the
    // flag is cleared for the next ordinary dance.
    enteringBackstageDance = true;
    ChangeState(State::Skill);
    enteringBackstageDance = false;
}

// Restores clip and stage show without a state change, so neither the atmosphere nor the flight
// progress is touched.
void 知更鸟::ResumePerformanceLook() {
    if (currentState == State::ULT)
        Play(airborneMoving ? airborneMoveAnimation : airborneIdleAnimation);
    else
        Play(playingSkillIntro ? skillAnimation : danceAnimation);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->PlayStageEffects();
}

// --- the airborne performance ---

void 知更鸟::SetFloatingPosition(sky::Vec3 position) {
    // The 2D body takes only x and y; the transform is set as well to carry z and to be current
    // for reads in the same frame.
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetPosition({position.x, position.y});
    transform()->SetPosition(position);
}

void 知更鸟::TickAirbornePerformance(float dt) {
    flightTime += dt;
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetSimulated(false);
    maincode->Force = maincode->WalkForce = 0;
    // The frame that completes the takeoff goes straight on to the follow.
    if (!switchedAfterTakeoff && !TakeOff()) return;
    FollowAnchor(dt);
}

// Answers whether the follow runs this frame.
bool 知更鸟::TakeOff() {
    // Smoothstep: a quarter of the way through, s is 0.25 and eased 0.156, so she starts and
    // arrives gently. The small floor avoids dividing by a zero duration.
    const float s = Clamp01(flightTime / std::max(takeoffDuration, 1e-4f));
    const float eased = 3 * s * s - 2 * s * s * s;
    SetFloatingPosition(takeoffPosition + floatingOffset * eased);
    airborneMoving = false;
    desiredAnimation = airborneIdleAnimation;
    EnsureAnimation(false);
    if (flightTime < takeoffDuration) return false;
    // She hands over the field only if she still holds it. With no living hero to switch to, the
    // performance ends here.
    if (IsSelected()) {
        gamemanager* gm = gamemanager::instance.Get();
        if (!gm || !gm->SwitchToNextLivingCharacter(takeoffPosition)) {
            StopPerformance();
            return false;
        }
        ++tally.selfSwitches;
    }
    switchedAfterTakeoff = true;
    return true;
}

void 知更鸟::FollowAnchor(float dt) {
    // Without another current hero the anchor keeps its last position.
    if (Mainbehavier* current = TeamCombatContext::CurrentCharacter(); current && current != maincode.Get())
        floatingAnchorPosition = current->transform()->position();
    // The sine takes radians, so at frequency 2 one bob lasts about 3.14 seconds.
    const sky::Vec3 target = floatingAnchorPosition + floatingOffset +
                             sky::Vec3{0, floatingBobHeight * std::sin(kBobFrequency * flightTime), 0};
    const sky::Vec3 position = transform()->position();
    // The exponential makes the approach independent of the frame rate: at follow speed 5, one
    // step of 0.1 seconds covers 39% of the gap to a still target, as do two of 0.05.
    sky::Vec3 step = (target - position) * Clamp01(1 - std::exp(-floatingFollowSpeed * dt));
    const float longest = std::max(floatingMaxSpeed, 0.1f) * std::max(dt, 0.0f);
    const float length = std::sqrt(step.x * step.x + step.y * step.y + step.z * step.z);
    // Caps the speed but keeps the direction: at 10 units per second and a dt of 0.02 the longest
    // step is 0.2, so a step of 0.5 is scaled by 0.4.
    if (length > longest && length > 0) step = step * (longest / length);
    SetFloatingPosition(position + step);
    // Without elapsed time there is no speed to divide out, so clip and facing stay as they are.
    if (dt <= 0) {
        EnsureAnimation(false);
        return;
    }
    const float v = step.x / dt;
    // Two thresholds stop the clips from flickering: with 2 set, moving starts above 2 and lasts
    // until the speed is 1 or less.
    const float threshold = std::max(airborneMoveAnimationThreshold, 0.01f) * (airborneMoving ? kMovingHysteresis : 1);
    airborneMoving = std::fabs(v) > threshold;
    desiredAnimation = airborneMoving ? airborneMoveAnimation : airborneIdleAnimation;
    EnsureAnimation(false);
    if (airborneMoving) maincode->FacetoDirection(v >= 0 ? 1.0f : -1.0f);
}
