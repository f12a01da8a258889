// The persistent HUD as the game builds it: the pause menu by Escape, by its
// buttons and by the pause button, with the lock count and time scale after
// each step; the UI size and volume settings; the newest HUD taking over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/ui/hud_template.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/render/audio_manager.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/kit_base.h"
#include "game/team/gamemanager.h"
#include "game/team/player_input.h"
#include "game/team/team_launch_resets.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/menu_ui_size_adapter.h"
#include "game/ui/modal_panel_controller.h"
#include "game/ui/ui_manager_common.h"

namespace {

// Each test gets its own engine, log capture and in-memory settings, while the static state of the
// team services, the game manager and the HUD is cleared on both sides, because it outlives a
// fixture. The manager and hud pointers stay null until MakeManager and Build are called, so a
// test decides which of the two exists and which comes first.
class HudPauseTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    // Borrowed: the installed SettingsStore owns the backend. Each UseSettings call points this at
    // the new one.
    sky::MemorySettingsBackend* settings = nullptr;
    gamemanager* manager = nullptr;
    InGameUI* hud = nullptr;
    // The backend's write count once the key bindings have settled; Writes() subtracts it, so a
    // test starts from 0 however many defaults were stored.
    int m_baseWrites = 0;

    void SetUp() override {
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        InGameUI::instance = nullptr;
        // Fixes the platform, so the results do not depend on the machine that runs the tests.
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        UseSettings(std::nullopt);
    }
    void TearDown() override {
        InGameUI::instance = nullptr;
        gamemanager::ResetPlayModeState();
        sky::Input::SetPlatformOverride(std::nullopt);
        ResetTeamServices();
    }
    // Installs a fresh store over the given settings text, or over none. It has to run before
    // Build when a test wants stored values, as the HUD takes them over while it is created.
    void UseSettings(std::optional<std::string> text) {
        auto backend = std::make_unique<sky::MemorySettingsBackend>();
        backend->text = std::move(text);
        // Taken before the next line moves the backend away, which leaves the local pointer empty.
        settings = backend.get();
        sky::Settings::Use(std::make_unique<sky::SettingsStore>(std::move(backend)));
        // The key bindings store their defaults on first use: settled here,
        // so the counts below are the HUD's own writes.
        PlayerKeyBindings::GetKey(PlayerKeyBindings::Action::Attack);
        m_baseWrites = settings->writes;
    }
    int Writes() const { return settings->writes - m_baseWrites; }
    void MakeManager() {
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        manager = gc->AddComponent<gamemanager>();
    }
    // Points hud at the newly built copy and runs one frame, so work that waits for a tick is done
    // before the test looks. A second call drops the pointer to the earlier HUD; a test that still
    // needs it must keep its own.
    void Build() {
        hud = content::BuildHudTemplate()->GetComponent<InGameUI>();
        Frame();
    }
    void Frame() { engine.Tick(1.0f / 60); }
    // One frame with the key down and one with it up. Without the release frame, a second call
    // would be the same long press instead of a new one.
    void Escape() {
        sky::Input::InjectKey(sky::KeyCode::Escape, true);
        Frame();
        sky::Input::InjectKey(sky::KeyCode::Escape, false);
        Frame();
    }
    // The path is relative to the HUD. The button is pressed directly, with no pointer position
    // involved. A failed ASSERT leaves only this helper, so the test itself carries on.
    void Click(const char* path) {
        sky::Transform* t = hud->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<sky::Button>()->Press();
        Frame();
    }
    // Also false when no panel is set, so a test that relies on "closed" should first check that
    // the panel exists.
    bool MenuOpen() const { return hud->pausePanel.Get() && hud->pausePanel->activeSelf(); }
    // The state after each step: menu open, lock count, time scale.
    void ExpectPaused(bool paused, const char* step) {
        EXPECT_EQ(MenuOpen(), paused) << step;
        EXPECT_EQ(gamemanager::IsGameplayPaused(), paused) << step;
        // Compared exactly, not just against zero: a lock taken twice shows up here as 2, even
        // when the menu and the time scale look right.
        EXPECT_EQ(GameplayPanelInputLock::LockCount(), paused ? 1 : 0) << step;
        EXPECT_FLOAT_EQ(sky::Time::TimeScale(), paused ? 0.0f : 1.0f) << step;
    }
};

// One long sequence on purpose: each step starts from the state the last one left, so a lock or
// time scale that is not restored fails at the following step.
TEST_F(HudPauseTest, TheMenuOpensAndClosesByEscapeByResumeAndByThePauseButton) {
    MakeManager();
    Build();
    ASSERT_TRUE(hud->pausePanel.Get());
    EXPECT_EQ(hud->pausePanel->name(), "PausePanel") << "the size slider's grandparent";
    ExpectPaused(false, "built");
    Escape();
    ExpectPaused(true, "Escape opens");
    Escape();
    ExpectPaused(false, "Escape closes");
    Escape();
    Click("PausePanel/Resume");
    ExpectPaused(false, "Resume closes");
    Click("PauseButton");
    ExpectPaused(true, "the pause button opens");
    // Pressing again while the menu is open must not take a second lock; the single Escape below
    // then has to bring the count from 1 straight to 0.
    Click("PauseButton");
    ExpectPaused(true, "a second press keeps one pause");
    Escape();
    ExpectPaused(false, "Escape closes it again");
}

// A menu scene keeps the HUD but hides its canvas: Escape there neither pauses
// the game nor is taken from the menu's own panels.
TEST_F(HudPauseTest, EscapeWhileTheHudCanvasIsHiddenPausesNothing) {
    MakeManager();
    Build();
    content::HidePersistentHud();
    // Injected by hand instead of through Escape(), which also runs the release frame: GetKeyDown
    // has to be read right after the frame of the press, to see whether the HUD consumed it.
    sky::Input::InjectKey(sky::KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(sky::Input::GetKeyDown(sky::KeyCode::Escape)) << "the press is left to the menu";
    sky::Input::InjectKey(sky::KeyCode::Escape, false);
    Frame();
    ExpectPaused(false, "hidden HUD");
    // Showing the canvas is all it takes. The HUD is the same object as before, so its Escape
    // handling must have survived being hidden.
    hud->gameObject()->GetComponent<sky::Canvas>()->SetEnabled(true);
    Escape();
    ExpectPaused(true, "shown again");
}

TEST_F(HudPauseTest, WithoutAGameManagerOrDuringTheDefeatPresentationNothingOpens) {
    Build();
    Escape();
    // Both ways in are tried, the key and the direct call, since a guard on only one of them would
    // still let the other open the menu.
    hud->OpenPauseMenu();
    EXPECT_FALSE(MenuOpen()) << "no game manager";
    MakeManager();
    Frame();
    // The presentation holds a gameplay lock of its own, so ExpectPaused(false) does not fit here:
    // the count is 1 although the menu is closed.
    manager->BeginDefeatPresentationPause();
    Escape();
    hud->OpenPauseMenu();
    EXPECT_FALSE(MenuOpen()) << "the defeat presentation";
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1) << "only the presentation's own lock";
    // This must give back the presentation's lock. If it stayed, the menu's own lock would make
    // the count 2 and the last ExpectPaused would fail.
    manager->EndDefeatPresentationPause();
    Escape();
    ExpectPaused(true, "free again");
}

// The press that closes a modal panel never opens the menu, whichever of the
// two was created first, and leaves no lock behind.
TEST_F(HudPauseTest, EscapeOverAnOpenPanelClosesThePanelOnlyInBothCreationOrders) {
    for (bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "panel first" : "HUD first");
        MakeManager();
        // The controller sits on an active object of its own, while the root it shows starts
        // inactive, so the panel begins closed and its controller can still run.
        auto makePanel = [] {
            sky::SceneObject* root = sky::SceneObject::Create("ShopPanel");
            root->SetActive(false);
            auto* panel = sky::SceneObject::Create("Shop")->AddComponent<ModalPanelController>();
            panel->panelRoot = root;
            return panel;
        };
        // A null panel marks the pass where the HUD comes first; the panel is then made after
        // Build.
        ModalPanelController* panel = panelFirst ? makePanel() : nullptr;
        Build();
        if (!panel) panel = makePanel();
        Frame();
        panel->OpenPanel();
        Frame();
        EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
        Escape();
        EXPECT_FALSE(panel->IsOpen());
        EXPECT_FALSE(MenuOpen());
        // Zero shows that the one press did one thing: had it closed the panel and also opened the
        // menu, the menu's lock would leave 1.
        EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
        EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
        // Everything made in this pass goes before the next one starts, and the tick lets the
        // destruction finish; otherwise the second pass would meet the first one's panel and
        // manager.
        sky::Destroy(panel->gameObject());
        sky::Destroy(manager->gameObject());
        sky::Destroy(hud->gameObject());
        Frame();
    }
}

TEST_F(HudPauseTest, MUnderThePauseMenuChangesNothing) {
    MakeManager();
    Build();
    sky::SceneObject* inventory = sky::SceneObject::Create("Inventory");
    inventory->SetActive(false);
    sky::SceneObject* uiObject = sky::SceneObject::Create("UIManager");
    // The object is off while the component is added and its Inventory is filled in, then switched
    // on, so the component is first active with the field already set.
    uiObject->SetActive(false);
    uiObject->AddComponent<UIManagerCommon>()->Inventory = inventory;
    uiObject->SetActive(true);
    Escape();
    ExpectPaused(true, "opened");
    sky::Input::InjectKey(sky::KeyCode::M, true);
    Frame();
    sky::Input::InjectKey(sky::KeyCode::M, false);
    Frame();
    ExpectPaused(true, "after M");
    EXPECT_FALSE(inventory->activeSelf());
}

TEST_F(HudPauseTest, TheSizeSliderSetsTheHudsReferenceWidthAndTheMenuSize) {
    MakeManager();
    Build();
    struct Case {
        float value, width, size;
    };
    // The width is 2000 - 10 * value and the menu size value / 100, so 50 gives 1500 and 0.5. Each
    // value differs from the one before it, which makes every SetValue a real change; 50 is also
    // what an empty store gives, so it is not put first.
    for (const Case& c : {Case{0, 2000, 0}, Case{50, 1500, 0.5f}, Case{100, 1000, 1}}) {
        const int writes = Writes();
        hud->UISizeSlider->SetValue(c.value);
        EXPECT_FLOAT_EQ(hud->ButtonSize, c.width) << c.value;
        EXPECT_FLOAT_EQ(hud->scaler->referenceResolution.x, c.width) << c.value;
        EXPECT_FLOAT_EQ(hud->scaler->referenceResolution.y, 844) << "the height stays";
        EXPECT_FLOAT_EQ(MenuUISizeAdapter::NormalizedSize, c.size) << c.value;
        // The fallback of -1 lies outside the slider's 0 to 100, so a key that was not written
        // cannot pass for a stored 0.
        EXPECT_FLOAT_EQ(sky::Settings::GetFloat(InGameUI::UISizePrefsKey, -1), c.value);
        EXPECT_EQ(Writes(), writes + 1) << "each change is written";
    }
    const int writes = Writes();
    hud->ApplyButtonSize(false);
    EXPECT_EQ(Writes(), writes) << "applying without saving writes nothing";
}

TEST_F(HudPauseTest, AStoredSizeIsReadClampedAndAppliedWithoutWriting) {
    struct Case {
        const char* stored;
        float value;
    };
    // 250 is cut to 100 (width 1000), -7.5 is raised to 0 (width 2000), 30 is kept (width 1700),
    // and a store without the key gives 50 (width 1500).
    for (const Case& c : {Case{R"({"Settings.UISize": 250.0})", 100}, Case{R"({"Settings.UISize": -7.5})", 0},
                          Case{R"({"Settings.UISize": 30.0})", 30}, Case{"{}", 50}}) {
        UseSettings(c.stored);
        MakeManager();
        Build();
        EXPECT_FLOAT_EQ(hud->UISizeSlider->value(), c.value) << c.stored;
        EXPECT_FLOAT_EQ(hud->ButtonSize, 2000 - 10 * c.value) << c.stored;
        // Not even a value that had to be clamped is written back; the store keeps the 250 until
        // the slider is moved.
        EXPECT_EQ(Writes(), 0) << c.stored;
        sky::Destroy(manager->gameObject());
        sky::Destroy(hud->gameObject());
        Frame();
    }
}

TEST_F(HudPauseTest, TheVolumeSliderWritesEveryChangeAndCreationOnlyApplies) {
    UseSettings(R"({"Settings.MasterVolume": 0.4})");
    MakeManager();
    Build();
    sky::Slider* volume = hud->VolumeSlider.Get();
    ASSERT_NE(volume, nullptr) << "found under \"VolumeSlider\"";
    EXPECT_FLOAT_EQ(volume->value(), 0.4f);
    EXPECT_FLOAT_EQ(volume->maxValue(), 1);
    // With whole numbers on, a slider from 0 to 1 could not hold 0.4.
    EXPECT_FALSE(volume->wholeNumbers());
    EXPECT_EQ(volume->onValueChanged.GetPersistentEventCount(), 0);
    // Exactly one listener, as a second one would write the setting twice for each change and
    // break the count below.
    EXPECT_EQ(volume->onValueChanged.listenerCount(), 1);
    EXPECT_EQ(Writes(), 0);
    for (float v : {0.7f, 0.2f}) {
        const int writes = Writes();
        volume->SetValue(v);
        EXPECT_FLOAT_EQ(sky::Settings::GetFloat(AudioManager::MasterVolumePrefsKey, -1), v);
        EXPECT_EQ(Writes(), writes + 1);
    }
}

TEST_F(HudPauseTest, ThePixelationSwitchFlipsTheSettingAndItsLabel) {
    MakeManager();
    // Set before Build, so the label's first text is checked against a known state and not against
    // whatever the setting was.
    EntityRenderTexturePixelator::SetPixelationEnabled(true);
    Build();
    ASSERT_TRUE(hud->PixelationToggleLabel.Get()) << "found under \"PixelationToggle\"";
    EXPECT_EQ(hud->PixelationToggleLabel->text, InGameUI::kPixelationOnText);
    Escape();
    Click("PausePanel/PixelationToggle");
    EXPECT_FALSE(EntityRenderTexturePixelator::IsPixelationEnabled());
    EXPECT_EQ(hud->PixelationToggleLabel->text, InGameUI::kPixelationOffText);
    // The direct call has to flip the setting and the label together just as the button did, from
    // off back to on.
    hud->TogglePixelation();
    EXPECT_TRUE(EntityRenderTexturePixelator::IsPixelationEnabled());
    EXPECT_EQ(hud->PixelationToggleLabel->text, InGameUI::kPixelationOnText);
}

TEST_F(HudPauseTest, TheNewerHudReplacesTheOlderAndTheLaunchHookHidesThePanel) {
    MakeManager();
    Build();
    // Kept as a Ref because the second Build overwrites hud, and a Ref can tell that its object is
    // gone where a raw pointer cannot.
    sky::Ref<InGameUI> older = hud;
    EXPECT_TRUE(hud->transform()->parent() == nullptr);
    Build();
    EXPECT_FALSE(older) << "the older copy is destroyed";
    EXPECT_EQ(InGameUI::instance.Get(), hud);
    EXPECT_EQ(sky::FindObjectsOfType<InGameUI>(true).size(), 1u);

    // Sets up what a launch may find: a panel left open and a lost static instance. The restore
    // has to find the living HUD again before it can hide its panel.
    hud->pausePanel->SetActive(true);
    InGameUI::instance = nullptr;
    InGameUI::RestorePlayModeUIState();
    EXPECT_EQ(InGameUI::instance.Get(), hud);
    EXPECT_FALSE(hud->pausePanel->activeSelf());
}

// The HUD outlives the scene: a hero that asks for its widget in the next room
// (with that room's own template) is handed the copy made in the last one.
TEST_F(HudPauseTest, AfterASceneChangeAHeroFindsItsWidgetAgain) {
    // Connects the kit base's slots to the HUD; the heroes' calls below go through those slots.
    RegisterInGameUiLinks();
    const std::string widgetName = std::string("白厄Ember") + "(Clone)";
    // Makes a new inactive template on each call, so each room brings its own object and only the
    // name links it to the existing widget.
    auto widgetTemplate = [] {
        sky::SceneObject* t = sky::SceneObject::Create("白厄Ember");
        t->SetActive(false);
        sky::SceneObject::Create("Backdrop", t->transform());
        return t;
    };
    sky::Ref<sky::SceneObject> first;
    sky::Scenes::Register("RoomA", [&](sky::Scene&) {
        MakeManager();
        // Does by hand what Build does, but without its frame: this runs inside the scene load,
        // and the tick follows after Load.
        hud = content::BuildHudTemplate()->GetComponent<InGameUI>();
    });
    // An empty room, so a HUD found after the load can only be the one kept from RoomA.
    sky::Scenes::Register("RoomB", [](sky::Scene&) {});
    sky::Scenes::Load("RoomA");
    Frame();
    first = 角色基础代码::GetOrCreateCharacterResource(widgetTemplate(), widgetName);
    ASSERT_TRUE(first);
    EXPECT_TRUE(hud->OwnsUIObject(first->transform()));
    sky::Scenes::Load("RoomB");
    Frame();
    ASSERT_EQ(InGameUI::instance.Get(), hud) << "the HUD is kept across the load";
    EXPECT_EQ(角色基础代码::GetOrCreateCharacterResource(widgetTemplate(), widgetName), first.Get());
    int copies = 0;
    // A std::function because the walk calls itself by name. It counts the widget's name over the
    // whole HUD tree, so a second copy would be found at whatever depth it hangs.
    std::function<void(const sky::Transform*)> count = [&](const sky::Transform* t) {
        copies += t->gameObject()->name() == widgetName;
        for (const sky::Transform* c : t->children()) count(c);
    };
    count(hud->transform());
    EXPECT_EQ(copies, 1);
}

// The heroes ask for the bars by index: 3 is fire (the pyro infusion, an
// overheat), and no two bars may be mistaken for each other.
TEST_F(HudPauseTest, TheEnergyBarsAreDistinctAndTheFireBarIsDrawnInFire) {
    Build();
    // Has to stop the test on failure, since index 3 is read below without a check.
    ASSERT_EQ(hud->EBarimage.size(), static_cast<size_t>(content::kHudEnergyBarSprites));
    std::vector<sky::Color32> colours;
    for (const sky::SpritePtr& s : hud->EBarimage) colours.push_back(s->texture()->GetPixel32(1, 1));
    const sky::Color32 fire = colours[3];
    EXPECT_GT(fire.r, 200);
    EXPECT_GT(fire.r, fire.g + 80) << "red over green";
    EXPECT_GT(fire.g, fire.b) << "towards orange, not purple";
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b) {
            // The sum of the three channel differences. (240, 120, 40) against (240, 160, 90)
            // gives 0 + 40 + 50 = 90, which is still too close, as the sum must be above 90.
            const int d = std::abs(colours[a].r - colours[b].r) + std::abs(colours[a].g - colours[b].g) +
                          std::abs(colours[a].b - colours[b].b);
            EXPECT_GT(d, 90) << "bars " << a << " and " << b;
        }
}

TEST_F(HudPauseTest, APanelOutsideTheHudGoesWithItAndTheInteractButtonLetsGo) {
    MakeManager();
    Build();
    sky::SceneObject* interact = hud->MobileControllers.at(1).Get();
    ASSERT_NE(interact, nullptr);
    EXPECT_FALSE(interact->activeSelf());
    hud->InteractButton();
    EXPECT_TRUE(interact->activeSelf());
    // The touch is still held when the button disappears. A hidden button gets no release, so
    // closing has to drop the hold itself, or Interact would stay pressed.
    PlayerInput::instance->SetTouch(PlayerKeyBindings::Action::Interact, 0, true);
    EXPECT_TRUE(PlayerInput::instance->MobileHeld(PlayerKeyBindings::Action::Interact));
    hud->CloseInteractButton();
    EXPECT_FALSE(interact->activeSelf());
    EXPECT_FALSE(PlayerInput::instance->MobileHeld(PlayerKeyBindings::Action::Interact));

    sky::Ref<sky::SceneObject> outside = sky::SceneObject::Create("OutsidePanel");
    // This panel is not a child of the HUD, so destroying the HUD's object would not take it
    // along; the HUD has to destroy its pause panel itself.
    hud->pausePanel = outside.Get();
    sky::Destroy(hud->gameObject());
    Frame();
    EXPECT_FALSE(outside);
}

}  // namespace
