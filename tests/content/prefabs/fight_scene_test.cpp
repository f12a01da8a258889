// The fight-scene builder on a small fixture: what every battle scene holds,
// the HUD's frames and boss bar, and the fields its report writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/heroes/sample_kit.h"
#include "content/prefabs/enemy_builder.h"
#include "content/prefabs/fight_scene.h"
#include "content/ui/hud_template.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "game/combat/enemy.h"
#include "game/stages/player_data_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/ui/player_controller.h"
#include "game/ui/ui_manager_common.h"
#include "game/ui/health_bar.h"

namespace {

namespace fs = std::filesystem;
// SetUp registers the template under this name and tests spawn it by the same name. The spawned
// object is found as this name plus "(Clone)", while the run report gives the bare name.
constexpr const char* kBossTemplate = "FixtureBoss";

// SetUp prepares templates and folders, then each test registers a scene, launches an engine on it
// and steps frames before it looks at anything. The tests reach the game through its singletons
// (`gamemanager::instance`, `UIManagerCommon::instance`) and the run report, so those hold nothing
// useful until the launch. The report is cleared before and after each test, because it is static
// and would carry one battle's fields into the next.
class FightSceneTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("skyrend-fight-scene-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;

    void SetUp() override {
        content::RegisterAll();
        content::EnemyBodyDesc boss;
        boss.name = kBossTemplate;
        boss.boss = true;
        // This is the template's figure, not the health in play: the report test expects more than
        // 300 once the first frames have run.
        boss.maxHealth = 300;
        content::RegisterEnemyTemplate(boss);
        // The override stands before a test creates its engine, so what the scene stores in the
        // user folders lands in the temporary one.
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
    }
    void TearDown() override {
        // The engine goes first, while the override still holds, so nothing written during its
        // shutdown reaches the real user folders. The folder is deleted last, when nothing uses
        // it.
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    // Builds and starts a scene of the roster with the given enemies.
    void Play(std::vector<std::string> heroes, std::vector<std::string> enemies) {
        // The lambda copies both lists because the scene registry keeps it after Play has
        // returned; references to the parameters would dangle. Each call registers the same name
        // again with its own roster.
        sky::Scenes::Register("FightFixture", [heroes, enemies](sky::Scene& scene) {
            content::FightSceneDesc desc;
            desc.name = "FightFixture";
            desc.heroes = heroes;
            // The phase is a fixed 2 for whichever enemy is passed, so a 2 in the report shows
            // that the field comes from this callback.
            desc.bossPhase = [](const Enemy&) { return std::optional<int>(2); };
            content::BuildFightScene(scene, desc);
            float x = 2;
            // x grows before it is used: the first enemy stands at 4, the second at 6, the third
            // at 8.
            for (const std::string& e : enemies) content::SpawnFightEnemy(e, {x += 2, -0.5f, 0});
        });
        engine = std::make_unique<sky::Engine>();
        engine->Launch("FightFixture");
        // These frames let the objects start and the first-frame rules run, such as the raising of
        // a boss's health.
        engine->StepFrames(3);
    }
    template <class T>
    size_t Count() const {
        // Works only after the launch, since `engine` is null until then.
        return engine->FindObjectsOfType<T>(true).size();
    }
};

TEST_F(FightSceneTest, TheSceneHoldsOneOfEachServiceAndAFramePerRosterSlot) {
    // Three heroes for four frames show that the HUD fills from the end: index 0 stays empty,
    // index 1 has a hero and index 3 has the hero on the field.
    Play({"旅行者", "白厄", content::kSampleHeroTemplate}, {});
    EXPECT_EQ(Count<PlayerInput>(), 1u);
    EXPECT_EQ(Count<gamemanager>(), 1u);
    EXPECT_TRUE(PlayerDataManager::instance.Get()) << "a summary can pay and save";
    gamemanager* manager = gamemanager::instance.Get();
    // A fatal check, because the lines below go through both pointers.
    ASSERT_TRUE(manager && manager->player.Get());
    EXPECT_TRUE(manager->BattleSummary.Get()) << "the summary panel waits, hidden";
    EXPECT_FALSE(manager->BattleSummary->activeSelf());
    PlayerController* hud = PlayerController::instance.Get();
    ASSERT_TRUE(hud);
    ASSERT_EQ(hud->characterFrames.size(), static_cast<size_t>(content::kHudFrames)) << "the HUD's four frames";
    EXPECT_EQ(hud->characterFrames.back().hero.Get(), manager->player.Get()) << "the last frame is the field hero";
    EXPECT_FALSE(hud->characterFrames.front().hero.Get()) << "a team of three leaves the first frame empty";
    EXPECT_TRUE(hud->characterFrames[1].hero.Get());
    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    ASSERT_TRUE(ui && ui->_BossHealthBar.Get());
    EXPECT_FALSE(ui->_BossHealthBar->gameObject()->activeSelf()) << "no boss has asked yet";
}

TEST_F(FightSceneTest, TheBossBarShowsWhenAnEngagedBossAsks) {
    Play({"旅行者"}, {kBossTemplate});
    // With the three frames of Play this makes eight in which the boss can engage and ask for its
    // bar.
    engine->StepFrames(5);
    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    ASSERT_TRUE(ui && ui->_BossHealthBar.Get());
    EXPECT_TRUE(ui->_BossHealthBar->gameObject()->activeSelf());
    // Compares component pointers, so the bar must follow this very enemy and not merely one of
    // the same name.
    EXPECT_EQ(ui->trackedBoss.Get(), sky::FindObjectByName(std::string(kBossTemplate) + "(Clone)")->GetComponent<Enemy>());
}

// The layer label the bar makes at font size 18 is seen at a legible pixel
// size on the game's frame, and stays on the bar.
TEST_F(FightSceneTest, TheBossLayerLabelReadsOnTheFrameAndStaysOnTheBar) {
    Play({"旅行者"}, {kBossTemplate});
    engine->StepFrames(5);
    HealthBar* bar = UIManagerCommon::instance.Get() ? UIManagerCommon::instance->_BossHealthBar.Get() : nullptr;
    ASSERT_TRUE(bar && bar->bossLayerText().Get()) << "a boss of 6000 health shows layers";
    sky::RichLabel* label = bar->bossLayerText().Get();
    EXPECT_FLOAT_EQ(label->fontSize, 18);
    sky::Vec3 labelCorners[4], barCorners[4];
    label->rectTransform().GetWorldCorners(labelCorners);
    bar->gameObject()->GetComponent<sky::RectTransform>()->GetWorldCorners(barCorners);
    // Corners 0 and 1 are the lower and upper left, so this divides the height on screen by the
    // height in the label's own units. A label 40 units high that covers 20 pixels gives 0.5, and
    // font size 18 then reads as 9 pixels, just the limit below.
    const float pixelsPerUnit = (labelCorners[1].y - labelCorners[0].y) / label->rectTransform().rect().height;
    EXPECT_GE(label->fontSize * pixelsPerUnit, 9.0f) << "screen pixels of the label's font";
    EXPECT_GE(labelCorners[0].x, barCorners[0].x);
    EXPECT_LE(labelCorners[2].x, barCorners[2].x);
    // The vertical bounds allow 0.01 for rounding; the horizontal ones allow none.
    EXPECT_GE(labelCorners[0].y, barCorners[0].y - 0.01f);
    EXPECT_LE(labelCorners[1].y, barCorners[1].y + 0.01f);
}

TEST_F(FightSceneTest, TheReportTellsWhoStandsAndWhoFell) {
    Play({"旅行者"}, {"TrainingEnemy", "TrainingEnemy", kBossTemplate});
    // `auto` makes a copy, so the report has to be fetched again after the deaths further down.
    auto report = sky::RunReport::Fields();
    ASSERT_EQ(report["heroes"].size(), 1u);
    EXPECT_EQ(report["heroes"][0]["name"], "旅行者");
    EXPECT_EQ(report["heroes"][0]["alive"], true);
    EXPECT_GT(report["heroes"][0]["health"].get<double>(), 0);
    EXPECT_EQ(report["enemiesAlive"], 3);
    EXPECT_EQ(report["enemiesFallen"], 0);
    EXPECT_EQ(report["heroesFallen"], 0);
    EXPECT_EQ(report["summaryShown"], false);
    EXPECT_TRUE(report["currency"].is_number_integer());
    ASSERT_TRUE(report["boss"].is_object());
    EXPECT_EQ(report["boss"]["name"], kBossTemplate);
    EXPECT_EQ(report["boss"]["phase"], 2);
    EXPECT_GT(report["boss"]["maxHealth"].get<double>(), 300) << "a boss's health is raised on its first frame";

    std::vector<sky::SceneObject*> enemies = sky::FindAllWithTag("enemy");
    for (sky::SceneObject* o : enemies)
        if (auto* e = o->GetComponent<Enemy>(); e && !e->IsBoss()) {
            // One point more than the health left makes the blow lethal. The break stops after the
            // first ordinary enemy, so of three enemies one falls, and the other one and the boss
            // stay alive.
            e->getdamage(e->health + 1, Mainbehavier::Element::无);
            break;
        }
    engine->StepFrames(120);  // fallen and removed
    // The hero's health is set directly, without a hit, and the two frames after it let the game
    // notice. The fallen hero keeps its entry in `heroes`, with `alive` false.
    gamemanager::instance->player->GetComponent<Mainbehavier>()->health = 0;
    engine->StepFrames(2);
    report = sky::RunReport::Fields();
    EXPECT_EQ(report["enemiesFallen"], 1);
    EXPECT_EQ(report["enemiesAlive"], 2);
    EXPECT_EQ(report["heroesFallen"], 1);
    EXPECT_EQ(report["heroes"][0]["alive"], false);
    EXPECT_EQ(report["heroes"][0]["health"], 0);
}

// The boss's fall opens the summary panel, which pays the reward into the
// save the builder keeps alive and shows the battle's text.
TEST_F(FightSceneTest, ABossFallOpensTheSummaryAndPaysTheReward) {
    Play({"旅行者"}, {kBossTemplate});
    // Read before the blow, since the reward is judged only by the rise from this amount.
    const int before = PlayerDataManager::instance->GameCurrency();
    auto* boss = sky::FindObjectByName(std::string(kBossTemplate) + "(Clone)")->GetComponent<Enemy>();
    UIManagerCommon* ui = UIManagerCommon::instance.Get();
    ASSERT_TRUE(ui && ui->bossStaggerLabel.Get());
    // Taken while the boss still lives, so that the same object can be looked at after the fall.
    sky::SceneObject* stagger = ui->bossStaggerLabel->gameObject();
    boss->getdamage(boss->health + 1, Mainbehavier::Element::无);
    engine->StepFrames(150);  // removed 1.5 s after its fall, then the summary
    gamemanager* manager = gamemanager::instance.Get();
    ASSERT_TRUE(manager && manager->BattleSummary.Get());
    EXPECT_TRUE(manager->BattleSummary->activeSelf());
    EXPECT_FALSE(ui->_BossHealthBar->gameObject()->activeSelf());
    EXPECT_FALSE(stagger->activeInHierarchy()) << "a fallen boss's stagger leaves with its bar";
    // The damage table's heading has the room its size needs on the summary's sheet.
    sky::Transform* heading = manager->BattleSummary->transform()->Find("Panel/CharacterDamageTable/Title");
    ASSERT_NE(heading, nullptr);
    auto* headingText = heading->gameObject()->GetComponent<sky::RichLabel>();
    // Lays the text out now; the two checks below read the result of that layout.
    headingText->ForceMeshUpdate();
    EXPECT_FALSE(headingText->isTextTruncated());
    EXPECT_FALSE(headingText->layoutResult().glyphs.empty()) << "角色输出 is drawn";
    const auto report = sky::RunReport::Fields();
    EXPECT_EQ(report["summaryShown"], true);
    EXPECT_GT(report["currency"].get<int>(), before);
    // The boss entry outlives the boss's removal and then reports a health of 0.
    EXPECT_EQ(report["boss"]["health"], 0);
}

// A hero standing on a structure of the "Building" layer stands on ground.
TEST_F(FightSceneTest, AHeroOnABuildingStandsOnGround) {
    Play({"旅行者"}, {});
    sky::SceneObject* roof = sky::SceneObject::Create("Roof");
    roof->SetLayer(sky::Layers::NameToLayer("Building"));
    roof->transform()->SetPosition({10, 1.5f, 0});
    // The box is centred at y 1.5 and 1 high, so its top edge lies at 2 and it spans x from 8 to
    // 12. The hero is dropped from 3.5 and must come to rest above 2.
    roof->AddComponent<sky::BoxCollider2D>()->SetSize({4, 1});
    gamemanager* manager = gamemanager::instance.Get();
    manager->setPlayerPosition({10, 3.5f, 0});
    engine->StepFrames(60);
    auto* body = manager->player->GetComponent<Controlable>();
    EXPECT_GT(manager->player->transform()->position().y, 2) << "on the roof, not through it";
    EXPECT_TRUE(body->OnGround);
}

// A scene without heroes (a trial of its own combatants) reports no boss,
// shows no hero in the HUD's frames and still holds the services.
TEST_F(FightSceneTest, ASceneWithoutHeroesHasNoBossFieldAndNoTeamFrames) {
    // Registers its own scene instead of using Play, which sets a boss phase and leaves
    // `committedTeam` at its default.
    sky::Scenes::Register("FightTrialFixture", [](sky::Scene& scene) {
        content::FightSceneDesc desc;
        desc.name = "FightTrialFixture";
        desc.committedTeam = false;
        content::BuildFightScene(scene, desc);
    });
    // Starts before the engine exists, so errors logged during the launch count too.
    sky::LogCapture log;
    engine = std::make_unique<sky::Engine>();
    engine->Launch("FightTrialFixture");
    engine->StepFrames(2);
    EXPECT_EQ(Count<PlayerInput>(), 1u);
    PlayerController* frames = PlayerController::instance.Get();
    ASSERT_TRUE(frames);
    for (const auto& f : frames->characterFrames) EXPECT_FALSE(f.hero.Get());
    const auto report = sky::RunReport::Fields();
    // The key must be absent, not null. `contains` asks for it because `[]` on a const json object
    // must not name a missing key.
    EXPECT_FALSE(report.contains("boss"));
    EXPECT_EQ(report["heroes"].size(), 0u);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
