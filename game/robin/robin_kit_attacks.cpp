// 知更鸟: the combo with its shots, the charged attack with its camera, and
// the dash.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/attack_sense.h"
#include "engine/cameras/virtual_camera.h"
#include "game/render/cameramain.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_kit.h"
#include "game/robin/robin_note_laser.h"
#include "game/robin/robin_skill_kit.h"
#include "game/robin/robin_sound_wave.h"
#include "game/robin/robin_stage_effects.h"
#include "game/robin/robin_summon_effect.h"
#include "game/team/controlable.h"
#include "game/team/dodge_settings.h"
#include "game/team/player_key_bindings.h"

namespace {
// Fraction of chargedAttackHoldDuration after which the preview effect plays: with a one-second
// hold it appears at 0.4 s and the attack starts at 1 s.
constexpr float kChargePreviewShare = 0.4f;
constexpr float kChargedFirstWave = 0.15f;
// TickChargedAttack's end time (3 * i) and FireChargedPair's finisher test (k == 2) both assume
// this count, so the three have to change together.
constexpr int kChargedPairs = 3;
constexpr float kDashHopShare = 0.4f;
constexpr float kGlideGravityShare = 0.4f, kGlideSpeedShare = 0.6f;

sky::SpriteRenderer* LookOf(const sky::SceneObject& o) { return o.GetComponentInChildren<sky::SpriteRenderer>(true); }
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }
}  // namespace

float 知更鸟::Facing() const { return RobinKitCommon::Facing(maincode.Get()); }

// --- the combo ---

void 知更鸟::BeginNormalAttack() {
    // The combo continues only if the last step ended within attackComboWindow; with a window of
    // 0.5 s, a press 0.6 s later starts again from step 0.
    attackIndex = sky::Time::GameTime() - lastAttackEndTime <= attackComboWindow ? nextAttackIndex : 0;
    ChangeState(State::Attack);
}

void 知更鸟::EnterAttack() {
    Controlable* body = maincode.Get();
    StopHorizontalMotion();
    // The slide direction is taken from the stick once, on entry, and a centred stick gives 0, so
    // the step plays in place. Moving the stick later in the step does not steer it.
    attackSlideDirection = std::fabs(body->HM2) > 0.1f ? SignOf(body->HM2) : 0.0f;
    if (attackSlideDirection != 0) body->FacetoDirection(attackSlideDirection);
    UpdateSlide();
    // The release flags let each shot of a step go out once however often its Fire method is
    // called, so they have to be cleared whenever a step begins.
    soundWaveReleased = secondWaveReleased = laserReleased = queuedAttack = false;
    const int step = std::clamp(attackIndex, 0, 2);
    ++tally.comboSteps[static_cast<size_t>(step)];
    Play(step == 0 ? attackAnimation : step == 1 ? secondAttackAnimation : thirdAttackAnimation);
    if (attackRequested) attackRequested();
}

void 知更鸟::UpdateSlide() {
    Controlable* body = maincode.Get();
    const bool sliding = timer < attackSlideDuration && attackSlideDistance > 0;
    // Spreads the slide distance evenly over its duration: 1 unit over 0.2 s gives a force of 5.
    // Once the timer passes the duration this writes 0, which is why it has to run on each attack
    // update.
    body->WalkForce = sliding ? attackSlideDirection * attackSlideDistance / std::max(attackSlideDuration, 0.01f) : 0;
}

void 知更鸟::UpdateAttack() {
    UpdateSlide();
    // A dash leaves before nextAttackIndex and lastAttackEndTime are written, so an interrupted
    // step does not advance the combo.
    if (CheckDash()) return;
    if (attackPressed) queuedAttack = true;
    // Step 0 is the only one released by the timer here. The call repeats on later updates, and
    // soundWaveReleased turns the repeats away.
    if (attackIndex == 0 && timer >= soundWaveReleaseTime) FireSoundWave();
    const float length = attackIndex == 0 ? attackDuration : attackIndex == 1 ? secondAttackDuration : thirdAttackDuration;
    if (timer < length) return;
    // Wraps after the third step: 0 leads to 1, 1 to 2, and 2 back to 0.
    nextAttackIndex = (attackIndex + 1) % 3;
    lastAttackEndTime = sky::Time::GameTime();
    // Copied before the state changes, so a press made during this step still counts afterwards.
    // BeginNormalAttack then finds lastAttackEndTime just set and picks up nextAttackIndex.
    const bool queued = queuedAttack;
    ReturnToIdle();
    if (queued) BeginNormalAttack();
}

void 知更鸟::ExitAttack() {
    attackSlideDirection = 0;
    StopHorizontalMotion();
}

void 知更鸟::FireSoundWave() {
    // Step 1 is accepted as well as step 0. There this call and FireSecondSoundWave each release
    // one volley under separate flags, for up to six notes in the step.
    if (currentState != State::Attack || (attackIndex != 0 && attackIndex != 1) || soundWaveReleased ||
        !CanResolveDeferredAction())
        return;
    soundWaveReleased = true;
    if (attackIndex == 0)
        SpawnSoundWave(normalAttackMultiplier, Facing(), 1);
    else
        SpawnAttackNote();
}

void 知更鸟::FireSecondSoundWave() {
    if (currentState != State::Attack || attackIndex != 1 || secondWaveReleased || !CanResolveDeferredAction()) return;
    secondWaveReleased = true;
    SpawnAttackNote();
}

sky::Vec3 知更鸟::NoteAttackPosition() const {
    const sky::Vec3 at = transform()->position();
    // The X offset is mirrored by facing, while the height is the sum of three separate
    // adjustments, the last of which also moves the laser.
    return {at.x + noteAttackSpawnOffset.x * Facing(),
            at.y + noteAttackSpawnOffset.y + noteSpawnHeightAdjustment + noteAndLaserHeightOffset, at.z};
}

void 知更鸟::SpawnAttackNote() {
    sky::SceneObject* note = noteTemplate.Get();
    if (!note) return;
    Controlable* body = maincode.Get();
    RobinBirdProjectile::FireVolley(note->GetComponent<RobinBirdProjectile>(), NoteAttackPosition(), body, body,
                                    {Facing(), 0}, secondAttackMultiplier, 3, nullptr);
    tally.notes += 3;
}

void 知更鸟::FireNoteLaser() {
    // The template is tested before laserReleased is set, so without a laser template the step
    // releases neither the laser nor its notes, and the flag stays clear.
    if (!CanResolveDeferredAction() || currentState != State::Attack || attackIndex != 2 || laserReleased ||
        !laserTemplate)
        return;
    laserReleased = true;
    const float f = Facing();
    const sky::Vec3 at = transform()->position();
    // One point serves both the laser and its notes, so they leave from the same place.
    const sky::Vec3 point{at.x + f * laserAttackSpawnOffset.x,
                          at.y + laserAttackSpawnOffset.y + noteAndLaserHeightOffset, at.z};
    Controlable* body = maincode.Get();
    if (sky::SceneObject* copy = sky::Instantiate(*laserTemplate.Get(), point))
        if (auto* laser = copy->GetComponent<RobinNoteLaser>()) laser->Launch(body, thirdAttackMultiplier);
    ++tally.lasers;
    sky::SceneObject* note = noteTemplate.Get();
    if (!note) return;
    RobinBirdProjectile::FireVolley(note->GetComponent<RobinBirdProjectile>(), point, body, body, {f, 0},
                                    laserNoteMultiplier, laserNoteCount, nullptr);
    // A negative laserNoteCount counts as zero, so it cannot lower the tally.
    tally.notes += std::max(laserNoteCount, 0);
}

float 知更鸟::FootHeight() const {
    // Starts from the transform's own height, so the result is never above it, and is that height
    // when no solid collider is enabled. With the transform at 2.0 and the lowest collider edge at
    // 1.1, the result is 1.1.
    float foot = transform()->position().y;
    for (const auto& ref : bodyColliders) {
        const sky::Collider2D* c = ref.Get();
        if (c && c->enabled() && !c->isTrigger()) foot = std::min(foot, c->bounds().min().y);
    }
    return foot;
}

void 知更鸟::SpawnSoundWave(float multiplier, float facingOverride, float visualScale) {
    // The charged attack runs in SpecialAttack rather than Attack, so its flag has to admit it
    // here.
    if (!CanResolveDeferredAction() || (currentState != State::Attack && !chargedAttack)) return;
    if (!soundWaveTemplate) {
        sky::Log::Warning("知更鸟未配置普攻音浪预制体。", gameObject());
        return;
    }
    Controlable* body = maincode.Get();
    // An override of 0 means the current facing; any other value is reduced to its sign.
    const float facing = facingOverride != 0 ? SignOf(facingOverride) : Facing();
    const sky::Vec3 at = transform()->position();
    const sky::Vec3 point{at.x + facing * soundWaveSpawnOffset.x, FootHeight() + soundWaveSpawnOffset.y, at.z};
    sky::SceneObject* copy = sky::Instantiate(*soundWaveTemplate.Get(), point);
    if (!copy) return;
    if (auto* wave = copy->GetComponent<RobinSoundWave>()) wave->Launch(body, multiplier, facing);
    // Multiplies the scale the copy already has, so the template's own size is kept, and the 0.1
    // floor stops a zero or negative visualScale from collapsing or flipping it.
    copy->transform()->SetLocalScale(copy->transform()->localScale() * std::max(visualScale, 0.1f));
    ++tally.waves;
    if (知更鸟技能机制* kit = skillKit.Get()) kit->OnSoundWaveFired(point, facing, body->Enemy);
}

// --- the charged attack ---

void 知更鸟::TickCharge() {
    const Controlable* body = maincode.Get();
    // A press that has already begun a normal attack or a skill keeps charging through it.
    // SpecialAttack is left out, so the hold does not count during the charged attack itself.
    // Returning here pauses attackHoldTime without clearing it.
    const bool chargingState = currentState == State::Idle || currentState == State::Walk ||
                               currentState == State::Attack || currentState == State::Skill;
    if (!PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack) || chargedAttackConsumed || !body->attackable ||
        !chargingState)
        return;
    attackHoldTime += sky::Time::DeltaTime();
    if (!chargePreviewPlayed && attackHoldTime >= kChargePreviewShare * chargedAttackHoldDuration) {
        chargePreviewPlayed = true;
        RobinSummonEffect::Play(transform()->position(), LookOf(*gameObject()), 0.7f, true, transform());
    }
    if (attackHoldTime >= chargedAttackHoldDuration) BeginChargedAttack();
}

void 知更鸟::BeginChargedAttack() {
    chargedWaveCount = 0;
    summonHeld = false;
    // Set before ChangeState so that code run by the transition already sees a charged attack.
    // chargedAttackConsumed stops TickCharge from starting another one while it stays set.
    chargedAttack = chargedAttackConsumed = true;
    ChangeState(State::SpecialAttack);
    Cameramain* camera = Cameramain::instance.Get();
    // The camera is optional: without it chargedAttackCamera is not assigned here and the waves
    // still fire.
    if (!IsSelected() || !camera || !camera->cm || camera->Flist.empty()) return;
    chargedAttackCamera = camera;
    chargedAttackCameraBaseSize = camera->Flist[0];
    // Phase 1 waits to widen the view, 2 is widened, 3 has been sent back to the base size, and 0
    // means no camera is in use.
    chargedAttackCameraPhase = 1;
}

void 知更鸟::TickChargedAttack() {
    TickChargedCamera();
    const float i = chargedWaveInterval;
    // A loop rather than a single test, so a long frame fires the pairs it skipped. With an
    // interval of 0.4 they are due at 0.15, 0.55 and 0.95 s, and the state ends at 1.35 s. It ends
    // because FireChargedPair raises chargedWaveCount.
    while (chargedWaveCount < kChargedPairs &&
           timer >= i * static_cast<float>(chargedWaveCount) + kChargedFirstWave)
        FireChargedPair(chargedWaveCount);
    if (timer >= 3 * i + kChargedFirstWave) ReturnToIdle();
}

void 知更鸟::FireChargedPair(int k) {
    const float kf = static_cast<float>(k);
    // The pairs deal 1, 1.2 and 1.65 times chargedWaveMultiplier; the last gets 0.4 from its index
    // and 0.25 as finisher. Their visual scales are 1, 1.15 and 1.3.
    const float multiplier = (1 + 0.2f * kf + (k == 2 ? 0.25f : 0.0f)) * chargedWaveMultiplier;
    for (float facing : {-1.0f, 1.0f}) SpawnSoundWave(multiplier, facing, 1 + 0.15f * kf);
    tally.chargedWaves += 2;
    RobinSummonEffect::Play(transform()->position(), LookOf(*gameObject()), k == 2 ? 1.5f : 0.65f, false, nullptr);
    if (RobinStageEffects* stage = stageEffects.Get()) stage->BeatPulse();
    if (AttackSense* sense = AttackSense::Instance(); k == 2 && sky::Time::IsPlaying() && sense)
        sense->camerashake(0.12f, 0.04f);
    ++chargedWaveCount;
}

void 知更鸟::TickChargedCamera() {
    Cameramain* camera = chargedAttackCamera.Get();
    if (!camera) return;
    const float i = chargedWaveInterval, base = chargedAttackCameraBaseSize;
    if (chargedAttackCameraPhase == 1 && timer >= 0.3f) {
        chargedAttackCameraPhase = 2;
        // 0.55 is the 0.3 s start plus the 0.25 s transition, which leaves the time until the
        // third pair. With an interval of 0.4 that is 0.95 - 0.55 = 0.4 s; intervals below 0.2
        // would go negative and are held at 0.
        camera->HoldSize(base * 1.25f, std::max(0.0f, 2 * i + kChargedFirstWave - 0.55f), 0.25f);
    }
    // Tested after the phase 1 step in the same call, so one long frame can pass through both
    // phases.
    if (chargedAttackCameraPhase == 2 && timer >= 2 * i + kChargedFirstWave) {
        chargedAttackCameraPhase = 3;
        camera->HoldSize(base, 0, 0.3f);
    }
}

void 知更鸟::EndChargedCamera() {
    Cameramain* camera = chargedAttackCamera.Get();
    // Only phase 2 has a widened view still to undo, as phase 3 has already asked for the base
    // size. A change into ULT leaves the size alone.
    if (camera && chargedAttackCameraPhase == 2 && destinationState != State::ULT)
        camera->HoldSize(chargedAttackCameraBaseSize, 0, 0.18f);
    chargedAttackCamera = nullptr;
    chargedAttackCameraPhase = 0;
}

// --- the dash ---

void 知更鸟::EnterDashState() {
    Controlable* body = maincode.Get();
    // Read before anything below clears OnGround.
    const bool fromGround = body->OnGround;
    dashWasDirectional = BeginDash(*this, Rigidbody(), Facing(), dashSpeed, dashDirection, dashTurnaroundWasAllowed);
    // A dash along the stick from the ground lifts her into it.
    if (dashWasDirectional && fromGround) {
        // UpdateDashState ends the glide as soon as OnGround is true, so the flag is cleared at
        // lift-off.
        body->OnGround = false;
        body->moveupword(jumpSpeed * kDashHopShare);
    }
    Play(dashWasDirectional ? airborneMoveAnimation : jumpAnimation);
    RewardPerfectDodge(*this);
}

void 知更鸟::UpdateDashState() {
    Controlable* body = maincode.Get();
    // Counts unscaled time, so slow motion does not lengthen the dash.
    if (!DodgeSettings::Advance(dashElapsed, sky::Time::UnscaledDeltaTime(), DodgeSettings::RobinDuration)) {
        body->WalkForce = dashSpeed * dashDirection;
        return;
    }
    // Past the fixed duration the dash turns into a glide, which lasts only while the button is
    // held, she is airborne and the dash followed the stick. A backward dash without the stick
    // ends here.
    if (!dashWasDirectional || !body->IsHoldingDashing() || body->OnGround) {
        ReturnToIdle();
        return;
    }
    if (sky::RigidBody2D* rb = Rigidbody()) rb->SetGravityScale(savedGravity * kGlideGravityShare);
    // With the stick released, dashDirection keeps its last value and the glide carries on that
    // way.
    if (std::fabs(body->HM2) > 0.01f) {
        dashDirection = SignOf(body->HM2);
        body->FacetoDirection(dashDirection);
    }
    body->WalkForce = dashSpeed * dashDirection * kGlideSpeedShare;
}

void 知更鸟::ExitDashState() {
    // The invincibility and turn lock set by BeginDash last through the glide, as UpdateDashState
    // does not lift them. Gravity needs its own reset because EndDash does not touch it.
    EndDash(*maincode.Get(), false, dashTurnaroundWasAllowed);
    ResetGravity();
    StopHorizontalMotion();
}
