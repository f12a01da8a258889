/*
 * Checks that player key bindings stay consistent between the table in memory and the integer
 * codes in the saved preferences. Tests that exercise loading write codes into the store first and
 * then reload, so the order matters: a code written afterwards would not be seen by that load.
 * Rebinding tests go the other way, calling SetKey and reading both the lookup and the store. The
 * last test leaves the store aside and follows one key from injected input to the action query.
 */
#include "game/team/player_key_bindings.h"

#include <gtest/gtest.h>

#include "engine/storage/settings_store.h"
#include "game/team/game_save_prefs.h"
#include "team_fixture.h"

using sky::KeyCode;
using Action = PlayerKeyBindings::Action;

namespace {

// Reads the preference directly instead of asking the bindings, so a change made only in memory
// shows up as a mismatch. A missing key gives -1, which equals no code expected in these tests.
int Stored(Action a) { return GameSavePrefs::GetInt("KeyBinding." + std::string(PlayerKeyBindings::EnumName(a)), -1); }

// Imitates a new launch: the reset drops what is in memory, so whatever the bindings report
// afterwards came through Load.
void Reload() {
    PlayerKeyBindings::ResetForLaunch();
    PlayerKeyBindings::Load();
}

}  // namespace

class KeyBindingsTest : public TeamFixture {};

TEST_F(KeyBindingsTest, FreshStoreGetsTheDefaultTableAndRevisionOne) {
    struct Row {
        Action action;
        int code;
        const char* display;
    };
    const Row rows[] = {
        {Action::MoveLeft, 97, "向左移动"},   {Action::MoveRight, 100, "向右移动"}, {Action::Jump, 119, "跳跃"},
        {Action::MoveDown, 115, "向下/落下"}, {Action::Attack, 323, "普通攻击"},    {Action::Skill, 101, "E技能"},
        {Action::Ultimate, 113, "终结技"},    {Action::Dash, 304, "冲刺"},          {Action::Interact, 102, "交互"},
        {Action::SwitchNext, 32, "下一角色"}, {Action::SwitchPrevious, 99, "上一角色"},
    };
    Reload();
    for (const Row& r : rows) {
        EXPECT_EQ(static_cast<int>(PlayerKeyBindings::GetKeyCode(r.action)), r.code) << r.display;
        EXPECT_EQ(PlayerKeyBindings::GetActionName(r.action), r.display);
    }
    // The fallback here is 0, so reading 1 proves that loading wrote the revision.
    EXPECT_EQ(GameSavePrefs::GetInt("KeyBinding.DefaultsRevision", 0), 1);
}

TEST_F(KeyBindingsTest, OldJumpOnSpaceMovesToWOnceAndALaterRebindingStays) {
    // Only the old code is stored and no revision, which is the state the migration looks for.
    // Jump goes from 32 to 119 and the revision becomes 1, so the second reload below leaves a
    // deliberate choice of Space alone.
    GameSavePrefs::SetInt("KeyBinding.Jump", 32);
    Reload();
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), KeyCode::W);
    EXPECT_EQ(Stored(Action::Jump), 119);
    EXPECT_EQ(GameSavePrefs::GetInt("KeyBinding.DefaultsRevision", 0), 1);

    EXPECT_EQ(PlayerKeyBindings::SetKey(Action::Jump, KeyCode::Space), PlayerKeyBindings::BindResult::Bound);
    Reload();
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), KeyCode::Space);
}

TEST_F(KeyBindingsTest, JumpMigrationSwapsWithAnActionAlreadyOnW) {
    GameSavePrefs::SetInt("KeyBinding.Jump", 32);
    GameSavePrefs::SetInt("KeyBinding.Skill", 119);
    // SwitchNext has Space by default. Moving it to 120 leaves Jump as the sole holder of 32, so
    // the result is a plain exchange: Jump takes 119 and Skill takes 32.
    GameSavePrefs::SetInt("KeyBinding.SwitchNext", 120);
    Reload();
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Jump), KeyCode::W);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Skill), KeyCode::Space);
    EXPECT_EQ(Stored(Action::Skill), 32);
}

TEST_F(KeyBindingsTest, StoredCodesThatAreNoUsableKeyFallBackToTheDefault) {
    for (int bad : {5000, 200, -3, 0, 27}) {
        GameSavePrefs::SetInt("KeyBinding.Dash", bad);
        Reload();
        EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Dash), KeyCode::LeftShift) << bad;
    }
    // Counted once after the loop, so it asks for at least one warning overall, not one for each
    // bad code.
    EXPECT_GT(log.Count(sky::LogLevel::Warning), 0);
}

TEST_F(KeyBindingsTest, RebindingOntoATakenKeySwapsWithTheFirstHolder) {
    // Attack starts on Mouse0 (323) and Skill on E (101). The swap leaves both actions with a key,
    // and both new codes must reach the store.
    EXPECT_EQ(PlayerKeyBindings::SetKey(Action::Attack, KeyCode::E), PlayerKeyBindings::BindResult::Bound);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Attack), KeyCode::E);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Skill), KeyCode::Mouse0);
    EXPECT_EQ(Stored(Action::Attack), 101);
    EXPECT_EQ(Stored(Action::Skill), 323);
}

TEST_F(KeyBindingsTest, NoneAndEscapeAreRefusedWithAReason) {
    using R = PlayerKeyBindings::BindResult;
    // Each call has one bad argument, so the returned reason can be tied to it. The final check
    // shows that no refusal touched the binding of Dash.
    EXPECT_EQ(PlayerKeyBindings::SetKey(Action::Dash, KeyCode::None), R::RefusedNone);
    EXPECT_EQ(PlayerKeyBindings::SetKey(Action::Dash, KeyCode::Escape), R::RefusedEscape);
    EXPECT_EQ(PlayerKeyBindings::SetKey(static_cast<Action>(11), KeyCode::K), R::RefusedUnknownAction);
    EXPECT_EQ(PlayerKeyBindings::SetKey(Action::Dash, static_cast<KeyCode>(200)), R::RefusedUnknownKey);
    EXPECT_EQ(PlayerKeyBindings::GetKeyCode(Action::Dash), KeyCode::LeftShift);
}

TEST_F(KeyBindingsTest, ResetDefaultsRestoresTableAndStore) {
    PlayerKeyBindings::SetKey(Action::Attack, KeyCode::E);
    PlayerKeyBindings::SetKey(Action::Dash, KeyCode::K);
    PlayerKeyBindings::ResetDefaults();
    Reload();
    for (Action a : PlayerKeyBindings::EditableActions()) {
        EXPECT_EQ(PlayerKeyBindings::GetKeyCode(a), PlayerKeyBindings::DefaultKey(a));
        // The lookup alone would also pass with an empty store, because loading fills in defaults.
        // Stored shows that the codes were really written.
        EXPECT_EQ(Stored(a), static_cast<int>(PlayerKeyBindings::DefaultKey(a)));
    }
}

TEST_F(KeyBindingsTest, KeyNames) {
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::Return), "回车");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::Space), "空格");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::RightShift), "右Shift");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::LeftShift), "左Shift");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::Mouse0), "鼠标左键");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::Mouse1), "鼠标右键");
    EXPECT_EQ(PlayerKeyBindings::GetKeyName(KeyCode::K), "K");
}

TEST_F(KeyBindingsTest, KeyboardIsReadOffPhonesOnly) {
    MakeInput();
    sky::Input::InjectKey(KeyCode::W, true);
    // The injected key is read only after a tick. W is the default for Jump and also drives the
    // vertical axis, hence both checks.
    engine.Tick(0.02f);
    EXPECT_TRUE(PlayerKeyBindings::GetKey(Action::Jump));
    EXPECT_FLOAT_EQ(PlayerKeyBindings::GetVertical(), 1.0f);
    sky::Input::SetPlatformOverride(sky::Platform::Phone);
    // W is still held here; only the platform has changed. The touch below then reaches the same
    // query, so callers need not know the device.
    EXPECT_FALSE(PlayerKeyBindings::GetKey(Action::Jump));
    PlayerInput::instance->SetTouch(Action::Jump, 7, true);
    EXPECT_TRUE(PlayerKeyBindings::GetKey(Action::Jump));
}
