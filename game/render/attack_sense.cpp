/*
 * Turns combat events into changes of time scale and camera noise, each run by a routine that
 * restores the normal value when it ends. Shakes are gated by isshake and nowlevel, while bullet
 * time keeps a single routine in bulletTimeRoutine and replaces it on restart. Hit pauses, slow
 * motion and bullet time all write the same gameplay time scale, so an effect that ends also ends
 * the slowdown of another until that one writes again.
 */
#include "game/render/attack_sense.h"

#include <algorithm>
#include <cmath>

#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/combat/mainbehavier.h"
#include "game/render/cameramain.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"
#include "game/team/parry_property.h"
#include "game/render/render_launch_resets.h"

sky::Ref<AttackSense> AttackSense::instance;

AttackSense* AttackSense::Instance() {
    // While the scene has no such component, each call searches again and returns null.
    if (!instance) instance = sky::FindObjectOfType<AttackSense>();
    return instance.Get();
}

void AttackSense::CreationStep() {
    RegisterRenderLaunchResets();
    if (!instance) instance = this;
}

void AttackSense::DestroyedStep() {
    // Only the registered component clears the reference, so a second copy going away leaves the
    // first in place.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void AttackSense::hitpause(float duration) {
    if (gamemanager::IsGameplayPaused()) return;
    StartRoutine(HitPauseRoutine(duration));
}

// Hit pauses are neither merged nor cancelled: each one ends by writing 1.
sky::Routine AttackSense::HitPauseRoutine(float duration) {
    gamemanager::SetGameplayTimeScale(0.001f);
    // The wait must use real time, as scaled time almost stands still at 0.001. A duration of 11
    // holds for 0.2 s.
    co_await sky::Wait::RealSeconds(duration / 55.0f);
    gamemanager::SetGameplayTimeScale(1.0f);
}

void AttackSense::camerashake(float duration, float strength) {
    if (isshake) return;
    StartShake(duration, strength);
}

void AttackSense::camerashake(float duration, float strength, float level) {
    // With level 2 running, another 2 is dropped and a 3 starts. A shake requested without a level
    // does not set nowlevel.
    if (isshake && level <= nowlevel) return;
    nowlevel = level;
    StartShake(duration, strength);
}

void AttackSense::StartShake(float duration, float strength) {
    ++m_shakesStarted;
    if (!FindNoise()) return;  // nothing to shake: the request is dropped, isshake stays clear
    StartRoutine(ShakeRoutine(duration, strength));
}

sky::CameraNoise* AttackSense::FindNoise() {
    sky::SceneObject* cameraObject = sky::FindWithTag("MainCamera");
    Cameramain* controller = cameraObject ? cameraObject->GetComponent<Cameramain>() : nullptr;
    sky::SceneObject* vcamObject = controller ? controller->virtualCameraObject.Get() : nullptr;
    sky::VirtualCamera* vcam = vcamObject ? vcamObject->GetComponent<sky::VirtualCamera>() : nullptr;
    return vcam ? vcam->noise() : nullptr;
}

// Lasts `duration` scaled seconds; the first of two overlapping shakes to end
// silences the noise and clears the state for both.
sky::Routine AttackSense::ShakeRoutine(float duration, float strength) {
    isshake = true;
    if (sky::CameraNoise* noise = FindNoise()) {
        // A strength of 0.5 gives an amplitude of 2 and a frequency of 100.
        noise->amplitudeGain = 4 * strength;
        noise->frequencyGain = 200 * strength;
    }
    float remaining = duration;
    // Scaled time means that a shake overlapping a hit pause or slow motion lasts longer on the
    // clock. A duration of 0 or less skips the loop, so the noise is set and cleared without a
    // frame between.
    while (remaining > 0) {
        remaining -= sky::Time::DeltaTime();
        co_await sky::Wait::Frame();
    }
    // The noise is looked up again rather than kept across the waits, since the camera may have
    // changed or gone meanwhile.
    if (sky::CameraNoise* noise = FindNoise()) {
        noise->amplitudeGain = 0;
        noise->frequencyGain = 0;
    }
    isshake = false;
    nowlevel = 0;
}

void AttackSense::CMChangetoSlowMotionmode() {
    // Bullet time writes its own scale and would clash with this fixed 0.4, so it takes
    // precedence.
    if (gamemanager::IsGameplayPaused() || bulletTimeRoutine.IsRunning()) return;
    gamemanager::SetGameplayTimeScale(0.4f);
}

void AttackSense::CMChangetoDefaultmode() { gamemanager::SetGameplayTimeScale(1.0f); }

void AttackSense::PlayBulletTime(sky::Transform* dodger, float slowScale, float holdTime, float recoverTime) {
    if (gamemanager::IsGameplayPaused()) return;
    // The immunity spans the whole effect: hold, the 0.15 s slow-in passed below, recovery, and
    // 0.1 s more. Holding 0.5 s and recovering over 0.5 s gives 1.25 s.
    GrantDodgedEnemyDamageImmunity(dodger, std::max(holdTime, 0.0f) + 0.15f + std::max(recoverTime, 0.0f) + 0.1f);
    Cameramain* camera = Cameramain::instance.Get();
    // The size list may be empty (no virtual camera at creation): no zoom then.
    if (camera && !camera->Flist.empty()) camera->SetSize(camera->Flist[0] / 1.5f);
    if (dodger && PresentationLinks::PlayFX) {
        PresentationLinks::PlayFX(2, dodger->position());
        PresentationLinks::PlayFX(13, dodger->position());
    }
    RestartBulletTime(slowScale, holdTime, recoverTime, 0.15f);
}

void AttackSense::PlayRecoveringSlowMotion(float slowScale, float recoverTime) {
    gamemanager* manager = gamemanager::instance.Get();
    if (manager && manager->gameStatus) return;
    // With no slow-in and no hold, time drops to slowScale at once and starts to recover. The
    // lower bounds keep time from stopping fully and give the recovery a positive length.
    RestartBulletTime(std::clamp(slowScale, 0.01f, 1.0f), 0, std::max(recoverTime, 0.01f), 0);
}

void AttackSense::RestartBulletTime(float slowScale, float holdTime, float recoverTime, float slowIn) {
    if (bulletTimeRoutine.IsSet()) StopRoutine(bulletTimeRoutine);
    bulletTimeRoutine = {};
    bulletTimeRoutine = StartRoutine(BulletTimeRoutine(slowScale, holdTime, recoverTime, slowIn));
}

// All real time; eases from 1 whatever the current scale is.
sky::Routine AttackSense::BulletTimeRoutine(float slowScale, float holdTime, float recoverTime, float slowIn) {
    float t = 0;
    // A slowIn of 0 skips the loop, and with it the division. For a slowScale of 0.2, the halfway
    // scale is 0.6, both here and in the recovery. Unscaled time keeps the slowdown from
    // stretching its own easing.
    while (t < slowIn) {
        t += sky::Time::UnscaledDeltaTime();
        gamemanager::SetGameplayTimeScale(1 + (slowScale - 1) * std::clamp(t / slowIn, 0.0f, 1.0f));
        co_await sky::Wait::Frame();
    }
    gamemanager::SetGameplayTimeScale(slowScale);
    co_await sky::Wait::RealSeconds(holdTime);
    t = 0;
    while (t < recoverTime) {
        t += sky::Time::UnscaledDeltaTime();
        gamemanager::SetGameplayTimeScale(slowScale + (1 - slowScale) * std::clamp(t / recoverTime, 0.0f, 1.0f));
        co_await sky::Wait::Frame();
    }
    gamemanager::SetGameplayTimeScale(1.0f);
    bulletTimeRoutine = {};
}

// Hit pauses and shakes go on; the pausing caller sets the time scale itself.
void AttackSense::CancelTimeEffectsForPause() {
    // A stopped routine does not reach its closing lines, so the handle is cleared here and the
    // time scale stays where it was.
    if (bulletTimeRoutine.IsSet()) StopRoutine(bulletTimeRoutine);
    bulletTimeRoutine = {};
}

void AttackSense::GrantDodgedEnemyDamageImmunity(sky::Transform* dodger, float duration) {
    ParryProperty* window = ParryProperty::GetCurrentParryProperty();
    sky::Transform* attackerTransform = window ? window->t.Get() : nullptr;
    if (!dodger || !attackerTransform) return;
    sky::SceneObject* attacker = attackerTransform->gameObject();
    sky::Vec3 d = attackerTransform->position() - dodger->position();
    // Distance ignores depth: an attacker 3 across and 4 up is 5 away and within reach, while one
    // beyond 8 gets no immunity set against it.
    if (std::sqrt(d.x * d.x + d.y * d.y) > 8.0f) return;
    Mainbehavier* self = dodger->gameObject()->GetComponentInParent<Mainbehavier>();
    Mainbehavier* source = attacker->GetComponentInParent<Mainbehavier>();
    if (self && source) self->GrantDodgeDamageImmunity(source, duration);
}
