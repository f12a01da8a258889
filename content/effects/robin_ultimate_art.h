#pragma once
// Art of Robin's ultimate visuals drawn in code: the singer stand-in of the
// showcase and the brick walls behind its stage.
#include "engine/render/sprite.h"

namespace content {

sky::SpritePtr RobinPerformerStandInSprite();  // 12 x 24 texels, feet at the pivot
sky::SpritePtr RobinStageWallSprite();         // a 4 x 6 unit brick panel, pivot in the middle

}  // namespace content
