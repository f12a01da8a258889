/*
 * Covers the map's solid cells with box colliders and keeps the two matched. ProcessTilemapChanges
 * compares the map's version with the last built one; on a difference Rebuild gathers the solid
 * cells, MergeCells covers them with rectangles, and those are laid onto the existing boxes before
 * boxes are added or dropped. The boxes are components of their own, so flags, enabling and
 * destruction have to be passed on to them.
 */
#include "engine/tilemap/tilemap_collider_2d.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_module.h"

namespace sky {

namespace {
using CellSet = std::unordered_set<Vec2Int, Vec2IntHash>;

bool Free(const CellSet& solid, const CellSet& taken, Vec2Int c) { return solid.count(c) && !taken.count(c); }

// Whether the row at y holds the whole run x0..x1 still unclaimed.
bool RowRepeats(const CellSet& solid, const CellSet& taken, int x0, int x1, int y) {
    for (int x = x0; x <= x1; ++x)
        if (!Free(solid, taken, {x, y})) return false;
    return true;
}
}  // namespace

TilemapCollider2D::TilemapCollider2D() { Register(); }

// The copy takes over the built version with the boxes, so an unchanged map is not rebuilt; it
// relies on RemapRefs to redirect the box references.
TilemapCollider2D::TilemapCollider2D(const TilemapCollider2D& o)
    : Component(o), m_usedByEffector(o.m_usedByEffector), m_isTrigger(o.m_isTrigger),
      m_builtVersion(o.m_builtVersion), m_boxes(o.m_boxes) {
    Register();
}

void TilemapCollider2D::Register() {
    if (Engine* e = Engine::TryCurrent()) e->Module<TilemapModule>().Register(this);
}

void TilemapCollider2D::SetUsedByEffector(bool used) {
    m_usedByEffector = used;
    ApplyFlags();
}

void TilemapCollider2D::SetIsTrigger(bool trigger) {
    m_isTrigger = trigger;
    ApplyFlags();
}

void TilemapCollider2D::ApplyFlags() {
    for (BoxCollider2D* b : shapes()) {
        b->SetUsedByEffector(m_usedByEffector);
        b->SetIsTrigger(m_isTrigger);
    }
}

std::vector<BoxCollider2D*> TilemapCollider2D::shapes() const {
    std::vector<BoxCollider2D*> out;
    for (const Ref<BoxCollider2D>& b : m_boxes)
        if (BoxCollider2D* box = b.Get()) out.push_back(box);
    return out;
}

// Sorting puts the lowest, leftmost unclaimed cell first, so a box needs to grow only right and
// then up. With x 0..2 solid in rows 0 and 1 and only x 0 in row 2, the first box is min (0,0),
// size (3,2); row 2 does not repeat the run, so (0,2) becomes a box of size (1,1).
std::vector<TilemapCollider2D::CellRect> TilemapCollider2D::MergeCells(std::vector<Vec2Int> solid) {
    std::sort(solid.begin(), solid.end(), [](Vec2Int a, Vec2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    const CellSet all(solid.begin(), solid.end());
    CellSet taken;
    std::vector<CellRect> out;
    for (Vec2Int c : solid) {
        if (taken.count(c)) continue;
        int x1 = c.x;
        while (Free(all, taken, {x1 + 1, c.y})) ++x1;
        int rows = 1;
        while (RowRepeats(all, taken, c.x, x1, c.y + rows)) ++rows;
        for (int y = c.y; y < c.y + rows; ++y)
            for (int x = c.x; x <= x1; ++x) taken.insert({x, y});
        out.push_back({c, {x1 - c.x + 1, rows}});
    }
    return out;
}

void TilemapCollider2D::ProcessTilemapChanges() {
    const Tilemap* map = gameObject() ? gameObject()->GetComponent<Tilemap>() : nullptr;
    if (!map || map->version() == m_builtVersion) return;
    // Recorded before the rebuild, so a nested call finds the versions equal and returns.
    m_builtVersion = map->version();
    Rebuild(*map);
}

void TilemapCollider2D::Rebuild(const Tilemap& map) {
    std::vector<Vec2Int> solid;
    for (const auto& [cell, tile] : map.cells())
        if (tile && tile->IsSolid()) solid.push_back(cell);
    const std::vector<CellRect> rects = MergeCells(std::move(solid));
    std::vector<BoxCollider2D*> boxes = shapes();
    const Vec2 cs = map.cellSize();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i == boxes.size()) boxes.push_back(gameObject()->AddComponent<BoxCollider2D>());
        BoxCollider2D* box = boxes[i];
        const CellRect& r = rects[i];
        box->SetSize({r.size.x * cs.x, r.size.y * cs.y});
        // The offset is the rectangle's centre: min (2,0) and size (3,2) with unit cells give
        // (3.5, 1).
        box->SetOffset({(r.min.x + r.size.x * 0.5f) * cs.x, (r.min.y + r.size.y * 0.5f) * cs.y});
        // A rebuild can be asked for while this collider is disabled; its boxes must then stay
        // off.
        box->SetEnabled(enabled());
    }
    for (size_t i = rects.size(); i < boxes.size(); ++i) {
        // Switched off first, so a surplus box stops counting however late Destroy removes it.
        boxes[i]->SetEnabled(false);
        Destroy(boxes[i]);
    }
    boxes.resize(rects.size());
    m_boxes.assign(boxes.begin(), boxes.end());
    // Boxes added above have not received the flags yet.
    ApplyFlags();
}

void TilemapCollider2D::EnabledStep() {
    for (BoxCollider2D* b : shapes()) b->SetEnabled(true);
    ProcessTilemapChanges();
}

void TilemapCollider2D::DisabledStep() {
    for (BoxCollider2D* b : shapes()) b->SetEnabled(false);
}

// The boxes sit beside this component on the object and would outlive it if only the component
// were removed.
void TilemapCollider2D::DestroyedStep() {
    for (BoxCollider2D* b : shapes()) Destroy(b);
    m_boxes.clear();
}

void TilemapCollider2D::RemapRefs(RefRemap& remap) {
    Component::RemapRefs(remap);
    remap(m_boxes);
}

}  // namespace sky
