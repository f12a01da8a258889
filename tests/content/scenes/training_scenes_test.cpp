// The training hub as the game builds it: after its once-per-launch reload it
// holds three counterattacking dummies and a still one, each with its meter;
// a hero who keeps striking the first dummy sees the meter count, a telegraph
// before every strike, and is struck back. The practice room holds its three.
// The hub's spawn terminal opens its panel on Interact and spawns the chosen
// enemy with the typed health; the element stage holds its seven stations.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/enemies/small_enemy_templates.h"
#include "content/scenes/spawn_terminal.h"
#include "content/scenes/training_scenes.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/element_enchantment_station.h"
#include "game/stages/element_reaction_training_stage.h"
#include "game/stages/enemy_spawn_panel.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/health_bar.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_module.h"
#include "game/render/cloth/skirt_physics.h"
#include "game/render/cloth/skirt_verlet.h"
#include "game/render/filter_manager.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/small/skitterling.h"
#include "game/stages/scene_loading.h"
#include "game/stages/training_dummy_counterattack.h"
#include "game/stages/training_dummy_damage_meter.h"
#include "game/team/gamemanager.h"

namespace {

namespace fs = std::filesystem;

// Gives the tests a fresh engine over a private user folder. SetUp launches no scene: a test
// launches its own, waits through StepUntil until Playing holds, and only then looks up objects.
// The hub needs the longer wait in LaunchHub, because it loads twice.
class TrainingScenesTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time out of one
    // another's folder.
    fs::path folder = fs::temp_directory_path() / ("skyrend-training-" + std::to_string(::getpid()));
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    // The old folder is removed and the override set before the engine is built, so the engine
    // never exists while the real user folders are in effect.
    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        sky::UserFolders::Override(folder);
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
    }
    // The engine goes first, while the override still points at the test folder; only then are the
    // real folders restored and the test folder deleted.
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    // Ticks until the predicate holds or the frames run out; 900 frames are 15 seconds of game
    // time. The predicate is tested before a tick and once more for the return value, so it runs
    // twice on the state that ends the wait and must tolerate that.
    template <class P>
    bool StepUntil(P pred, int frames) {
        for (int i = 0; i < frames && !pred(); ++i) engine->Tick(1.0f / 60.0f);
        return pred();
    }
    // Holds the key for one tick and releases it for another, so that the game sees a full press
    // and a later call starts a new one.
    void PressInteract() {
        const sky::KeyCode key = PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::Interact);
        sky::Input::InjectKey(key, true);
        engine->Tick(1.0f / 60.0f);
        sky::Input::InjectKey(key, false);
        engine->Tick(1.0f / 60.0f);
    }
    // Waits out the hub's reload. Waiting for Playing alone could stop at the first load, and
    // pointers taken then would belong to objects the reload destroys.
    bool LaunchHub() {
        engine->Launch(content::kTrainingHubSceneName);
        bool reloaded = false;
        return StepUntil(
            [&] {
                // Remembers that loading was seen once, since IsLoading is false again by the time
                // the hub can be played.
                reloaded = reloaded || SceneLoading::IsLoading();
                return reloaded && Playing(content::kTrainingHubSceneName);
            },
            900);
    }
    // Reads the published report and not the scene, so a test using it also checks that a spawned
    // enemy is reported.
    static int LivingEnemies() {
        return sky::RunReport::Fields()["livingByTeam"]["Enemy"].get<int>();
    }
    // True once the named scene is active, loading is over, the game has started and a hero
    // exists. The manager is tested for null before its members are read, so this may be polled
    // during a scene change.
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
    // Picks the dummy with the smallest x, so the result does not hang on the order of the search:
    // from 4, -2 and 7 it takes the one at -2.
    for (TrainingDummyCounterattack* c : sky::FindObjectsOfType<TrainingDummyCounterattack>())
        if (!first || c->transform()->position().x < first->transform()->position().x) first = c;
    auto* meter = first->gameObject()->GetComponentInChildren<TrainingDummyDamageMeter>();
    ASSERT_NE(meter, nullptr);
    gamemanager* manager = gamemanager::instance.Get();
    const sky::Vec3 at = first->transform()->position();
    // The hero is put 1.2 units to the left of the dummy because the blows below are handed over
    // in code, while the dummy's strikes still have to reach the hero.
    manager->setPlayerPosition({at.x - 1.2f, at.y + 0.5f, 0});
    auto* hero = manager->player->GetComponent<Mainbehavier>();
    const float fullHealth = hero->health;
    const std::string before = meter->values->text;
    int telegraphs = 0;
    bool wasWarning = false;
    // 600 ticks are 10 seconds. A blow on every thirtieth frame, from 0 to 570, makes 20 blows,
    // two a second, and at a strike every 3 seconds there is time for more than the two strikes
    // asked for.
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 30 == 0) {
            Attackdata a;
            a.setdata(40, 0, 0, 1, false, Mainbehavier::hitmode::q轻击, Mainbehavier::Element::无);
            // Naming the hero as source ties the blow to him although no attack of his was played.
            a.Source = hero;
            first->enemy->gethit(a);
        }
        // Counts only the change from no warning to warning, so a telegraph lasting many frames
        // counts once: off, on, on, off, on gives 2.
        if (first->IsWarning() && !wasWarning) ++telegraphs;
        wasWarning = first->IsWarning();
        engine->Tick(1.0f / 60.0f);
    }
    EXPECT_GE(first->CounterCount, 2) << "a strike every 3 s";
    // At least as many, not equally many: the loop may end after a telegraph has begun and before
    // its strike lands.
    EXPECT_GE(telegraphs, first->CounterCount) << "each strike was telegraphed";
    EXPECT_LT(hero->health, fullHealth) << "the strikes reached the hero";
    EXPECT_GT(meter->TotalDamage, 0);
    EXPECT_NE(meter->values->text, before);
    EXPECT_NE(meter->values->text.find("出伤时间"), std::string::npos);
    EXPECT_GT(first->enemy->health, 0) << "a dummy refills instead of dying";
}

// The guide's clothes, the banner, the curtain, the dust and the crystals are
// there, a dummy is not shoved along by a hero walking into it, and the
// filter buttons switch the screen's presets.
TEST_F(TrainingScenesTest, TheHubIsDressedAndItsFilterButtonsSwitchThePresets) {
    ASSERT_TRUE(LaunchHub());
    for (const char* name : {"旗杆", "幕布", "尘埃", "站台水晶_0", "站台水晶_1", "风痕"})
        EXPECT_NE(sky::FindObjectByName(name), nullptr) << name;
    sky::SceneObject* guide = sky::FindObjectByName("向导");
    ASSERT_NE(guide, nullptr);
    EXPECT_NE(guide->GetComponent<SkirtVerlet>(), nullptr) << "the scarf";
    EXPECT_NE(guide->GetComponentInChildren<SkirtPhysics>(), nullptr) << "the skirt";
    ASSERT_NE(FilterManager::Instance, nullptr);
    sky::Button* grey = nullptr;
    for (sky::Button* b : sky::FindObjectsOfType<sky::Button>())
        if (b->gameObject()->name() == "黑白") grey = b;
    ASSERT_NE(grey, nullptr);
    grey->onClick.Invoke();
    // The same pointer is read again after ClearFilter, so the test relies on the override staying
    // in place with only its active flag changing.
    const sky::VolumeOverride* colour = sky::Rendering().volume().Find("ColorAdjustments");
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->active);
    FilterManager::Instance->ClearFilter();
    EXPECT_FALSE(colour->active);

    TrainingDummyCounterattack* dummy = sky::FindObjectsOfType<TrainingDummyCounterattack>().front();
    const float x = dummy->transform()->position().x;
    gamemanager* manager = gamemanager::instance.Get();
    // Starts the hero 1.5 units to the left, so that holding MoveRight for 90 frames walks him
    // into the dummy. The key is released afterwards, as an injected key stays down until told
    // otherwise.
    manager->setPlayerPosition({x - 1.5f, dummy->transform()->position().y + 0.5f, 0});
    sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::MoveRight), true);
    engine->StepFrames(90);
    sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::MoveRight), false);
    EXPECT_NEAR(dummy->transform()->position().x, x, 0.05f) << "planted";
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

// The filter buttons stand clear of the HUD (the field hero's bar and the
// team frames, the skill buttons) and their captions are drawn at least ten
// pixels high, the smallest size the game's font reads at.
TEST_F(TrainingScenesTest, TheHubFilterButtonsStayClearOfTheHudAndReadable) {
    ASSERT_TRUE(LaunchHub());
    // Builds a rectangle from two opposite corners, which fits only an element that is not
    // rotated: corners (10, 20) and (60, 35) give x 10, y 20, width 50 and height 15.
    auto screenRect = [](const sky::SceneObject* o) {
        sky::Vec3 c[4];
        o->GetComponent<sky::RectTransform>()->GetWorldCorners(c);
        return sky::Rect{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    };
    // The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x
    // 50 and one starting there pass.
    auto overlap = [](sky::Rect a, sky::Rect b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    };
    std::vector<sky::Rect> hud;
    for (const char* name : {"HeroHealthBar", "Portraits", "Money", "CharFrameBackground"}) {
        sky::SceneObject* o = sky::FindObjectByName(name);
        ASSERT_NE(o, nullptr) << name;
        hud.push_back(screenRect(o));
    }
    for (sky::Button* b : sky::FindObjectsOfType<sky::Button>()) {
        const std::string& name = b->gameObject()->name();
        // Other buttons in the scene are passed over; only the five filter buttons are measured.
        if (name != "黑白" && name != "暖色" && name != "暗角" && name != "回忆" && name != "清除") continue;
        const sky::Rect r = screenRect(b->gameObject());
        EXPECT_GE(r.x, 0) << name;
        EXPECT_LE(r.xMax(), 480) << name;
        for (const sky::Rect& h : hud) EXPECT_FALSE(overlap(r, h)) << name;
        const sky::Text* caption = b->gameObject()->GetComponentInChildren<sky::Text>();
        ASSERT_NE(caption, nullptr) << name;
        // The font size is multiplied by the vertical world scale to get the drawn height: size 20
        // under a scale of 0.5 is 10 and just passes.
        EXPECT_GE(caption->fontSize * caption->transform()->lossyScale().y, 10) << name;
    }
}

TEST_F(TrainingScenesTest, ThePracticeRoomHoldsTwoCounterattackingDummiesAndAStillOne) {
    engine->Launch(content::kPracticeSceneName);
    // The practice room is awaited with Playing alone, without the reload latch the hub needs.
    ASSERT_TRUE(StepUntil([] { return Playing(content::kPracticeSceneName); }, 300));
    EXPECT_EQ(sky::FindObjectsOfType<TrainingDummyCounterattack>().size(), 2u);
    // Three meters against two counterattacking dummies leave one meter for the dummy that only
    // stands still.
    EXPECT_EQ(sky::FindObjectsOfType<TrainingDummyDamageMeter>().size(), 3u);
    EXPECT_NE(sky::FindObjectByName("ReturnToStageSelect"), nullptr);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

// A hero at the terminal opens its panel with Interact, picks the first enemy,
// types 2500 and spawns it: the copy stands 6 units right of the console with
// 2500 of 2500 on its body and its bar, and the report counts one more enemy.
TEST_F(TrainingScenesTest, TheHubTerminalSpawnsTheChosenEnemyWithTheTypedHealth) {
    ASSERT_TRUE(LaunchHub());
    sky::SceneObject* terminal = sky::FindObjectByName("SpawnTerminal");
    ASSERT_NE(terminal, nullptr);
    auto* panel = sky::FindObjectOfType<EnemySpawnPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->enemyTemplates.size(), 6u) << "the training enemy, the small ones and the abyss mage";
    const sky::Vec3 at = terminal->transform()->position();
    gamemanager::instance->setPlayerPosition({at.x + 0.5f, at.y + 1, 0});
    engine->StepFrames(3);
    // Taken after the hub has settled and just before the panel opens, so the enemies already
    // there do not matter to the comparison at the end.
    const int enemiesBefore = LivingEnemies();
    PressInteract();
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    sky::InputField* field = panel->maxHealthInput.Get();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->gameObject()->name(), "最大血量输入");
    EXPECT_NE(panel->panelRoot->transform()->Find("最大血量标签"), nullptr) << "the hub's field is built";
    // The list entry is looked up by its object name, a fixed prefix followed by the enemy's
    // display name; renaming either breaks this lookup.
    sky::Transform* first = panel->enemyListContent->Find("怪物_训练敌人");
    ASSERT_NE(first, nullptr);
    first->gameObject()->GetComponent<sky::Button>()->Press();
    EXPECT_EQ(panel->selectionText->text, "已选择：训练敌人");
    // The field has to be active before text is injected, and the tick lets it take the text in.
    // The exact match afterwards also shows that nothing the field held before is left in front of
    // 2500.
    field->ActivateInputField();
    sky::Input::InjectText("2500");
    engine->Tick(1.0f / 60.0f);
    EXPECT_EQ(field->text(), "2500");
    panel->spawnButton->Press();
    engine->StepFrames(3);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    auto* enemy = sky::FindObjectByName(content::kTerminalTrainingEnemy);
    ASSERT_NE(enemy, nullptr);
    // Half a unit of tolerance leaves room for the enemy to move or settle during the three frames
    // since it was spawned.
    EXPECT_NEAR(enemy->transform()->position().x, at.x + 6, 0.5f);
    auto* body = enemy->GetComponent<Enemy>();
    EXPECT_FLOAT_EQ(body->MaxHealth, 2500);
    EXPECT_FLOAT_EQ(body->health, 2500);
    auto* bar = enemy->GetComponentInChildren<HealthBar>(true);
    ASSERT_NE(bar, nullptr) << "the terminal's training enemy shows its bar";
    EXPECT_FLOAT_EQ(bar->maxHealth(), 2500);
    EXPECT_EQ(LivingEnemies(), enemiesBefore + 1);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

// A Skitterling from the terminal patrols four units either side of where it
// appears, between marks the scene gives it; no warning says one is missing.
TEST_F(TrainingScenesTest, ATerminalSkitterlingPatrolsEitherSideOfItsSpawnPoint) {
    engine->Launch(content::kPracticeSceneName);
    ASSERT_TRUE(StepUntil([] { return Playing(content::kPracticeSceneName); }, 300));
    auto* panel = sky::FindObjectOfType<EnemySpawnPanel>();
    ASSERT_NE(panel, nullptr);
    int index = -1;
    // Empty template slots are skipped, and an index still at -1 afterwards means the Skitterling
    // is not offered, which stops the test before SelectEnemy is called with it.
    for (size_t i = 0; i < panel->enemyTemplates.size(); ++i)
        if (panel->enemyTemplates[i] && panel->enemyTemplates[i]->name() == content::kSkitterlingTemplate)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "offered under its own name";
    panel->SelectEnemy(index);
    panel->SpawnSelectedEnemy();
    // Waits for Initialized as well as for the object, because the patrol limits are read right
    // after. The size is tested first, so front() is never called on an empty list.
    ASSERT_TRUE(StepUntil([] {
        auto all = sky::FindObjectsOfType<Skitterling>();
        return all.size() == 1 && all.front()->Initialized == 1;
    }, 120));
    const Skitterling* s = sky::FindObjectsOfType<Skitterling>().front();
    const float x = panel->spawnPoint->position().x;
    // The limits are measured from the panel's spawn point, not from where the creature stands
    // now: a spawn point at x 10 gives 6 and 14.
    EXPECT_FLOAT_EQ(s->leftx, x - 4);
    EXPECT_FLOAT_EQ(s->leftx2, x + 4);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

TEST_F(TrainingScenesTest, ThePracticeRoomTerminalUsesItsAuthoredHealthField) {
    engine->Launch(content::kPracticeSceneName);
    ASSERT_TRUE(StepUntil([] { return Playing(content::kPracticeSceneName); }, 300));
    auto* panel = sky::FindObjectOfType<EnemySpawnPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->maxHealthInput.Get(), nullptr);
    EXPECT_EQ(panel->maxHealthInput->gameObject()->transform()->parent(), panel->panelRoot->transform());
    // Read without opening the panel or typing, so the text is the one the field came with.
    EXPECT_EQ(panel->maxHealthInput->text(), "2000") << "the authored field, not a built one";
}

// The seven stations in their order, the instructions with no enchantment, and
// a station whose element the training hero's weapon takes.
TEST_F(TrainingScenesTest, TheElementStageHoldsSevenStationsAndItsInstructions) {
    engine->Launch(ElementReactionTrainingStage::StageName);
    ASSERT_TRUE(StepUntil([] { return Playing(ElementReactionTrainingStage::StageName); }, 300));
    engine->StepFrames(2);
    std::vector<ElementEnchantmentStation*> stations = sky::FindObjectsOfType<ElementEnchantmentStation>();
    // Sorted by x, so the expected list reads from left to right and front() below is the leftmost
    // station.
    std::sort(stations.begin(), stations.end(), [](auto* a, auto* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    using E = Mainbehavier::Element;
    std::vector<E> order;
    for (auto* s : stations) order.push_back(s->element);
    EXPECT_EQ(order, (std::vector<E>{E::火, E::水, E::冰, E::雷, E::风, E::岩, E::草}));
    auto* stage = sky::FindObjectOfType<ElementReactionTrainingStage>();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->instructions.Get(), nullptr);
    // The whole text is compared, line breaks included, so any change to the wording has to be
    // made here too.
    EXPECT_EQ(stage->instructions->text,
              "元素反应关卡    当前附魔：无\n靠近元素站交互切换附魔，再用不同元素攻击同一木偶触发反应。\n");
    EXPECT_NE(stage->trainingHeroInfo, nullptr);
    const sky::Vec3 at = stations.front()->transform()->position();
    // Stands the hero beside the leftmost station and lets three frames pass before Interact is
    // pressed.
    gamemanager::instance->setPlayerPosition({at.x + 1, at.y + 1, 0});
    engine->StepFrames(3);
    PressInteract();
    // The element must show in three places after one press: the stage's selection, the hero's
    // current element and the flag on his weapon.
    EXPECT_EQ(stage->SelectedElement(), stations.front()->element) << "the training hero takes the station's element";
    sky::SceneObject* hero = gamemanager::instance->player.Get();
    ASSERT_NE(hero, nullptr);
    auto* body = hero->GetComponent<Mainbehavier>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->currentElement, stations.front()->element);
    EXPECT_TRUE(body->weaponenchant);
    EXPECT_NE(sky::FindObjectByName("静止木偶·水"), nullptr);
    EXPECT_NE(sky::FindObjectByName("静止木偶·草"), nullptr);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
