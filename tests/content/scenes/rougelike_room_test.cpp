// The room map as the game builds it: "生成迷宫" builds a road of at least a
// few rooms from the start door; the same seed builds the same map; a second
// generation replaces the first (its tiles, its objects) and its enemies'
// names count on; placed enemies start at half health plus one; a fallen
// enemy pays its coins into the run, shown on the HUD, and no run outlives
// its scene.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/content.h"
#include "content/scenes/rougelike_room.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "engine/tilemap/tilemaps.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/rougelike/map_manager.h"
#include "game/stages/rougelike/rougelike_manager.h"
#include "game/team/gamemanager.h"
#include "game/ui/in_game_ui.h"

namespace {

namespace fs = std::filesystem;

class RougelikeRoomTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-rooms-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;

    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kRougelikeRoomSceneName);
        engine->StepFrames(5);
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    static MapManager& Map() { return *MapManager::instance.Get(); }
    static void Generate(uint64_t seed) {
        sky::Random::Seed(seed);
        RougelikeManager::instance->CallByName("NewRougelikeLevel");
    }
    // The painted cells of the three target maps, in order.
    static std::vector<std::tuple<int, int, int, std::string>> Tiles() {
        std::vector<std::tuple<int, int, int, std::string>> out;
        int layer = 0;
        for (const sky::Ref<sky::Tilemap>& m : {Map().MainMap, Map().MainPlatForm, Map().MainBackgroundTileMap}) {
            for (const auto& [cell, tile] : m->cells()) out.emplace_back(layer, cell.x, cell.y, tile->name);
            ++layer;
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::tuple<float, float>> ObjectPlaces() {
        std::vector<std::tuple<float, float>> out;
        for (const sky::Ref<sky::SceneObject>& o : Map().NowEnvironment)
            if (o) out.emplace_back(o->transform()->position().x, o->transform()->position().y);
        return out;
    }
    // The enemies spawned at the marks (named by their running number).
    static std::vector<Mainbehavier*> Spawned() {
        std::vector<Mainbehavier*> out;
        for (const sky::Ref<sky::SceneObject>& o : Map().NowEnvironment)
            if (o && !o->name().empty() && std::isdigit(static_cast<unsigned char>(o->name()[0])))
                if (auto* m = o->GetComponent<Mainbehavier>()) out.push_back(m);
        return out;
    }
};

TEST_F(RougelikeRoomTest, TheSameSeedBuildsTheSameMapAndASecondGenerationReplacesTheFirst) {
    ASSERT_TRUE(RougelikeManager::instance && MapManager::instance);
    EXPECT_TRUE(CombatHooks::RoomMapRunning());
    Generate(3);
    EXPECT_GE(RougelikeManager::instance->roomsBuilt(), 5);
    const auto tiles = Tiles();
    const auto places = ObjectPlaces();
    ASSERT_FALSE(places.empty());
    std::vector<sky::Ref<sky::SceneObject>> first = Map().NowEnvironment;
    const int lastIndex = Map().index;
    ASSERT_GT(lastIndex, 0);
    Generate(5);
    Generate(3);
    // Painted again cell for cell, whatever was built between: the open air kept
    // over the ceiling-less rooms of another map is forgotten.
    EXPECT_EQ(Tiles(), tiles);
    EXPECT_EQ(ObjectPlaces(), places);
    engine->StepFrames(1);
    for (const sky::Ref<sky::SceneObject>& o : first) EXPECT_FALSE(o.Alive());
    for (Mainbehavier* m : Spawned()) EXPECT_GT(std::stoi(m->name()), lastIndex) << m->name();
}

TEST_F(RougelikeRoomTest, PlacedEnemiesStartAtHalfTheirHealthPlusOneTimesTheLevel) {
    for (const sky::Ref<sky::SceneObject>& t : Map().Enemy) {
        auto* m = t->GetComponent<Mainbehavier>();
        m->health = m->MaxHealth = 100;
    }
    Generate(3);
    ASSERT_FALSE(Spawned().empty());
    for (Mainbehavier* m : Spawned()) {
        EXPECT_FLOAT_EQ(m->health, 51);
        EXPECT_FLOAT_EQ(m->MaxHealth, 100);
    }
    RougelikeManager::instance->Level = 2;
    Generate(3);
    for (Mainbehavier* m : Spawned()) EXPECT_FLOAT_EQ(m->health, 102);
}

TEST_F(RougelikeRoomTest, AFallenEnemyPaysItsCoinsIntoTheRunAndTheHudShowsThem) {
    Generate(3);
    engine->StepFrames(3);
    std::vector<Mainbehavier*> enemies = Spawned();
    ASSERT_FALSE(enemies.empty());
    enemies[0]->health = 0;
    engine->StepFrames(120);  // removal 1.5 s after the death
    RougelikeManager* run = RougelikeManager::instance.Get();
    EXPECT_GE(run->Money, 1);
    EXPECT_LE(run->Money, 7);
    InGameUI* hud = gamemanager::instance->GetUI(4)->GetComponent<InGameUI>();
    EXPECT_EQ(hud->UIList[1]->GetComponent<sky::TextGraphic>()->text, sky::ToText(run->Money));
    EXPECT_TRUE(hud->UIList[1]->activeInHierarchy());
    // Another scene: the run is over, and nothing more is counted.
    engine->LoadSceneNow("Arena");
    engine->StepFrames(2);
    EXPECT_FALSE(RougelikeManager::instance.Alive());
    EXPECT_FALSE(CombatHooks::RoomMapRunning());
}

}  // namespace
