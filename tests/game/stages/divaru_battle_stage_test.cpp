// The six-wave stage: its tables, validation, the routine on a small scene with
// a fixed clock (countdown, pauses, spawn points, clearing, the summary), the
// configuration of spawned enemies and the frame step that keeps them in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/abyss_mage.h"
#include "game/enemies/small/summor.h"
#include "game/stages/divaru_battle_stage.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/wave_start_banner.h"
#include "tests/game/team/gamemanager_fixture.h"

namespace {

using Stage = DivaruBattleStage;

// Checks the six-wave stage in three layers: the arithmetic of its tables, the validation of a
// configuration and the running routine. The table tests need no scene; the others share a fixture
// with an inactive arena, four spawn points, the default waves and seven monster entries. A
// routine test adjusts the stage, begins play with a hero and activates the arena, and the engine
// then advances in steps of this length, 0.02 s. Results are read from the stage's living list,
// the arena's children and the manager's count of summaries.
constexpr float kWaveFrame = 1.0f / 50.0f;

// ---------------------------------------------------------------- tables

// The spawned count of every group of the default table at each difficulty.
TEST(DivaruBattleStageTables, GroupCountsMatchTheWholeDefaultTableAtEveryDifficulty) {
    // Indexed by difficulty, then wave, then group. The counts fit running totals scaled by 1,
    // 1.25, 1.5 or 2 and rounded up, each group taking the difference. Wave 2 at level 2 has
    // running totals 3, 6, 8, which become 4.5, 9, 12, then 5, 9, 12, so its groups are 5, 4 and 3
    // although the first two start out equal.
    const std::vector<std::vector<std::vector<int>>> expected{
        {{4, 4}, {3, 3, 2}, {1, 5, 3}, {1, 4, 4}, {1, 2, 4, 3}, {1, 1, 2, 2, 2, 2, 2}},
        {{5, 5}, {4, 4, 2}, {2, 6, 4}, {2, 5, 5}, {2, 2, 5, 4}, {2, 1, 2, 3, 2, 3, 2}},
        {{6, 6}, {5, 4, 3}, {2, 7, 5}, {2, 6, 6}, {2, 3, 6, 4}, {2, 1, 3, 3, 3, 3, 3}},
        {{8, 8}, {6, 6, 4}, {2, 10, 6}, {2, 8, 8}, {2, 4, 8, 6}, {2, 2, 4, 4, 4, 4, 4}},
    };
    // Each total is the sum of its row above. Wave 3 at level 1 is 9 x 1.25 = 11.25, rounded up to
    // 12, the same as 2 + 6 + 4; rounding each group up by itself would give 2 + 7 + 4 = 13.
    const std::vector<std::vector<int>> totals{
        {8, 8, 9, 9, 10, 12}, {10, 10, 12, 12, 13, 15}, {12, 12, 14, 14, 15, 18}, {16, 16, 18, 18, 20, 24}};
    Stage stage;
    stage.waves = Stage::CreateWaves();
    ASSERT_EQ(stage.waves.size(), 6u);
    for (int level = 0; level < 4; ++level)
        for (int w = 0; w < 6; ++w) {
            const Stage::Wave& wave = stage.waves[static_cast<size_t>(w)];
            EXPECT_EQ(wave.title, "第 " + std::to_string(w + 1) + " 波");
            std::vector<int> counts;
            for (int g = 0; g < static_cast<int>(wave.groups.size()); ++g)
                counts.push_back(stage.GetGroupCount(wave, g, level));
            EXPECT_EQ(counts, expected[static_cast<size_t>(level)][static_cast<size_t>(w)])
                << "difficulty " << level << ", wave " << w + 1;
            EXPECT_EQ(stage.GetWaveCount(w, level), totals[static_cast<size_t>(level)][static_cast<size_t>(w)]);
        }
}

TEST(DivaruBattleStageTables, MultiplierClampsTheLevelAndKeepsAFloorOfOneHundredth) {
    const std::vector<float> table{1, 1.25f, 1.5f, 2};
    // An empty table gives 1 at whatever level is asked. Level 7 reads the last entry, 2, and
    // level -1 the first, 1. Entries of 0 and -4 both come back as 0.01, so a multiplier cannot
    // wipe out or turn round the number it scales.
    struct Row {
        std::vector<float> values;
        int level;
        float expected;
    } rows[] = {{{}, 2, 1}, {table, 7, 2}, {table, -1, 1}, {table, 1, 1.25f}, {{1, 0, 3}, 1, 0.01f}, {{-4}, 0, 0.01f}};
    for (const Row& r : rows) EXPECT_FLOAT_EQ(Stage::Multiplier(r.values, r.level), r.expected) << r.level;
}

// ---------------------------------------------------------------- validation

class StageWorldFixture : public ManagerFixture {
protected:
    // The arena is left inactive, so a test can still change waves, points and monsters before
    // activation sets the routine going.
    void SetUp() override {
        ManagerFixture::SetUp();
        Enemy::RegisterHooks();
        RegisterFoe("WaveTestFoe", Enemy::EnemyType::Normal, 40);
        RegisterFoe("WaveTestBoss", Enemy::EnemyType::Boss, 0);
        arena = sky::SceneObject::Create("Arena");
        arena->SetActive(false);
        stage = arena->AddComponent<Stage>();
        // The order counts, because the stage picks points by index: index 0 is x = -8 and index 3
        // is x = 36, and two tests below expect exactly these places.
        for (float x : {-8.0f, 4.0f, 20.0f, 36.0f}) {
            sky::SceneObject* p = sky::SceneObject::Create("Spawn", arena->transform());
            p->transform()->SetPosition({x, 0, 0});
            stage->spawnPoints.emplace_back(p->transform());
        }
        stage->waves = Stage::CreateWaves();
        // The default waves pass validation against seven entries, which makes 6 the highest
        // usable monster index; the validation test uses 7 as the first one past the end.
        for (int k = 0; k < 7; ++k) stage->monsters.push_back({sky::Templates::Get("WaveTestFoe"), 800, 100});
    }

    static void RegisterFoe(const std::string& name, Enemy::EnemyType type, float toughness) {
        // A name that is already registered is left alone, so the first type and toughness given
        // for it stay in force.
        if (sky::Templates::Has(name)) return;
        sky::Templates::Register(name, [type, toughness](sky::SceneObject& root) {
            root.SetTag("enemy");
            auto* rb = root.AddComponent<sky::RigidBody2D>();
            rb->SetGravityScale(0);
            auto* e = root.AddComponent<Enemy>();
            e->team = Mainbehavier::Team::Enemy;
            e->enemyType = type;
            e->MaxHealth = 50;
            e->toughnessmax = toughness;
            e->CType = Mainbehavier::CreatureType::NoUI;
        });
    }

    // The hero on the field, play begun.
    HeroBody* StartPlay(float x = 0) {
        HeroBody* hero = MakeHero("Hero");
        hero->MaxHealth = hero->health = 100;
        hero->Initialized = 1;
        hero->transform()->SetPosition({x, 0, 0});
        manager->Team = {hero->gameObject()};
        manager->player = hero->gameObject();
        manager->gamestart = true;
        return hero;
    }
    // Turns seconds into whole ticks. The added half keeps a quotient that falls just short of a
    // whole number from losing a tick: 2.9 s gives 145 ticks, not 144.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kWaveFrame + 0.5f); i < n; ++i) engine.Tick(kWaveFrame);
    }
    // The living list holds handles that can go empty, and those are skipped. The pointers
    // returned are good only until a tick destroys their objects, so callers fetch the list anew
    // after ticking.
    std::vector<Enemy*> Spawned() const {
        std::vector<Enemy*> out;
        for (const auto& e : stage->living)
            if (e.Get()) out.push_back(e.Get());
        return out;
    }
    // Counts by hierarchy instead of by the living list. The spawn points are children of the
    // arena too and are passed over because they carry no Enemy.
    int ChildEnemies() const {
        int n = 0;
        for (sky::Transform* c : arena->transform()->children()) n += c->gameObject()->GetComponent<Enemy>() ? 1 : 0;
        return n;
    }
    // Only the health is set to 0. The stage notices the death in a later tick, so a tick has to
    // follow before the wave can move on.
    void KillLiving() {
        for (Enemy* e : Spawned()) e->health = 0;
    }

    sky::SceneObject* arena = nullptr;
    Stage* stage = nullptr;
};

using DivaruBattleStageValidation = StageWorldFixture;

TEST_F(DivaruBattleStageValidation, EachBrokenConfigurationGivesItsMessage) {
    struct Case {
        const char* what;
        void (*breakIt)(Stage&);
        const char* message;
    } cases[] = {
        {"five waves", [](Stage& s) { s.waves.pop_back(); }, Stage::kNeedSixWaves},
        {"seven waves", [](Stage& s) { s.waves.push_back(s.waves.back()); }, Stage::kNeedSixWaves},
        {"no spawn points", [](Stage& s) { s.spawnPoints.clear(); }, Stage::kNoSpawnPoints},
        {"a spawn point missing", [](Stage& s) { s.spawnPoints[2] = nullptr; }, Stage::kSpawnPointMissing},
        {"a spawn point missing, then an empty first wave",
         [](Stage& s) {
             // Two things are wrong at once, and the empty wave's message is the one expected, so
             // a missing point must not end the check before the waves have been looked at.
             s.spawnPoints[2] = nullptr;
             s.waves[0].groups.clear();
         },
         Stage::kEmptyWave},
        {"an empty fourth wave", [](Stage& s) { s.waves[3].groups.clear(); }, Stage::kEmptyWave},
        {"a group of 0", [](Stage& s) { s.waves[1].groups[0].count = 0; }, Stage::kBadMonster},
        {"no monsters", [](Stage& s) { s.monsters.clear(); }, Stage::kBadMonster},
        {"a monster index past the list", [](Stage& s) { s.waves[5].groups[6].monster = 7; }, Stage::kBadMonster},
        {"a template missing", [](Stage& s) { s.monsters[1].enemyTemplate = nullptr; }, Stage::kBadMonster},
        {"health 0", [](Stage& s) { s.monsters[0].health = 0; }, Stage::kBadMonster},
        {"attack below 0", [](Stage& s) { s.monsters[6].attack = -1; }, Stage::kBadMonster},
    };
    for (const Case& c : cases) {
        // Each case breaks a copy of its own, so the breakages do not add up and the fixture's
        // stage is still whole for the passing check at the end.
        Stage copy = *stage;
        c.breakIt(copy);
        std::string error;
        EXPECT_FALSE(copy.ValidateConfiguration(error)) << c.what;
        EXPECT_EQ(error, c.message) << c.what;
    }
    // A template without an enemy body.
    sky::Templates::Register("WaveTestProp", [](sky::SceneObject&) {});
    Stage prop = *stage;
    prop.monsters[3].enemyTemplate = sky::Templates::Get("WaveTestProp");
    std::string error;
    EXPECT_FALSE(prop.ValidateConfiguration(error));
    EXPECT_EQ(error, Stage::kBadMonster);
    // The string still holds the previous failure's message, so this also shows that a passing
    // check empties it.
    EXPECT_TRUE(stage->ValidateConfiguration(error));
    EXPECT_EQ(error, "");
}

TEST_F(DivaruBattleStageValidation, ABadConfigurationLogsOneLineAndNothingHappens) {
    stage->waves.pop_back();
    HeroBody* hero = StartPlay(3);
    arena->SetActive(true);
    Run(5);
    int lines = 0;
    // A line counts only if it begins with the message and also names the arena object. Five
    // seconds are 250 ticks, so a check repeated on each tick would show up as many lines instead
    // of one.
    for (const sky::LogLine& l : log.Lines()) lines += l.text.rfind("veved：必须配置六波敌人", 0) == 0 && l.text.find("Arena") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(ChildEnemies(), 0);
    EXPECT_EQ(stage->CurrentWave(), 0);
    EXPECT_FLOAT_EQ(hero->transform()->position().x, 3) << "the hero is not moved";
}

// ---------------------------------------------------------------- the routine

using DivaruBattleStageRoutine = StageWorldFixture;

TEST_F(DivaruBattleStageRoutine, WaitsForPlayThenPutsTheHeroAtTheStartAndCountsDownThreeSeconds) {
    arena->SetActive(true);
    Run(1);
    EXPECT_EQ(stage->CurrentWave(), 0) << "play has not begun";
    HeroBody* hero = StartPlay(-3);
    // A single tick is enough for the stage to see that play has begun, move the hero and enter
    // wave 1. The second that ran before it must not count towards the countdown.
    engine.Tick(kWaveFrame);
    EXPECT_EQ(hero->transform()->position(), stage->playerSpawn);
    EXPECT_EQ(stage->CurrentWave(), 1);
    // Together with the tick above this makes 2.92 s, still short of 3. The next 0.2 s brings it
    // to 3.12 s, past the first spawn but ahead of the second.
    Run(2.9f);
    EXPECT_EQ(ChildEnemies(), 0) << "nothing spawns before 3 s";
    Run(0.2f);
    EXPECT_EQ(ChildEnemies(), 1);
}

TEST_F(DivaruBattleStageRoutine, AMenuPauseFreezesCountdownAndSpawningWhileAnOpenPanelDoesNot) {
    StartPlay();
    arena->SetActive(true);
    // One second of the countdown is spent before the pause. The 5 s paused would be enough to
    // finish it if they counted; the 2.2 s run behind the panel bring it to 3.2 s, just past the
    // first spawn.
    Run(1);
    manager->PauseGame();
    Run(5);
    EXPECT_EQ(ChildEnemies(), 0);
    manager->ResumeGame();
    GameplayPanelInputLock::Acquire();  // a panel: the lock without a pause
    Run(2.2f);
    EXPECT_GT(ChildEnemies(), 0) << "the countdown ran behind the panel";
    const int before = ChildEnemies();
    GameplayPanelInputLock::Release();
    manager->PauseGame();
    Run(2);
    EXPECT_EQ(ChildEnemies(), before) << "no spawn during a pause";
    manager->ResumeGame();
    // Half a second is enough for another spawn, so the pause only held the sequence back and did
    // not end it.
    Run(0.5f);
    EXPECT_GT(ChildEnemies(), before);
}

TEST_F(DivaruBattleStageRoutine, AHeroNearTheFirstPointSendsTheFirstEnemyHalfAListFurther) {
    StartPlay();
    stage->playerSpawn = {-7, 0, 0};  // within 4 units of point 0 (x = -8)
    arena->SetActive(true);
    Run(3.1f);
    // With four points half the list is 2, so the pick moves from index 1 to index 3, the far end
    // at x = 36 and 43 units from the hero.
    std::vector<Enemy*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_FLOAT_EQ(spawned[0]->transform()->position().x, 36) << "point (1 + 2) mod 4";
    EXPECT_EQ(spawned[0]->transform()->parent(), arena->transform());
}

TEST_F(DivaruBattleStageRoutine, KillsDuringSpawningEndTheWaveOnlyOnceEveryGroupHasSpawned) {
    StartPlay();
    arena->SetActive(true);
    Run(3.05f);
    // Enemies are told apart by instance id, because the address of a destroyed one could be used
    // again and be counted as the same enemy.
    std::set<int> spawned;
    // The limit of 200 ticks, 4 s, turns a wave that does not end into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 200 && stage->CurrentWave() == 1; ++i) {
        // The ids are noted before the kill, since the next tick may drop the dead from the living
        // list.
        for (Enemy* e : Spawned()) spawned.insert(e->GetInstanceID());
        KillLiving();  // each one dies the frame it arrives
        engine.Tick(kWaveFrame);
    }
    EXPECT_EQ(stage->CurrentWave(), 2);
    EXPECT_EQ(spawned.size(), 8u) << "all eight of wave 1 spawned before the next wave";
}

TEST_F(DivaruBattleStageRoutine, ClearingTheSixthWaveOpensTheSummaryOnceUnlessTheTeamFell) {
    for (bool defeated : {false, true}) {
        SCOPED_TRACE(defeated ? "defeated" : "alive");
        // Each pass needs a fresh world, so the fixture's steps are called by hand. The first call
        // undoes the framework's own set-up, and the framework's closing teardown pairs with the
        // second pass's set-up.
        TearDown();
        SetUp();
        stage->waveInterval = 0.05f;
        stage->spawnInterval = 0;
        sky::Ref<HeroBody> hero = StartPlay();  // a fallen hero is removed: read it through its handle
        arena->SetActive(true);
        for (int i = 0; i < 2000 && !stage->Completed(); ++i) {
            // Wave 6 has 12 enemies at level 0, so twelve living at once means its last spawn has
            // arrived. This is read before the kill, so that the hero and the last enemies fall in
            // the same tick.
            const bool lastWaveOut = stage->CurrentWave() == 6 && stage->LivingCount() == 12;
            if (defeated && lastWaveOut && hero.Get()) hero->health = 0;
            KillLiving();
            engine.Tick(kWaveFrame);
            // A defeated run does not complete, so the loop leaves once the hero and the enemies
            // are gone instead of using up its 2000 ticks.
            if (defeated && (!hero.Get() || hero->health <= 0) && stage->LivingCount() == 0) break;
        }
        // The extra half second gives a summary time to open, and would also let a wrong second
        // one, or one after a defeat, show in the count.
        Run(0.5f);
        EXPECT_EQ(stage->Completed(), !defeated);
        EXPECT_EQ(manager->battleSummariesShown, defeated ? 0 : 1);
    }
}

TEST_F(DivaruBattleStageRoutine, ABossTemplateArrivesNormalWithTheStagesNumbers) {
    ScenesManager* scenes = sky::SceneObject::Create("Scenes")->AddComponent<ScenesManager>();
    scenes->selectedDifficulty = 2;
    stage->monsters[0].enemyTemplate = sky::Templates::Get("WaveTestBoss");
    StartPlay();
    arena->SetActive(true);
    Run(3.1f);
    ASSERT_EQ(Spawned().size(), 1u);
    // Lets the enemy's own first frames pass, since that is when a boss would multiply its health.
    Run(0.2f);
    Enemy* e = Spawned()[0];
    EXPECT_EQ(stage->Difficulty(), 2);
    EXPECT_FALSE(e->IsBoss());
    EXPECT_FLOAT_EQ(e->MaxHealth, 800 * 2) << "no x20";
    EXPECT_FLOAT_EQ(e->health, 800 * 2);
    EXPECT_FLOAT_EQ(e->ATK(), 100 * 1.5f);
    // The boss template was registered with a toughness of 0, yet 100 is expected: a base of 10
    // stands in for the 0 before the stage's factors apply.
    EXPECT_FLOAT_EQ(e->toughnessmax, 10 * 5 * 2);
    EXPECT_FLOAT_EQ(e->AttackRangeMultiplier, 1.4f);
    EXPECT_FLOAT_EQ(e->AttackRateMultiplier, 1.6f);
    EXPECT_FLOAT_EQ(e->AdvanceMultiplier, 1.25f);
    EXPECT_TRUE(e->PrioritizeControlledCharacter);
    EXPECT_FLOAT_EQ(e->speed, 1.25f);
}

TEST_F(DivaruBattleStageRoutine, WaveEnemiesStayAngryAndOneBelowTheArenaComesBackStill) {
    StartPlay();
    arena->SetActive(true);
    Run(3.1f);
    ASSERT_EQ(Spawned().size(), 1u);
    Enemy* e = Spawned()[0];
    e->anger = 0;
    // The transform and the body are both moved, so that they agree on the position when the tick
    // begins.
    e->transform()->SetPosition({10, -13, 0});
    e->rb->SetPosition({10, -13});
    e->rb->SetVelocity({3, -9});
    engine.Tick(kWaveFrame);
    EXPECT_FLOAT_EQ(e->anger, 30);
    // The enemy returns to the first spawn point, x = -8, and not to the place above which it
    // fell.
    EXPECT_EQ(e->transform()->position(), (sky::Vec3{-8, 0, 0}));
    EXPECT_NEAR(e->rb->velocity().x, 0, 1e-4);
    EXPECT_NEAR(e->rb->velocity().y, 0, 0.1f) << "at most one step of gravity";
}

TEST_F(DivaruBattleStageRoutine, ASpawnedAbyssMageNeverSummons) {
    sky::Templates::Register("WaveTestMage", [](sky::SceneObject& root) {
        root.SetTag("enemy");
        auto* e = root.AddComponent<Enemy>();
        e->team = Mainbehavier::Team::Enemy;
        e->CType = Mainbehavier::CreatureType::NoUI;
        auto* summoner = root.AddComponent<Summor>();
        root.AddComponent<AbyssMage>()->SummorCode = summoner;
    });
    Stage::Monster mage{sky::Templates::Get("WaveTestMage"), 1600, 120};
    stage->monsters[0] = mage;
    StartPlay();
    arena->SetActive(true);
    Run(3.1f);
    ASSERT_EQ(Spawned().size(), 1u);
    auto* summoner = Spawned()[0]->gameObject()->GetComponent<Summor>();
    ASSERT_NE(summoner, nullptr);
    // The limit is taken to 0 on the spawned copy alone. Writing it to the shared template would
    // change later copies as well.
    EXPECT_EQ(summoner->maxcount, 0);
    EXPECT_EQ(sky::Templates::Get("WaveTestMage")->GetComponent<Summor>()->maxcount, 4) << "the template is untouched";
}

TEST_F(DivaruBattleStageRoutine, TheBannerAnnouncesEachWaveAndHidesBeforeTheSummary) {
    sky::SceneObject* bannerObject = sky::SceneObject::Create("Banner");
    auto* banner = bannerObject->AddComponent<WaveStartBanner>();
    stage->waveBanner = banner;
    stage->waveInterval = 0.05f;
    stage->spawnInterval = 0;
    StartPlay();
    arena->SetActive(true);
    engine.Tick(kWaveFrame);
    // The banner is up from the first tick, while the countdown to the first spawn is still
    // running.
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(banner->PresentationCount, 1);
    for (int i = 0; i < 2000 && !stage->Completed(); ++i) {
        KillLiving();
        engine.Tick(kWaveFrame);
    }
    // One presentation for each wave, the one already counted after the first tick included; a
    // repeat within a wave would push the number past 6.
    EXPECT_EQ(banner->PresentationCount, 6);
    EXPECT_FALSE(banner->IsVisible());
}

}  // namespace
