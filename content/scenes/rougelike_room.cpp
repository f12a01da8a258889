/*
 * Assembles the room-map scene from a fight scene without floor or walls, a set of tilemaps and
 * the two managers that turn room templates into a level. The build order matters: the template
 * art comes first, and the run manager comes last because it collects the template roots when it
 * is created. Source tilemaps keep the template tiles out of sight, while a second set of three
 * maps is handed over as the target for generated rooms. Objects whose components need their
 * fields at creation are made inactive, filled in and then switched on.
 */
#include "content/scenes/rougelike_room.h"

#include <string>
#include <vector>

#include "content/enemies/small_enemy_templates.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/rougelike_room_templates.h"
#include "content/scenes/rougelike_room_tiles.h"
#include "content/ui/menu_widgets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/platform_effector_2d.h"
#include "engine/tilemap/tilemaps.h"
#include "engine/ui/selectable.h"
#include "game/stages/one_way_platform.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/point.h"
#include "game/stages/rougelike/rougelike_manager.h"

namespace content {

namespace {

constexpr int kRoomsPerBranch = 8;
// The templates hang far left of the working area (200 cells right of the start
// door, from 100 below it to 199 above).
constexpr sky::Vec2 kTemplatesAt{-900, 600};
// Empty cells between neighbouring templates. Keep it a whole number: BuildRoomTemplate truncates
// the corner to a cell, so a fraction would shift the tiles against the marks.
constexpr float kTemplateSpacing = 8;

enum class MapRole { Source, Solid, Platform, Background };

// Makes one tilemap under the grid and gives it what its role needs. Source maps are only data to
// copy from, so their renderer is off and they get no collider. Solid and Platform maps both sit
// on the Ground layer, but the platform one hands its collider to an effector, so it can be passed
// from one side.
sky::Tilemap* Map(sky::Transform* grid, const char* name, MapRole role) {
    sky::SceneObject* o = sky::SceneObject::Create(name, grid);
    auto* map = o->AddComponent<sky::Tilemap>();
    auto* look = o->AddComponent<sky::TilemapRenderer>();
    switch (role) {
    case MapRole::Source: look->SetEnabled(false); break;
    case MapRole::Background: look->sortingOrder = -50; break;
    case MapRole::Solid:
        o->SetLayer(sky::Layers::NameToLayer("Ground"));
        look->SetSortingLayerName("ground");
        o->AddComponent<sky::TilemapCollider2D>();
        break;
    case MapRole::Platform: {
        o->SetLayer(sky::Layers::NameToLayer("Ground"));
        o->SetTag(OneWayPlatform::kTag);
        look->SetSortingLayerName("ground");
        look->sortingOrder = 1;
        o->AddComponent<sky::TilemapCollider2D>()->SetUsedByEffector(true);
        o->AddComponent<sky::PlatformEffector2D>();
        // Down drops the hero through a plank; everyone else keeps standing on it.
        o->AddComponent<OneWayPlatform>()->layerAfter = sky::kAllLayers & ~sky::Layers::Mask({"Player"});
        break;
    }
    }
    return map;
}

void BuildTemplates(const RoomSources& sources) {
    float x = kTemplatesAt.x;
    for (const RoomArt& art : RoomArts()) {
        BuildRoomTemplate(art, {x, kTemplatesAt.y}, sources);
        // Steps past the room just placed by its width plus the gap. The first room is 40 cells
        // wide, so the second starts at -900 + 40 + 8 = -852.
        x += static_cast<float>(art.rows[0].size()) + kTemplateSpacing;
    }
}

// The hall the hero waits in, left of the start door: eight cells of floor
// under a low ceiling, open to the right where the first room's door lands.
void BuildStartHall(sky::Transform* grid) {
    sky::Tilemap* hall = Map(grid, "StartHall", MapRole::Solid);
    sky::Tilemap* wall = Map(grid, "StartHallWall", MapRole::Background);
    const RoomTileSet& tiles = RoomTiles();
    // With the start at (200, 30) the hall takes columns 191 to 199: floor in rows 28 and 29,
    // ceiling in row 34. Column 191 becomes the left wall, which leaves eight columns to stand in,
    // and column 200 belongs to the first room.
    const int x0 = static_cast<int>(kRoomStartX) - 9, y0 = static_cast<int>(kRoomStartY);
    for (int x = x0; x < x0 + 9; ++x) {
        for (int y = y0 - 2; y < y0; ++y) hall->SetTile({x, y}, tiles.ground);
        hall->SetTile({x, y0 + 4}, tiles.ground);
        for (int y = y0; y < y0 + 4; ++y) wall->SetTile({x, y}, tiles.wall);
    }
    for (int y = y0; y < y0 + 4; ++y) hall->SetTile({x0, y}, tiles.ground);
}

sky::Transform* StartDoor() {
    // Facing right: it steps one unit right at creation, onto kRoomStartX.
    sky::SceneObject* o = sky::SceneObject::Create("RoomStartPoint");
    // Off while the fields are set, because the door reads its direction when it steps at
    // creation.
    o->SetActive(false);
    o->transform()->SetPosition({kRoomStartX - 1, kRoomStartY, 0});
    auto* door = o->AddComponent<Point>();
    door->isDoor = true;
    door->doorDir = DoorInfo::DoorDir::right;
    o->SetActive(true);
    return o->transform();
}

MapManager* PlaceMapManager(const RoomSources& sources, sky::Tilemap* main, sky::Tilemap* plank,
                            sky::Tilemap* back) {
    sky::SceneObject* o = sky::SceneObject::Create("MapManager");
    // Kept inactive until the maps, base tile and enemy list are all assigned.
    o->SetActive(false);
    auto* m = o->AddComponent<MapManager>();
    m->tilemap = sources.main;
    m->platform = sources.platform;
    m->BackgroundTileMap = sources.background;
    m->MainMap = main;
    m->MainPlatForm = plank;
    m->MainBackgroundTileMap = back;
    m->BaseTile = RoomTiles().free;
    // The small enemies that need no patrol marks.
    for (const std::string& name : {std::string(kGruntTemplate), std::string(kQQrenTemplate), std::string(kSlimeTemplate)})
        if (sky::Templates::Has(name)) m->Enemy.emplace_back(sky::Templates::Get(name));
    o->SetActive(true);
    return m;
}

void GenerateButton(RougelikeManager& run) {
    sky::SceneObject* canvas = MenuCanvas("RougelikeCanvas", 15);
    sky::Button* b = MenuButton("GenerateButton", canvas->transform(), {0.5f, 1}, {96, 22}, {0, -6}, "生成迷宫", 11);
    // The method is bound by its name as text, so renaming it on the manager compiles without
    // error but leaves this button pointing at the old name.
    b->onClick.AddPersistentListener(&run, "NewRougelikeLevel");
}

}  // namespace

void BuildRougelikeRoomScene(sky::Scene& scene) {
    FightSceneDesc d;
    d.name = kRougelikeRoomSceneName;
    d.heroes = ArenaHeroNames();
    d.floor = false;
    d.walls = false;
    // The camera follows the hero wherever the road goes.
    d.boundsMin = {-100000, -100000};
    d.boundsMax = {100000, 100000};
    // Four columns left of the first room and one unit above the floor row, at (196, 31), which is
    // inside the hall. The same point serves as the fall bounds' return argument and as the run's
    // StartPoint.
    d.heroStart = {kRoomStartX - 4, kRoomStartY + 1, 0};
    d.background = {0.05f, 0.05f, 0.09f, 1};
    FightScene fight = BuildFightScene(scene, d);
    HudCurrencyCounter(fight.hud);
    PlaceSpeechBubble();

    sky::SceneObject* gridObject = sky::SceneObject::Create("Grid");
    gridObject->AddComponent<sky::Grid>();
    sky::Transform* grid = gridObject->transform();
    // Source maps are separate from the target maps below, so filling the targets leaves the
    // template art intact for the next level.
    const RoomSources sources{Map(grid, "TemplateMain", MapRole::Source), Map(grid, "TemplatePlatform", MapRole::Source),
                              Map(grid, "TemplateBackground", MapRole::Source)};
    sky::Tilemap* main = Map(grid, "MainMap", MapRole::Solid);
    sky::Tilemap* plank = Map(grid, "MainPlatForm", MapRole::Platform);
    sky::Tilemap* back = Map(grid, "MainBackgroundTileMap", MapRole::Background);
    BuildTemplates(sources);
    BuildStartHall(grid);
    PlaceMapManager(sources, main, plank, back);
    // A fall into the void brings the hero back to where it last stood.
    PlaceSceneBounds({kRoomStartX - 20, kRoomStartX + 220}, kRoomStartY - 110, d.heroStart);

    // Last: it takes every template root tagged "Point" at its creation.
    sky::SceneObject* o = sky::SceneObject::Create("RougelikeManager");
    o->SetActive(false);
    auto* run = o->AddComponent<RougelikeManager>();
    run->RoomNumber = kRoomsPerBranch;
    run->Level = 1;
    run->RoomStartPoint = StartDoor();
    sky::SceneObject* start = sky::SceneObject::Create("StartPoint");
    start->transform()->SetPosition(d.heroStart);
    run->StartPoint = start->transform();
    o->SetActive(true);
    GenerateButton(*run);
}

void RegisterRougelikeRoom() { sky::Scenes::Register(kRougelikeRoomSceneName, BuildRougelikeRoomScene); }

}  // namespace content
