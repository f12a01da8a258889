#pragma once
// The placeholder art of the exploration scenes, painted in code at 16 texels
// a unit: doorways with a lit frame, the notice board, houses, barrels, the
// fountain, platforms, the chest closed and open, the sign post, the gate and
// lever, and the speech bubble's rounded background.
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace content {

// Standing on their feet (pivot at the bottom middle).
sky::SpritePtr DoorwaySprite();
sky::SpritePtr NoticeBoardSprite();
sky::SpritePtr SignPostSprite();
sky::SpritePtr HouseSprite(int variant);  // 0..2: walls and roof colours
sky::SpritePtr BarrelSprite();
sky::SpritePtr FountainSprite();
sky::SpritePtr GateSprite();
sky::SpritePtr LeverSprite();
sky::SpritePtr LampSprite();
sky::SpritePtr ChestSprite(bool open);
sky::SpritePtr ChestLidSprite();  // pivot at its back hinge
// A platform plank `width` units wide, 0.5 tall, pivot at its top middle.
enum class PlatformLook { Stone, Wood };
sky::SpritePtr PlatformSprite(float width, PlatformLook look);
// A soft backdrop strip (hills, a wall) `width` units wide, pivot at the bottom middle.
sky::SpritePtr BackdropSprite(float width, float height, sky::Color32 top, sky::Color32 bottom);
// The bubble's background: a rounded box with a nine-slice border.
sky::SpritePtr BubbleSprite();
// The training terminal: a console on a stand with a lit screen and keys.
sky::SpritePtr TerminalSprite();
// An element station: a crystal of the colour floating over a stone plinth.
sky::SpritePtr CrystalSprite(sky::Color colour);

}  // namespace content
