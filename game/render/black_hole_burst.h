#pragma once
// A self-drawn half-second burst: a dark disc with a glowing violet rim swells
// and fades while six smaller discs spiral into it. Counts scaled time, so it
// freezes in a pause and slows with slow motion.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}

class BlackHoleBurst : public sky::Behaviour {
    SKY_COMPONENT(BlackHoleBurst)

public:
    static constexpr float Duration = 0.5f;
    static constexpr int kSatelliteCount = 6;
    static constexpr int kTextureSize = 64;

    std::array<sky::Ref<sky::SpriteRenderer>, kSatelliteCount> satellites;
    sky::Ref<sky::SpriteRenderer> core;
    sky::SpritePtr sprite;
    float age = 0;

    // The colour of texel (column, row) of the burst's disc.
    static sky::Color DiscTexel(int column, int row);
    // Places the core and the satellites at progress 0..1.
    void Draw(float progress);

    void CreationStep() override;
    void EnabledStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void MakeSprite();
    sky::SpriteRenderer* MakeDisc(const char* name, int sortingOrder);
};
