// The pause menu's input editor on the game's own HUD: key capture with its
// Escape steps and the clicks that must not rebind, the touch controls it
// edits, where their layout is stored and how it survives a restart, scaling
// and the previews, and the entry button built beside the pause buttons.
#include "game/ui/input_customization_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/ui/hud_template.h"
#include "content/ui/input_editor_tree.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"
#include "game/team/team_launch_resets.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/mobile_action_button.h"
#include "game/ui/mobile_layout_preview_item.h"

namespace {

using Action = PlayerKeyBindings::Action;
using Key = sky::KeyCode;

// Runs a whole game over an in-memory settings text and can end it and start another within one
// test, which is how the restart cases work. Start and Stop replace the engine, the HUD and the
// editor, so a pointer a test took before a restart must not be used after it; indexes, names and
// copied values may be.
class InputEditorTest : public ::testing::Test {
protected:
    // Optional so that Stop can destroy the engine and Start can make a new one inside the same
    // test.
    std::optional<sky::Engine> engine;
    sky::LogCapture log;
    sky::MemorySettingsBackend* settings = nullptr;
    InGameUI* hud = nullptr;
    InputCustomizationUI* editor = nullptr;

    void SetUp() override { Start(std::nullopt); }
    void TearDown() override { Stop(); }
    // A fresh game over the given settings text: the HUD and a game manager.
    void Start(std::optional<std::string> stored, const std::function<void(sky::Transform&)>& pausePanelExtras = {}) {
        // First, because the screen size and the scene objects set up below belong to the running
        // engine.
        engine.emplace();
        ResetTeamServices();
        gamemanager::ResetPlayModeState();
        InGameUI::instance = nullptr;
        sky::Input::SetPlatformOverride(sky::Platform::Desktop);
        // The screen points used for clicks depend on this size; {240, 20}, for instance, is the
        // middle of the width, near the bottom edge.
        sky::UI().SetScreenSize({480, 270});
        auto backend = std::make_unique<sky::MemorySettingsBackend>();
        backend->text = std::move(stored);
        settings = backend.get();
        sky::Settings::Use(std::make_unique<sky::SettingsStore>(std::move(backend)));
        // After the new store is installed, so that the bindings are taken from it and not carried
        // over from the previous run.
        PlayerKeyBindings::ResetForLaunch();
        sky::SceneObject* gc = sky::SceneObject::Create("GameManager");
        gc->SetTag("GameController");
        gc->AddComponent<gamemanager>();
        // The extras let a test put its own objects into the pause panel while the HUD is being
        // built, which is how a ready-made editor tree is there in time to be bound.
        hud = content::BuildHudTemplate(pausePanelExtras)->GetComponent<InGameUI>();
        editor = hud->inputCustomization.Get();
        Frame();
    }
    void Stop() {
        InGameUI::instance = nullptr;
        gamemanager::ResetPlayModeState();
        sky::Input::SetPlatformOverride(std::nullopt);
        ResetTeamServices();
        PlayerKeyBindings::ResetForLaunch();
        // Last, once the static state that refers to the engine's objects has been cleared.
        engine.reset();
    }
    // A restart over what the store holds now.
    void Restart() {
        // Copied out before Stop: Start installs another store, and the backend this pointer
        // refers to goes with the old one.
        std::optional<std::string> saved = settings->text;
        Stop();
        Start(saved);
    }
    void Frame() { engine->Tick(1.0f / 60); }
    // Down for one frame and up for the next, so that two taps of the same key count as two
    // presses.
    void Tap(Key key) {
        sky::Input::InjectKey(key, true);
        Frame();
        sky::Input::InjectKey(key, false);
        Frame();
    }
    sky::Transform* Find(const std::string& path) const { return hud->transform()->Find(path); }
    // Calls the button directly and sends no mouse input. That matters during a capture, where a
    // real press on Mouse0 could itself be taken as the new key; use Click to test that path.
    void Press(const std::string& path) {
        sky::Transform* t = Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject()->GetComponent<sky::Button>()->Press();
        Frame();
    }
    // A real mouse click at the centre of a HUD object (or of a point on screen).
    void Click(sky::Vec2 at) {
        // The move gets a frame of its own, so the pointer is already over its target when the
        // button goes down; press and release then fall in separate frames, as a click needs.
        sky::Input::InjectMouseMove(at);
        Frame();
        sky::Input::InjectMouseButton(0, true);
        Frame();
        sky::Input::InjectMouseButton(0, false);
        Frame();
    }
    sky::Vec2 CentreOf(const std::string& path) const {
        std::optional<sky::Vec2> at = sky::RectTransformUtility::ScreenPointOfPath("HUD/" + path, {0, 0});
        EXPECT_TRUE(at.has_value()) << path;
        // A missing path is reported by the EXPECT above, and the zero point lets the test go on
        // to its end instead of throwing.
        return at.value_or(sky::Vec2{});
    }
    std::string Label(Action a) const { return editor->keyTexts.at(a)->text; }
    // The key buttons share one name; the HUD is a screen overlay, so a
    // rect's world centre is its place on screen.
    sky::Vec2 KeyButtonCentre(Action a) const {
        sky::Vec3 corners[4];
        // The text's parent is the key button itself. Corners 0 and 2 are opposite each other, so
        // their mean is the centre: (10, 20) and (50, 40) give (30, 30).
        editor->keyTexts.at(a)->transform()->parent()->gameObject()->GetComponent<sky::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Asks for the state in the hierarchy, so a view that is on under a hidden parent does not
    // count as showing.
    bool Showing(const sky::Ref<sky::SceneObject>& view) const { return view && view->activeInHierarchy(); }
    // Goes the player's way: Escape opens the pause menu, the entry button opens the device
    // choice, and the computer button opens the key list. The pause menu stays open underneath and
    // holds the one gameplay lock.
    void OpenKeyList() {
        Tap(Key::Escape);
        Press("PausePanel/InputCustomizationButton");
        Press("PausePanel/InputCustomization/DeviceSelection/电脑Button");
        ASSERT_TRUE(Showing(editor->computerPanel));
    }
    sky::RectTransform* Control(const char* path) const {
        return Find(path)->gameObject()->GetComponent<sky::RectTransform>();
    }
    // The index also selects the matching preview item and is what MoveMobileFromPreview and
    // SelectMobileControl take. A control that is not edited gives -1, so check the result before
    // using it as an index.
    int IndexOf(const sky::RectTransform* control) const {
        for (size_t i = 0; i < editor->mobileControls.size(); ++i)
            if (editor->mobileControls[i].Get() == control) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(InputEditorTest, TheHudBuildsTheEditorWithItsEntryButtonBesideThePauseButtons) {
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsOpen());
    sky::Transform* entry = Find("PausePanel/InputCustomizationButton");
    ASSERT_NE(entry, nullptr);
    const auto at = [&](const char* path) { return Control(path)->anchoredPosition(); };
    // The four buttons stand in one row, 210 apart and centred on 0: -315, -105, 105 and 315.
    EXPECT_EQ(at("PausePanel/InputCustomizationButton"), (sky::Vec2{315, 90}));
    EXPECT_EQ(at("PausePanel/End"), (sky::Vec2{-315, 90}));
    EXPECT_EQ(at("PausePanel/Pause"), (sky::Vec2{-105, 90}));
    EXPECT_EQ(at("PausePanel/Resume"), (sky::Vec2{105, 90}));
    EXPECT_EQ(entry->gameObject()->GetComponentInChildren<sky::Text>(true)->text, "自定义按键");
    EXPECT_EQ(editor->keyTexts.size(), 11u);
    EXPECT_EQ(Label(Action::Jump), "W");
}

// Jump to F while Interact holds F; then Escape steps back one level at a
// time while the pause menu stays open under the editor.
TEST_F(InputEditorTest, ACaptureSwapsTheKeyAndEscapeStepsBackALevelAtATime) {
    OpenKeyList();
    // Counted after the list is open, so that only the capture's own writes are compared.
    const int writes = settings->writes;
    Click(KeyButtonCentre(Action::Jump));
    EXPECT_EQ(Label(Action::Jump), InputCustomizationUI::kWaitingText);
    Tap(Key::F);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), Key::F);
    // Interact gets the W that Jump gave up, so no key serves two actions and neither action is
    // left without one.
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Interact), Key::W);
    EXPECT_EQ(Label(Action::Jump), "F");
    EXPECT_EQ(Label(Action::Interact), "W");
    // Only more than before, not an exact number, as the swap changes two bindings.
    EXPECT_GT(settings->writes, writes) << "the binding is saved";

    editor->BeginCapture(Action::Attack);
    // Escape is the one key here that a capture does not bind: it ends the wait and puts the old
    // label back. Each further Escape leaves one level, from the key list to the device choice and
    // then out of the editor.
    Tap(Key::Escape);
    EXPECT_FALSE(editor->IsCapturing());
    EXPECT_EQ(Label(Action::Attack), "鼠标左键") << "the old key again";
    EXPECT_TRUE(Showing(editor->computerPanel)) << "the key list stays";
    Tap(Key::Escape);
    EXPECT_TRUE(Showing(editor->modePanel));
    Tap(Key::Escape);
    EXPECT_FALSE(editor->IsOpen());
    EXPECT_TRUE(hud->pausePanel->activeSelf()) << "the pause menu stayed open through all three";
    // The one lock is the pause menu's; the editor has left none of its own behind.
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    // With the editor closed, Escape reaches the pause menu again and releases the lock.
    Tap(Key::Escape);
    EXPECT_FALSE(hud->pausePanel->activeSelf());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);

    // Set without going through the editor, so the reset starts from a changed Skill key as well
    // as from Jump on F.
    PlayerKeyBindings::SetKey(Action::Skill, Key::Q);
    editor->ResetKeyboard();
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), Key::W);
    EXPECT_EQ(Label(Action::Jump), "W");
}

// The capture sees a mouse press before the button under it clicks: a press
// on the editor's own buttons is their click, a press elsewhere the new key.
TEST_F(InputEditorTest, ClickingTheEditorsButtonsDuringACaptureBindsNothing) {
    OpenKeyList();
    editor->BeginCapture(Action::Jump);
    // Had the press been captured, Mouse0 would have gone to Jump and been taken from Attack;
    // checking both keys below rules that out.
    Click(KeyButtonCentre(Action::Attack));
    EXPECT_EQ(editor->waitingAction, Action::Attack) << "another key button moves the wait";
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), Key::W);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Attack), Key::Mouse0);
    // The wait for Attack is still on at this point, so the reset and back buttons are tested as
    // clicks during a capture too.
    Click(CentreOf("PausePanel/InputCustomization/ComputerKeyEditor/恢复默认Button"));
    Click(CentreOf("PausePanel/InputCustomization/ComputerKeyEditor/返回Button"));
    EXPECT_TRUE(Showing(editor->modePanel));
    EXPECT_FALSE(editor->IsCapturing());
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Attack), Key::Mouse0);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), Key::W);

    Press("PausePanel/InputCustomization/DeviceSelection/电脑Button");
    editor->BeginCapture(Action::Jump);
    Click({240, 20});  // the editor's backdrop, below its buttons
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), Key::Mouse0);
    EXPECT_EQ(Label(Action::Jump), "鼠标左键");
}

TEST_F(InputEditorTest, TheHudsTouchControlsAreEditedStickFirstUnderTheirLayoutRoots) {
    // Collected in list order, so the comparison checks the order as well as the set; the stick
    // has to be index 0.
    std::vector<std::string> names;
    for (auto& c : editor->mobileControls) names.push_back(editor->mobileControlNames.at(c));
    EXPECT_EQ(names, (std::vector<std::string>{"移动摇杆", "普通攻击", "E技能", "终结技", "闪避", "跳跃", "切换角色", "交互"}));
    EXPECT_EQ(editor->mobileControls[0].Get(), editor->mobileJoystickRect.Get());
    EXPECT_EQ(editor->mobileControls[2]->gameObject()->name(), "E") << "the skill group moves as one";
    EXPECT_EQ(editor->mobileControls[3]->gameObject()->name(), "大招");
    EXPECT_EQ(editor->mobileControls[6]->gameObject()->name(), "Switch");
    EXPECT_EQ(editor->mobileControls[7]->gameObject()->name(), "Interact") << "named by its trigger's listener";
    EXPECT_EQ(editor->mobilePreviewItems.size(), 8u);
    EXPECT_EQ(editor->MobileLayoutPath(*Find("TouchControls/AttackButton")), "TouchControls/AttackButton");
    // An object outside the HUD has no layout root above it, so its path starts at the scene
    // root's own name.
    sky::SceneObject* outside = sky::SceneObject::Create("Outside");
    sky::SceneObject* pad = sky::SceneObject::Create("Pad", outside->transform());
    EXPECT_EQ(editor->MobileLayoutPath(*pad->transform()), "Outside/Pad") << "up to the scene root";
}

// A second dash button lower down wins; a button inside the pause panel is
// never a touch control.
TEST_F(InputEditorTest, TheLowerOfTwoDashButtonsIsEditedAndThePausePanelIsLeftOut) {
    sky::RectTransform* dash = Control("TouchControls/DashButton");
    sky::SceneObject* lower = sky::Instantiate(*dash->gameObject(), dash->transform()->parent());
    // Sixty units lower than the first, so that height alone decides between two buttons of the
    // same action.
    lower->GetComponent<sky::RectTransform>()->SetAnchoredPosition(dash->anchoredPosition() - sky::Vec2{0, 60});
    sky::SceneObject* inPanel = sky::SceneObject::Create("PanelJump", hud->pausePanel->transform());
    inPanel->AddComponent<sky::RectTransform>();
    inPanel->AddComponent<MobileActionButton>()->action = Action::Interact;
    // A second editor is needed because the fixture's own had collected its controls before these
    // two buttons existed.
    auto* second = hud->gameObject()->AddComponent<InputCustomizationUI>();
    second->Initialize(hud->pausePanel.Get(), nullptr);
    std::map<std::string, const sky::RectTransform*> byName;
    for (auto& c : second->mobileControls) byName[second->mobileControlNames.at(c)] = c.Get();
    EXPECT_EQ(byName.at("闪避"), lower->GetComponent<sky::RectTransform>());
    EXPECT_EQ(byName.at("交互"), Control("Interact")) << "not the one in the pause panel";
    // At most one control for each of the eight names, so the duplicates made above must not
    // lengthen the list.
    EXPECT_LE(second->mobileControls.size(), 8u);
}

// A drag moves the control and saves it; a restart puts it back there; reset
// brings back the scene layout for good.
TEST_F(InputEditorTest, ADraggedControlKeepsItsPlaceAcrossARestartUntilItIsReset) {
    // Kept as an index because it still fits after Restart, which finds the same controls in the
    // same order; the control's pointer would be stale by then.
    const int attack = IndexOf(Control("TouchControls/AttackButton"));
    ASSERT_GE(attack, 0);
    const sky::Vec2 sceneAt = Control("TouchControls/AttackButton")->anchoredPosition();
    // The position is a fraction of the preview area, with 0 and 1 at its edges, so this puts the
    // control in a corner, far from its scene place.
    editor->MoveMobileFromPreview(attack, {0, 1});
    const sky::Vec2 movedAt = Control("TouchControls/AttackButton")->anchoredPosition();
    EXPECT_NE(movedAt, sceneAt);
    const std::string stem = "MobileLayout.TouchControls/AttackButton";
    // The fallback is a value no control has here, so a key that was not stored fails the
    // comparison.
    EXPECT_FLOAT_EQ(sky::Settings::GetFloat(stem + ".x", -9999), movedAt.x);
    EXPECT_FLOAT_EQ(sky::Settings::GetFloat(stem + ".scale", -9999), 1);
    Restart();
    EXPECT_NEAR(Control("TouchControls/AttackButton")->anchoredPosition().x, movedAt.x, 1e-3f);
    EXPECT_NEAR(Control("TouchControls/AttackButton")->anchoredPosition().y, movedAt.y, 1e-3f);

    // The reset acts on the selected control, and after the restart the new editor has to be told
    // which one that is.
    editor->SelectMobileControl(attack);
    editor->ResetSelectedMobile();
    EXPECT_NEAR(Control("TouchControls/AttackButton")->anchoredPosition().x, sceneAt.x, 1e-3f);
    // The keys are removed, not overwritten with the scene's numbers; the restart below then falls
    // back to the scene layout by itself.
    for (const char* field : {".x", ".y", ".scale"}) EXPECT_FALSE(sky::Settings::HasKey(stem + field)) << field;
    Restart();
    EXPECT_NEAR(Control("TouchControls/AttackButton")->anchoredPosition().x, sceneAt.x, 1e-3f);

    const int writes = settings->writes;
    editor->MoveMobileFromPreview(attack, {0.5f, 0.5f});
    editor->MoveMobileFromPreview(0, {0.5f, 0.5f});
    editor->ResetAllMobile();
    EXPECT_EQ(settings->writes, writes + 3) << "a save per drag, then one for the reset of all";
}

TEST_F(InputEditorTest, AStoredXWithoutYPutsTheControlAtYZeroAndABadScaleIsIgnored) {
    // SetUp has already started a game over an empty store, so it has to end before one with
    // stored values can begin.
    Stop();
    // AttackButton has an x but no y: the missing y counts as 0, not as the scene's own y.
    // JumpButton's scale of -1 is refused by itself, while its x and y are still applied.
    Start(R"({"MobileLayout.TouchControls/AttackButton.x": 12.0, "MobileLayout.TouchControls/JumpButton.x": 5.0,
              "MobileLayout.TouchControls/JumpButton.y": 6.0, "MobileLayout.TouchControls/JumpButton.scale": -1.0})");
    EXPECT_EQ(Control("TouchControls/AttackButton")->anchoredPosition(), (sky::Vec2{12, 0}));
    EXPECT_EQ(Control("TouchControls/JumpButton")->anchoredPosition(), (sky::Vec2{5, 6}));
    EXPECT_FLOAT_EQ(Control("TouchControls/JumpButton")->transform()->localScale().x, 1) << "kept";
    EXPECT_TRUE(log.Contains("not above 0"));
}

TEST_F(InputEditorTest, ScalingStaysWithinItsBoundsAndThePreviewFollowsWithinItsOwn) {
    const int attack = IndexOf(Control("TouchControls/AttackButton"));
    sky::Transform* control = Find("TouchControls/AttackButton");
    MobileLayoutPreviewItem* preview = editor->mobilePreviewItems.at(static_cast<size_t>(attack)).Get();
    const sky::Vec2 base = preview->baseSize;
    struct Case {
        float from, by, to, previewFactor;
    };
    // 1.95 + 0.1 would be 2.05 and is held at 2.0; 0.55 - 0.1 would be 0.45 and is held at 0.5.
    // The preview has narrower bounds, so at scale 2.0 it grows only to 1.5 times its base size
    // and at 0.5 it shrinks only to 0.65; 1.1 lies inside both and is followed as it is.
    for (const Case& c : {Case{1.95f, 0.1f, 2.0f, 1.5f}, Case{0.55f, -0.1f, 0.5f, 0.65f}, Case{1.0f, 0.1f, 1.1f, 1.1f}}) {
        // Puts the control near a bound directly, so that a single step is enough to cross it.
        control->SetLocalScale({c.from, c.from, c.from});
        editor->SelectMobileControl(attack);
        editor->ScaleSelected(c.by);
        EXPECT_FLOAT_EQ(control->localScale().x, c.to) << c.from;
        EXPECT_FLOAT_EQ(control->localScale().z, c.to) << c.from;
        EXPECT_NEAR(preview->rect->size().x, base.x * c.previewFactor, 1e-3f) << c.from;
    }
    for (auto& item : editor->mobilePreviewItems) {
        // The preview's base size is bounded for each axis by itself, so a control outside these
        // limits does not keep its proportions in the preview.
        EXPECT_GE(item->baseSize.x, 42);
        EXPECT_LE(item->baseSize.x, 150);
        EXPECT_GE(item->baseSize.y, 42);
        EXPECT_LE(item->baseSize.y, 100);
    }
    // To the far right edge: the control's pivot lands on the HUD's right edge.
    editor->MoveMobileFromPreview(attack, {1, 0.5f});
    const sky::RectTransform* area = editor->mobileCanvasRect.Get();
    // Brings the control's position into the canvas area's own coordinates, where the right edge
    // is the rect's x plus its width: a rect starting at -240 and 480 wide ends at 240.
    const sky::Vec3 local = area->transform()->InverseTransformPoint(control->position());
    EXPECT_NEAR(local.x, area->rect().x + area->rect().width, 1e-2f);
}

TEST_F(InputEditorTest, TheSelectionLineNamesTheControlItsPlaceAndItsSize) {
    const int attack = IndexOf(Control("TouchControls/AttackButton"));
    Control("TouchControls/AttackButton")->SetAnchoredPosition({-140.4f, 212.7f});
    Find("TouchControls/AttackButton")->SetLocalScale({1.26f, 1.26f, 1.26f});
    editor->SelectMobileControl(attack);
    // Positions are rounded to whole units and the size to one decimal: -140.4 gives -140, 212.7
    // gives 213 and 1.26 gives 1.3.
    EXPECT_EQ(editor->SelectionLine(), "普通攻击\nX -140  Y 213  大小 1.3");
    EXPECT_EQ(editor->mobileSelectionText->text, editor->SelectionLine());
}

// The touch layout's hint and the two-line selection under it are drawn
// apart: no glyph of the one reaches into the other.
TEST_F(InputEditorTest, TheTouchLayoutHintAndTheSelectionLineDoNotOverlap) {
    editor->SelectMobileControl(IndexOf(Control("TouchControls/AttackButton")));
    Frame();
    sky::Text* hint = nullptr;
    for (sky::Text* t : editor->mobilePanel->GetComponentsInChildren<sky::Text>(true))
        if (t->text == "拖动预览中的按钮调整位置，点击按钮后可以修改大小") hint = t;
    auto* selection = dynamic_cast<sky::Text*>(editor->mobileSelectionText.Get());
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(selection, nullptr);
    // Lays the glyphs out now, so that the rows measured below belong to the current texts.
    hint->ForceMeshUpdate();
    selection->ForceMeshUpdate();
    // Rectangle-local glyph rows, placed on screen (the HUD is a screen overlay).
    auto span = [](const sky::Text& t) {
        // Glyph rows are relative to the text's own position, so each is scaled and then shifted:
        // at y 100 with scale 0.5, a row from -10 to 6 covers 95 to 103 on screen.
        const float y = t.transform()->position().y, s = t.transform()->lossyScale().y;
        // Starts inverted so that the first glyph replaces both. A text without glyphs stays
        // inverted and is caught by the ASSERT_LT checks below, instead of passing as "no
        // overlap".
        float lo = 1e9f, hi = -1e9f;
        for (const sky::LaidGlyph& g : t.layoutResult().glyphs) {
            lo = std::min(lo, y + g.quad.y * s);
            hi = std::max(hi, y + g.quad.yMax() * s);
        }
        return std::pair{lo, hi};
    };
    const auto [hintLow, hintHigh] = span(*hint);
    const auto [selectionLow, selectionHigh] = span(*selection);
    ASSERT_LT(hintLow, hintHigh);
    ASSERT_LT(selectionLow, selectionHigh);
    // Screen y grows upwards and the selection stands under the hint, so its highest glyph edge
    // may at most touch the hint's lowest.
    EXPECT_LE(selectionHigh, hintLow);
}

// A scene's own editor tree is bound as it stands: nothing is built beside it.
TEST_F(InputEditorTest, AReadyMadeTreeIsBoundWithoutBuildingAnything) {
    Stop();
    Start(std::nullopt, [](sky::Transform& panel) { content::BuildInputEditorTree(panel); });
    const std::string tree = "PausePanel/InputCustomizationPrefab/";
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->root.Get(), Find(tree + "InputCustomization")->gameObject());
    EXPECT_EQ(Find("PausePanel/InputCustomization"), nullptr) << "no editor built in code";
    EXPECT_EQ(Find("PausePanel/InputCustomizationButton"), nullptr) << "nor its entry button";
    EXPECT_FALSE(editor->IsOpen());
    ASSERT_EQ(editor->keyTexts.size(), 11u);
    EXPECT_EQ(Label(Action::Jump), "W");
    sky::Transform* area = Find(tree + "InputCustomization/MobileLayoutEditor/MobileScreenPreview");
    EXPECT_EQ(editor->mobilePreviewArea.Get(), area->gameObject()->GetComponent<sky::RectTransform>());
    // There is one preview for each edited control, as the two lists share their indexes.
    EXPECT_EQ(editor->mobilePreviewItems.size(), editor->mobileControls.size());
    EXPECT_EQ(area->Find("Preview_0")->gameObject()->GetComponentInChildren<sky::Text>(true)->text, "移动摇杆")
        << "the scene's own preview, named for its control";
    // From here on the scene's own buttons are used, which shows that binding connected their
    // actions and did not merely find the objects.
    Tap(Key::Escape);
    Press(tree + "InputCustomizationButton");
    EXPECT_TRUE(editor->IsOpen());
    Press(tree + "InputCustomization/DeviceSelection/ComputerButton");
    EXPECT_TRUE(Showing(editor->computerPanel));
    // Pressed directly, without mouse input, so the wait is still open when F is tapped.
    Press(tree + "InputCustomization/ComputerKeyEditor/Key_Jump");
    EXPECT_EQ(editor->waitingAction, Action::Jump);
    Tap(Key::F);
    EXPECT_EQ(Label(Action::Jump), "F");
    Press(tree + "InputCustomization/ComputerKeyEditor/BackButton");
    EXPECT_TRUE(Showing(editor->modePanel));
}

TEST_F(InputEditorTest, ATreeWithoutItsScreenPreviewLeavesTheEditorToBeBuiltInCode) {
    Stop();
    // The tree is built without its screen preview this time. An incomplete tree must not be bound
    // in part, so the checks below look for the key labels and the preview area under the root
    // made in code.
    Start(std::nullopt, [](sky::Transform& panel) { content::BuildInputEditorTree(panel, false); });
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->root.Get(), Find("PausePanel/InputCustomization")->gameObject()) << "the code editor takes over";
    EXPECT_NE(Find("PausePanel/InputCustomizationPrefab/InputCustomization"), nullptr) << "the scene's tree stays";
    EXPECT_TRUE(editor->keyTexts.at(Action::Jump)->transform()->IsChildOf(editor->root->transform()));
    EXPECT_TRUE(editor->mobilePreviewArea->transform()->IsChildOf(editor->root->transform()));
}

TEST_F(InputEditorTest, APausePanelWithoutResumeGetsNoEntryButton) {
    sky::SceneObject* panel = sky::SceneObject::Create("BarePanel", hud->transform());
    panel->AddComponent<sky::RectTransform>();
    // Only a Pause button is made, so the panel has no Resume and must get no entry button.
    sky::SceneObject::Create("Pause", panel->transform())->AddComponent<sky::RectTransform>();
    auto* bare = sky::SceneObject::Create("Editor")->AddComponent<InputCustomizationUI>();
    bare->Initialize(panel, nullptr);
    EXPECT_EQ(panel->transform()->Find("InputCustomizationButton"), nullptr);
    EXPECT_TRUE(bare->root.IsSet()) << "the editor is built all the same";
    // Without an entry button the editor can still be opened by a direct call.
    bare->Open();
    EXPECT_TRUE(bare->IsOpen());
}

}  // namespace
