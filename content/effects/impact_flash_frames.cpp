#include "content/effects/impact_flash_frames.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/resources.h"
#include "engine/render/texture.h"
#include "game/render/combat_impact_flash.h"

namespace content {
namespace {
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kPivotX = 160;
constexpr float kPivotY = 90;  // the centre: the placement covers the screen from any focus
constexpr sky::Color32 kWhite{255, 255, 255, 255};
constexpr sky::Color32 kBlack{0, 0, 0, 255};

// Twelve jagged cracks running out from the impact point: true on a crack.
bool OnCrack(float angle, float r, float width) {
    float wobble = 0.35f * std::sin(r * 0.045f) + 0.15f * std::sin(r * 0.13f + angle * 5);
    float s = std::fabs(std::sin(6 * angle + wobble));
    return s * r < width;
}

// A stable per-cell hash in 0..1, so shards break up the same way every run.
float CellNoise(int x, int y) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// One texel of frame f: white with black cracks, then inverted, then shards
// of the cracks breaking up over black that thins out.
sky::Color32 Texel(int f, int x, int y) {
    float dx = x + 0.5f - kPivotX, dy = y + 0.5f - kPivotY;
    float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
    float burst = 40.0f + 45.0f * f;
    bool crack = r < burst && OnCrack(a, r, 2.0f + 1.2f * f);
    if (f < 2) return crack || (f == 1 && std::fabs(r - burst) < 3) ? kBlack : kWhite;
    if (f < 4) {
        bool lit = r < 18.0f + 10.0f * (3 - f) || crack || std::fabs(r - burst) < 4 - f;
        return lit ? kWhite : kBlack;
    }
    float breakUp = 0.25f * (f - 3);
    bool shard = crack && CellNoise(x / 6, y / 6) > breakUp;
    auto fade = static_cast<unsigned char>(255 * (1.0f - 0.22f * (f - 4)));
    if (shard) return {255, 255, 255, fade};
    return {0, 0, 0, static_cast<unsigned char>(fade * (r < burst ? 0.85f : 1.0f))};
}
}  // namespace

sky::SpritePtr ImpactFlashFrame(int index) {
    std::string name = "Frame_" + std::to_string(index);
    auto texture = sky::Texture::Create(kWidth, kHeight, name);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) texture->SetPixel32(x, y, Texel(index, x, y));
    texture->filterMode = sky::FilterMode::Point;
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, kWidth, kHeight}, {kPivotX, kPivotY}, 16, name);
}

void RegisterImpactFlashFrames() {
    for (int i = 0; i < CombatImpactFlash::FrameCount; ++i) {
        std::string name = "Frame_" + std::to_string(i);
        sky::Resources::Register<sky::Sprite>(std::string(CombatImpactFlash::kFramesFolder) + "/" + name,
                                              [i] { return ImpactFlashFrame(i); }, name);
    }
}

}  // namespace content
