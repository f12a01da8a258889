#pragma once
// The placeholder art of the people one talks to, painted in code at 16
// texels a unit: townsfolk in a few looks and the training hub's guide, all
// facing right (flipped to face left) and standing on their feet; the "!" over
// a character one can talk to; the frame of the cut scenes' dialogue box.
#include "engine/render/sprite.h"

namespace content {

enum class TownsfolkLook { FlowerSeller = 0, Fisherman = 1, Bard = 2, Elder = 3, Steward = 4, Guide = 5, Guard = 6, Merchant = 7 };

sky::SpritePtr TownsfolkSprite(TownsfolkLook look);
// A gold "!" in a dark rim, pivot at its bottom middle.
sky::SpritePtr TalkIndicatorSprite();
// A dark box with a gold rim and corner studs, w x h texels (one texel a canvas pixel).
sky::SpritePtr DialogueBoxFrameSprite(int w, int h);

}  // namespace content
