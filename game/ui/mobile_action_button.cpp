#include "game/ui/mobile_action_button.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/team/player_input.h"
#include "game/team/shared_dodge_charges.h"

using Action = PlayerKeyBindings::Action;

namespace {

// The nearest button on the object or above it, inactive objects included.
const MobileActionButton* NearestButton(const sky::SceneObject& o) {
    for (sky::Transform* t = o.transform(); t; t = t->parent())
        if (auto* b = t->gameObject()->GetComponent<MobileActionButton>()) return b;
    return nullptr;
}

}  // namespace

void MobileActionButton::OnPointerDown(sky::PointerEventData& e) {
    if (e.button != sky::PointerButton::Left || !PlayerKeyBindings::IsActionAllowed(action)) return;
    PlayerInput* input = PlayerInput::instance.Get();
    if (!input) return;
    if (auto* control = gameObject()->GetComponent<sky::Selectable>(); control && !control->IsInteractable()) return;
    fingers.insert(e.pointerId);
    input->SetTouch(action, Owner(), true);
}

// Only the last finger to lift lets the action go; a finger whose press was
// refused was never remembered and sends nothing.
void MobileActionButton::OnPointerUp(sky::PointerEventData& e) {
    if (fingers.erase(e.pointerId) == 0 || !fingers.empty()) return;
    if (PlayerInput* input = PlayerInput::instance.Get()) input->SetTouch(action, Owner(), false);
}

// A held button is never left pressed behind a disabled HUD, a pause or a lost focus.
void MobileActionButton::LetGo() {
    RestoreDashColors();
    fingers.clear();
    if (PlayerInput* input = PlayerInput::instance.Get()) input->SetTouch(action, Owner(), false);
}

void MobileActionButton::EnabledStep() {
    RestoreDashColors();
    tintRoleChecked = false;
}

void MobileActionButton::DisabledStep() { LetGo(); }

void MobileActionButton::FocusChanged(bool focused) {
    if (!focused) LetGo();
}

void MobileActionButton::PauseChanged(bool paused) {
    if (paused) LetGo();
}

// A finger whose press the event system no longer holds for this button (it
// was disabled, or a newer one took over) will never send its pointer-up; it
// is forgotten so the action is not left held.
void MobileActionButton::ForgetLostFingers() {
    if (fingers.empty()) return;
    const sky::EventSystem* events = sky::EventSystem::current();
    const size_t before = fingers.size();
    std::erase_if(fingers, [&](int id) {
        const sky::PointerEventData* pointer = events ? events->PointerData(id) : nullptr;
        return !pointer || pointer->pointerPress.Get() != gameObject();
    });
    if (fingers.size() == before || !fingers.empty()) return;
    if (PlayerInput* input = PlayerInput::instance.Get()) input->SetTouch(action, Owner(), false);
}

void MobileActionButton::AfterFrameStep() {
    ForgetLostFingers();
    if (action != Action::Dash) {
        RestoreDashColors();
        return;
    }
    UpdateDashDimming();
}

void MobileActionButton::UpdateDashDimming() {
    if (!tintRoleChecked) {
        tintRoleChecked = true;
        isSwitchContainer = ContainsSwitchButton();
    }
    if (isSwitchContainer) {
        RestoreDashColors();
        return;
    }
    if (m_collected && GraphicsChanged()) RestoreDashColors();
    bool collectedNow = false;
    if (!m_collected) {
        CollectGraphics();
        collectedNow = true;
    }
    const bool dimmed = SharedDodgeCharges::Count() == 0;
    if (collectedNow || dimmed != dashEmpty) ApplyDim(dimmed);
}

bool MobileActionButton::ContainsSwitchButton() const {
    for (MobileActionButton* b : gameObject()->GetComponentsInChildren<MobileActionButton>(true, false))
        if (b->action == Action::SwitchNext || b->action == Action::SwitchPrevious) return true;
    return false;
}

// A remembered graphic that is gone, or that a nested button now claims.
bool MobileActionButton::GraphicsChanged() const {
    for (const sky::Ref<sky::Graphic>& g : dashGraphics) {
        sky::Graphic* graphic = g.Get();
        if (!graphic || NearestButton(*graphic->gameObject()) != this) return true;
    }
    return false;
}

// The graphics that belong to this button: those whose nearest button is this one.
void MobileActionButton::CollectGraphics() {
    dashGraphics.clear();
    dashColors.clear();
    for (sky::Graphic* g : gameObject()->GetComponentsInChildren<sky::Graphic>(true)) {
        if (NearestButton(*g->gameObject()) != this) continue;
        dashGraphics.emplace_back(g);
        dashColors.push_back(g->color);
    }
    m_collected = true;
}

// Alpha is left alone so a dimmed button keeps its shape and fades.
void MobileActionButton::ApplyDim(bool dimmed) {
    dashEmpty = dimmed;
    const float k = dimmed ? kDimFactor : 1.0f;
    for (size_t i = 0; i < dashGraphics.size() && i < dashColors.size(); ++i) {
        sky::Graphic* g = dashGraphics[i].Get();
        if (!g) continue;
        const sky::Color c = dashColors[i];
        g->color = {c.r * k, c.g * k, c.b * k, c.a};
    }
}

void MobileActionButton::RestoreDashColors() {
    for (size_t i = 0; i < dashGraphics.size() && i < dashColors.size(); ++i)
        if (sky::Graphic* g = dashGraphics[i].Get()) g->color = dashColors[i];
    dashGraphics.clear();
    dashColors.clear();
    dashEmpty = false;
    m_collected = false;
}
