#pragma once
// Art of Robin's ultimate visuals drawn in code: the singer stand-in of the
// showcase, the brick walls behind its stage, the two white-pink wings of the
// skill intro (a 168 x 80 texture whose texels x 143, y 61, 18 x 11 hold a
// loose feather, the cut the wings effect falls back on), a lone feather, and
// the optional "楼梯" stair sprite of a Robin hero.
#include "engine/render/sprite.h"

namespace content {

sky::SpritePtr RobinPerformerStandInSprite();  // 12 x 24 texels, feet at the pivot
sky::SpritePtr RobinStageWallSprite();         // a 4 x 6 unit brick panel, pivot in the middle
sky::SpritePtr RobinSkillWingsSprite();        // 24 texels a unit, pivot between the wings' roots
sky::SpritePtr RobinSkillFeatherSprite();      // 18 x 11 texels
sky::SpritePtr RobinStairSprite();             // a small purple flight of steps, feet at the pivot

}  // namespace content
