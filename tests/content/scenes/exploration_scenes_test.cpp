// The exploration scenes as the game builds them: the shared one-way plank
// lets the hero drop into the cellar while an enemy keeps standing on it; the
// village's chest, pit and hub door; and a door into 蒙德 that lands the hero
// on its arrival spot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/prefabs/exploration_prefabs.h"
#include "content/scenes/exploration_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/storage/user_folders.h"
#include "game/stages/chest.h"
#include "game/stages/interaction.h"
#include "game/stages/interactive_editor.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/player_scene_bounds.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/stages/sign.h"
#include "game/stages/text_sign.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

namespace fs = std::filesystem;
using Action = PlayerKeyBindings::Action;

// The tests drive the hero through injected keys and read the result from the live scene. A
// typical test opens a scene, places the hero, presses a key and waits with Until, whose frame
// limit turns a hang into a failure.
class ExplorationScenesTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so each has to leave it removed for the next.
    fs::path folder = fs::temp_directory_path() / ("skyrend-exploration-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        // The hub is its own scene; a stand-in lets the door load it here.
        if (!sky::Scenes::IsRegistered("实战模拟区"))
            sky::Scenes::Register("实战模拟区", [](sky::Scene&) { sky::SceneObject::Create("Hub"); });
        // Set before the engine exists, so that whatever it reads or writes at start-up already
        // goes to the test's folder.
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        // Pins the platform, so the outcome does not depend on the machine running the tests.
        // TearDown lifts it again with nullopt.
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
    }
    void TearDown() override {
        sky::Input::SetPlatformOverride(std::nullopt);
        // The engine is destroyed while the folder override still stands, so files written at
        // shutdown land in the temporary folder, which is deleted last.
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    // The assertion ends only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
    // stop there too. Past that point HeroAt may be used.
    void Open(const char* scene) {
        engine->Launch(scene);
        engine->StepFrames(3);
        ASSERT_NE(Hero(), nullptr);
    }
    // Looked up on every call instead of being kept, because going through a door brings a new
    // scene. Null while there is no manager or no player.
    sky::SceneObject* Hero() const {
        gamemanager* gm = gamemanager::instance.Get();
        return gm ? gm->player.Get() : nullptr;
    }
    // Needs a hero in the scene, as the result of Hero is not checked here.
    sky::Vec3 HeroAt() const { return Hero()->transform()->position(); }
    // The 30 frames give the hero half a second to settle on the ground and let nearby objects
    // notice it before the test goes on.
    void PlaceHero(float x, float y) {
        gamemanager::instance->setPlayerPosition({x, y, 0});
        engine->StepFrames(30);
    }
    void Key(Action a, bool down) { sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(a), down); }
    // The key is down for one frame and up for the next, so the press and the release fall on
    // separate frames and a following Press counts as new.
    void Press(Action a) {
        Key(a, true);
        engine->StepFrames(1);
        Key(a, false);
        engine->StepFrames(1);
    }
    template <class P>
    bool Until(P pred, int frames) {
        // The condition is tested before each step and once more after the last, so one that
        // already holds costs no frames. It may run up to frames + 1 times, which matters for
        // conditions that keep state.
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            engine->StepFrames(1);
        }
        return pred();
    }
    template <class T>
    T* Named(const char* name) const {
        sky::SceneObject* o = sky::FindObjectByName(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(ExplorationScenesTest, TheHeroDropsThroughThePlankIntoTheCellarWhileAnEnemyKeepsStandingOnIt) {
    ASSERT_NO_FATAL_FAILURE(Open(content::kWineryScene));
    sky::SceneObject* foe = sky::SceneObject::Create("Foe");
    foe->SetLayer(sky::Layers::NameToLayer("Enemy"));
    foe->transform()->SetPosition({2, -1, 0});
    // Without this the tall, narrow box could tip over and change its height for a reason
    // unrelated to the plank.
    foe->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    foe->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    PlaceHero(-2, -0.5f);
    // Confirms the start on the plank; a hero already below it would make the drop prove nothing.
    ASSERT_GT(HeroAt().y, -2) << "the hero stands on the plank over the cellar";
    Key(Action::MoveDown, true);
    engine->StepFrames(10);
    Key(Action::MoveDown, false);
    ASSERT_TRUE(Until([&] { return HeroAt().y < -6.5f; }, 180)) << "fell into the cellar, at " << HeroAt().y;
    engine->StepFrames(30);
    EXPECT_GT(HeroAt().y, -8) << "and stands on its floor";
    // The hero's drop must let only the hero through. A plank switched off for everybody would
    // have let the enemy fall as well.
    EXPECT_GT(foe->transform()->position().y, -2) << "the enemy still stands on the plank";
}

TEST_F(ExplorationScenesTest, TheVillageChestThePitAndTheHubDoorThatRecordsTheStreet) {
    ASSERT_NO_FATAL_FAILURE(Open(content::kVillageScene));
    auto* chest = sky::FindObjectOfType<Chest>();
    ASSERT_NE(chest, nullptr);
    PlaceHero(-21, -0.5f);
    Press(Action::Interact);
    EXPECT_TRUE(chest->IsOpened());
    engine->StepFrames(40);
    EXPECT_FLOAT_EQ(chest->openingTime, content::kChestOpeningSeconds);

    // Standing on the east plank, then down into the pit: back on the plank.
    PlaceHero(5, -0.5f);
    auto* bounds = sky::FindObjectOfType<PlayerSceneBounds>();
    ASSERT_TRUE(bounds && bounds->hasSafePosition);
    // A copy taken before the fall, so later updates of the safe position cannot shift the value
    // compared below.
    const sky::Vec3 safe = bounds->lastSafePosition;
    Key(Action::MoveDown, true);
    engine->StepFrames(10);
    Key(Action::MoveDown, false);
    float lowest = HeroAt().y;
    // The condition remembers the lowest point reached: the hero must have been below -6 and then
    // be above -1. Testing the height alone could pass before the fall had begun.
    ASSERT_TRUE(Until([&] {
        lowest = std::min(lowest, HeroAt().y);
        return lowest < -6 && HeroAt().y > -1;
    }, 400)) << "the fall ends back on the plank";
    EXPECT_NEAR(HeroAt().x, safe.x, 0.5f);

    PlaceHero(27, -0.5f);
    TextSign* bubble = TextSign::Live();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->fullLine, "探索完成 · 返回实战模拟区\n按 F 交互");
    Press(Action::Interact);
    ASSERT_TRUE(SceneLoading::IsLoading());
    // Checked while loading is still under way, so the scene has to be recorded on leaving, not on
    // arrival in the hub.
    EXPECT_TRUE(PlayerDataManager::instance->HasClearedScene("SampleScene"));
    ASSERT_TRUE(Until([] { return !SceneLoading::IsLoading(); }, 600));
    EXPECT_EQ(sky::Scenes::ActiveName(), "实战模拟区");
}

TEST_F(ExplorationScenesTest, TheDoorToTheTownLandsTheHeroOnItsArrivalSpot) {
    ASSERT_NO_FATAL_FAILURE(Open(content::kVillageScene));
    PlaceHero(52, -0.5f);
    Press(Action::Interact);
    ASSERT_TRUE(SceneLoading::IsLoading());
    // The mark carries the arrival spot across the scene change: set when the door is used, and
    // spent once the hero has been placed.
    EXPECT_TRUE(content::ArrivalMark(content::kTownScene)->isValued);
    ASSERT_TRUE(Until([] { return !SceneLoading::IsLoading(); }, 600));
    EXPECT_EQ(sky::Scenes::ActiveName(), content::kTownScene);
    engine->StepFrames(3);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NEAR(HeroAt().x, -22, 0.5f);
    EXPECT_FALSE(content::ArrivalMark(content::kTownScene)->isValued) << "the mark is used up";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(ExplorationScenesTest, TheTownLeverOpensBothChestsBehindTheGate) {
    ASSERT_NO_FATAL_FAILURE(Open(content::kTownScene));
    PlaceHero(-28, -0.5f);
    Press(Action::Interact);
    int opened = 0;
    // Both chests must open from the single press at the lever, with the hero never interacting
    // with either.
    for (Chest* chest : sky::FindObjectsOfType<Chest>()) opened += chest->IsOpened() ? 1 : 0;
    EXPECT_EQ(opened, 2);
    PlaceHero(-31, -0.5f);  // as close to the chests as the west end lets the hero come
    for (Chest* chest : sky::FindObjectsOfType<Chest>())
        EXPECT_FALSE(chest->gameObject()->GetComponent<InteractiveEditor>()->isInRange);
}

TEST_F(ExplorationScenesTest, TheHubHasItsBubbleASignAndADoorToTheStreetStart) {
    // The first visit of a launch restarts the hub through the loading scene.
    engine->Launch("实战模拟区");
    // Gives the restart time to begin. Waiting for the end of loading straight after the launch
    // could succeed before any loading had started.
    engine->StepFrames(10);
    ASSERT_TRUE(Until([] { return !SceneLoading::IsLoading(); }, 900));
    engine->StepFrames(5);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NE(TextSign::Live(), nullptr);
    EXPECT_NE(sky::FindObjectOfType<Sign>(), nullptr);
    int toStageSelect = 0;
    for (Interaction* door : sky::FindObjectsOfType<Interaction>())
        toStageSelect += door->scene == ScenesManager::Scene::MainManu ? 1 : 0;
    EXPECT_EQ(toStageSelect, 1);
    PlaceHero(-28.5f, -0.5f);
    ASSERT_NE(TextSign::Live(), nullptr);
    EXPECT_EQ(TextSign::Live()->fullLine, "前往村口\n按 F 交互");
    Press(Action::Interact);
    // The scene name is part of the condition because loading is not asserted first: "not loading"
    // alone could already hold in the hub, before the change begins.
    ASSERT_TRUE(Until([] { return !SceneLoading::IsLoading() && sky::Scenes::ActiveName() == "SampleScene"; }, 900));
    engine->StepFrames(3);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_NEAR(HeroAt().x, -56, 0.5f) << "the hero arrives at the street's start";
}

}  // namespace
