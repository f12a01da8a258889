#include "content/effects/robin_domain_art.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "game/robin/robin_stage_domain.h"

namespace content {
namespace {

constexpr int kFrameWidth = 420, kFrameHeight = 307;
constexpr float kFramePixelsPerUnit = 24;

// The arch's top edge at u in 0..1: two lobes rising from low posts at the ends.
float RobinDomainArchTop(float u) {
    const float lobes = (1 - std::cos(4 * sky::kPi * u)) / 2;
    return 40 + 230 * (0.35f + 0.65f * lobes) * (0.55f + 0.45f * std::sin(sky::kPi * u));
}

sky::SpritePtr RobinDomainSprite(const char* name, bool outline) {
    auto texture = sky::Texture::Create(kFrameWidth, kFrameHeight, name);
    texture->filterMode = sky::FilterMode::Point;
    std::vector<sky::Color32> pixels(static_cast<size_t>(kFrameWidth) * kFrameHeight, {0, 0, 0, 0});
    for (int x = 0; x < kFrameWidth; ++x) {
        const float u = static_cast<float>(x) / (kFrameWidth - 1);
        const int top = static_cast<int>(RobinDomainArchTop(u));
        for (int y = 0; y < kFrameHeight; ++y) {
            sky::Color32& p = pixels[static_cast<size_t>(y) * kFrameWidth + x];
            const bool edge = std::abs(y - top) <= 2 || (y >= 18 && y <= 20) || x < 3 || x >= kFrameWidth - 3;
            const bool inside = y > 20 && y < top;
            if (outline && edge && y >= 18 && y <= top + 2) p = {200, 170, 255, 255};
            else if (outline && inside && (x + y) % 23 == 0) p = {235, 220, 255, 160};
            else if (!outline && inside) {
                const float sweep = std::sin(sky::kPi * u) * static_cast<float>(y - 20) / std::max(top - 20, 1);
                p = {170, 120, 255, static_cast<uint8_t>(90 * sweep)};
            }
        }
    }
    texture->SetPixels32(pixels);
    texture->Apply();
    return sky::Sprite::Create(texture, {0, 0, kFrameWidth, kFrameHeight}, {kFrameWidth / 2.0f, kFrameHeight / 2.0f},
                               kFramePixelsPerUnit, name);
}

}  // namespace

sky::SpritePtr RobinDomainFrameSprite() {
    static const sky::SpritePtr sprite = RobinDomainSprite("知更鸟光环框", true);
    return sprite;
}

sky::SpritePtr RobinDomainOverlaySprite() {
    static const sky::SpritePtr sprite = RobinDomainSprite("知更鸟光环框_流光", false);
    return sprite;
}

// About as wide as the frame art (8.75 units): 2.5 x the ends' x spans it.
std::vector<sky::Vec2> RobinDomainLineProfile() { return {{-3.5f, 0}, {0, 1}, {3.5f, 0}}; }

void ApplyRobinDomainLook(知更鸟舞台领域& domain) {
    domain.auraFrameSprite = RobinDomainFrameSprite();
    domain.auraOverlaySprite = RobinDomainOverlaySprite();
    domain.auraLineProfile = RobinDomainLineProfile();
}

}  // namespace content
