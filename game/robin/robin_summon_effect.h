#pragma once
// A ring of 32 short bars and 12 star pixels that bursts outward, or closes
// inward, in 0.65 s of scaled time: summons, bird gatherings, charged attacks,
// ultimate moments and dove hits. Stands still in a pause and behind an open
// panel; copies the material and sorting of a source sprite, two orders in
// front of it.
#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
class Transform;
}  // namespace sky

class RobinSummonEffect : public sky::Behaviour {
    SKY_COMPONENT(RobinSummonEffect)

public:
    static constexpr float Lifetime = 0.65f;
    static constexpr int kRingBars = 32;
    static constexpr int kStars = 12;
    static constexpr int kPieceCount = kRingBars + kStars;
    static constexpr const char* kRootName = "晴歌召鸟·音环碎光";
    static constexpr const char* kPixelName = "Robin summon pixel";

    std::array<sky::Ref<sky::SpriteRenderer>, kPieceCount> pieces;
    static inline sky::SpritePtr pixel;  // shared by every burst of the run
    float age = 0;
    bool inward = false;
    sky::Ref<sky::Transform> follow;
    std::optional<sky::Color> tint;
    bool emphasizeSides = false;

    // Spawns one burst at `position` (uniform scale at least 0.1); source and
    // follow may be null.
    static void Play(sky::Vec3 position, sky::SpriteRenderer* source, float scale, bool inward,
                     sky::Transform* follow, std::optional<sky::Color> tint = std::nullopt,
                     bool emphasizeSides = false);
    void Build(sky::SpriteRenderer* source);
    void Draw();
    // The ring's and the stars' radius at t = clamp01(age / Lifetime).
    static float RingRadius(float t, bool inward);
    static float StarRadius(float t, bool inward);

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void DrawPiece(int index, float ringRadius, float starRadius, float t);
    sky::Color PieceColor(int index) const;
};
