#pragma once
// An on-screen action button of the touch HUD. Each finger on it holds its
// action in PlayerInput under the button's own identity, so two fingers on
// one button read as one press until both lift. A Dash button dims while the
// team's shared dodge charges are used up, unless it holds the switch button.
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "game/team/player_key_bindings.h"

namespace sky {
class Graphic;
}

class MobileActionButton : public sky::Behaviour,
                           public sky::IPointerDownHandler,
                           public sky::IPointerUpHandler,
                           public sky::IDragHandler {
    SKY_COMPONENT(MobileActionButton)

public:
    static constexpr float kDimFactor = 0.4f;  // red, green and blue of a dimmed Dash button

    PlayerKeyBindings::Action action = PlayerKeyBindings::Action::Attack;
    std::set<int> fingers;                           // pointer ids holding the button
    std::vector<sky::Ref<sky::Graphic>> dashGraphics;  // the Dash button's own graphics
    std::vector<sky::Color> dashColors;              // their colours when collected
    bool dashEmpty = false;                          // the dimmed state last applied
    bool tintRoleChecked = false;
    bool isSwitchContainer = false;  // holds a switch button below it: never dims

    void OnPointerDown(sky::PointerEventData& e) override;
    void OnPointerUp(sky::PointerEventData& e) override;
    void OnDrag(sky::PointerEventData&) override {}  // taken so the press is not handed to a drag elsewhere

    void RestoreDashColors();
    // This button's identity towards PlayerInput.
    int Owner() const { return GetInstanceID(); }

    void EnabledStep() override;
    void DisabledStep() override;
    void AfterFrameStep() override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    void RemapRefs(sky::RefRemap& remap) override { remap(dashGraphics); }

private:
    void LetGo();
    void ForgetLostFingers();
    void UpdateDashDimming();
    bool ContainsSwitchButton() const;
    bool GraphicsChanged() const;
    void CollectGraphics();
    void ApplyDim(bool dimmed);

    bool m_collected = false;  // dashGraphics holds a collection (which may be empty)
};
