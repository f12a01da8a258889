#pragma once
// The artwork of the Ronova effects: ten mask sprites posed by name, the two
// sprite materials of the mask pieces (alpha-blended and additive) and the
// 25 hand-drawn frames of one sheet. One data asset, loaded from the resource
// path "RonovaFxMaskLibrary" and shared by every effect and cinematic.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"

namespace sky {
class Material;
}

class RonovaMaskLibrary {
public:
    static constexpr const char* kResourcePath = "RonovaFxMaskLibrary";
    static constexpr int kHandDrawnFrameCount = 25;

    sky::SpritePtr scorch;
    sky::SpritePtr smoke;
    sky::SpritePtr smokeAlt;
    sky::SpritePtr slash;
    sky::SpritePtr slashAlt;
    sky::SpritePtr flame;
    sky::SpritePtr circle;
    sky::SpritePtr twirl;
    sky::SpritePtr spark;
    sky::SpritePtr glow;
    std::shared_ptr<sky::Material> alphaMaterial;
    std::shared_ptr<sky::Material> additiveMaterial;
    std::vector<sky::SpritePtr> handDrawnFrames;  // element i is "Frame_" + i

    // The library every effect falls back to; reset at launch.
    static std::shared_ptr<RonovaMaskLibrary> cached;

    // The cached library, else the asset at kResourcePath (cached only when
    // found: a missing asset is looked for again at the next call).
    static std::shared_ptr<RonovaMaskLibrary> LoadDefault();
    // Both materials and all ten mask sprites present.
    bool IsUsable() const;
};
