#pragma once
// The art of the pyro hero's ultimate presentation, drawn in code: the ornate
// oval mirror frame, a small swirling portal, the full-screen crack overlay,
// the shard offset map (mid-grey with red and green per shard region) and the
// frames of a pink slash.
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {

struct SirinMirrorArt {
    sky::SpritePtr frame, portal, cracks;
    sky::TexturePtr shardUV;
    std::vector<sky::SpritePtr> slash;
};

// Drawn once and kept.
const SirinMirrorArt& SirinMirrorArtwork();

}  // namespace content
