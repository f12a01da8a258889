#pragma once
// Automatic layout: elements report minimum, preferred and flexible sizes;
// groups place their children from those; fitters size their own rectangle.
// A rebuild runs widths first (sizes gathered children first, then placed
// parents first), then heights the same way, so a height may depend on a width.
// Every layout root is rebuilt once per frame before drawing; game code that
// needs the result within its own step calls ForceRebuildLayoutImmediate.
#include <vector>

#include "engine/core/component.h"
#include "engine/text/world_text.h"
#include "engine/ui/rect_transform.h"

namespace sky {

// Anything that reports layout sizes. -1 means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among an object's elements the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

// Anything that places rectangles.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Places only its own rectangle (fitters): runs before the object's groups.
class ILayoutSelfController : public ILayoutController {};
// Places its children.
class ILayoutGroup : public ILayoutController {};
// Children with ignoreLayout are left alone by groups.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

// Sizes set on the object; -1 leaves a size to the object's other elements.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    SKY_COMPONENT(LayoutElement)
    bool ignore = false;
    float minWidthValue = -1, minHeightValue = -1;
    float preferredWidthValue = -1, preferredHeightValue = -1;
    float flexibleWidthValue = -1, flexibleHeightValue = -1;
    int priority = 1;

    bool ignoreLayout() const override { return ignore; }
    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// The base of every group, and of the game's own groups: override the four
// callbacks and place children with SetChildAlongAxis.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    SKY_ABSTRACT_COMPONENT(LayoutGroup)
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_totalMin[0]; }
    float preferredWidth() const override { return m_totalPreferred[0]; }
    float flexibleWidth() const override { return m_totalFlexible[0]; }
    float minHeight() const override { return m_totalMin[1]; }
    float preferredHeight() const override { return m_totalPreferred[1]; }
    float flexibleHeight() const override { return m_totalFlexible[1]; }

    // Active children with a rectangle that do not ignore layout, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    RectTransform& rectTransform() const;
    // Queues this group's layout root for the next rebuild.
    void SetDirty();

    void EnabledStep() override;
    void DisabledStep() override;

protected:
    void CollectChildren();
    // Places a child at pos from the left (axis 0) or top (axis 1) edge of this
    // rectangle, optionally sizing it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float GetTotalMinSize(int axis) const { return m_totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }

private:
    std::vector<RectTransform*> m_rectChildren;
    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    SKY_ABSTRACT_COMPONENT(HorizontalOrVerticalLayoutGroup)
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                    float& preferred, float& flexible) const;
    float ChildScale(const RectTransform& child, int axis) const;
    void PlaceAcross(int axis, float size);
    void PlaceAlong(int axis, float size);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    SKY_COMPONENT(HorizontalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    SKY_COMPONENT(VerticalLayoutGroup)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup final : public LayoutGroup {
public:
    SKY_COMPONENT(GridLayoutGroup)
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    void CellCounts(int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to the layout sizes of its content.
class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
public:
    SKY_COMPONENT(ContentSizeFitter)
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void EnabledStep() override;
    void DisabledStep() override;

private:
    void Fit(int axis);
};

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
    static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
    static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
    static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
};

class LayoutRebuilder {
public:
    // Recomputes the layout of this rectangle's subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Queues the outermost enclosing layout root for the next pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // The outermost ancestor (or the rectangle) whose parent chain holds groups.
    static RectTransform& LayoutRoot(RectTransform& rect);
};

}  // namespace sky
