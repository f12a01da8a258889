/*
 * Runs modal panels in a live engine and checks the shared gameplay lock count, the hiding and
 * scaling of their roots, and their canvas order. The fixture's helpers build a panel and send
 * whole key presses. Opening and closing change the lock count at once, while hiding and scaling
 * need frames, so the tests tick the engine between a change and the checks on its visible result.
 * The lock count is static and outlives a single test, so it is reset on both sides of each one.
 */
#include "game/ui/modal_panel_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/gameplay_panel_visibility_lock.h"

namespace {
// Stands for the HUD: opens the pause menu on Escape only over unlocked play.
class PauseMenuProbe : public sky::Behaviour {
    SKY_COMPONENT(PauseMenuProbe)

public:
    int opened = 0;
    void FrameStep() override {
        if (sky::Input::GetKeyDown(sky::KeyCode::Escape) && !GameplayPanelInputLock::IsLocked()) ++opened;
    }
};

class ModalPanelTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;

    void SetUp() override { GameplayPanelInputLock::ForceResetForPlayMode(); }
    void TearDown() override { GameplayPanelInputLock::ForceResetForPlayMode(); }

    // The controller sits on the host and hides only the child root, so it keeps receiving frames
    // while the panel is hidden.
    ModalPanelController* MakePanel(const char* name) {
        sky::SceneObject* host = sky::SceneObject::Create(name);
        sky::SceneObject* root = sky::SceneObject::Create("Root", host->transform());
        auto* c = host->AddComponent<ModalPanelController>();
        c->panelRoot = root;
        engine.Tick(0.02f);  // first frame hides the root
        return c;
    }
    // The release gets its own frame, so a second call for the same key gives a fresh key-down
    // edge instead of a key still held.
    void Press(sky::KeyCode key) {
        sky::Input::InjectKey(key, true);
        engine.Tick(0.02f);
        sky::Input::InjectKey(key, false);
        engine.Tick(0.02f);
    }
};

TEST_F(ModalPanelTest, StartsHiddenAndOpensWithOneLock) {
    ModalPanelController* p = MakePanel("Shop");
    EXPECT_FALSE(p->panelRoot->activeSelf());
    p->OpenPanel();
    p->OpenPanel();  // opening an open panel changes nothing
    EXPECT_TRUE(p->IsOpen());
    EXPECT_TRUE(p->panelRoot->activeSelf());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    engine.StepFrames(60, 0.02f);
    EXPECT_FLOAT_EQ(p->panelRoot->transform()->localScale().x, 1.0f);
    p->ClosePanel();
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    EXPECT_TRUE(p->panelRoot->activeSelf());  // still shrinking
    engine.StepFrames(60, 0.02f);
    EXPECT_FALSE(p->panelRoot->activeSelf());
    EXPECT_FLOAT_EQ(p->panelRoot->transform()->localScale().x, 1.0f);
    p->ClosePanel();  // closed and hidden: nothing
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
}

TEST_F(ModalPanelTest, NestedPanelsAndAVisibilityLockCountTheirLocks) {
    ModalPanelController* a = MakePanel("A");
    ModalPanelController* b = MakePanel("B");
    sky::SceneObject* team = sky::SceneObject::Create("TeamList");
    // Deactivated before the lock is attached, so attaching it adds nothing to the count;
    // activation below does.
    team->SetActive(false);
    GameplayPanelVisibilityLock::AttachTo(team);
    GameplayPanelVisibilityLock::AttachTo(team);
    GameplayPanelVisibilityLock::AttachTo(nullptr);
    EXPECT_EQ(team->GetComponents<GameplayPanelVisibilityLock>().size(), 1u);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    a->OpenPanel();
    b->OpenPanel();
    team->SetActive(true);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 3);
    a->ClosePanel();
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    team->SetActive(false);
    // Three locks, less one for the closed panel a and one for the hidden team object, leave only
    // b's.
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    b->SetEnabled(false);  // disabling an open panel gives its lock back
    EXPECT_FALSE(b->IsOpen());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    team->SetActive(true);
    // Destroyed while active, so its lock has to come back through destruction and not through
    // SetActive(false).
    sky::Destroy(team);
    engine.Tick(0.02f);
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
}

TEST_F(ModalPanelTest, OneEscapeClosesEveryOpenPanelAndNotOpensThePauseMenu) {
    ModalPanelController* a = MakePanel("A");
    ModalPanelController* b = MakePanel("B");
    // The HUD runs before the panels: an earlier reader must not see the key
    // either once the lock is gone, so it is created after them as well.
    auto* hud = sky::SceneObject::Create("HUD")->AddComponent<PauseMenuProbe>();
    // Both panels hold a lock during the first press, so one key must release two. The second
    // press finds none open and reaches the probe.
    a->OpenPanel();
    b->OpenPanel();
    Press(sky::KeyCode::Escape);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(b->IsOpen());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    EXPECT_EQ(hud->opened, 0);
    Press(sky::KeyCode::Escape);
    EXPECT_EQ(hud->opened, 1);
}

TEST_F(ModalPanelTest, CanvasesAreRaisedToTheFloor) {
    ModalPanelController* p = MakePanel("P");
    struct Case {
        int order;
        int expected;
    };
    // The floor is 100: an order of 20 rises to it, 100 stays and 150 is not lowered. The child is
    // inactive, so opening must also reach canvases on inactive objects.
    for (Case c : {Case{150, 150}, Case{20, 100}, Case{100, 100}}) {
        sky::SceneObject* child = sky::SceneObject::Create("Canvas", p->panelRoot->transform());
        child->SetActive(false);
        auto* canvas = child->AddComponent<sky::Canvas>();
        canvas->sortingOrder = c.order;
        p->OpenPanel();
        EXPECT_EQ(canvas->sortingOrder, c.expected) << c.order;
        EXPECT_TRUE(canvas->overrideSorting);
        p->ClosePanel();
        sky::Destroy(child);
    }
}

TEST_F(ModalPanelTest, LongFrameLandsOnTheTargetInsteadOfOvershooting) {
    ModalPanelController* p = MakePanel("P");
    p->OpenPanel();
    engine.Tick(0.3f);  // 0.3 s x 18 would step 5.4 times the gap
    float s = p->panelRoot->transform()->localScale().x;
    EXPECT_LE(s, 1.0f);
    // The scale may be anywhere between 0.88 and 1 after the first long frame; the second must put
    // it on 1.
    EXPECT_GE(s, 0.88f);
    engine.Tick(0.3f);
    EXPECT_FLOAT_EQ(p->panelRoot->transform()->localScale().x, 1.0f);
}

TEST_F(ModalPanelTest, AltReportsFocusOnlyOnChanges) {
    MakePanel("P");
    sky::Input::InjectKey(sky::KeyCode::LeftAlt, true);
    // Alt is held for several frames, and the focus flag must stay false until the release.
    engine.StepFrames(3, 0.02f);
    EXPECT_FALSE(GameplayPanelInputLock::ApplicationFocused());
    sky::Input::InjectKey(sky::KeyCode::LeftAlt, false);
    engine.Tick(0.02f);
    EXPECT_TRUE(GameplayPanelInputLock::ApplicationFocused());
}
}  // namespace
