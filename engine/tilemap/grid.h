#pragma once
// The grid that tilemaps are laid on: one cell size for every tilemap under it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tilemap/cell.h"

namespace sky {

class Transform;

// Cell conversions in the space of a transform (a grid's or a tilemap's).
Vec2Int WorldToCellIn(const Transform& space, Vec2 cellSize, const Vec3& world);
Vec3 CellToWorldIn(const Transform& space, Vec2 cellSize, Vec2Int cell);

class Grid final : public Component {
    SKY_COMPONENT(Grid)
    Grid() = default;

    Vec2 cellSize{1, 1};

    // The cell holding a world point, each axis floored.
    Vec2Int WorldToCell(const Vec3& world) const;
    // The world position of a cell's lower-left corner.
    Vec3 CellToWorld(Vec2Int cell) const;
};

}  // namespace sky
