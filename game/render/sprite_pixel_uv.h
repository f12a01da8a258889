#pragma once
// The texture coordinate of a sprite's local origin (its pivot) in the texture
// it is cut from, cached per sprite and texture size. Pixel sprite materials
// take it as "_Pivot".
#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {
struct SpriteAtlas;
}

class SpritePixelUv {
public:
    struct CachedPivot {
        std::weak_ptr<sky::Texture> texture;
        int width = 0;
        int height = 0;
        sky::Vec2 pivot;
    };
    static std::map<std::weak_ptr<const sky::Sprite>, CachedPivot, std::owner_less<>> pivots;

    // (0.5, 0.5) without a sprite.
    static sky::Vec2 Pivot(const sky::SpritePtr& sprite);
    // A launch reset: empties the cache and listens for atlas registration (once).
    static void Reset();
    // Atlas registration moves sprites in their textures: every cached pivot is stale.
    // The engine raises it whenever an atlas is registered; nothing registers one yet.
    static void OnAtlasRegistered(const sky::SpriteAtlas& atlas);

private:
    static sky::Vec2 Compute(const sky::Sprite& sprite);
};
