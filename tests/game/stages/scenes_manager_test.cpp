/*
 * Exercises the manager that decides whether a stage may be entered, takes the fee and starts the
 * load. Most tests share a fixture with the test scenes registered, StagesMenu open and one
 * manager created. Where a balance matters, the save text goes onto the world's disk before the
 * data manager is made, and the balance is read back after the attempt. A started load needs
 * engine frames to finish, so the test that looks at the arrived stage steps the engine until
 * SceneLoading is idle.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::kSavePath;
using stages_test::StageWorld;
using stages_test::StepUntil;

// The world member is constructed before SetUp runs, so its engine already exists when the first
// scene is loaded. The manager pointer is only borrowed; no test deletes it.
class ScenesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stages_test::RegisterTestScenes();
        sky::Scenes::Load("StagesMenu");
        sm = sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
    }
    PlayerDataManager* DataWith(int balance) {
        w.disk->files[kSavePath] = "{\"gameCurrency\": " + std::to_string(balance) + "}";
        return w.MakeDataManager();
    }
    StageWorld w;
    ScenesManager* sm = nullptr;
};

struct ChallengeCase {
    const char* name;
    const char* scene;
    int difficulty;
    int balance;  // -1: no save-data manager
    bool loadRunning;
    bool expectStarted;
    // Also selects the log check: a text beginning with 菲林不足 must appear in the captured log too.
    const char* expectError;
    // Compared only when a data manager exists, so the rows with balance -1 never use it.
    int expectBalance;
};

TEST_F(ScenesManagerTest, ChallengeStartsOrIsRefusedWithItsReason) {
    // The fee is 50 per difficulty step up to 150 at 3, so both 3 and 9 leave 1000 - 150 = 850. A
    // balance equal to the fee is enough: 100 - 100 = 0. The free-entry scene costs nothing even
    // at difficulty 3, which is why it starts with an empty balance or with no save data at all. A
    // refusal leaves the balance as it was.
    const ChallengeCase cases[] = {
        {"a load runs", "StagesFight", 0, 500, true, false, "正在加载，请稍候", 500},
        {"not in the build list", "NoSuchScene", 0, 500, false, false, "关卡暂时无法加载", 500},
        {"the loading scene itself", "加载场景", 0, 500, false, false, "关卡暂时无法加载", 500},
        {"the room map", "RougelikeRoom", 0, 500, false, false, "迷宫暂且关闭", 500},
        {"too little currency", "StagesFight", 2, 99, false, false, "菲林不足，需要 100", 99},
        {"a fee without save data", "StagesFight", 1, -1, false, false, "菲林不足，需要 50", -1},
        {"exactly enough", "StagesFight", 2, 100, false, true, "", 0},
        {"difficulty 0 is free", "StagesFight", 0, 0, false, true, "", 0},
        {"difficulty 1", "StagesFight", 1, 1000, false, true, "", 950},
        {"difficulty 3", "StagesFight", 3, 1000, false, true, "", 850},
        {"difficulty beyond 3 costs as 3", "StagesFight", 9, 1000, false, true, "", 850},
        {"free entry without save data", "实战演练", 3, -1, false, true, "", -1},
        {"free entry at 0", "实战演练", 3, 0, false, true, "", 0},
    };
    for (const ChallengeCase& c : cases) {
        // A world and manager per row keep a running load or a spent fee from reaching the next
        // row; the fixture's own manager is not used here.
        StageWorld world;
        sky::Scenes::Load("StagesMenu");
        auto* m = sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        PlayerDataManager* data = nullptr;
        if (c.balance >= 0) {
            world.disk->files[kSavePath] = "{\"gameCurrency\": " + std::to_string(c.balance) + "}";
            data = world.MakeDataManager();
        }
        m->selectedDifficulty = c.difficulty;
        if (c.loadRunning) {
            ASSERT_TRUE(SceneLoading::Load("StagesLast"));
        }
        // A leftover text makes the empty expectation meaningful: a successful start has to clear
        // it, and a refusal has to replace it.
        m->LastChallengeError = "stale";
        sky::LogCapture log;
        EXPECT_EQ(m->TryBeginChallenge(c.scene, "Boss"), c.expectStarted) << c.name;
        EXPECT_EQ(m->LastChallengeError, c.expectError) << c.name;
        if (data) {
            EXPECT_EQ(data->GameCurrency(), c.expectBalance) << c.name;
        }
        if (std::string(c.expectError).rfind("菲林不足", 0) == 0) {
            EXPECT_TRUE(log.Contains(c.expectError)) << c.name;
        }
        // No frame has been stepped since the call, so a start that succeeded must still be
        // loading here.
        if (c.expectStarted) {
            EXPECT_TRUE(SceneLoading::IsLoading()) << c.name;
            EXPECT_EQ(m->BossName, "Boss") << c.name;
        }
    }
}

TEST_F(ScenesManagerTest, TheStageLoadsAndTheFirstNamedBossWakes) {
    sm->selectedDifficulty = 0;
    ASSERT_TRUE(sm->TryBeginChallenge("StagesFight", "Boss"));
    ASSERT_TRUE(StepUntil(w.engine, [] { return !SceneLoading::IsLoading(); }));
    ASSERT_EQ(sky::Scenes::ActiveName(), "StagesFight");
    // The search for the boss name goes into children, so the match below Arena is the one that
    // wakes.
    sky::SceneObject* arena = sky::FindObjectByName("Arena");
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->transform()->GetChild(0)->gameObject()->activeSelf()) << "first in hierarchy order";
    // Only root objects are counted. The woken boss is a child of Arena and therefore not among
    // them, so the expected number is 0, not 1.
    int active = 0;
    for (sky::SceneObject* root : sky::Scenes::Active().rootObjects())
        if (root->name() == "Boss" && root->activeSelf()) ++active;
    EXPECT_EQ(active, 0) << "the walk stops at the first";
    EXPECT_EQ(ScenesManager::Instance.Get(), sm) << "the manager survives the load";
    EXPECT_EQ(sm->BossName, "Boss") << "kept for the next load";
}

TEST_F(ScenesManagerTest, DifficultyIsClampedEverywhere) {
    struct Case {
        int stored, read, cost, reward;
        float health;
    };
    const Case cases[] = {
        {-1, 0, 0, 300, 1.0f}, {0, 0, 0, 300, 1.0f},   {1, 1, 50, 700, 1.5f},
        {2, 2, 100, 1100, 2.0f}, {3, 3, 150, 1600, 3.0f}, {7, 3, 150, 1600, 3.0f},
    };
    for (const Case& c : cases) {
        // Writing the field directly goes past the clamp in SetDifficulty, so each getter has to
        // limit the number itself. A stored 7 reads as 3 and gives fee 150, reward 1600 and health
        // factor 3; a stored -1 behaves like 0.
        sm->selectedDifficulty = c.stored;
        EXPECT_EQ(sm->SelectedDifficulty(), c.read) << c.stored;
        EXPECT_EQ(sm->GetCurrentChallengeCost(), c.cost) << c.stored;
        EXPECT_EQ(sm->GetChallengeCost(c.stored), c.cost) << c.stored;
        EXPECT_EQ(sm->GetEntryCost("StagesFight"), c.cost) << c.stored;
        // A free-entry scene ignores the difficulty, unlike the fight scene above.
        EXPECT_EQ(sm->GetEntryCost("蒙德"), 0) << c.stored;
        EXPECT_EQ(sm->GetBossReward(), c.reward) << c.stored;
        EXPECT_FLOAT_EQ(ScenesManager::GetMultiplier(sm->bossHealthMultipliers, sm->SelectedDifficulty()), c.health);
    }
}

TEST_F(ScenesManagerTest, SetDifficultyClampsClearsTheErrorAndAlwaysRaises) {
    std::vector<int> raised;
    sm->DifficultyChanged.Connect([&](int d) { raised.push_back(d); });
    sm->LastChallengeError = "x";
    sm->SetDifficulty(5);
    EXPECT_EQ(sm->selectedDifficulty, 3);
    EXPECT_TRUE(sm->LastChallengeError.empty());
    sm->LastChallengeError = "y";
    // 3 is already the stored value after the clamped 5, yet listeners are called again. They
    // receive the clamped number, hence 3, 3, 0 for the inputs 5, 3, -4.
    sm->SetDifficulty(3);
    sm->SetDifficulty(-4);
    EXPECT_EQ(raised, (std::vector<int>{3, 3, 0}));
    EXPECT_TRUE(sm->LastChallengeError.empty());
}

TEST(ScenesManagerTables, RewardsAndMultipliersFallBackSafely) {
    sky::Engine engine;
    auto* sm = sky::SceneObject::Create("S")->AddComponent<ScenesManager>();
    // A listed reward is used but never below 0, so -5 becomes 0. Difficulties past the end of the
    // list get built-in amounts, 600 at 2 and 800 from 3 upwards, and an empty list gives 200 at
    // 0.
    sm->bossRewards = {300, -5};
    const int rewards[][2] = {{0, 300}, {1, 0}, {2, 600}, {3, 800}, {9, 800}};
    for (const auto& r : rewards) EXPECT_EQ(sm->GetBossReward(r[0]), r[1]) << r[0];
    sm->bossRewards.clear();
    EXPECT_EQ(sm->GetBossReward(0), 200);

    struct Case {
        std::vector<float> values;
        int index;
        float expect;
    };
    // An empty list means factor 1. An index past the end takes the last value (3 gives 1.5), a
    // negative one takes the first, and a negative factor is raised to 0.
    const Case cases[] = {
        {{}, 2, 1.0f}, {{1, 1.5f}, 3, 1.5f}, {{1, 1.5f}, -2, 1.0f}, {{2, 0}, 1, 0.0f}, {{2, -3}, 1, 0.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ScenesManager::GetMultiplier(c.values, c.index), c.expect) << c.index;
}

// The exploration scenes are a subset of the free-entry ones: the second group costs nothing
// without being exploration.
TEST(ScenesManagerLists, FreeEntryAndExplorationScenes) {
    for (const char* s : {"SampleScene", "蒙德", "酒庄"}) {
        EXPECT_TRUE(ScenesManager::IsExplorationScene(s)) << s;
        EXPECT_TRUE(ScenesManager::IsFreeEntryScene(s)) << s;
    }
    for (const char* s : {"实战模拟区", "实战演练", "元素反应关卡"}) {
        EXPECT_FALSE(ScenesManager::IsExplorationScene(s)) << s;
        EXPECT_TRUE(ScenesManager::IsFreeEntryScene(s)) << s;
    }
    // Names must match exactly; a trailing space is enough to make 蒙德 a different scene.
    for (const char* s : {"Dozezi", "爬塔", "蒙德 ", ""}) EXPECT_FALSE(ScenesManager::IsFreeEntryScene(s)) << s;
    EXPECT_STREQ(ScenesManager::SceneName(ScenesManager::Scene::实战模拟区), "实战模拟区");
    EXPECT_STREQ(ScenesManager::SceneName(ScenesManager::Scene::登录界面), "登录界面");
}

TEST_F(ScenesManagerTest, TheRoomMapIsNeverLoadedThroughTheManager) {
    sm->LoadScene(ScenesManager::Scene::RougelikeRoom);
    EXPECT_EQ(sm->LastChallengeError, "迷宫暂且关闭");
    // Cleared so that the overload with a position has to set the reason itself.
    sm->LastChallengeError.clear();
    sm->LoadScene(ScenesManager::Scene::RougelikeRoom, sky::Vec2{1, 1});
    EXPECT_EQ(sm->LastChallengeError, "迷宫暂且关闭");
    sm->LoadScene("RougelikeRoom");
    // Covers all three calls above: none of them may have left a load running.
    EXPECT_FALSE(SceneLoading::IsLoading());
}

TEST_F(ScenesManagerTest, OnlyTheFirstCopyLivesAndEveryLoadRestoresPlay) {
    auto* child = sky::SceneObject::Create("Holder");
    // Creating the copy under a parent shows the detaching. Both effects are checked right after
    // AddComponent returns, before any frame has run.
    auto* second = sky::SceneObject::Create("Copy", child->transform())->AddComponent<ScenesManager>();
    EXPECT_TRUE(second->gameObject()->IsDestroyed());
    EXPECT_EQ(second->transform()->parent(), nullptr) << "detached at creation";
    EXPECT_EQ(ScenesManager::Instance.Get(), sm);

    // Leaves the game locked and paused on purpose; the scene load alone has to undo both.
    GameplayPanelInputLock::Acquire();
    sky::Time::SetTimeScale(0.0f);
    sky::Scenes::Load("StagesLast");
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_EQ(ScenesManager::Instance.Get(), sm);
}

TEST_F(ScenesManagerTest, ShadowsOnlyInTheTowerScene) {
    sky::Templates::Register("StagesShadow", [](sky::SceneObject&) {});
    sm->Shadow = sky::Templates::Get("StagesShadow");
    auto* hero = sky::SceneObject::Create("Hero");
    sm->SetShadow(hero->transform());
    EXPECT_EQ(hero->transform()->childCount(), 0);
    sky::Scenes::Load("爬塔");
    // The first hero belonged to the scene just left, so the tower scene needs a new one.
    hero = sky::SceneObject::Create("Hero");
    sm->SetShadow(hero->transform());
    ASSERT_EQ(hero->transform()->childCount(), 1);
    EXPECT_EQ(hero->transform()->GetChild(0)->gameObject()->name(), "StagesShadow(Clone)");
    // With no template, and then with no target either, nothing is cloned and the count stays at
    // 1.
    sm->Shadow = nullptr;
    sm->SetShadow(hero->transform());
    sm->SetShadow(nullptr);
    EXPECT_EQ(hero->transform()->childCount(), 1);
}

// Without a loading scene in the build list the load is refused after every
// other check passed: the fee must stay unspent. A fresh process is needed,
// since the other tests fill this one's build list.
TEST(ScenesManagerWithoutLoadingScene, ARefusedLoadSpendsNothing) {
    // The threadsafe style starts the test binary again for the child instead of only forking, so
    // the child begins without the scenes registered by tests in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 when all conditions held, 1 when one failed, 3
    // when the loading scene was already registered and the case would prove nothing. The balance
    // of 200 covers the fee of 100, so lack of currency cannot be the cause of the refusal, and
    // replaceCalls at 0 shows that no save was written.
    EXPECT_EXIT(
        {
            sky::Log::SetEcho(false);
            if (sky::Scenes::CanLoad(SceneLoading::LoadingSceneName)) std::_Exit(3);
            sky::Scenes::Register("StagesOnlyFight", [](sky::Scene&) {});
            StageWorld world;
            world.disk->files[kSavePath] = R"({"gameCurrency": 200})";
            PlayerDataManager* data = world.MakeDataManager();
            auto* m = sky::SceneObject::Create("S")->AddComponent<ScenesManager>();
            m->selectedDifficulty = 2;
            bool started = m->TryBeginChallenge("StagesOnlyFight", "Boss");
            bool ok = !started && data->GameCurrency() == 200 && world.disk->replaceCalls == 0 &&
                      m->LastChallengeError == "关卡暂时无法加载";
            // A room map outside the build list is just a scene that cannot load.
            ok = ok && !m->TryBeginChallenge("RougelikeRoom", "") && m->LastChallengeError == "关卡暂时无法加载";
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

