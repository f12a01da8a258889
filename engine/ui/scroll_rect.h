#pragma once
// A scroll view: content moved inside a viewport by drags and the wheel, with
// inertia after a release, elastic or clamped edges, and a velocity that game
// code may read and write (snapping carousels stop it and move the content).
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace sky {

class ScrollRect final : public Behaviour, public IInitializePotentialDragHandler, public IBeginDragHandler,
                         public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    SKY_COMPONENT(ScrollRect)
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;      // content units per wheel step
    UIEvent<Vec2> onValueChanged;     // the normalised position, when anything moved
    Event<ScrollRect&> dragEnded;     // after a drag ends (snapping starts here)

    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    // Inertia and elastic return run after every other frame step, in real time.
    void AfterFrameStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    struct Box {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Box&) const = default;
    };
    RectTransform* ViewRect() const;
    Box ViewBounds() const;
    Box ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    void SetNormalized(float v, int axis);
    bool LocalCursor(const PointerEventData& e, Vec2& out) const;

    Vec2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vec2 m_pointerStart;
    Vec2 m_contentStart;
    Vec2 m_prevPosition;
    Box m_prevView, m_prevContent;
};

}  // namespace sky
