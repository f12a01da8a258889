/*
 * Button handlers raise their flag only while gameplay input is accepted and lower it
 * unconditionally, and the action queries test the same gate again on reading. PlayerKeyBindings
 * reaches the component through `instance` and asks the Mobile queries when the keyboard and mouse
 * gave no answer. The parry gauge is changed through static functions, so callers need no
 * reference to the component.
 */
#pragma once
// The scene's on-screen button state per action (touch owners, held flags,
// per-frame down and up edges), the time of the last attack input, and the
// parry gauge `ParryTime` that parries, switch parries and perfect dodges spend.
#include <array>
#include <map>
#include <set>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/team/player_key_bindings.h"

class Attackdata;

class PlayerInput : public sky::Behaviour {
    SKY_COMPONENT(PlayerInput)
    SKY_METHODS();

public:
    using Action = PlayerKeyBindings::Action;
    enum class Input { attack = 0, ability = 1, ult = 2, dash = 3, space = 4, switchs = 5 };
    static constexpr float kMaxParry = 60;
    static constexpr const char* kSwitchButtonName = "SwitchButton";
    static constexpr const char* kFeedbackState = "UIFeedBack";

    static sky::Ref<PlayerInput> instance;  // the most recently created one

    bool attackPressed = false, abilityPressed = false, ultPressed = false, dashPressed = false,
         spacePressed = false, switchPressed = false, interactPressed = false;
    // Starts full. One step of ChangeParryValue is 10 points, so 60 points hold six steps.
    float ParryTime = kMaxParry;
    bool ParryAble = false;
    float Parry = 0;
    float lastParryValue = 0;
    float mobileAttackStartedAt = -1;  // unscaled seconds; -1 while not held
    int switchFeedbackPlays = 0;       // times the gauge crossed a multiple of 10

    void CreationStep() override;
    void PhysicsStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;

    // PlayerKeyBindings calls this and the two edge queries after its own gate has passed.
    bool MobileHeld(Action action) const;
    bool MobileDown(Action action) const;
    bool MobileUp(Action action) const;
    float MobileAttackHeldSeconds() const;
    float LastAttackInputTime() const { return m_lastAttackInputTime; }
    void SetTouch(Action action, int owner, bool pressed);

    static void ClearPressedInput();
    static bool CanAcceptGameplayInput();

    // Scene button handlers.
    void OnAttackButtonDown() { SetFlag(attackPressed, true); }
    // Written directly, not through SetFlag: a button let go during a pause or panel lock would
    // otherwise keep its flag and act again once input is accepted.
    void OnAttackButtonUp() { attackPressed = false; }
    void OnAbilityButtonDown() { SetFlag(abilityPressed, true); }
    void OnAbilityButtonUp() { abilityPressed = false; }
    void OnUltButtonDown() { SetFlag(ultPressed, true); }
    void OnUltButtonUp() { ultPressed = false; }
    void OnDashButtonDown() { SetFlag(dashPressed, true); }
    void OnDashButtonUp() { dashPressed = false; }
    void OnSpaceButtonDown() { SetFlag(spacePressed, true); }
    void OnSpaceButtonUp() { spacePressed = false; }
    void OnSwitchButtonDown() { SetFlag(switchPressed, true); }
    void OnSwitchButtonUp() { switchPressed = false; }
    void OnButtonClick(int button);
    void OnButtonUp(int button);
    void OninteractButtonDown();
    // Interact is pressed and released as touch owner 0, unlike the flag handlers above.
    void OninteractButtonUp() { SetTouch(Action::Interact, 0, false); }

    // A flag raised before a lock reads false while the lock lasts, and true again afterwards if
    // nothing has cleared it.
    bool Attack() const { return CanAcceptGameplayInput() && attackPressed; }
    bool Ability() const { return CanAcceptGameplayInput() && abilityPressed; }
    bool ULT() const { return CanAcceptGameplayInput() && ultPressed; }
    bool Dash() const { return CanAcceptGameplayInput() && dashPressed; }
    bool Space() const { return CanAcceptGameplayInput() && spacePressed; }
    bool Switch() const { return CanAcceptGameplayInput() && switchPressed; }
    bool Interact() const;

    // The parry gauge: value is in steps of 10 points.
    static void ChangeParryValue(float value);
    static void ConsumeParryFor(const Attackdata* attack);
    static float ParryCost(const Attackdata* attack);
    static void SetParryProperty() {}

private:
    // Sizes the per-action arrays, so they grow with the action list.
    static constexpr int kCount = PlayerKeyBindings::kActionCount;
    bool* Flag(Action action);
    const bool* Flag(Action action) const;
    bool* FlagFor(int button);
    // Drops the write silently when the gate is closed, for false as well as for true.
    void SetFlag(bool& flag, bool value) {
        if (CanAcceptGameplayInput()) flag = value;
    }
    void ClearAll();
    void ApplyParryChange(float value);
    void StepAction(Action action);

    // Lies far before time zero, so the time since the last attack is large until one is recorded.
    float m_lastAttackInputTime = -999;
    std::array<bool, kCount> m_previousHeld{}, m_down{}, m_up{}, m_pendingDown{}, m_pendingUp{};
    // A set per action: the same owner added twice counts once, while different owners of one
    // action are separate entries.
    std::map<Action, std::set<int>> m_touchOwners;
};
