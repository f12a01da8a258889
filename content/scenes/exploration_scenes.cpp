#include "content/scenes/exploration_scenes.h"

#include <string>
#include <vector>

#include "content/prefabs/exploration_prefabs.h"
#include "content/effects/pixel_art.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/townsfolk.h"
#include "content/scenes/town_prologue.h"
#include "content/ui/dialogue_box.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/stages/chest.h"
#include "game/stages/interaction.h"
#include "game/team/gamemanager.h"

namespace content {

namespace {

using Scene = ScenesManager::Scene;
constexpr float kFloor = -2;
constexpr float kHeroY = -0.5f;  // a hero standing on the floor

struct ExplorationBase {
    gamemanager* manager = nullptr;
    UImanage* dialogueBox = nullptr;
};

// What every exploration scene shares: the floor with its pits, the camera,
// the managers and the heroes, the bubble, the cut scenes' dialogue box, the
// conversations' controller, the scene's own arrival mark and the record of
// the stories told.
ExplorationBase BuildExplorationBase(sky::Scene& scene, const std::string& name, float halfWidth, std::vector<sky::Vec2> gaps,
                          sky::Vec3 start, sky::Color sky) {
    FightSceneDesc d;
    d.name = name;
    d.groundTop = kFloor;
    d.halfWidth = halfWidth;
    d.walls = false;  // the scene bounds keep the hero inside
    d.floorGaps = std::move(gaps);
    d.background = sky;
    d.music = false;
    d.heroes = {"旅行者", "白厄"};
    d.heroStart = start;
    FightScene fight = BuildFightScene(scene, d);
    if (fight.manager) {
        fight.manager->startposition = ArrivalMark(name);
        fight.manager->passstory = StoryRecord();
    }
    PlaceSpeechBubble();
    ExplorationBase base{fight.manager, PlaceDialogueBox(fight.manager)};
    PlaceDialogueController();
    AddExplorationReport();
    return base;
}

void Houses(std::initializer_list<std::pair<float, int>> houses) {
    for (auto [x, variant] : houses) Scenery(HouseSprite(variant), {x, kFloor}, -2);
}

void Hills(float halfWidth, sky::Color32 top, sky::Color32 bottom) {
    Scenery(BackdropSprite(2 * halfWidth + 20, 7, top, bottom), {0, kFloor}, -10);
}

}  // namespace

void BuildVillageStreet(sky::Scene& scene) {
    BuildExplorationBase(scene, kVillageScene, 60, {{-8, 8}}, {-56, kHeroY, 0}, {0.45f, 0.66f, 0.86f, 1});
    Hills(60, {120, 170, 110, 255}, {80, 130, 90, 255});
    Houses({{-25, 0}, {16, 1}, {38, 2}});
    for (float x : {-38.0f, -16.0f, 21.0f, 45.0f}) Scenery(LampSprite(), {x, kFloor}, -1);
    PlaceSign(-52, kFloor, "欢迎来到村口，按方向键移动");
    PlaceDoor({-43, kFloor, Scene::RougelikeRoom, "迷宫入口"});
    PlaceReadingZone(-34, kFloor, "Notices/村口告示");
    Chest* gift = PlaceChest({-20, kFloor});
    PlaceDoor({-12, kFloor, Scene::MainManu, "关卡选择"});
    Scenery(BlockSprite("PitShadow", 16, 8, {28, 30, 44, 255}, 1), {0, -6}, -4);
    // The old pit: two planks reach over it from either side; Down drops through.
    BuildOneWayPlatform({-4.75f, kFloor}, 6.5f, PlatformLook::Wood);
    BuildOneWayPlatform({4.75f, kFloor}, 6.5f, PlatformLook::Wood);
    PlaceDoor({27, kFloor, Scene::实战模拟区, "返回实战模拟区", {}, gift});
    PlaceDoor({52, kFloor, Scene::蒙德, "前往蒙德", {-22, kHeroY}});
    PlaceTownsperson({"村长", 41, kFloor, "Dialogue/村口/村长", TownsfolkLook::Elder, true});
    PlaceSceneBounds({-59.5f, 59.5f}, -10, {-56, kHeroY, 0});
}

void BuildTownSquare(sky::Scene& scene) {
    const ExplorationBase base =
        BuildExplorationBase(scene, kTownScene, 40, {}, {-22, kHeroY, 0}, {0.55f, 0.72f, 0.92f, 1});
    Hills(40, {150, 160, 190, 255}, {110, 120, 150, 255});
    Houses({{-6, 1}, {28, 0}});
    Scenery(FountainSprite(), {6, kFloor}, -1);
    // The old storehouse beyond the west wall: two chests behind an iron gate
    // that the lever on this side opens, both at once.
    Chest* near = PlaceChest({-36, kFloor});
    Chest* far = PlaceChest({-39, kFloor});
    Scenery(GateSprite(), {-33, kFloor}, 8, "Front");
    PlaceLever(-28, kFloor, {near, far});
    PlaceDoor({-22, kFloor, Scene::SampleScene, "返回村口", {50, kHeroY}});
    PlaceReadingZone(-14, kFloor, "Notices/蒙德告示");
    // Stairs of one-way planks up to a balcony over the square.
    BuildOneWayPlatform({14, -0.5f}, 3, PlatformLook::Stone);
    BuildOneWayPlatform({17.5f, 1}, 3, PlatformLook::Stone);
    BuildOneWayPlatform({22, 2.5f}, 5, PlatformLook::Stone);
    Scenery(LampSprite(), {23, 2.5f}, -1);
    PlaceDoor({35, kFloor, Scene::酒庄, "前往酒庄", {-24, kHeroY}});
    // The townsfolk: the flower seller (CR LF text), the fisherman by the
    // fountain (the hero answers him) and the bard (a text ending with a line feed).
    PlaceTownsperson({"花店的芙萝拉", -4, kFloor, "Dialogue/蒙德/花店的芙萝拉", TownsfolkLook::FlowerSeller, true});
    PlaceTownsperson({"老渔夫", 9.5f, kFloor, "Dialogue/蒙德/老渔夫", TownsfolkLook::Fisherman, true});
    PlaceTownsperson({"吟游诗人", 30, kFloor, "Dialogue/蒙德/吟游诗人", TownsfolkLook::Bard, true});
    // At the gate, the guard and the merchant of the cut scene.
    PlaceFigure("守卫", -17.5f, kFloor, TownsfolkLook::Guard, true);
    PlaceFigure("旅人", -19.8f, kFloor, TownsfolkLook::Merchant, false);
    PlaceTownPrologue(base.manager, base.dialogueBox, -18, kFloor);
    PlaceSceneBounds({-31.5f, 39.5f}, -10, {-22, kHeroY, 0});
}

void BuildWinery(sky::Scene& scene) {
    BuildExplorationBase(scene, kWineryScene, 30, {{-6, 14}}, {-24, kHeroY, 0}, {0.28f, 0.2f, 0.22f, 1});
    Houses({{-14, 2}});
    for (float x : {-9.0f, -7.5f, 17.0f, 18.5f}) Scenery(BarrelSprite(), {x, kFloor}, 2);
    PlaceDoor({-24, kFloor, Scene::蒙德, "返回蒙德", {35, kHeroY}});
    PlaceReadingZone(-18, kFloor, "Notices/酒庄告示");
    PlaceTownsperson({"酒庄管家", -12.5f, kFloor, "Dialogue/酒庄/管家", TownsfolkLook::Steward, true});
    // The cellar under the floor: planks over its mouth, steps back up at its east end.
    constexpr float cellar = -8;
    BuildStoneFloor(-6, 14, cellar, 3);
    BuildOneWayPlatform({-1, kFloor}, 10, PlatformLook::Wood);
    BuildOneWayPlatform({9, kFloor}, 10, PlatformLook::Wood);
    BuildOneWayPlatform({10.5f, cellar + 2}, 3, PlatformLook::Wood);
    BuildOneWayPlatform({12.5f, cellar + 4}, 3, PlatformLook::Wood);
    for (float x : {-4.5f, -3.0f, -1.5f, 1.0f}) Scenery(BarrelSprite(), {x, cellar}, 2);
    Chest* reserve = PlaceChest({4, cellar});
    PlaceDoor({20, kFloor, Scene::实战模拟区, "返回实战模拟区", {}, reserve});
    PlaceDoor({26, kFloor, Scene::MainManu, "关卡选择"});
    PlaceSceneBounds({-29.5f, 29.5f}, -14, {-24, kHeroY, 0});
}

void RegisterExplorationScenes() {
    RegisterFightSceneContent();
    RegisterExplorationPrefabs();
    RegisterDialogueTexts();
    sky::Scenes::Register(kVillageScene, BuildVillageStreet);
    sky::Scenes::Register(kTownScene, BuildTownSquare);
    sky::Scenes::Register(kWineryScene, BuildWinery);
}

}  // namespace content
