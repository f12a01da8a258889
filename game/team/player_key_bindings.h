#pragma once
// The eleven rebindable actions, their stored bindings and the one gate that
// says whether gameplay input is allowed at all. Queries merge the keyboard and
// mouse with the on-screen buttons of PlayerInput.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/link_slot.h"
#include "engine/input/key_code.h"

class PlayerKeyBindings {
public:
    enum class Action {
        MoveLeft = 0, MoveRight = 1, Jump = 2, MoveDown = 3, Attack = 4, Skill = 5, Ultimate = 6,
        Dash = 7, Interact = 8, SwitchNext = 9, SwitchPrevious = 10,
    };
    static constexpr int kActionCount = 11;
    static constexpr std::string_view PrefsPrefix = "KeyBinding.";
    static constexpr std::string_view DefaultsRevisionKey = "KeyBinding.DefaultsRevision";
    static constexpr int DefaultsRevision = 1;

    // Why a rebinding was refused, for the rebinding panel to say so.
    enum class BindResult { Bound, RefusedNone, RefusedEscape, RefusedUnknownAction, RefusedUnknownKey };

    static const std::array<Action, kActionCount>& EditableActions();
    static sky::KeyCode DefaultKey(Action action);

    // Links to classes outside this folder; empty reads as "no".
    static inline sky::LinkSlot<bool()> IsTeamDefeated{
        "PlayerKeyBindings.IsTeamDefeated"}; // the hero team is defeated
    static inline sky::LinkSlot<bool()> DialogueRunning{
        "PlayerKeyBindings.DialogueRunning"}; // a dialogue controller runs a dialogue

    static bool GameplayInputAllowed();
    static bool IsActionAllowed(Action action);
    static bool GetKey(Action action);
    static bool GetKeyDown(Action action);
    static bool GetKeyUp(Action action);
    static float GetHorizontal();
    static float GetVertical();

    static sky::KeyCode GetKeyCode(Action action);
    static BindResult SetKey(Action action, sky::KeyCode key);
    static void ResetDefaults();
    // Reads the stored bindings (also done on first use) and moves an old Jump
    // binding on Space to W once.
    static void Load();
    // Forgets the loaded table so the next use reads the store again (launch).
    static void ResetForLaunch();

    static std::string GetActionName(Action action);
    static std::string GetKeyName(sky::KeyCode key);
    static std::string_view EnumName(Action action);

private:
    static void EnsureLoaded();
    static bool Valid(Action action);
    static void Store(Action action, sky::KeyCode key);
    static void BindWithSwap(Action action, sky::KeyCode key);
    static inline std::array<sky::KeyCode, kActionCount> s_current{};
    static inline bool s_loaded = false;
};
