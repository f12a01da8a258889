#include "game/render/attack_sense.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

sky::Ref<AttackSense> AttackSense::instance;

AttackSense* AttackSense::Instance() {
    if (!instance) instance = sky::FindObjectOfType<AttackSense>();
    return instance.Get();
}

void AttackSense::CreationStep() {
    if (!instance) instance = this;
}

void AttackSense::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

// The shake lasts game time, so a pause holds it.
void AttackSense::FrameStep() {
    if (m_shakeRemaining <= 0) return;
    m_shakeRemaining -= sky::Time::DeltaTime();
    if (m_shakeRemaining <= 0) {
        m_shakeRemaining = 0;
        m_shakeStrength = 0;
        m_shakeLevel = 0;
    }
}

void AttackSense::camerashake(float duration, float strength) {
    if (shaking()) return;
    StartShake(duration, strength, 0);
}

void AttackSense::camerashake(float duration, float strength, float level) {
    if (shaking() && level <= m_shakeLevel) return;
    StartShake(duration, strength, level);
}

void AttackSense::StartShake(float duration, float strength, float level) {
    m_shakeRemaining = duration;
    m_shakeStrength = strength;
    m_shakeLevel = level;
    ++m_shakesStarted;
}
