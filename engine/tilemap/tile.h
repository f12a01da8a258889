#pragma once
// A tile: an asset painted into tilemap cells. Tiles are shared and compared by
// identity; a tile without a sprite is invisible but still occupies its cell.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {

class Tile {
public:
    // None: the cell is never solid. Grid: the whole cell is solid.
    enum class ColliderType { None, Grid };

    static std::shared_ptr<Tile> Create(std::string name, SpritePtr sprite, ColliderType collider = ColliderType::Grid,
                                        Color color = Color::White());

    std::string name;
    SpritePtr sprite;  // null: drawn as nothing
    Color color = Color::White();
    ColliderType colliderType = ColliderType::Grid;

    bool IsSolid() const { return colliderType != ColliderType::None; }
};

using TilePtr = std::shared_ptr<Tile>;

}  // namespace sky
