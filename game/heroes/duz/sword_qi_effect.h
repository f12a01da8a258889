#pragma once
// A particle system configured as a continuous stream of flying swords: swords
// are born along a short line across the flight direction, fly a set distance
// with trails, and the whole stream fades in, holds and fades out once each
// time it is enabled. It sits on the sword-flow effect templates.
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace sky {
class ParticleSystem;
}

class 叶瞬光剑气特效 : public sky::Behaviour {
    SKY_COMPONENT(叶瞬光剑气特效)
    SKY_METHODS();

public:
    static const int ColorId;  // "_Color"
    static sky::AnimationCurve DefaultVisibilityCurve();

    sky::Ref<sky::ParticleSystem> ps;  // the object's own when unset
    sky::MaterialPtr trailMaterial;
    float travelAngle = 0;
    float swordRotationOffset = 90;
    float swordsPerSecond = 18;
    float spawnLineLength = 2;
    float travelDistance = 12;
    float speed = 18;
    float rotationSpeed = 0;
    sky::Vec2 sizeRange{0.18f, 0.28f};
    float visibilityDuration = 1.2f;
    bool loopVisibilityInEditor = true;  // kept for the preview; play runs the visibility once
    sky::AnimationCurve visibilityCurve = DefaultVisibilityCurve();
    float trailLifetime = 0.12f;
    float trailWidth = 0.3f;
    float trailMinVertexDistance = 0.05f;
    bool isApplying = false, isValidating = false, restartStreamNextUpdate = false, visibilityPlaying = false;
    float visibilityTime = 0;
    double lastEditorTime = 0;
    sky::Ref<sky::ParticleSystem> particleRenderer;
    sky::MaterialPropertyBlock propertyBlock;

    void EnabledStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Also callable by name, as debug hooks.
    void ApplySettings();
    void RestartAndPlay();
    float SwordFacingAngle() const { return swordRotationOffset + GetCurrentTravelAngle(); }
    float GetCurrentTravelAngle() const;
    void SetVisibility(float alpha);
    float Opacity() const { return m_opacity; }

private:
    float m_opacity = 0;

    bool CacheComponents();
    void ClampSettings();
    void ConfigureMainAndEmitter();
    void ConfigureMovement();
    void SyncFlightDirection();
    void ConfigureTrails();
    void BuildTrailGradient();
    void ConfigureRenderer();
};
