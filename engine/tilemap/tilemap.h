#pragma once
// A tilemap: a sparse layer of tiles on its parent Grid (cell size 1 without
// one). Cells are addressed in the tilemap's own space; world points map to
// the cell that holds them by flooring each axis.
#include <cstdint>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tilemap/cell.h"
#include "engine/tilemap/tile.h"

namespace sky {

class Tilemap final : public Component {
    SKY_COMPONENT(Tilemap)
    Tilemap() = default;

    // Multiplies every tile's own colour.
    Color color = Color::White();

    // Null for an empty cell.
    const TilePtr& GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const { return m_cells.count(cell) > 0; }
    // Null empties the cell.
    void SetTile(Vec2Int cell, TilePtr tile);
    void ClearAllTiles();
    int tileCount() const { return static_cast<int>(m_cells.size()); }
    // The smallest box of cells holding every painted cell.
    CellBounds cellBounds() const;

    Vec2 cellSize() const;
    Vec2Int WorldToCell(const Vec3& world) const;
    Vec3 CellToWorld(Vec2Int cell) const;
    Vec3 GetCellCenterWorld(Vec2Int cell) const;

    // Grows on every change of a cell; a collider rebuilds when it moved on.
    uint64_t version() const { return m_version; }
    const std::unordered_map<Vec2Int, TilePtr, Vec2IntHash>& cells() const { return m_cells; }

private:
    std::unordered_map<Vec2Int, TilePtr, Vec2IntHash> m_cells;
    uint64_t m_version = 1;
    mutable uint64_t m_boundsVersion = 0;
    mutable CellBounds m_bounds;
};

}  // namespace sky
