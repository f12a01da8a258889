#pragma once
// The room map's tiles and props, drawn in code: the dungeon's ground bricks,
// the one-way plank, the back wall, the invisible free-cell marker, a torch, a
// crate and the boss room's bars.
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/tilemap/tile.h"

namespace content {

struct RoomTileSet {
    sky::TilePtr ground;  // solid
    sky::TilePtr plank;   // solid, painted into the one-way platform map
    sky::TilePtr wall;    // drawn behind, never solid
    sky::TilePtr free;    // invisible and not solid: the working area's free cells
};
const RoomTileSet& RoomTiles();

sky::SpritePtr RoomTorchSprite();
sky::SpritePtr RoomCrateSprite();
// Iron bars filling a doorway of `size` units.
sky::SpritePtr RoomBarSprite(sky::Vec2 size);

}  // namespace content
