#pragma once
// The impact flash's eight black-and-white frames, drawn in code and registered
// under the flash's resource folder as "Frame_0".."Frame_7".
#include "engine/render/sprite.h"

namespace content {

// Frame 0..7 of the flash: 320 x 180 texels, pivot at the impact point, the centre (160, 90).
sky::SpritePtr ImpactFlashFrame(int index);
void RegisterImpactFlashFrames();

}  // namespace content
