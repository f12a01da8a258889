/*
 * Answers whether an action is held, pressed or released in three stages: the action must be
 * valid, the gate must allow it, and then either the bound key or the on-screen button says yes.
 * The bindings live in one static table, filled from the saved preferences on first use. Rebinding
 * and resetting write both the table and the preferences, so the two stay in step.
 */
#include "game/team/player_key_bindings.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "game/team/game_save_prefs.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_input.h"

using sky::KeyCode;
using Action = PlayerKeyBindings::Action;

namespace {

// The position is the action's enum value, here and in the two name tables below: Jump is 2 and so
// gets W. A reordered enum needs all three reordered with it.
constexpr std::array<KeyCode, PlayerKeyBindings::kActionCount> kDefaults = {
    KeyCode::A, KeyCode::D, KeyCode::W, KeyCode::S, KeyCode::Mouse0, KeyCode::E,
    KeyCode::Q, KeyCode::LeftShift, KeyCode::F, KeyCode::Space, KeyCode::C,
};
// These names form the stored keys, such as "KeyBinding.Jump". Renaming one makes a player's saved
// binding unreachable, and the action falls back to its default.
constexpr std::array<std::string_view, PlayerKeyBindings::kActionCount> kEnumNames = {
    "MoveLeft", "MoveRight", "Jump", "MoveDown", "Attack", "Skill",
    "Ultimate", "Dash", "Interact", "SwitchNext", "SwitchPrevious",
};
constexpr std::array<std::string_view, PlayerKeyBindings::kActionCount> kDisplayNames = {
    "向左移动", "向右移动", "跳跃", "向下/落下", "普通攻击", "E技能", "终结技", "冲刺", "交互", "下一角色", "上一角色",
};

int Index(Action a) { return static_cast<int>(a); }
std::string StoreKey(Action a) { return std::string(PlayerKeyBindings::PrefsPrefix) + std::string(kEnumNames[Index(a)]); }

}  // namespace

const std::array<Action, PlayerKeyBindings::kActionCount>& PlayerKeyBindings::EditableActions() {
    static const std::array<Action, kActionCount> actions = [] {
        std::array<Action, kActionCount> a{};
        // The cast relies on the enum running from 0 to 10 without gaps.
        for (int i = 0; i < kActionCount; ++i) a[i] = static_cast<Action>(i);
        return a;
    }();
    return actions;
}

// The tables are indexed without a bounds check, and an enum can carry any number through a cast,
// so functions that take an action from outside test it here before indexing.
bool PlayerKeyBindings::Valid(Action action) { return Index(action) >= 0 && Index(action) < kActionCount; }

KeyCode PlayerKeyBindings::DefaultKey(Action action) { return Valid(action) ? kDefaults[Index(action)] : KeyCode::None; }

bool PlayerKeyBindings::GameplayInputAllowed() {
    if (gamemanager::IsGameplayPaused()) return false;
    // The link is tested before the call; an empty one counts as not defeated.
    if (IsTeamDefeated && IsTeamDefeated()) return false;
    return !GameplayPanelInputLock::IsLocked();
}

bool PlayerKeyBindings::IsActionAllowed(Action action) {
    if (GameplayInputAllowed()) return true;
    // Interact advances a dialogue behind the dialogue's own lock.
    if (action != Action::Interact || gamemanager::IsGameplayPaused()) return false;
    if (IsTeamDefeated && IsTeamDefeated()) return false;
    // Only the panel lock can have closed the gate at this point, since pause and defeat have
    // returned already. With the lock held during a dialogue, Interact passes and Attack does not.
    return DialogueRunning && DialogueRunning();
}

bool PlayerKeyBindings::GetKey(Action action) {
    if (!Valid(action) || !IsActionAllowed(action)) return false;
    // On a phone the key bindings are skipped and only the on-screen buttons count; elsewhere
    // either source is enough.
    if (!sky::Input::IsPhone() && sky::Input::GetKey(GetKeyCode(action))) return true;
    PlayerInput* input = PlayerInput::instance.Get();
    return input && input->MobileHeld(action);
}

bool PlayerKeyBindings::GetKeyDown(Action action) {
    if (!Valid(action) || !IsActionAllowed(action)) return false;
    // The edges of the two sources are not merged: pressing the on-screen button while the key is
    // already held gives a second down.
    if (!sky::Input::IsPhone() && sky::Input::GetKeyDown(GetKeyCode(action))) return true;
    PlayerInput* input = PlayerInput::instance.Get();
    return input && input->MobileDown(action);
}

bool PlayerKeyBindings::GetKeyUp(Action action) {
    // A release while the gate is closed reports nothing, so a caller cannot count on one up for
    // each down.
    if (!Valid(action) || !IsActionAllowed(action)) return false;
    if (!sky::Input::IsPhone() && sky::Input::GetKeyUp(GetKeyCode(action))) return true;
    PlayerInput* input = PlayerInput::instance.Get();
    return input && input->MobileUp(action);
}

float PlayerKeyBindings::GetHorizontal() {
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return (GetKey(Action::MoveRight) ? 1.0f : 0.0f) - (GetKey(Action::MoveLeft) ? 1.0f : 0.0f);
}

float PlayerKeyBindings::GetVertical() {
    return (GetKey(Action::Jump) ? 1.0f : 0.0f) - (GetKey(Action::MoveDown) ? 1.0f : 0.0f);
}

void PlayerKeyBindings::EnsureLoaded() {
    if (!s_loaded) Load();
}

KeyCode PlayerKeyBindings::GetKeyCode(Action action) {
    if (!Valid(action)) return KeyCode::None;
    EnsureLoaded();
    return s_current[Index(action)];
}

// Writes the value without saving; callers save once after all their changes.
void PlayerKeyBindings::Store(Action action, KeyCode key) {
    GameSavePrefs::SetInt(StoreKey(action), static_cast<int>(key));
}

// The first other action already on the key takes this action's previous key,
// so no two actions ever share one.
void PlayerKeyBindings::BindWithSwap(Action action, KeyCode key) {
    // Read before the table changes, because the other action receives it. From the defaults,
    // binding Dash to E gives Skill the LeftShift that Dash held.
    KeyCode previous = s_current[Index(action)];
    for (Action other : EditableActions()) {
        if (other == action || s_current[Index(other)] != key) continue;
        s_current[Index(other)] = previous;
        Store(other, previous);
        break;
    }
    s_current[Index(action)] = key;
    Store(action, key);
}

PlayerKeyBindings::BindResult PlayerKeyBindings::SetKey(Action action, KeyCode key) {
    // The refusals come before anything is loaded or written, so a refused call leaves the table
    // and the store as they were.
    if (!Valid(action)) return BindResult::RefusedUnknownAction;
    if (key == KeyCode::None) return BindResult::RefusedNone;
    if (key == KeyCode::Escape) return BindResult::RefusedEscape;
    // A number outside the key list would only fall back to the default at the next launch.
    if (!sky::KeyCodes::IsDefined(static_cast<int>(key))) return BindResult::RefusedUnknownKey;
    EnsureLoaded();
    BindWithSwap(action, key);
    GameSavePrefs::Save();
    return BindResult::Bound;
}

void PlayerKeyBindings::ResetDefaults() {
    // Marks the table as loaded, so a later query does not read the store over it.
    s_loaded = true;
    for (Action a : EditableActions()) {
        s_current[Index(a)] = kDefaults[Index(a)];
        Store(a, kDefaults[Index(a)]);
    }
    // Stamped here too, as this path may run without Load. Otherwise a player who then put Jump on
    // Space would find it moved to W at the next launch.
    GameSavePrefs::SetInt(DefaultsRevisionKey, DefaultsRevision);
    GameSavePrefs::Save();
}

void PlayerKeyBindings::Load() {
    s_loaded = true;
    for (Action a : EditableActions()) {
        int stored = GameSavePrefs::GetInt(StoreKey(a), static_cast<int>(kDefaults[Index(a)]));
        // An undefined number, zero and Escape are replaced by the default in the table only. The
        // stored value stays, so the warning returns at each load until the action is bound again.
        bool usable = sky::KeyCodes::IsDefined(stored) && stored != 0 && stored != static_cast<int>(KeyCode::Escape);
        if (!usable)
            sky::Log::Warning("Key binding " + StoreKey(a) + " holds no usable key (" + std::to_string(stored) +
                              "); the default is used");
        s_current[Index(a)] = usable ? static_cast<KeyCode>(stored) : kDefaults[Index(a)];
    }
    // A revision above zero means the move below has been done or was not needed, so a Jump the
    // player later puts on Space is kept.
    if (GameSavePrefs::GetInt(DefaultsRevisionKey, 0) > 0) return;
    // The first layout had Jump on Space; W became Jump's key when Space went to
    // switching. Moving it swaps like a rebinding, so a W held by another action
    // is not duplicated.
    if (s_current[Index(Action::Jump)] == KeyCode::Space) BindWithSwap(Action::Jump, KeyCode::W);
    GameSavePrefs::SetInt(DefaultsRevisionKey, DefaultsRevision);
    GameSavePrefs::Save();
}

// The old table stays in memory until the next Load overwrites it.
void PlayerKeyBindings::ResetForLaunch() { s_loaded = false; }

std::string_view PlayerKeyBindings::EnumName(Action action) {
    return Valid(action) ? kEnumNames[Index(action)] : std::string_view{};
}

std::string PlayerKeyBindings::GetActionName(Action action) {
    if (Valid(action)) return std::string(kDisplayNames[Index(action)]);
    // An unknown action shows its number, whereas EnumName answers with an empty name.
    return std::to_string(Index(action));
}

std::string PlayerKeyBindings::GetKeyName(KeyCode key) {
    switch (key) {
        case KeyCode::Return: return "回车";
        case KeyCode::Space: return "空格";
        case KeyCode::RightShift: return "右Shift";
        case KeyCode::LeftShift: return "左Shift";
        case KeyCode::Mouse0: return "鼠标左键";
        case KeyCode::Mouse1: return "鼠标右键";
        default: return std::string(sky::KeyCodes::Name(key));
    }
}
