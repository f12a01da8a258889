/*
 * Scrolls by changing the content's anchored position, in answer to drags, the wheel, inertia and
 * the pull back from an edge. Limits are measured in the view's local space: the content's box is
 * brought there, and CalculateOffset tells how far a proposed move has to be corrected. The drag
 * handlers work from a start point stored when the drag begins, and do nothing without one.
 * AfterFrameStep samples the velocity while a drag lasts, lets the content coast or spring back
 * afterwards, and tells listeners once per frame if something moved.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace sky {

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic edge gives for a pull beyond it.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would divide by zero below. The result levels off towards viewSize as
    // the pull grows: in a view of 100, a pull of 100 gives about 35.5.
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

ScrollRect::Box ScrollRect::ViewBounds() const {
    RectTransform* v = ViewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return {};
    Vec3 corners[4];
    // Going through world space takes in any scale or rotation between content and view; the box
    // around the four corners is then aligned to the view's axes.
    c->GetWorldCorners(corners);
    Mat4 toView = v->transform()->worldToLocalMatrix();
    // Starts inside out, so that the first corner sets both ends.
    Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& w : corners) {
        Vec2 p(toView.MultiplyPoint(w));
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Box view = ViewBounds();
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // A view 300 high with content 100 high has an excess of 200. With pivot y 1 all of it
        // goes below, so short content is held at the top.
        float excess = At(view.size(), axis) - At(b.size(), axis);
        if (excess > 0) {
            At(b.min, axis) -= excess * At(pivot, axis);
            At(b.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Box view = ViewBounds(), c = ContentBounds();
    bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        float mn = At(c.min, axis) + At(delta, axis), mx = At(c.max, axis) + At(delta, axis);
        // A view from 0 to 300 and content from 0 to 500 moved by 20 leave a gap of 20 at the low
        // end, so the offset is -20. One branch is enough, as the content box is at least
        // view-sized and cannot leave a gap at both ends.
        if (mn > At(view.min, axis)) At(offset, axis) = At(view.min, axis) - mn;
        else if (mx < At(view.max, axis)) At(offset, axis) = At(view.max, axis) - mx;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // An unchanged position is not written, since SetAnchoredPosition places the whole subtree
    // again.
    if (p != cur) c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const {
    Box view = ViewBounds(), c = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(c.size(), axis) - At(view.size(), axis);
        // With nothing hidden there is no range to divide by, so the answer is one end or the
        // other. Otherwise, 200 hidden with 50 of it below the view gives 0.25.
        if (hidden <= 1e-4f) At(out, axis) = At(view.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
        else At(out, axis) = (At(view.min, axis) - At(c.min, axis)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(float v, int axis) {
    RectTransform* ct = content.Get();
    if (!ct || std::isnan(v)) return;
    Box view = ViewBounds(), c = ContentBounds();
    float hidden = At(c.size(), axis) - At(view.size(), axis);
    // The reverse of normalizedPosition: for 0.25 with 200 hidden and a view starting at 0, the
    // content has to start at -50. The value is not clamped, so one outside 0 to 1 puts the
    // content past its edge.
    float targetMin = At(view.min, axis) - v * hidden;
    Vec2 p = ct->anchoredPosition();
    At(p, axis) += targetMin - At(c.min, axis);
    if (p != ct->anchoredPosition()) ct->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    // Each call measures the bounds anew, so the second one sees the content where the first left
    // it.
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
    RectTransform* v = ViewRect();
    return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera.Get(), out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Drops leftover inertia so that the drag to come starts from rest.
    if (e.button == PointerButton::Left) m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content.Get()) return;
    // Without a start point the drag never begins, and the later drag events are ignored because
    // m_dragging stays false.
    if (!LocalCursor(e, m_pointerStart)) return;
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || e.button != PointerButton::Left || !content.Get()) return;
    Vec2 cursor;
    if (!LocalCursor(e, cursor)) return;
    // Measured from the start of the drag and not from the last event, so corrections at an edge
    // do not add up and the content meets the cursor again when it is pulled back.
    Vec2 position = m_contentStart + (cursor - m_pointerStart);
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // The position now sits on the edge; an elastic view gives part of the pull back. In a view of
    // 300, a pull of 100 past the edge shows as about 46.
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = ViewBounds().size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !m_dragging) return;
    m_dragging = false;
    // Raised after the flag is cleared, so listeners find dragging() false and may set a velocity
    // or move the content.
    dragEnded.Raise(*this);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content.Get()) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y;  // the wheel away from the user shows what is above
    // With one free axis, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only clamped views are corrected here; an elastic one may overshoot and is drawn back by
    // AfterFrameStep.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
    m_scrolling = true;
}

void ScrollRect::AfterFrameStep() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                // A wheel step slows the pull back for one frame, from 0.1 to 0.3 at the default
                // elasticity; m_scrolling is cleared at the end of this step.
                float smooth = m_scrolling ? elasticity * 3 : elasticity;
                At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                                std::max(smooth, 1e-4f), dt);
                // Speeds below 1 are cut to zero so that the movement ends instead of creeping on.
                At(m_velocity, axis) = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, two steps of
                // half a second each keep about 0.367, and together 0.135.
                At(m_velocity, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(At(m_velocity, axis)) < 1) At(m_velocity, axis) = 0;
                At(position, axis) += At(m_velocity, axis) * dt;
            } else {
                At(m_velocity, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    // Has to run before m_prevPosition is updated below. The blend smooths out uneven frames: at
    // 60 frames per second the fresh speed has a weight of about 0.17, and from a step of 0.1
    // seconds it replaces the old one.
    if (m_dragging && inertia && dt > 0) {
        Vec2 fresh = (c->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vec2::Lerp(m_velocity, fresh, std::min(1.0f, dt * 10));
    }
    // Measured again after the move, so changes from drags, game code and a new layout are noticed
    // as well. The new values are stored before the call, so a move made by a listener is reported
    // in the next frame.
    Box view = ViewBounds(), cb = ContentBounds();
    if (view != m_prevView || cb != m_prevContent || c->anchoredPosition() != m_prevPosition) {
        m_prevView = view;
        m_prevContent = cb;
        m_prevPosition = c->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
    m_scrolling = false;
}

void ScrollRect::RemapRefs(RefRemap& remap) {
    remap(content, viewport);
    onValueChanged.RemapRefs(remap);
}

}  // namespace sky
