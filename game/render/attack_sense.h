#pragma once
// Hit feedback: hit pause, the camera's noise shake, slow motion, bullet time
// after a perfect dodge and a slow motion that recovers by itself. Every
// time-scale change goes through the game manager's gameplay time scale, so
// each effect yields to the game's pauses; there is no queue, the last write wins.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace sky {
class CameraNoise;
}

class AttackSense : public sky::Behaviour {
    SKY_COMPONENT(AttackSense)

public:
    static sky::Ref<AttackSense> instance;
    // Finds the scene's hit-feedback component once on first use and keeps it.
    static AttackSense* Instance();

    bool isshake = false;
    float nowlevel = 0;
    sky::RoutineHandle bulletTimeRoutine;

    void CreationStep() override;
    void DestroyedStep() override;

    void hitpause(float duration);
    // Ignored while a shake runs.
    void camerashake(float duration, float strength);
    // Starts when no shake runs or its level is above the running one's.
    void camerashake(float duration, float strength, float level);
    void CMChangetoSlowMotionmode();
    void CMChangetoDefaultmode();
    void PlayBulletTime(sky::Transform* dodger, float slowScale, float holdTime, float recoverTime);
    void PlayRecoveringSlowMotion(float slowScale, float recoverTime);
    void CancelTimeEffectsForPause();
    void GrantDodgedEnemyDamageImmunity(sky::Transform* dodger, float duration);

    bool shaking() const { return isshake; }
    float shakeLevel() const { return nowlevel; }
    // Shake requests that passed the running-shake gate (started or, without a
    // camera noise to drive, dropped).
    int shakesStarted() const { return m_shakesStarted; }

private:
    void StartShake(float duration, float strength);
    static sky::CameraNoise* FindNoise();
    void RestartBulletTime(float slowScale, float holdTime, float recoverTime, float slowIn);
    sky::Routine HitPauseRoutine(float duration);
    sky::Routine ShakeRoutine(float duration, float strength);
    sky::Routine BulletTimeRoutine(float slowScale, float holdTime, float recoverTime, float slowIn);
    int m_shakesStarted = 0;
};
