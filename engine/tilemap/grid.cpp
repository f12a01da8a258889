/*
 * Converts between world points and cells by way of a transform's local space, where column x
 * spans x * cellSize.x up to (x + 1) * cellSize.x.
 */
#include "engine/tilemap/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace sky {

namespace {
// Floors rather than truncates, so -0.3 at size 1 lands in cell -1, not 0. A size of zero or less
// counts as 1.
int FloorCell(float v, float size) {
    const float c = std::floor(v / (size > 0 ? size : 1.0f));
    if (std::isnan(c)) return 0;
    // Far outside any map: clamp instead of overflowing the conversion.
    return static_cast<int>(std::clamp(c, -1e9f, 1e9f));
}
}  // namespace

Vec2Int WorldToCellIn(const Transform& space, Vec2 cellSize, const Vec3& world) {
    const Vec3 local = space.InverseTransformPoint(world);
    return {FloorCell(local.x, cellSize.x), FloorCell(local.y, cellSize.y)};
}

Vec3 CellToWorldIn(const Transform& space, Vec2 cellSize, Vec2Int cell) {
    return space.TransformPoint({cell.x * cellSize.x, cell.y * cellSize.y, 0});
}

Vec2Int Grid::WorldToCell(const Vec3& world) const { return WorldToCellIn(*transform(), cellSize, world); }

Vec3 Grid::CellToWorld(Vec2Int cell) const { return CellToWorldIn(*transform(), cellSize, cell); }

}  // namespace sky
