/*
 * Turns one finger's drag over the base into a vector that readers fetch through Horizontal,
 * Vertical or Direction. A press claims the finger, drags are measured against the base and passed
 * to ApplyDrag, and release, lost focus, pause or blocked input go through ResetInput. The shared
 * instance moves to whichever stick was last enabled or pressed.
 */
#include "game/ui/joystick.h"

#include <cmath>

#include "engine/render/camera.h"
#include "game/team/player_key_bindings.h"

sky::Ref<Joystick> Joystick::instance;

namespace {
bool InputAllowed() { return PlayerKeyBindings::GameplayInputAllowed(); }
}  // namespace

// The check is made on reading too, so a held vector gives 0 at once, even before FrameStep resets
// it.
float Joystick::Horizontal() const { return InputAllowed() ? inputVector.x : 0.0f; }
float Joystick::Vertical() const { return InputAllowed() ? inputVector.y : 0.0f; }
sky::Vec2 Joystick::Direction() const { return InputAllowed() ? inputVector : sky::Vec2{}; }

void Joystick::ResetInput() {
    pressed = false;
    activeFinger = kNoFinger;
    inputVector = {};
    if (sky::RectTransform* handle = joystickHandle.Get()) handle->SetAnchoredPosition({0, 0});
}

// The vertical output is held down to the release threshold once it shows,
// but must reach the engage threshold to appear or to change sign.
void Joystick::ApplyDrag(sky::Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // A drag beyond the circle keeps its direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    if (length > 1) v = {v.x / length, v.y / length};
    // Positive only if vertical output is already showing and v.y has the same sign. With the
    // default thresholds, v.y = 0.55 gives nothing from rest but is kept once engaged.
    const bool keepsSign = v.y * inputVector.y > 0;
    const float threshold = keepsSign ? std::min(verticalRelease, verticalEngage) : verticalEngage;
    // An exact diagonal counts as horizontal, because the comparison is strict.
    const bool vertical = std::fabs(v.y) >= threshold && std::fabs(v.y) > std::fabs(v.x);
    inputVector = {v.x, vertical ? v.y : 0.0f};
    if (sky::RectTransform* handle = joystickHandle.Get()) {
        const sky::Vec2 size = joystickBG ? joystickBG->size() : sky::Vec2{};
        // Uses v, not inputVector, so the knob moves vertically even while that axis is held at 0.
        // On a base 200 wide, v.x = 0.5 puts it 50 to the right.
        handle->SetAnchoredPosition({v.x * size.x / 2, v.y * size.y / 2});  // the knob follows the finger
    }
}

void Joystick::CreationStep() {
    if (!instance) instance = this;
}

void Joystick::EnabledStep() {
    instance = this;
    ResetInput();
}

void Joystick::DisabledStep() {
    ResetInput();
    // Another stick may have taken over meanwhile, and its claim must stay.
    if (instance.Get() == this) instance = nullptr;
}

void Joystick::DestroyedStep() {
    // Compares ids, so the match does not depend on the reference still resolving during
    // destruction.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void Joystick::FrameStep() {
    // Also forgets the finger, so after a block the player has to press again.
    if (!InputAllowed() && (pressed || activeFinger != kNoFinger)) ResetInput();
}

void Joystick::FocusChanged(bool focused) {
    if (!focused) ResetInput();
}

void Joystick::PauseChanged(bool paused) {
    if (paused) ResetInput();
}

void Joystick::OnPointerDown(sky::PointerEventData& e) {
    if (!InputAllowed() || activeFinger != kNoFinger) return;
    instance = this;
    // Must be set before OnDrag, which ignores other pointers. The press itself then already
    // steers.
    activeFinger = e.pointerId;
    OnDrag(e);
}

void Joystick::OnDrag(sky::PointerEventData& e) {
    if (e.pointerId != activeFinger || !InputAllowed()) return;
    pressed = true;
    sky::RectTransform* base = joystickBG.Get();
    if (!base) return;
    sky::Vec2 local;
    if (!sky::RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, e.position, e.pressEventCamera.Get(),
                                                                        local))
        return;
    const sky::Rect r = base->rect();
    // An empty base would mean dividing by zero below.
    if (r.width <= 0 || r.height <= 0) return;
    // Measuring from the rectangle's centre makes the result independent of its pivot.
    const sky::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    ApplyDrag({2 * (local.x - centre.x) / r.width, 2 * (local.y - centre.y) / r.height});
}

void Joystick::OnPointerUp(sky::PointerEventData& e) {
    if (e.pointerId == activeFinger) ResetInput();
}
