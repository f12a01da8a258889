#pragma once
// Sprite atlases by name and the notice raised when one is registered, for
// caches keyed by atlas texture coordinates. The renderer packs no atlases of
// its own: sprites keep the texture they were made from, and nothing registers
// an atlas yet.
#include <string>

#include "engine/core/event.h"

namespace sky {

struct SpriteAtlas {
    std::string name;
};

class SpriteAtlasManager {
public:
    // Raised with each atlas that is registered.
    static Event<const SpriteAtlas&>& atlasRegistered();
    static void Register(const SpriteAtlas& atlas);
};

}  // namespace sky
