/*
 * Turns on-screen button events into per-frame held, down and up states, and keeps the parry
 * gauge. Touch events change the flags and pending edges at any time; FrameStep then publishes
 * them through StepAction as edges lasting until the next step. Permission is checked both when
 * storing and when reading, and a blocked action loses its state. The gauge refills in
 * PhysicsStep, and each change goes through ApplyParryChange, which also updates the switch
 * button.
 */
#include "game/team/player_input.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"

SKY_DEFINE_METHODS(PlayerInput, sky::Behaviour, SKY_METHOD(PlayerInput, OnAttackButtonDown),
                   SKY_METHOD(PlayerInput, OnAttackButtonUp), SKY_METHOD(PlayerInput, OnAbilityButtonDown),
                   SKY_METHOD(PlayerInput, OnAbilityButtonUp), SKY_METHOD(PlayerInput, OnUltButtonDown),
                   SKY_METHOD(PlayerInput, OnUltButtonUp), SKY_METHOD(PlayerInput, OnDashButtonDown),
                   SKY_METHOD(PlayerInput, OnDashButtonUp), SKY_METHOD(PlayerInput, OnSpaceButtonDown),
                   SKY_METHOD(PlayerInput, OnSpaceButtonUp), SKY_METHOD(PlayerInput, OnSwitchButtonDown),
                   SKY_METHOD(PlayerInput, OnSwitchButtonUp), SKY_METHOD(PlayerInput, OnButtonClick),
                   SKY_METHOD(PlayerInput, OnButtonUp), SKY_METHOD(PlayerInput, OninteractButtonDown),
                   SKY_METHOD(PlayerInput, OninteractButtonUp))

sky::Ref<PlayerInput> PlayerInput::instance;

using Action = PlayerInput::Action;

namespace {
int Index(Action a) { return static_cast<int>(a); }
}  // namespace

void PlayerInput::CreationStep() {
    instance = this;
    ParryTime = kMaxParry;
    // Starts level with the full gauge, so the first change is not mistaken for a crossing from
    // zero.
    lastParryValue = ParryTime;
}

bool* PlayerInput::Flag(Action action) {
    // The cast is sound because this object is not const here; it keeps the action mapping in one
    // place.
    return const_cast<bool*>(static_cast<const PlayerInput*>(this)->Flag(action));
}

const bool* PlayerInput::Flag(Action action) const {
    switch (action) {
        case Action::Attack: return &attackPressed;
        case Action::Skill: return &abilityPressed;
        case Action::Ultimate: return &ultPressed;
        case Action::Dash: return &dashPressed;
        case Action::Jump: return &spacePressed;
        case Action::SwitchNext: return &switchPressed;
        case Action::Interact: return &interactPressed;
        default: return nullptr;  // the stick covers movement
    }
}

// Buttons arrive with the Input numbering, which is separate from Action. An unknown number gives
// null, and the callers then ignore the event.
bool* PlayerInput::FlagFor(int button) {
    switch (static_cast<Input>(button)) {
        case Input::attack: return &attackPressed;
        case Input::ability: return &abilityPressed;
        case Input::ult: return &ultPressed;
        case Input::dash: return &dashPressed;
        case Input::space: return &spacePressed;
        case Input::switchs: return &switchPressed;
    }
    return nullptr;
}

void PlayerInput::OnButtonClick(int button) {
    if (bool* f = FlagFor(button)) SetFlag(*f, true);
}

void PlayerInput::OnButtonUp(int button) {
    // No permission check: a release has to get through even when the action is blocked.
    if (bool* f = FlagFor(button)) *f = false;
}

void PlayerInput::OninteractButtonDown() {
    if (PlayerKeyBindings::IsActionAllowed(Action::Interact)) SetTouch(Action::Interact, 0, true);
}

bool PlayerInput::Interact() const { return PlayerKeyBindings::IsActionAllowed(Action::Interact) && interactPressed; }

bool PlayerInput::MobileHeld(Action action) const {
    if (!PlayerKeyBindings::IsActionAllowed(action)) return false;
    const bool* f = Flag(action);
    return f && *f;
}

bool PlayerInput::MobileDown(Action action) const {
    int i = Index(action);
    // The bounds check comes first because the edge arrays hold kCount entries.
    return i >= 0 && i < kCount && PlayerKeyBindings::IsActionAllowed(action) && m_down[i];
}

bool PlayerInput::MobileUp(Action action) const {
    int i = Index(action);
    return i >= 0 && i < kCount && PlayerKeyBindings::IsActionAllowed(action) && m_up[i];
}

float PlayerInput::MobileAttackHeldSeconds() const {
    if (mobileAttackStartedAt < 0 || !MobileHeld(Action::Attack)) return 0;
    // Unscaled time, so slow motion does not lengthen the press the player must make.
    return std::max(0.0f, sky::Time::UnscaledTime() - mobileAttackStartedAt);
}

// Counts fingers per action, so the button stays held until the last one lifts: with owners 1 and
// 2, lifting 1 gives no up edge, lifting 2 does. Presses are refused while the action is blocked,
// but releases are still taken.
void PlayerInput::SetTouch(Action action, int owner, bool pressed) {
    int i = Index(action);
    if (i < 0 || i >= kCount) return;
    if (pressed && !PlayerKeyBindings::IsActionAllowed(action)) return;
    std::set<int>& owners = m_touchOwners[action];
    // Must be read before the flag is rewritten below, or no edge would be seen.
    bool wasHeld = MobileHeld(action);
    if (pressed)
        owners.insert(owner);
    else
        owners.erase(owner);
    bool heldNow = !owners.empty();
    if (bool* f = Flag(action)) *f = heldNow;
    if (action == Action::Attack) {
        if (heldNow && !wasHeld) mobileAttackStartedAt = sky::Time::UnscaledTime();
        if (!heldNow) mobileAttackStartedAt = -1;
    }
    // Pending edges keep a tap that begins and ends between two frames: the flag is already false
    // by the next StepAction, yet down and up are both reported for that frame.
    if (heldNow && !wasHeld) m_pendingDown[i] = true;
    if (wasHeld && !heldNow) m_pendingUp[i] = true;
}

void PlayerInput::StepAction(Action action) {
    int i = Index(action);
    // Blocking wipes the hold without an up edge. A finger still resting on the button has to
    // press again once the action is allowed.
    if (!PlayerKeyBindings::IsActionAllowed(action)) {
        m_touchOwners[action].clear();
        if (bool* f = Flag(action)) *f = false;
        if (action == Action::Attack) mobileAttackStartedAt = -1;
        m_previousHeld[i] = m_down[i] = m_up[i] = m_pendingDown[i] = m_pendingUp[i] = false;
        return;
    }
    bool held = MobileHeld(action);
    // The comparison with the last frame catches flags that were set without a pending edge.
    m_down[i] = m_pendingDown[i] || (held && !m_previousHeld[i]);
    if (action == Action::Attack) {
        if (!held) mobileAttackStartedAt = -1;
        else if (mobileAttackStartedAt < 0) mobileAttackStartedAt = sky::Time::UnscaledTime();
    }
    m_up[i] = m_pendingUp[i] || (!held && m_previousHeld[i]);
    m_pendingDown[i] = m_pendingUp[i] = false;
    m_previousHeld[i] = held;
}

void PlayerInput::FrameStep() {
    // The hook is optional, so it is tested before being called.
    if (PlayerKeyBindings::IsTeamDefeated && PlayerKeyBindings::IsTeamDefeated()) {
        ClearPressedInput();
        return;
    }
    for (Action a : PlayerKeyBindings::EditableActions()) StepAction(a);
    // Refreshed on every frame of a hold, not just on the press, so a parry check based on this
    // time sees a held attack as recent.
    if (PlayerKeyBindings::GetKey(Action::Attack) || PlayerKeyBindings::GetKeyDown(Action::Attack))
        m_lastAttackInputTime = sky::Time::GameTime();
}

void PlayerInput::ClearAll() {
    attackPressed = abilityPressed = ultPressed = dashPressed = spacePressed = switchPressed = interactPressed = false;
    mobileAttackStartedAt = -1;
    // Owners must go along with the flags; a leftover finger would keep the button held after
    // another one lifts.
    m_touchOwners.clear();
    m_previousHeld.fill(false);
    m_down.fill(false);
    m_up.fill(false);
    m_pendingDown.fill(false);
    m_pendingUp.fill(false);
}

void PlayerInput::ClearPressedInput() {
    if (PlayerInput* p = instance.Get()) p->ClearAll();
}

bool PlayerInput::CanAcceptGameplayInput() {
    return instance.Get() != nullptr && PlayerKeyBindings::GameplayInputAllowed();
}

void PlayerInput::DisabledStep() {
    // An instance that is no longer the current one leaves its state alone.
    if (instance.Get() == this) ClearAll();
}

void PlayerInput::FocusChanged(bool focused) {
    // A release made while the window is out of focus may not arrive, which would leave the button
    // stuck.
    if (!focused) ClearPressedInput();
}

void PlayerInput::PauseChanged(bool paused) {
    if (paused) ClearPressedInput();
}

// 0.08 steps of 10 per second of physics time: 0.8 points a second.
void PlayerInput::PhysicsStep() {
    if (ParryTime < kMaxParry) ApplyParryChange(sky::Time::FixedDeltaTime() * 0.08f);
}

// value is in steps of ten points, so -1 takes 10. Feedback plays when the gauge enters another
// block of ten, in either direction: 19.9 to 20.1 counts, 12 to 15 does not.
void PlayerInput::ApplyParryChange(float value) {
    ParryTime = std::clamp(ParryTime + value * 10.0f, 0.0f, kMaxParry);
    bool crossed = std::floor(ParryTime / 10.0f) != std::floor(lastParryValue / 10.0f);
    if (sky::SceneObject* button = sky::FindObjectByName(kSwitchButtonName)) {
        if (crossed) {
            ++switchFeedbackPlays;
            if (auto* anim = button->GetComponent<sky::Animator>()) anim->Play(kFeedbackState, 0, 0);
        }
        if (auto* image = button->GetComponent<sky::Image>()) image->SetFillAmount(ParryTime / kMaxParry);
    } else if (crossed) {
        // The crossing is counted even when the button is not in the scene.
        ++switchFeedbackPlays;
    }
    lastParryValue = ParryTime;
}

void PlayerInput::ChangeParryValue(float value) {
    if (PlayerInput* p = instance.Get()) p->ApplyParryChange(value);
}

// In steps of ten points: a z重击 hit costs 20, any other or a null one 10. With 12 points left a
// z重击 parry ends at 0 through the clamp.
float PlayerInput::ParryCost(const Attackdata* attack) {
    return attack && attack->selfhm == Mainbehavier::hitmode::z重击 ? 2.0f : 1.0f;
}

void PlayerInput::ConsumeParryFor(const Attackdata* attack) { ChangeParryValue(-ParryCost(attack)); }
