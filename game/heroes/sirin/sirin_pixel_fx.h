#pragma once
// A one-shot sprite-sequence effect of the pyro hero (hit sparks, impacts,
// blasts, down-stabs, magic circles): it plays at 30 frames per second, or
// draws its whole sequence in a third of a second, holds and fades; then it
// removes itself. It freezes during the gameplay pause.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}

class SirinPixelFx : public sky::Behaviour {
    SKY_COMPONENT(SirinPixelFx)

public:
    static constexpr float FramesPerSecond = 30;
    static constexpr float SpriteScaleMultiplier = 2;
    static constexpr float CircleDrawDuration = 1.0f / 3.0f;
    static constexpr float CircleHoldDuration = 0.14f;
    static constexpr float CircleFadeDuration = 0.18f;
    static constexpr const char* kObjectName = "西琳像素特效";

    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    std::vector<sky::SpritePtr> frames;
    float elapsed = 0;  // negative while the delay lasts
    bool fadeOut = false;

    // Null without frames.
    static SirinPixelFx* Spawn(const std::vector<sky::SpritePtr>& frames, sky::Vec3 position, float scale, int order,
                               bool flipX, bool fadeOut, float delay);

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void Show(int frame, float alpha);
    void StepPlain();
    void StepFading();
};
