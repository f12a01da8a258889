/*
 * Drives the HUD manager through its boss bar, stagger label, ultimate label, inventory key and
 * rule of a single active instance. The fixture prepares a tagged bar and two labels, lets a
 * combat hook recognise bosses by tag and counts calls to the static pause and resume callbacks.
 * Tests pass bosses to TrackBoss or set trackedBoss directly, then tick or refresh and read the
 * widgets. The hooks, callbacks and panel input lock are static, so setup puts them in a known
 * state and teardown clears them.
 */
#include "game/ui/ui_manager_common.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/mainbehavier.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/health_bar.h"
#include "game/ui/player_controller.h"

namespace {
class UIManagerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    UIManagerCommon* ui = nullptr;
    HealthBar* bar = nullptr;
    sky::RichLabel* staggerLabel = nullptr;
    int pauses = 0, resumes = 0;

    void SetUp() override {
        // The reset comes before the IsBossBody assignment below, which it would otherwise wipe.
        CombatHooks::Reset();
        GameplayPanelInputLock::ForceResetForPlayMode();
        CombatHooks::IsBossBody = [](const Mainbehavier& m) { return m.CompareTag("Boss"); };
        sky::SceneObject* barObj = sky::SceneObject::Create("BossBar");
        // Nothing here hands the bar to the manager, which finds it by this tag, so the tag is set
        // before the host is activated.
        barObj->SetTag(UIManagerCommon::kBossBarTag);
        auto* fill = sky::SceneObject::Create("Fill", barObj->transform())->AddComponent<sky::Image>();
        bar = barObj->AddComponent<HealthBar>();
        bar->slider2 = fill;
        staggerLabel = sky::SceneObject::Create("StaggerLabel")->AddComponent<sky::RichLabel>();
        sky::SceneObject* host = sky::SceneObject::Create("UIManager");
        // The host stays inactive while its labels are assigned, so the manager first wakes with
        // them in place.
        host->SetActive(false);
        ui = host->AddComponent<UIManagerCommon>();
        ui->bossStaggerLabel = staggerLabel;
        ui->InventoryText = sky::SceneObject::Create("Ult")->AddComponent<sky::RichLabel>();
        host->SetActive(true);
        UIManagerCommon::PauseGame = [this] { ++pauses; };
        UIManagerCommon::ResumeGame = [this] { ++resumes; };
    }
    void TearDown() override {
        CombatHooks::Reset();
        // Both callbacks capture this fixture and would dangle if they outlived it.
        UIManagerCommon::PauseGame = nullptr;
        UIManagerCommon::ResumeGame = nullptr;
        GameplayPanelInputLock::ForceResetForPlayMode();
    }
    // An anger of 1 makes the boss engaged by default; setting it to 0 later makes the manager let
    // go of it.
    Mainbehavier* Boss(float health, float anger = 1) {
        sky::SceneObject* obj = sky::SceneObject::Create("Boss");
        obj->SetTag("Boss");
        auto* m = obj->AddComponent<Mainbehavier>();
        m->health = health;
        m->MaxHealth = 12000;
        m->anger = anger;
        return m;
    }
    // The second tick lets the release register, so that the next call counts as a new press. One
    // call takes 0.04 s.
    void PressM() {
        sky::Input::InjectKey(sky::KeyCode::M, true);
        engine.Tick(0.02f);
        sky::Input::InjectKey(sky::KeyCode::M, false);
        engine.Tick(0.02f);
    }
};

TEST_F(UIManagerTest, BarStartsHiddenAndTheFirstEngagedBossKeepsIt) {
    EXPECT_EQ(ui->_BossHealthBar.Get(), bar);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    Mainbehavier* first = Boss(9000);
    Mainbehavier* second = Boss(11000);
    // A null boss is ignored and leaves the display free for the first real one.
    ui->TrackBoss(nullptr);
    ui->TrackBoss(first);
    ui->TrackBoss(second);
    EXPECT_EQ(ui->trackedBoss.Get(), first);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(UIManagerCommon::getBossHealth().CurrentHealth, 9000);
    EXPECT_EQ(bar->previousBossLayer(), 2);
    first->anger = 0;  // disengaged
    engine.Tick(0.02f);
    EXPECT_FALSE(ui->ownsBossDisplay);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // The second boss was refused while the first held the display and is accepted once the first
    // has released it.
    ui->TrackBoss(second);
    EXPECT_EQ(ui->trackedBoss.Get(), second);
}

TEST_F(UIManagerTest, IgnoresNonBossesAndTheDead) {
    Mainbehavier* dead = Boss(0);
    ui->TrackBoss(dead);
    Mainbehavier* minion = Boss(100);
    // The hook goes by the tag, so removing it turns this living body into a non-boss.
    minion->gameObject()->SetTag("Untagged");
    ui->TrackBoss(minion);
    EXPECT_FALSE(ui->ownsBossDisplay);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, StaggerLabelRoundsHalvesToEven) {
    struct Case {
        float toughness, max;
        bool staggered;
        float remaining, total;
        std::string text;
    };
    // Toughness percentages round halves to the even neighbour: 37.5 gives 38 and 62.5 gives 62.
    // Recovery percentages round up instead: 1 / 4 is exactly 25, while 1.001 / 4 is 25.025 and
    // shows 26.
    const Case cases[] = {
        {37.5f, 100, false, 0, 1, "失衡 38%"},
        {62.5f, 100, false, 0, 1, "失衡 62%"},
        {0, 100, true, 1, 4, "失衡恢复 25%"},
        {0, 100, true, 1.001f, 4, "失衡恢复 26%"},
    };
    for (const Case& c : cases) {
        Mainbehavier* boss = Boss(9000);
        boss->toughnessmax = c.max;
        boss->toughness = c.toughness;
        boss->isstunked = c.staggered;
        boss->staggerRemaining = c.remaining;
        boss->staggerTotalDuration = c.total;
        // Setting the field bypasses TrackBoss, so each case shows its own boss without having to
        // win the display first.
        ui->trackedBoss = boss;
        ui->RefreshBossDisplay();
        EXPECT_EQ(staggerLabel->text, c.text);
        EXPECT_TRUE(staggerLabel->gameObject()->activeSelf());
        sky::Destroy(boss->gameObject());
    }
    // This boss keeps its default toughness and stagger fields, which give the label nothing to
    // show, so it must be hidden again.
    Mainbehavier* plain = Boss(9000);
    ui->trackedBoss = plain;
    ui->RefreshBossDisplay();
    EXPECT_FALSE(staggerLabel->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, UltLabelColourByEnergy) {
    struct Case {
        float c, m;
        sky::Color expected;
    };
    sky::Color mid = ui->ultMiddleColor, full = ui->ultFullColor;
    sky::Color half{(mid.r + full.r) / 2, (mid.g + full.g) / 2, (mid.b + full.b) / 2, 1};
    // At 50 the label has the plain middle colour and at 83.3333 the average of middle and full. A
    // straight blend from 50 to 100 would already be two thirds of the way there. A maximum of 0
    // gives the low colour, and energy above the maximum stays at full.
    const Case cases[] = {{0, 100, ui->ultLowColor}, {50, 100, mid}, {83.3333f, 100, half},
                          {99.995f, 100, full},    {5, 0, ui->ultLowColor}, {500, 100, full}};
    for (const Case& c : cases) {
        UIManagerCommon::UpdateUltEnergyColor(c.c, c.m);
        sky::Color got = ui->InventoryText->color;
        EXPECT_NEAR(got.r, c.expected.r, 1e-3f) << c.c;
        EXPECT_NEAR(got.g, c.expected.g, 1e-3f) << c.c;
        EXPECT_NEAR(got.b, c.expected.b, 1e-3f) << c.c;
    }
    ui->ChangeText("0420");
    EXPECT_EQ(ui->InventoryText->text, "0420");
}

TEST_F(UIManagerTest, MNeverResumesAGamePausedByTheMenu) {
    auto* manager = sky::SceneObject::Create("GM")->AddComponent<gamemanager>();
    sky::SceneObject* panel = sky::SceneObject::Create("Inventory");
    panel->SetActive(false);
    ui->Inventory = panel;
    PressM();
    EXPECT_TRUE(ui->InventoryState);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(pauses, 1);
    PressM();
    EXPECT_FALSE(ui->InventoryState);
    EXPECT_EQ(resumes, 1);
    // Closing flips the state and resumes the game at once, but the panel object stays for its
    // exit and is deactivated only later, within these 0.8 s.
    engine.StepFrames(40, 0.02f);  // 0.8 s of scaled time
    EXPECT_FALSE(panel->activeSelf());
    // The menu pause is on: M opens nothing and resumes nothing.
    manager->gameStatus = true;
    // Two presses cover both directions: the first must not open and pause, the second must not
    // resume.
    PressM();
    PressM();
    EXPECT_FALSE(ui->InventoryState);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    // A panel holds the lock: the same.
    manager->gameStatus = false;
    // The lock is not released here; the forced reset in TearDown drops it.
    GameplayPanelInputLock::Acquire();
    PressM();
    EXPECT_FALSE(ui->InventoryState);
    EXPECT_EQ(pauses, 1);
}

TEST_F(UIManagerTest, ReopeningDuringTheExitKeepsThePanel) {
    sky::SceneObject::Create("GM")->AddComponent<gamemanager>();
    sky::SceneObject* panel = sky::SceneObject::Create("Inventory");
    ui->Inventory = panel;
    PressM();
    PressM();
    // The presses open, close and reopen. The hide left pending by the second must be dropped, or
    // it would deactivate the reopened panel during the 0.8 s that follow.
    PressM();
    engine.StepFrames(40, 0.02f);
    EXPECT_TRUE(ui->InventoryState);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(UIManagerTest, NewestManagerDisablesTheOlder) {
    auto* newer = sky::SceneObject::Create("UIManager2")->AddComponent<UIManagerCommon>();
    EXPECT_EQ(UIManagerCommon::instance.Get(), newer);
    // Only the older component is disabled when the static instance moves to the newer one;
    // PlayerController below follows the same rule.
    EXPECT_FALSE(ui->enabled());
    auto* olderHud = sky::SceneObject::Create("HUD1")->AddComponent<PlayerController>();
    auto* newerHud = sky::SceneObject::Create("HUD2")->AddComponent<PlayerController>();
    EXPECT_EQ(PlayerController::instance.Get(), newerHud);
    EXPECT_FALSE(olderHud->enabled());
}
}  // namespace
