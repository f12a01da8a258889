/*
 * Draws the part of the tilemap that lies under the camera. Draw turns the view box into a range
 * of cells, cuts it down to the painted bounds and looks up each cell left, so the cost follows
 * the visible area rather than the number of tiles. Positions are worked out in the map's local
 * space and carried to the world by its matrix.
 */
#include "engine/tilemap/tilemap_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/tilemap/tilemap.h"

namespace sky {

namespace {
// The cells a world box covers in the map's space, widened by one cell so a
// sprite larger than its cell is not cut at the view's edge.
CellBounds CellsUnder(const Tilemap& map, const Bounds& view) {
    const Vec3 mn = view.min(), mx = view.max();
    Vec2Int lo = map.WorldToCell(mn), hi = lo;
    // Under a rotated map the extreme cells can lie at any corner of the view, so two opposite
    // corners would not be enough.
    for (const Vec3& p : {Vec3{mx.x, mn.y, 0}, Vec3{mx.x, mx.y, 0}, Vec3{mn.x, mx.y, 0}}) {
        const Vec2Int c = map.WorldToCell(p);
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // The extra 3 is one for the inclusive end and two for the border: lo 2 and hi 5 give cells 1
    // to 6.
    return {{lo.x - 1, lo.y - 1}, {hi.x - lo.x + 3, hi.y - lo.y + 3}};
}

// Ranges that do not meet give a size of zero or less, which empty() reports: 0..3 and 6..9 give
// 6..3, size -2.
CellBounds Intersect(const CellBounds& a, const CellBounds& b) {
    const Vec2Int lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2Int hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1}};
}
}  // namespace

Tilemap* TilemapRenderer::Map() const { return gameObject() ? gameObject()->GetComponent<Tilemap>() : nullptr; }

Bounds TilemapRenderer::bounds() const {
    const Tilemap* map = Map();
    if (!map || map->tileCount() == 0) return Renderer::bounds();
    const CellBounds cb = map->cellBounds();
    Bounds b{map->CellToWorld(cb.min), {}};
    // min + size is the cell just past the last one, so its lower-left corner is the outer edge of
    // the painted area. All four corners are needed once the map is rotated.
    b.Encapsulate(map->CellToWorld({cb.min.x + cb.size.x, cb.min.y + cb.size.y}));
    b.Encapsulate(map->CellToWorld({cb.min.x + cb.size.x, cb.min.y}));
    b.Encapsulate(map->CellToWorld({cb.min.x, cb.min.y + cb.size.y}));
    return b;
}

void TilemapRenderer::Draw(DrawContext& ctx) {
    // Reset before the early returns, so a Draw that shows nothing reports 0.
    lastCellsDrawn = 0;
    const Tilemap* map = Map();
    if (!map || map->tileCount() == 0) return;
    const CellBounds area = Intersect(map->cellBounds(), CellsUnder(*map, ctx.camera.ViewBounds()));
    if (area.empty()) return;
    const Mat4& toWorld = transform()->localToWorldMatrix();
    const Vec2 size = map->cellSize();
    DrawState s = BaseState(ctx);
    for (int y = area.min.y; y <= area.max().y; ++y)
        for (int x = area.min.x; x <= area.max().x; ++x) {
            const TilePtr& tile = map->GetTile({x, y});
            if (!tile || !tile->sprite) continue;
            const Sprite& sprite = *tile->sprite;
            // Each vertex needs a texture coordinate; a sprite with too few is left out.
            if (sprite.uv().size() < sprite.vertices().size()) continue;
            const Vec3 centre{(x + 0.5f) * size.x, (y + 0.5f) * size.y, 0};
            s.tint = tile->color * map->color;
            // The cell offset applies first and the map's transform second, so tiles turn and
            // scale with the map.
            ctx.painter.DrawSprite(sprite, toWorld * Mat4::TRS(centre, Quat::Identity(), {1, 1, 1}), false, false, s);
            ++lastCellsDrawn;
        }
}

}  // namespace sky
