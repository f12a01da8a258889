#pragma once
// The sword hero's figure, drawn pixel by pixel: silver hair and a face with
// blue eyes, white plate over a dark suit with gold trim, a red cape and the
// greatsword; transformed, black and gold with golden hair, a halo, dark
// wings and a burning blade. He faces +x; the body's facing scale mirrors him.
#include <string>

#include "engine/anim/sprite_library.h"
#include "engine/render/sprite.h"

namespace content {

// Every label of the skin's category: the shared poses, the greatsword moves
// and the extra frames of the idle and the walk.
sky::SpriteLibraryAssetPtr DrawPhainonSkin(bool transformed, const std::string& name);

// The standing figure on the canvas the other heroes' portraits use, so the
// team frames crop his head as they crop theirs.
sky::SpritePtr DrawPhainonPortrait();

} // namespace content
