#pragma once
// A reaction effect drawn as a few animated sprite parts: each part scales,
// travels, sways, spins, fades and flips through its frames over its own slice
// of the effect's life.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class ElementReactionFxPlayer : public sky::Behaviour {
    SKY_COMPONENT(ElementReactionFxPlayer)

public:
    struct Part {
        sky::Ref<sky::SpriteRenderer> sprite;
        std::vector<std::shared_ptr<sky::Sprite>> frames;
        sky::Vec3 startScale{0.1f, 0.1f, 0.1f}, endScale{1, 1, 1};
        sky::Vec3 travel;
        sky::Color startColor = sky::Color::White(), endColor{1, 1, 1, 0};
        float delay = 0, duration = 0.5f;
        float rotationSpeed = 0;  // degrees per second
        float fadeIn = 0;
        sky::Vec3 sway;
        float swayFrequency = 2, scalePulse = 0;
        sky::AnimationCurve progress = sky::AnimationCurve::EaseInOut(0, 0, 1, 1);
    };

    float lifetime = 1;
    std::vector<Part> parts;
    float age = 0;
    sky::Color tint = sky::Color::White();
    float elementTintStrength = 1;

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void SetElementTint(sky::Color color);

private:
    void Animate();
    void AnimatePart(Part& part, size_t index);
    std::vector<sky::Vec3> m_restPositions;
    std::vector<sky::Quat> m_restRotations;
};
