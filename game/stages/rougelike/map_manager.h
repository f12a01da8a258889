#pragma once
// The room map's tiles: captures every room template from the source tilemaps
// into a Room, fills the working area of the target tilemaps with the free
// marker BaseTile, tests whether a room fits at a door and paints it there
// with its objects. One per scene: the first copy stays.
//
// Unlike the generations before it, a new generation starts with an empty
// Tilelist (ClearMapData): otherwise a second generation would skip the
// ceiling carving on every cell the first painted, leaving free cells where a
// ceiling-less room keeps its open air. `index` keeps counting, so spawned
// enemies' names go on growing over the generations of a scene.
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tilemap/cell.h"
#include "engine/tilemap/tile.h"
#include "game/stages/rougelike/door_info.h"
#include "game/stages/rougelike/room.h"

namespace sky {
class SceneObject;
class Tilemap;
}  // namespace sky
class Point;

class MapManager : public sky::Behaviour {
    SKY_COMPONENT(MapManager)

public:
    static sky::Ref<MapManager> instance;
    static void ResetInstance() { instance = nullptr; }

    // Sources holding the templates, and the targets of the generated map.
    sky::Ref<sky::Tilemap> tilemap;
    sky::Ref<sky::Tilemap> platform;
    sky::Ref<sky::Tilemap> BackgroundTileMap;
    sky::Ref<sky::Tilemap> MainMap;
    sky::Ref<sky::Tilemap> MainPlatForm;
    sky::Ref<sky::Tilemap> MainBackgroundTileMap;
    // The free-cell marker of the working area.
    sky::TilePtr BaseTile;

    sky::Ref<sky::SceneObject> point;
    sky::Ref<Point> pointlist;
    Room::TileGrid Storage;
    Room::TileGrid BackGroundStorage;
    std::vector<Room> AllStorage;
    Room::Objects NowEnvironment;
    // The enemy templates the spawn marks choose from.
    Room::Objects Enemy;
    // Cells that received a room tile in this generation.
    std::unordered_set<sky::Vec2Int, sky::Vec2IntHash> Tilelist;
    int index = 0;
    sky::TilePtr tile;
    sky::Vec3 position;
    sky::Ref<sky::SceneObject> Chest;

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Captures every template of the room-map manager's allBuilding, in order.
    void DownloudData();
    void setPoint(sky::SceneObject* p);
    void SaveMapData(sky::SceneObject* p);
    static Room::TileGrid ModifyArraySize(int newOuterSize, int newInnerSize);
    void ClearMapData();
    void FillTilemap(int width, int height);
    // True when the place of room R with door d on door p is taken.
    bool TestifIsMapExist(const DoorInfo& p, const DoorInfo& d, const Room& R) const;
    void PrintMapData(const DoorInfo& p, const DoorInfo& d, const Room& R);
    // The map cell of R's top-left cell when its door d lands on door p.
    static sky::Vec2Int RoomOrigin(const DoorInfo& p, const DoorInfo& d, const Room& R);
    static sky::TilePtr GetTileAt(const sky::Tilemap* t, sky::Vec3 p);
    void GetCurrentTile();
    void Paint();

private:
    void CaptureCells(sky::Vec3 topLeft, int width, int height);
    void PaintColumn(const Room& R, sky::Vec2Int origin, int column);
    void CarveAbove(sky::Vec2Int cell);
    void PlaceObjects(const Room& R, sky::Vec2Int origin);
    sky::SceneObject* PlaceCopy(const sky::SceneObject& source, sky::Vec3 at);
    void SpawnEnemy(sky::Vec3 at);
    void WarnWithoutStairRoom();
    bool m_stairWarned = false;
};
