/*
 * Builds the small world that the room map tests run in. SetUp clears the two managers' shared
 * instances, seeds the random source and makes six tilemaps on one grid: three that templates are
 * drawn on and three that rooms are painted on. AddRoom then draws templates side by side, and
 * StartRun creates the managers last, wired to those maps and to a start door. SideRoom supplies
 * the room art for most roads.
 */
#include "tests/game/stages/rougelike/room_map_fixture.h"

#include "content/scenes/rougelike_room_tiles.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/stages/rougelike/point.h"

namespace room_map_test {

void RoomMapWorld::SetUp() {
    MapManager::ResetInstance();
    RougelikeManager::ResetInstance();
    // With a fixed seed the room draws repeat from run to run.
    sky::Random::Seed(7);
    auto* grid = sky::SceneObject::Create("Grid");
    grid->AddComponent<sky::Grid>();
    auto make = [&](const char* name) {
        return sky::SceneObject::Create(name, grid->transform())->AddComponent<sky::Tilemap>();
    };
    sources = {make("TemplateMain"), make("TemplatePlatform"), make("TemplateBackground")};
    main = make("MainMap");
    plank = make("MainPlatForm");
    back = make("MainBackground");
}

void RoomMapWorld::TearDown() {
    MapManager::ResetInstance();
    RougelikeManager::ResetInstance();
}

sky::SceneObject* RoomMapWorld::AddRoom(const content::RoomArt& art) {
    sky::SceneObject* root = content::BuildRoomTemplate(art, {nextTemplateX, 400}, sources);
    // Leaves four empty columns between templates: after an 8-column room the next one starts at
    // -488 instead of -500.
    nextTemplateX += static_cast<float>(art.rows[0].size()) + 4;
    return root;
}

void RoomMapWorld::StartRun(int roomNumber) {
    sky::SceneObject* m = sky::SceneObject::Create("MapManager");
    // The fields are filled while the object is inactive, so the manager is switched on with its
    // maps and marker already set.
    m->SetActive(false);
    map = m->AddComponent<MapManager>();
    map->tilemap = sources.main;
    map->platform = sources.platform;
    map->BackgroundTileMap = sources.background;
    map->MainMap = main;
    map->MainPlatForm = plank;
    map->MainBackgroundTileMap = back;
    map->BaseTile = Free();
    m->SetActive(true);
    sky::SceneObject* start = sky::SceneObject::Create("RoomStartPoint");
    start->SetActive(false);
    start->transform()->SetPosition({-1, 0, 0});
    auto* door = start->AddComponent<Point>();
    door->isDoor = true;
    door->doorDir = DoorInfo::DoorDir::right;
    start->SetActive(true);
    sky::SceneObject* r = sky::SceneObject::Create("RougelikeManager");
    r->SetActive(false);
    run = r->AddComponent<RougelikeManager>();
    run->RoomNumber = roomNumber;
    run->RoomStartPoint = start->transform();
    run->StartPoint = start->transform();
    r->SetActive(true);
}

const sky::TilePtr& RoomMapWorld::Ground() const { return content::RoomTiles().ground; }
const sky::TilePtr& RoomMapWorld::Free() const { return content::RoomTiles().free; }

content::RoomArt SideRoom(const char* name, Room::RoomType type, int weight, bool left, bool right) {
    content::RoomArt art{name, type, weight, true,
                         {"########", "#......#", "#......#", "........", "........", "L......R", "########",
                          "########"}};
    // Row 5 carries both door marks, in columns 0 and 7. Overwriting a mark with a free cell
    // removes the door but leaves the gap in the wall.
    if (!left) art.rows[5][0] = '.';
    if (!right) art.rows[5][7] = '.';
    return art;
}

}  // namespace room_map_test
