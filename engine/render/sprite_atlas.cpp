/*
 * Passes each registered atlas straight to the event's listeners; no list of atlases is kept.
 */
#include "engine/render/sprite_atlas.h"

namespace sky {

Event<const SpriteAtlas&>& SpriteAtlasManager::atlasRegistered() {
    static Event<const SpriteAtlas&> e;
    return e;
}

void SpriteAtlasManager::Register(const SpriteAtlas& atlas) { atlasRegistered().Raise(atlas); }

}  // namespace sky
