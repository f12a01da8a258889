// The training hub as the game builds it: after its once-per-launch reload it
// holds three counterattacking dummies and a still one, each with its meter;
// a hero who keeps striking the first dummy sees the meter count, a telegraph
// before every strike, and is struck back. The practice room holds its three.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/scenes/training_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/text.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/stages/scene_loading.h"
#include "game/stages/training_dummy_counterattack.h"
#include "game/stages/training_dummy_damage_meter.h"
#include "game/team/gamemanager.h"

namespace {

namespace fs = std::filesystem;

class TrainingScenesTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-training-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    template <class P>
    bool StepUntil(P pred, int frames) {
        for (int i = 0; i < frames && !pred(); ++i) engine->Tick(1.0f / 60.0f);
        return pred();
    }
    static bool Playing(const char* scene) {
        gamemanager* m = gamemanager::instance.Get();
        return sky::Scenes::ActiveName() == scene && !SceneLoading::IsLoading() && m && m->gamestart && m->player.Get();
    }
};

TEST_F(TrainingScenesTest, TheFirstDummyCountsTelegraphsAndStrikesBackAtAHeroWhoKeepsHitting) {
    engine->Launch(content::kTrainingHubSceneName);
    // The hub reloads itself once per launch, through the loading scene.
    bool reloaded = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            reloaded = reloaded || SceneLoading::IsLoading();
            return reloaded && Playing(content::kTrainingHubSceneName);
        },
        900));
    engine->StepFrames(5);
    EXPECT_EQ(sky::FindObjectsOfType<TrainingDummyCounterattack>().size(), 3u);
    ASSERT_EQ(sky::FindObjectsOfType<TrainingDummyDamageMeter>().size(), 4u);
    TrainingDummyCounterattack* first = nullptr;
    for (TrainingDummyCounterattack* c : sky::FindObjectsOfType<TrainingDummyCounterattack>())
        if (!first || c->transform()->position().x < first->transform()->position().x) first = c;
    auto* meter = first->gameObject()->GetComponentInChildren<TrainingDummyDamageMeter>();
    ASSERT_NE(meter, nullptr);
    gamemanager* manager = gamemanager::instance.Get();
    const sky::Vec3 at = first->transform()->position();
    manager->setPlayerPosition({at.x - 1.2f, at.y + 0.5f, 0});
    auto* hero = manager->player->GetComponent<Mainbehavier>();
    const float fullHealth = hero->health;
    const std::string before = meter->values->text;
    int telegraphs = 0;
    bool wasWarning = false;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 30 == 0) {
            Attackdata a;
            a.setdata(40, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
            a.Source = hero;
            first->enemy->gethit(a);
        }
        if (first->IsWarning() && !wasWarning) ++telegraphs;
        wasWarning = first->IsWarning();
        engine->Tick(1.0f / 60.0f);
    }
    EXPECT_GE(first->CounterCount, 2) << "a strike every 3 s";
    EXPECT_GE(telegraphs, first->CounterCount) << "each strike was telegraphed";
    EXPECT_LT(hero->health, fullHealth) << "the strikes reached the hero";
    EXPECT_GT(meter->TotalDamage, 0);
    EXPECT_NE(meter->values->text, before);
    EXPECT_NE(meter->values->text.find("出伤时间"), std::string::npos);
    EXPECT_GT(first->enemy->health, 0) << "a dummy refills instead of dying";
}

TEST_F(TrainingScenesTest, ThePracticeRoomHoldsTwoCounterattackingDummiesAndAStillOne) {
    engine->Launch(content::kPracticeSceneName);
    ASSERT_TRUE(StepUntil([] { return Playing(content::kPracticeSceneName); }, 300));
    EXPECT_EQ(sky::FindObjectsOfType<TrainingDummyCounterattack>().size(), 2u);
    EXPECT_EQ(sky::FindObjectsOfType<TrainingDummyDamageMeter>().size(), 3u);
    EXPECT_NE(sky::FindObjectByName("ReturnToStageSelect"), nullptr);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
