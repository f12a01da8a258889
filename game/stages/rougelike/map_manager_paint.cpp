// Painting a room into the target tilemaps and placing its objects.
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tilemap/tilemap.h"
#include "game/stages/rougelike/map_manager.h"

// Columns run right from the origin and rows run down from it. The objects get the same origin, so
// they keep their places among the painted tiles.
void MapManager::PrintMapData(const DoorInfo& p, const DoorInfo& d, const Room& R) {
    const sky::Vec2Int origin = RoomOrigin(p, d, R);
    for (int c = 0; c < R.width; ++c) PaintColumn(R, origin, c);
    PlaceObjects(R, origin);
}

// Top to bottom; a room without a ceiling keeps six cells of open air above
// the top of each run of solid cells (cells another room painted stay).
void MapManager::PaintColumn(const Room& R, sky::Vec2Int origin, int column) {
    sky::Tilemap* main = MainMap.Get();
    sky::Tilemap* plat = MainPlatForm.Get();
    sky::Tilemap* back = MainBackgroundTileMap.Get();
    const auto& cells = R.RoomTileStorage[static_cast<size_t>(column)];
    const auto& backCells = R.BackGroundTile[static_cast<size_t>(column)];
    // The first solid cell of a column counts as a run top, and each gap starts a new run. With
    // the origin at y 10 and rows solid, solid, empty, solid, the tops are y 10 and y 7. The
    // second carving covers y 8 to 13 but spares 9 and 10, which are already in Tilelist.
    bool runTop = true;
    for (int r = 0; r < R.height; ++r) {
        const sky::Vec2Int cell{origin.x + column, origin.y - r};
        const TileInfo& b = backCells[static_cast<size_t>(r)];
        if (!b.empty() && back) back->SetTile(cell, b._tile);
        const TileInfo& t = cells[static_cast<size_t>(r)];
        if (t.empty()) {
            runTop = true;
            continue;
        }
        // Recorded before the carving and for tiles of either source, so platform cells are spared
        // later too. A cell with only a background tile is not recorded.
        Tilelist.insert(cell);
        if (!R.hascelling && runTop) {
            CarveAbove(cell);
            runTop = false;
        }
        if (t._tilemap == tilemap) {
            if (main) main->SetTile(cell, t._tile);
        } else if (t._tilemap == platform) {
            // The main map's cell is emptied, so that a platform tile does not share its cell with
            // the free marker.
            if (main) main->SetTile(cell, nullptr);
            if (plat) plat->SetTile(cell, t._tile);
        }
    }
}

void MapManager::CarveAbove(sky::Vec2Int cell) {
    sky::Tilemap* main = MainMap.Get();
    if (!main) return;
    for (int k = 1; k <= 6; ++k) {
        const sky::Vec2Int above{cell.x, cell.y + k};
        if (!Tilelist.count(above)) main->SetTile(above, nullptr);
    }
}

// Each copy is listed in NowEnvironment, where RougelikeManager finds the enemies to scale and
// count. The caller activates it, after any setup of its own.
sky::SceneObject* MapManager::PlaceCopy(const sky::SceneObject& source, sky::Vec3 at) {
    sky::SceneObject* copy = sky::Instantiate(source, at, sky::Quat::Identity(), nullptr, false);
    if (copy) NowEnvironment.emplace_back(copy);
    return copy;
}

void MapManager::PlaceObjects(const Room& R, sky::Vec2Int origin) {
    // Heights count from TopLeftPoint.y, and 0.5 moves from a cell's corner to its centre. With
    // the origin at (10, 20), TopLeftPoint.y 5 and L (3, 2), the object lands at (13.5, 17.5).
    const auto at = [&](const sky::SceneObject& o) {
        const sky::Vec3 L = o.transform()->localPosition();
        return sky::Vec3{origin.x + 0.5f + L.x, origin.y - R.TopLeftPoint.y + 0.5f + L.y, L.z};
    };
    for (const sky::Ref<sky::SceneObject>& e : R.Environment)
        if (const sky::SceneObject* o = e.Get())
            if (sky::SceneObject* copy = PlaceCopy(*o, at(*o))) copy->SetActive(true);
    // The mark itself is not copied, it only gives the place. Range leaves out its upper bound, so
    // 50 of the 100 draws, 0 to 49, spawn an enemy.
    for (const sky::Ref<sky::SceneObject>& e : R.EnemyPoint)
        if (const sky::SceneObject* o = e.Get())
            if (sky::Random::Range(0, 100) <= 49) SpawnEnemy(at(*o));
    for (const sky::Ref<sky::SceneObject>& e : R.BossRoom)
        if (const sky::SceneObject* o = e.Get())
            if (sky::SceneObject* copy = PlaceCopy(*o, at(*o))) copy->SetActive(true);
}

void MapManager::SpawnEnemy(sky::Vec3 at) {
    // Counted before the pick, so a failed spawn leaves a gap in the names but no name comes
    // twice.
    ++index;
    const sky::Ref<sky::SceneObject>* pick = sky::Random::TryPick(Enemy);
    const sky::SceneObject* source = pick ? pick->Get() : nullptr;
    if (!source) {
        sky::Log::WarningOnce("rougelike-no-enemy", "MapManager: no enemy template to spawn at a mark", this);
        return;
    }
    sky::SceneObject* copy = PlaceCopy(*source, at);
    if (!copy) return;
    copy->SetName(std::to_string(index));
    copy->SetActive(true);
}
