#pragma once
// One captured cell of a room template: the tile and the source tilemap it
// came from. A slot without a tile is an empty cell.
#include "engine/core/ref.h"
#include "engine/tilemap/tile.h"
#include "engine/tilemap/tilemap.h"

struct TileInfo {
    sky::TilePtr _tile;
    sky::Ref<sky::Tilemap> _tilemap;

    TileInfo() = default;
    TileInfo(sky::TilePtr t, sky::Tilemap* tm) : _tile(std::move(t)), _tilemap(tm) {}
    bool empty() const { return !_tile; }
};
