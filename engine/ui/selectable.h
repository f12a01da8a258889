#pragma once
// Interactive controls: the selectable base (states and colour tint), buttons,
// toggles and their groups, sliders.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_ancestry.h"
#include "engine/ui/ui_event.h"

namespace sky {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class Transition { None, ColorTint };

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Component> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;  // Explicit only
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler, public IPointerExitHandler,
                   public IPointerDownHandler, public IPointerUpHandler,
                   public ISelectHandler, public IDeselectHandler, public IMoveHandler {
public:
    SKY_COMPONENT(Selectable)
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    // The graphic the tint goes to (its own colour stays; the tint multiplies it).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    // Interactable and allowed by every canvas group above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Makes this the event system's selection.
    void Select();
    // The selectable an arrow key moves to: explicit targets in Explicit mode,
    // else the nearest interactable one in that direction (none across the
    // axis a Horizontal or Vertical mode leaves out).
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectable(Vec2 worldDirection) const;
    void OnMove(Vec2 dir) override;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void EnabledStep() override;
    void DisabledStep() override;
    void FrameStep() override;
    void RemapRefs(RefRemap& remap) override;

protected:
    void ApplyState(bool instant);
    bool m_interactable = true;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    Color m_tintFrom = Color::White();
    Color m_tintTo = Color::White();
    float m_tintTime = 0;

private:
    // The canvas groups above, for the interaction test.
    mutable UIAncestry m_ancestry;
};

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    SKY_COMPONENT(Button)
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override { Press(); }
    // Keyboard or pad submit: the same click.
    void Press();
    void RemapRefs(RefRemap& remap) override {
        Selectable::RemapRefs(remap);
        onClick.RemapRefs(remap);
    }
};

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    SKY_COMPONENT(Toggle)
    UIEvent<bool> onValueChanged;
    // Shown while on (its alpha follows the flag).
    Ref<Graphic> graphic;
    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;
    void EnabledStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool m_isOn = true;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup final : public Behaviour {
public:
    SKY_COMPONENT(ToggleGroup)
    bool allowSwitchOff = false;
    // Turns every other toggle of the group off (raising their events).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_toggles;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    SKY_COMPONENT(Slider)
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    using SliderEvent = UIEvent<float>;
    SliderEvent onValueChanged;
    // Its anchors (or, for a filled image, its fill amount) show the value.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    float value() const { return m_value; }
    // Clamped to the range (rounded for whole numbers); not a number is refused.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void EnabledStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool Reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    int Axis() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1; }
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
};

}  // namespace sky
