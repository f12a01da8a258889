/*
 * Runs the interactive controls: a shared base turns hover, press, selection and interactability
 * into one state and fades a graphic's tint to match, and buttons, toggles and sliders build on
 * it. Event handlers set a flag and have ApplyState choose the target tint, which FrameStep then
 * approaches frame by frame. Toggles and sliders change their value through Set, which calls
 * listeners only on a real change and after the visuals are updated. Toggles in a group also
 * switch each other off. Overrides of the enable and remap steps call the base version, which sets
 * the first tint and remaps the navigation targets.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace sky {

// ---- Selectable ----

void Selectable::SetInteractable(bool v) {
    if (m_interactable == v) return;
    m_interactable = v;
    // The press is dropped so that the control does not come back pressed when it is switched on
    // again, and the selection is released if this object holds it.
    if (!v) {
        m_pointerDown = false;
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    // Tested first, so a control that is itself switched off needs no look at the groups above it.
    if (!m_interactable) return false;
    m_ancestry.Refresh(*gameObject());
    return CanvasGroup::GroupAllowsInteraction(m_ancestry.groups);
}

SelectionState Selectable::currentSelectionState() const {
    // The order of these tests is the precedence: a control that is pressed, selected and under
    // the pointer shows Pressed, and after the release Selected, not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // A request made while alreadySelecting() is true is dropped, not queued, which keeps a
    // selection handler from starting another change inside the first.
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

namespace {
// Uses the middle of the rectangle and not the pivot, so that controls with different pivots are
// compared alike.
Vec3 WorldCentre(const Selectable& s) {
    RectTransform* rt = s.gameObject()->GetComponent<RectTransform>();
    if (!rt) return s.transform()->position();
    Rect r = rt->rect();
    return s.transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}
// An unset target, or a component that is not a Selectable, gives null.
Selectable* Explicit(const Ref<Component>& target) { return dynamic_cast<Selectable*>(target.Get()); }
}  // namespace

// Scores each candidate by the dot product over the squared distance, in world x and y. For a
// direction of 1, 0 a control at 100, 0 scores 0.01 and one at 100, 100 scores 0.005, while one at
// 50, 50 ties with the first.
Selectable* Selectable::FindSelectable(Vec2 dir) const {
    Vec3 from = WorldCentre(*this);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : FindObjectsOfType<Selectable>()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        Vec3 d = WorldCentre(*s) - from;
        float dot = dir.x * d.x + dir.y * d.y;
        float dist2 = d.x * d.x + d.y * d.y;
        // Leaves only what lies ahead, and keeps a control with the same centre from dividing by
        // zero.
        if (dot <= 0 || dist2 <= 0) continue;
        // Straight ahead and near beats far or off to the side.
        float score = dot / dist2;
        // The strict comparison keeps the first one found on a tie.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

// An explicit target is returned as it is, without a search. Otherwise the direction is turned by
// this control's rotation, so in a rotated panel left means the panel's left. The three methods
// below work the same way.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnLeft);
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(Vec2(transform()->rotation() * Vec3{-1, 0, 0}));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnRight);
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(Vec2(transform()->rotation() * Vec3{1, 0, 0}));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnUp);
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(Vec2(transform()->rotation() * Vec3{0, 1, 0}));
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return Explicit(navigation.selectOnDown);
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(Vec2(transform()->rotation() * Vec3{0, -1, 0}));
    return nullptr;
}

void Selectable::OnMove(Vec2 dir) {
    // Sideways is tested first, so a diagonal move goes left or right.
    Selectable* next = dir.x < 0   ? FindSelectableOnLeft()
                       : dir.x > 0 ? FindSelectableOnRight()
                       : dir.y > 0 ? FindSelectableOnUp()
                                   : FindSelectableOnDown();
    // Explicit targets have not passed the tests in FindSelectable, so whether the target is
    // active is checked here.
    if (next && next->isActiveAndEnabled()) next->Select();
}

void Selectable::ApplyState(bool instant) {
    if (transition != Transition::ColorTint) return;
    Color c;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    c = c * colors.colorMultiplier;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // The fade starts from the tint now on show, so a change of state in mid-fade does not jump.
    m_tintFrom = g->tint();
    m_tintTo = c;
    m_tintTime = 0;
    if (instant || colors.fadeDuration <= 0) {
        // With the graphic already at its target, FrameStep has nothing left to do.
        g->SetTint(c);
        m_tintFrom = c;
    }
}

void Selectable::FrameStep() {
    // The tint fades in real time, so it works in a pause.
    Graphic* g = targetGraphic.Get();
    // Idle once the target is reached. The cap at 1 makes the last step land on it exactly: with a
    // fade of 0.1 and frames of 0.04, t is 0.4, 0.8 and then 1.
    if (!g || g->tint() == m_tintTo) return;
    m_tintTime += Time::UnscaledDeltaTime();
    float t = colors.fadeDuration > 0 ? std::min(1.0f, m_tintTime / colors.fadeDuration) : 1;
    g->SetTint(Color::Lerp(m_tintFrom, m_tintTo, t));
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    ApplyState(false);
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyState(false);
}
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    // Set even when the control is not interactable; the state still comes out as Disabled,
    // because that is tested before the press.
    m_pointerDown = true;
    ApplyState(false);
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    m_pointerDown = false;
    ApplyState(false);
}
void Selectable::OnSelect() {
    m_hasSelection = true;
    ApplyState(false);
}
void Selectable::OnDeselect() {
    m_hasSelection = false;
    ApplyState(false);
}

void Selectable::EnabledStep() {
    // A graphic that was assigned is kept; the object's own one is only the fallback. The tint is
    // then applied at once, so a control does not fade in when it is enabled.
    if (!targetGraphic.IsSet()) targetGraphic = gameObject()->GetComponent<Graphic>();
    ApplyState(true);
}

void Selectable::DisabledStep() {
    // Forgets hover, press and selection so that the next EnabledStep does not show a stale state.
    m_pointerDown = false;
    m_pointerInside = false;
    m_hasSelection = false;
}

void Selectable::RemapRefs(RefRemap& remap) {
    remap(targetGraphic, navigation.selectOnUp, navigation.selectOnDown, navigation.selectOnLeft,
          navigation.selectOnRight);
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    // The checks sit here and not in the click handler, so a press made from code obeys them too.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle ----

ToggleGroup* Toggle::group() const { return m_group.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    // Leaving the old group comes first, so setting the same group again does not list the toggle
    // twice.
    if (ToggleGroup* old = m_group.Get()) std::erase(old->m_toggles, Ref<Toggle>(this));
    m_group = g;
    if (g) {
        g->m_toggles.push_back(Ref<Toggle>(this));
        // A toggle that is on when it joins wins, and the others in the group go off.
        if (m_isOn) g->NotifyToggleOn(*this);
    }
}

// Changes the value unless the group's rule forbids it. When switching on, the others go off
// first, so this toggle's own listeners are called with the group already settled.
void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* g = m_group.Get();
    // The last toggle on in a group that may not switch off stays on.
    if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool othersOn = false;
        // Toggles that no longer exist do not count, as toggles() leaves them out. An inactive
        // toggle skips this rule and may always be switched off.
        for (Toggle* t : g->toggles()) othersOn = othersOn || (t != this && t->m_isOn);
        if (!othersOn) return;
    }
    m_isOn = on;
    if (on && g) g->NotifyToggleOn(*this, notify);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) {
        Color c = g->tint();
        // Only the alpha changes, so the mark keeps its colour.
        c.a = m_isOn ? 1.0f : 0.0f;
        g->SetTint(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::EnabledStep() {
    Selectable::EnabledStep();
    UpdateGraphic();
}

void Toggle::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    onValueChanged.RemapRefs(remap);
    remap(graphic, m_group);
}

// Returns a new list of the toggles that still exist, so a listener that joins or leaves the group
// during a loop does not disturb the iteration.
std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* t : toggles())
        if (t != &toggle && t->m_isOn) {
            // Written directly and not through Set, so the rule about the last toggle is not
            // consulted. Each listener is called after its own toggle's flag and graphic have
            // changed.
            t->m_isOn = false;
            t->UpdateGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise refuse to switch off the last active toggle.
    // Listeners called meanwhile see the flag as true.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, notify);
    allowSwitchOff = old;
}

// ---- Slider ----

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, while m_min may be above m_max.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    // In the default rounding mode halves go to the even number, so 2.5 becomes 2 and 3.5 becomes
    // 4.
    if (m_wholeNumbers) v = std::nearbyint(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    SKY_FAIL_IF(std::isnan(v));
    float next = Clamp(v);
    if (next == m_value) {
        // The visuals can be out of date even when the value is not: with 5 in a range of 0 to 10,
        // raising the maximum to 20 keeps the 5 but moves the handle from 0.5 to 0.25. The setters
        // for range and whole numbers rely on this.
        UpdateVisuals();
        return;
    }
    m_value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::SetMinValue(float v) {
    SKY_FAIL_IF(!std::isfinite(v));
    m_min = v;
    // Fits the value to the new range and tells listeners if that changed it: 5 becomes 8 when the
    // minimum rises to 8.
    Set(m_value, true);
}

void Slider::SetMaxValue(float v) {
    SKY_FAIL_IF(!std::isfinite(v));
    m_max = v;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, a value of 7 gives
    // -3 / -10 = 0.3.
    if (m_min == m_max) return 0;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SKY_FAIL_IF(std::isnan(v));
    SetValue(m_min + (m_max - m_min) * std::clamp(v, 0.0f, 1.0f));
}

// Shows the value through anchors, which are fractions of the parent, so fill and handle follow
// when the parent is resized.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->gameObject()->GetComponent<Image>();
        Vec2 amin{0, 0}, amax{1, 1};
        // A filled image covers its whole parent and shows the value by its fill amount. Other
        // fills are stretched: at 0.3 they span 0 to 0.3, or 0.7 to 1 when reversed.
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            (axis == 0 ? amin.x : amin.y) = 1 - n;
        } else {
            (axis == 0 ? amax.x : amax.y) = n;
        }
        if (fill->anchorMin() != amin || fill->anchorMax() != amax) fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 amin = handle->anchorMin(), amax = handle->anchorMax();
        // Both anchors meet at one point along the slider's axis, so the handle keeps its size
        // there; the anchors of the other axis are left as they are.
        float pos = Reversed() ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = pos;
        (axis == 0 ? amax.x : amax.y) = pos;
        if (handle->anchorMin() != amin || handle->anchorMax() != amax) handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so the cursor's fraction of that rectangle
    // is the wanted position. The fill's parent serves when there is no handle area.
    if (RectTransform* h = handleRect.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->parentRect();
    if (!area) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera.Get(), local))
        return;
    Rect r = area->rect();
    int axis = Axis();
    float span = axis == 0 ? r.width : r.height;
    if (span <= 0) return;
    // In an area from x -100 that is 200 wide, a cursor at 50 gives 0.75, which a reversed slider
    // reads as 0.25. A cursor beyond the ends gives the nearest end.
    float t = std::clamp(((axis == 0 ? local.x - r.x : local.y - r.y)) / span, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable() || e.button != PointerButton::Left) return;
    // The base handles selection and the pressed look; the value then jumps to the point that was
    // pressed, without waiting for a drag.
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable() || e.button != PointerButton::Left) return;
    UpdateDrag(e);
}

void Slider::EnabledStep() {
    Selectable::EnabledStep();
    UpdateVisuals();
}

void Slider::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    onValueChanged.RemapRefs(remap);
    remap(fillRect, handleRect);
}

}  // namespace sky
