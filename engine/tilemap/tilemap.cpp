/*
 * Keeps the painted cells in a hash map and counts their changes in m_version, which the bounds
 * cache compares against. SetTile and ClearAllTiles raise the count only when a cell really
 * changes. Conversions combine the tilemap's own transform with the cell size of a Grid found
 * through its object.
 */
#include "engine/tilemap/tilemap.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tilemap/grid.h"

namespace sky {

const TilePtr& Tilemap::GetTile(Vec2Int cell) const {
    // Static, so the reference handed out for an empty cell outlives the call.
    static const TilePtr none;
    auto it = m_cells.find(cell);
    return it == m_cells.end() ? none : it->second;
}

void Tilemap::SetTile(Vec2Int cell, TilePtr tile) {
    if (!tile) {
        if (m_cells.erase(cell)) ++m_version;
        return;
    }
    // A new slot starts null while tile is not, so painting an empty cell counts as a change.
    TilePtr& slot = m_cells[cell];
    if (slot == tile) return;
    slot = std::move(tile);
    ++m_version;
}

void Tilemap::ClearAllTiles() {
    if (m_cells.empty()) return;
    m_cells.clear();
    ++m_version;
}

CellBounds Tilemap::cellBounds() const {
    if (m_boundsVersion == m_version) return m_bounds;
    m_boundsVersion = m_version;
    if (m_cells.empty()) return m_bounds = {};
    Vec2Int lo = m_cells.begin()->first, hi = lo;
    for (const auto& [c, t] : m_cells) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // Both ends count: columns -2 to 3 give a width of 6.
    return m_bounds = {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1}};
}

Vec2 Tilemap::cellSize() const {
    const Grid* grid = gameObject() ? gameObject()->GetComponentInParent<Grid>(true) : nullptr;
    return grid ? grid->cellSize : Vec2{1, 1};
}

Vec2Int Tilemap::WorldToCell(const Vec3& world) const { return WorldToCellIn(*transform(), cellSize(), world); }

Vec3 Tilemap::CellToWorld(Vec2Int cell) const { return CellToWorldIn(*transform(), cellSize(), cell); }

Vec3 Tilemap::GetCellCenterWorld(Vec2Int cell) const {
    const Vec2 s = cellSize();
    const Vec3 local{(cell.x + 0.5f) * s.x, (cell.y + 0.5f) * s.y, 0};
    return transform()->TransformPoint(local);
}

}  // namespace sky
