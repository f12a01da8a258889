#pragma once
// The on-screen stick: one finger's drag over its base becomes a two-axis
// vector that hero movement reads. The vertical axis needs a firm push to
// engage and counts only when it dominates the horizontal, so a sideways
// drag does not also jump or drop the hero.
#include <climits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

class Joystick : public sky::Behaviour,
                 public sky::IPointerDownHandler,
                 public sky::IDragHandler,
                 public sky::IPointerUpHandler {
    SKY_COMPONENT(Joystick)

public:
    static constexpr int kNoFinger = INT_MIN;
    // The stick movement reads: the most recently enabled or touched one.
    static sky::Ref<Joystick> instance;

    sky::Ref<sky::RectTransform> joystickBG;      // the base a drag is measured in
    sky::Ref<sky::RectTransform> joystickHandle;  // the knob under the finger, may be none
    bool pressed = false;
    sky::Vec2 inputVector;
    float verticalEngage = 0.65f;   // vertical threshold from rest or to change sign
    float verticalRelease = 0.5f;   // vertical threshold while it keeps its sign
    int activeFinger = kNoFinger;

    float Horizontal() const;
    float Vertical() const;
    sky::Vec2 Direction() const;
    void ResetInput();
    // The stick's output for a drag at v (base edges at +-1), before clamping to the unit circle.
    void ApplyDrag(sky::Vec2 v);

    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void FrameStep() override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    void OnPointerDown(sky::PointerEventData& e) override;
    void OnDrag(sky::PointerEventData& e) override;
    void OnPointerUp(sky::PointerEventData& e) override;
    void RemapRefs(sky::RefRemap& remap) override { remap(joystickBG, joystickHandle); }
};
