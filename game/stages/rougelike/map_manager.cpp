/*
 * Captures hand-made room templates from the scene's tilemaps and tests where they fit on the
 * generated map. DownloudData runs SaveMapData on each template of the run, which reads its corner
 * marks, copies its tiles with CaptureCells and adds a Room to AllStorage. For the generated map,
 * FillTilemap lays BaseTile over a working area, and TestifIsMapExist treats a cell still holding
 * BaseTile as free, so the area must be filled before rooms are tested. Storage,
 * BackGroundStorage, point and pointlist are working members that each captured template
 * overwrites.
 */
#include "game/stages/rougelike/map_manager.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tilemap/tilemap.h"
#include "game/stages/rougelike/point.h"
#include "game/stages/rougelike/rougelike_manager.h"

sky::Ref<MapManager> MapManager::instance;

namespace {
// Rounds down where a plain cast would round toward zero: -0.5 belongs to cell -1, and a cast
// would put it in cell 0 together with 0.5.
int Floor(float v) { return static_cast<int>(std::floor(v)); }
sky::Vec2Int CellOf(sky::Vec3 p) { return {Floor(p.x), Floor(p.y)}; }
}  // namespace

void MapManager::CreationStep() {
    if (instance.Alive() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
}

void MapManager::DestroyedStep() {
    // A duplicate destroyed by CreationStep must not clear the reference to the live manager,
    // hence the check; a reference that is already dead is cleared by whoever gets here.
    if (instance.Get() == this || !instance.Alive()) instance = nullptr;
}

void MapManager::DownloudData() {
    // Cleared before the check for a run, so without one the list is empty rather than left from
    // an earlier capture.
    AllStorage.clear();
    const RougelikeManager* run = RougelikeManager::instance.Get();
    if (!run) {
        sky::Log::WarningOnce("rougelike-no-run", "MapManager: no RougelikeManager; no room template is captured", this);
        return;
    }
    for (const sky::Ref<sky::SceneObject>& t : run->allBuilding)
        if (sky::SceneObject* o = t.Get()) SaveMapData(o);
    WarnWithoutStairRoom();
}

// A one-door room is never placed, so without a stair room of two doors the road has no end.
void MapManager::WarnWithoutStairRoom() {
    // The flag limits this to one warning per manager, however often the templates are captured.
    if (m_stairWarned) return;
    for (const Room& r : AllStorage)
        if (r.roomType == Room::RoomType::StairRoom && r.Door.size() >= 2) return;
    m_stairWarned = true;
    sky::Log::Warning("MapManager: no stair room has two doors or more; the road of the room map has no end", this);
}

// Null is allowed and clears both members, which keeps pointlist from naming the mark of an
// earlier template.
void MapManager::setPoint(sky::SceneObject* p) {
    point = p;
    pointlist = p ? p->GetComponent<Point>() : nullptr;
}

Room::TileGrid MapManager::ModifyArraySize(int newOuterSize, int newInnerSize) {
    // Negative sizes become 0, because cast to size_t they would ask for an enormous grid. The
    // outer index is the column and the inner one the row.
    return Room::TileGrid(static_cast<size_t>(std::max(newOuterSize, 0)),
                          std::vector<TileInfo>(static_cast<size_t>(std::max(newInnerSize, 0))));
}

void MapManager::SaveMapData(sky::SceneObject* p) {
    setPoint(p);
    const Point* mark = pointlist.Get();
    const sky::Transform* tl = mark ? mark->TopLeft.Get() : nullptr;
    const sky::Transform* dr = mark ? mark->DownRight.Get() : nullptr;
    if (!tl || !dr) {
        sky::Log::WarningOnce("rougelike-template:" + p->name(),
                              "MapManager: the room template " + p->name() + " lacks its corner marks; it is left out",
                              this);
        return;
    }
    const sky::Vec3 TL = tl->position(), DR = dr->position();
    // Both corner columns count: marks at x = 2 and x = 11 give 9 + 1 = 10 columns.
    const int width = Floor(DR.x - TL.x) + 1;
    // The height reaches two rows past the lower mark: marks at y = 8 and y = 1 give 7 + 3 = 10
    // rows, from 8 down to -1.
    const int height = Floor(TL.y - DR.y + 3);
    CaptureCells(TL, width, height);
    std::vector<DoorInfo> doors;
    // A door that is gone or carries no Point is skipped, so the room's door count, which
    // WarnWithoutStairRoom checks, covers usable doors only.
    for (const sky::Ref<sky::Transform>& d : mark->Door)
        if (const sky::Transform* t = d.Get())
            if (const Point* door = t->gameObject()->GetComponent<Point>()) doors.push_back(door->doorInfo);
    Room room(width, height, std::move(doors), Storage, tl->localPosition(), mark->_roomType, mark->hascell,
              BackGroundStorage);
    room.SetSubObject(mark->Environment, mark->EnemyPoint, mark->BossRoom);
    room.SetWeight(mark->weight);
    AllStorage.push_back(std::move(room));
}

void MapManager::CaptureCells(sky::Vec3 TL, int width, int height) {
    // Fresh grids drop the tiles of the template before; cells with no tile keep a default
    // TileInfo.
    Storage = ModifyArraySize(width, height);
    BackGroundStorage = ModifyArraySize(width, height);
    const sky::Tilemap* main = tilemap.Get();
    const sky::Tilemap* plat = platform.Get();
    const sky::Tilemap* back = BackgroundTileMap.Get();
    for (int j = 0; j < width; ++j)
        for (int i = 0; i < height; ++i) {
            // Rows run downward from the top mark: with TL at (2, 8), slot [3][1] holds the tile
            // of cell (5, 7).
            const sky::Vec2Int cell{Floor(TL.x) + j, Floor(TL.y) - i};
            TileInfo& slot = Storage[static_cast<size_t>(j)][static_cast<size_t>(i)];
            // A platform tile wins over a main tile in the same cell, and the slot remembers which
            // map it came from. The background has its own grid, so it can share a cell with
            // either.
            if (plat && plat->GetTile(cell)) slot = TileInfo(plat->GetTile(cell), platform.Get());
            else if (main && main->GetTile(cell)) slot = TileInfo(main->GetTile(cell), tilemap.Get());
            if (back && back->GetTile(cell))
                BackGroundStorage[static_cast<size_t>(j)][static_cast<size_t>(i)] =
                    TileInfo(back->GetTile(cell), BackgroundTileMap.Get());
        }
}

// Empties the generated map only; the template tilemaps and AllStorage stay, so a new map can be
// built without another capture.
void MapManager::ClearMapData() {
    for (const sky::Ref<sky::Tilemap>& t : {MainMap, MainPlatForm, MainBackgroundTileMap})
        if (sky::Tilemap* map = t.Get()) map->ClearAllTiles();
    for (const sky::Ref<sky::SceneObject>& o : NowEnvironment)
        if (sky::SceneObject* obj = o.Get()) sky::Destroy(obj);
    NowEnvironment.clear();
    Tilelist.clear();
}

void MapManager::FillTilemap(int width, int height) {
    sky::Tilemap* map = MainMap.Get();
    const RougelikeManager* run = RougelikeManager::instance.Get();
    const sky::Transform* start = run ? run->RoomStartPoint.Get() : nullptr;
    if (!map || !start) {
        sky::Log::WarningOnce("rougelike-fill", "MapManager: no main map or start door; the working area stays empty",
                              this);
        return;
    }
    // The area is laid out from the start door's cell, so moving that door moves the space open to
    // rooms.
    const sky::Vec2Int S = map->WorldToCell(start->position());
    for (int i = 0; i < width; ++i)
        for (int j = -height / 2; j < height; ++j) map->SetTile({S.x + i, S.y + j}, BaseTile);
}

// Finds the top-left cell that brings the room's door d onto the map's door p: with p at x = 20, d
// at x = 3 and TopLeftPoint at x = 1, the room starts at 20 - 3 + 1 = 18. Each term is floored on
// its own, since flooring the sum could land one cell off.
sky::Vec2Int MapManager::RoomOrigin(const DoorInfo& p, const DoorInfo& d, const Room& R) {
    return {Floor(p.offsetPosition.x) - Floor(d.offsetPosition.x) + Floor(R.TopLeftPoint.x),
            Floor(p.offsetPosition.y) - Floor(d.offsetPosition.y) + Floor(R.TopLeftPoint.y)};
}

// True means that the room cannot go here. A missing map also answers true, so nothing is placed
// without one.
bool MapManager::TestifIsMapExist(const DoorInfo& p, const DoorInfo& d, const Room& R) const {
    const sky::Tilemap* map = MainMap.Get();
    if (!map) return true;
    const sky::Vec2Int o = RoomOrigin(p, d, R);
    if (R.width - 1 < 1) return false;
    // The last column is left out; three rows of margin above and below.
    for (int c = 0; c <= R.width - 2; ++c)
        for (int y = o.y + 3; y >= o.y - R.height - 3; --y) {
            // An empty cell counts as taken just like a painted one, which keeps rooms inside the
            // area FillTilemap laid. A room 10 wide and 10 high with its origin at (0, 0) is
            // tested over x 0 to 8 and y 3 down to -13.
            const sky::TilePtr& t = map->GetTile({o.x + c, y});
            if (!t || t != BaseTile) return true;
        }
    return false;
}

sky::TilePtr MapManager::GetTileAt(const sky::Tilemap* t, sky::Vec3 p) { return t ? t->GetTile(CellOf(p)) : nullptr; }

void MapManager::GetCurrentTile() {
    const sky::Tilemap* map = tilemap.Get();
    const sky::SceneObject* at = point.Get();
    if (!map || !at) return;
    const sky::Vec3 p = at->transform()->position();
    tile = map->GetTile({static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y))});
}

// Puts down the tile held in the member that GetCurrentTile fills, on the same template map it
// reads from.
void MapManager::Paint() {
    sky::Tilemap* map = tilemap.Get();
    const sky::SceneObject* at = point.Get();
    if (map && at) map->SetTile(CellOf(at->transform()->position()), tile);
}

void MapManager::RemapRefs(sky::RefRemap& remap) {
    remap(tilemap, platform, BackgroundTileMap, MainMap, MainPlatForm, MainBackgroundTileMap);
    remap(point, pointlist, Chest);
    remap(NowEnvironment, Enemy);
}
