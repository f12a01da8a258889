#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
// The rectangle of a UI object, laid out against its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own size), an
// anchored position (pivot offset from the anchor reference point) and a size
// delta (size beyond the anchors' span). It sits beside the object's Transform
// and writes the Transform's local x and y; z, rotation and scale stay the
// Transform's own.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {

class Camera;

class RectTransform final : public Component {
public:
    SKY_COMPONENT(RectTransform)
    RectTransform() = default;
    RectTransform(const RectTransform& o);

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Changing the pivot keeps the anchored position, so the rectangle moves.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Corner offsets from the anchor corners (lower-left, upper-right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Anchors 0..1 with zero offsets: the rectangle fills its parent.
    void Stretch();
    bool IsStretched() const;
    // Sets the size along one axis (0 = x, 1 = y) regardless of the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space, the pivot at the origin.
    Rect rect() const;
    Vec2 size() const;
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    void GetLocalCorners(Vec3 out[4]) const;
    // The parent's rectangle as this object's parent sees it; a root without a
    // canvas size is 100 x 100 about its origin.
    Rect ParentRect() const;
    RectTransform* parentRect() const;

    // Raised when the rectangle's size differs from the last time it was placed.
    Event<> sizeChanged;

    // Places this object and every child rectangle again (after the parent changed size).
    void Apply();
    // Canvases give their root rectangle a fixed size independent of any parent.
    void SetDrivenRootSize(Vec2 size, bool driven);
    bool HasDrivenRootSize() const { return m_rootDriven; }

    void CreationStep() override;

private:
    Vec2 AnchorReference() const;
    void SyncFromTransform() const;
    void ApplyChildren();

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    mutable Vec2 m_anchoredPosition;
    // What this component last wrote into the Transform, to notice outside moves.
    mutable Vec2 m_written;
    mutable Vec2 m_writtenReference;
    mutable bool m_hasWritten = false;
    Vec2 m_lastSize{-1, -1};
    bool m_rootDriven = false;
    Vec2 m_rootSize{100, 100};
    // The parent's rectangle and this size, as last worked out: the parent is
    // good while no tree changed shape, the size while no rectangle's size
    // inputs changed either (a size reads every ancestor's).
    static constexpr uint64_t kNever = ~uint64_t{0};
    mutable RectTransform* m_parentRect = nullptr;
    mutable uint64_t m_parentStamp = kNever;
    mutable Vec2 m_size;
    mutable uint64_t m_sizeTreeStamp = kNever;
    mutable uint64_t m_sizeInputStamp = kNever;
    void SizeInputsChanged();
};

// Helpers over rectangles and screen points.
class RectTransformUtility {
public:
    // The screen point (target pixels, bottom-left origin) as a point in the
    // rectangle's local space. camera null: the rectangle is in an overlay canvas
    // whose world space is the screen. False when the rectangle's placement is
    // degenerate (zero scale) and no point exists.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                             const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, const Vec3& world);
    // The screen point of a UI object given by its path ("HUD/TouchControls/
    // AttackButton": an active object's name, then child names below it): the
    // centre of its rectangle moved by `offset` half sizes of it. Nothing when
    // no such rectangle is found. Recorded input names touches this way.
    static std::optional<Vec2> ScreenPointOfPath(std::string_view path, Vec2 offset);
};

}  // namespace sky
