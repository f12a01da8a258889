#pragma once
// Hit feedback: hit pause and camera shake. Time-scale changes go through the
// game manager's gameplay time scale.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class AttackSense : public sky::Behaviour {
    SKY_COMPONENT(AttackSense)

public:
    static sky::Ref<AttackSense> instance;
    // Finds the scene's hit-feedback component once on first use and keeps it.
    static AttackSense* Instance();

    void CreationStep() override;
    void DestroyedStep() override;
    void FrameStep() override;

    // Ignored while a shake runs.
    void camerashake(float duration, float strength);
    // A level above the running shake's level replaces it.
    void camerashake(float duration, float strength, float level);

    bool shaking() const { return m_shakeRemaining > 0; }
    float shakeAmplitude() const { return shaking() ? 4 * m_shakeStrength : 0; }
    float shakeFrequency() const { return shaking() ? 200 * m_shakeStrength : 0; }
    float shakeLevel() const { return m_shakeLevel; }
    int shakesStarted() const { return m_shakesStarted; }

private:
    void StartShake(float duration, float strength, float level);
    float m_shakeRemaining = 0, m_shakeStrength = 0, m_shakeLevel = 0;
    int m_shakesStarted = 0;
};
