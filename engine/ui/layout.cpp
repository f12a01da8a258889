/*
 * Turns the sizes that layout elements report into anchors, sizes and positions of rectangles. A
 * group's horizontal input step collects its children, and the vertical input step and both
 * placement steps reuse that list, so the four steps must run in the order
 * ForceRebuildLayoutImmediate gives them. Groups cache their totals per axis and report them as
 * elements themselves, so a parent group measures a nested group just as it measures a leaf.
 * Groups and fitters register with UI() while enabled, and MarkLayoutForRebuild queues a rectangle
 * there for a later rebuild.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace sky {

namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
// The conditional yields a reference to x or y, so the assignment writes into the caller's vector.
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// The layout interfaces do not derive from Component, so the enabled state is reached by a
// cross-cast. An element that is not a component counts as inactive.
bool ElementActive(const ILayoutElement* e) {
    auto* c = dynamic_cast<const Component*>(e);
    return c && c->isActiveAndEnabled();
}

// Picks one value among the object's active elements: the highest priority wins and equal
// priorities take the larger value. With a LayoutElement of priority 1 asking for 80 beside a
// group of priority 0 asking for 200, the result is 80. If no element has an opinion, the fallback
// is returned.
template <class Get>
float LayoutProperty(const RectTransform& rect, Get get, float fallback) {
    float value = fallback;
    int maxPriority = -1000000;
    for (ILayoutElement* e : rect.gameObject()->GetComponents<ILayoutElement>()) {
        if (!ElementActive(e)) continue;
        float prop = get(*e);
        // Tested before the priority, so a high-priority element set to -1 does not hide the
        // opinion of a lower one.
        if (prop < 0) continue;
        int priority = e->layoutPriority();
        if (priority > maxPriority) {
            maxPriority = priority;
            value = prop;
        } else if (priority == maxPriority && prop > value) {
            value = prop;
        }
    }
    return value;
}

// One active ignorer that says yes is enough; a disabled one has no effect.
bool IgnoresLayout(const RectTransform& rect) {
    for (ILayoutIgnorer* i : rect.gameObject()->GetComponents<ILayoutIgnorer>()) {
        auto* c = dynamic_cast<const Component*>(i);
        if (c && c->isActiveAndEnabled() && i->ignoreLayout()) return true;
    }
    return false;
}

// Only controllers that place children count. A fitter is not an ILayoutGroup, so it does not
// extend the chain LayoutRoot climbs.
bool HasActiveGroup(const SceneObject& obj) {
    for (ILayoutGroup* g : obj.GetComponents<ILayoutGroup>()) {
        auto* c = dynamic_cast<const Component*>(g);
        if (c && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// Children are visited before their parent, so a group adds up child sizes that are already
// current. An inactive object cuts off its whole subtree, and so does a child without a
// RectTransform.
template <class F>
void PostOrder(RectTransform& rect, F&& f) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    for (Transform* c : rect.transform()->children())
        if (RectTransform* r = c->gameObject()->GetComponent<RectTransform>()) PostOrder(*r, f);
    f(rect);
}

// The parent comes first because its callback may resize the children, and their own groups then
// divide up that new size.
template <class F>
void PreOrder(RectTransform& rect, F&& f) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    f(rect);
    // Copy: placement may re-parent nothing, but a callback could reorder siblings.
    std::vector<Transform*> children = rect.transform()->children();
    for (Transform* c : children)
        if (RectTransform* r = c->gameObject()->GetComponent<RectTransform>()) PreOrder(*r, f);
}

// Disabled elements keep their old numbers here, which does no harm because LayoutProperty passes
// over them as well.
void CalculateInputs(RectTransform& root, int axis) {
    PostOrder(root, [axis](RectTransform& r) {
        for (ILayoutElement* e : r.gameObject()->GetComponents<ILayoutElement>()) {
            if (!ElementActive(e)) continue;
            if (axis == 0) e->CalculateLayoutInputHorizontal();
            else e->CalculateLayoutInputVertical();
        }
    });
}

void Place(RectTransform& root, int axis) {
    PreOrder(root, [axis](RectTransform& r) {
        auto controllers = r.gameObject()->GetComponents<ILayoutController>();
        auto run = [axis](ILayoutController* c) {
            auto* comp = dynamic_cast<const Component*>(c);
            if (!comp || !comp->isActiveAndEnabled()) return;
            if (axis == 0) c->SetLayoutHorizontal();
            else c->SetLayoutVertical();
        };
        // The object sizes itself before it places its children.
        for (ILayoutController* c : controllers)
            if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
        // Groups read the rectangle's size while placing, so a fitter that ran after them would
        // leave the children arranged for the old size.
        for (ILayoutController* c : controllers)
            if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
    });
}

}  // namespace

// ---- LayoutUtility ----

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (axis == 0) return LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

// The minimum and the preferred size may come from different elements, so the result is raised to
// the minimum: a minimum of 120 with a preferred size of 80 gives 120.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0) return LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
    return LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// ---- LayoutRebuilder ----

RectTransform& LayoutRebuilder::LayoutRoot(RectTransform& rect) {
    // Climbs only while each parent in turn has an active group. If the parent and grandparent
    // have one and the next ancestor does not, the grandparent is the root, even when another
    // group sits higher up.
    RectTransform* root = &rect;
    for (RectTransform* p = rect.parentRect(); p && HasActiveGroup(*p->gameObject()); p = p->parentRect())
        root = p;
    return *root;
}

// Starts at the given rectangle and does not climb to its layout root, so ancestors keep their
// current layout. Heights come last because they may depend on the widths just placed, as the
// grid's row count does.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    CalculateInputs(rect, 0);
    Place(rect, 0);
    CalculateInputs(rect, 1);
    Place(rect, 1);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) { UI().MarkLayoutForRebuild(&rect); }

// ---- LayoutGroup ----

RectTransform& LayoutGroup::rectTransform() const { return *gameObject()->GetOrAddComponent<RectTransform>(); }

void LayoutGroup::SetDirty() { UI().MarkLayoutForRebuild(&rectTransform()); }

void LayoutGroup::EnabledStep() {
    gameObject()->GetOrAddComponent<RectTransform>();
    UI().RegisterLayoutController(this);
}

void LayoutGroup::DisabledStep() { UI().UnregisterLayoutController(this); }

// The stored pointers are refreshed only here, so a child added, removed or deactivated later is
// not reflected until the next horizontal input step.
void LayoutGroup::CollectChildren() {
    m_rectChildren.clear();
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        RectTransform* r = c->gameObject()->GetComponent<RectTransform>();
        if (r && !IgnoresLayout(*r)) m_rectChildren.push_back(r);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

// Reads the anchor as an index into a 3 by 3 grid, row by row: value 5 gives 5 % 3 = 2, so 1.0 on
// x, and 5 / 3 = 1, so 0.5 on y.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

// Callers pass the content size without padding, since padding is added here. With a width of 300,
// padding of 10 on both sides and content of 200, the surplus is 80 and centred content starts at
// 10 + 40 = 50. Content that is too large makes the surplus negative, so centred or far-aligned
// content moves back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = Axis(rectTransform().size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // The current sizeDelta serves as the size; it equals the real size once both anchors meet on
    // this axis.
    SetChildAlongAxis(child, axis, pos, Axis(child.sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Anchored to the left edge (x) or the top edge (y), inset by pos.
    Vec2 amin = child.anchorMin(), amax = child.anchorMax();
    float edge = axis == 0 ? 0.0f : 1.0f;
    SetAxis(amin, axis, edge);
    SetAxis(amax, axis, edge);
    Vec2 sd = child.sizeDelta();
    SetAxis(sd, axis, size);
    Vec2 ap = child.anchoredPosition();
    float pivot = Axis(child.pivot(), axis);
    // The anchored position refers to the pivot, and y grows upwards while pos is measured down
    // from the top. For pos 20, size 50 and pivot 0.5, x becomes 20 + 25 = 45 and y becomes -20 -
    // 25 = -45.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot));
    // Each setter is called only when its value differs, so repeating a settled layout writes
    // nothing.
    if (child.anchorMin() != amin || child.anchorMax() != amax) child.SetAnchors(amin, amax);
    if (child.sizeDelta() != sd) child.SetSizeDelta(sd);
    if (child.anchoredPosition() != ap) child.SetAnchoredPosition(ap);
}

// ---- HorizontalOrVerticalLayoutGroup ----

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
    bool use = axis == 0 ? childScaleWidth : childScaleHeight;
    if (!use) return 1;
    Vec3 s = child.transform()->localScale();
    return axis == 0 ? s.x : s.y;
}

// A child that is not controlled reports its present size as both minimum and preferred.
// Force-expand still gives it a flexible share of at least 1, which enlarges its cell but not the
// child; the placing methods then align it inside that cell.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (!control) {
        min = Axis(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis is not the one the children are lined up on: heights in a horizontal
    // group, widths in a vertical one.
    bool across = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float scale = ChildScale(*child, axis);
        min *= scale;
        preferred *= scale;
        flexible *= scale;
        // Across the line the largest child decides, along it the sizes add up. Minimums of 50 and
        // 70 with a combined padding of 10 and spacing of 5 give 80 across and 10 + 55 + 75 - 5 =
        // 135 along.
        if (across) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, but there is none after the last. An empty group has
    // no gap to take back.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // PlaceAlong divides by preferred minus minimum, so the preferred total must not end up below
    // the minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform().size(), axis);
    if (isVertical != (axis == 1)) PlaceAcross(axis, size);
    else PlaceAlong(axis, size);
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(int axis, float size) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float alignment = GetAlignmentOnAxis(axis);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float scale = ChildScale(*child, axis);
        // The cell fills the inner size only if the child is flexible; otherwise it stops at the
        // preferred size. With an inner size of 180, minimum 20 and preferred 100, it is 100, or
        // 180 when flexible. A minimum of 200 wins over both and overflows.
        float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
        float start = GetStartOffset(axis, required * scale);
        if (control) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            float offsetInCell = (required - Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, start + offsetInCell * scale);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(int axis, float size) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Space beyond the preferred total goes to flexible children in proportion; without any,
        // the whole block is shifted by the alignment. A surplus of 100 with flexible sizes 1 and
        // 3 gives a multiplier of 25, so 25 and 75 extra. Padding is subtracted from the total
        // because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far each child grows from minimum to preferred. A size of 150 between totals of
    // 100 and 200 gives 0.5, so a child with minimum 20 and preferred 60 gets 40. Below the
    // minimum total it stays 0 and the children overflow. Equal totals skip a division by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    float alignment = GetAlignmentOnAxis(axis);
    // A copy, so reversing the placement leaves the collected sibling order untouched.
    std::vector<RectTransform*> order = rectChildren();
    if (reverseArrangement) std::reverse(order.begin(), order.end());
    for (RectTransform* child : order) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float scale = ChildScale(*child, axis);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell * scale);
        }
        // Advances by the cell, not by the child's own size, so a child that is not controlled
        // still takes up its full share.
        pos += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first, as CalcAlongAxis loops over the list this call collects.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup ----

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
    int n = static_cast<int>(rectChildren().size());
    // At least 1, because the count is used as a divisor. The divisions below round up: 7 children
    // in 3 columns need (7 + 2) / 3 = 3 rows.
    int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = n == 0 ? 0 : (n + fixed - 1) / fixed;
        return;
    }
    if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = n == 0 ? 0 : (n + fixed - 1) / fixed;
        return;
    }
    // Flexible: as many cells as fit the current width (at least one).
    Vec2 size = rectTransform().size();
    // One spacing is added because n cells have only n - 1 gaps. A width of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3 columns, and the small extra keeps rounding from losing a
    // cell that fits exactly.
    float width = size.x - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f;
    float height = size.y - static_cast<float>(padding.vertical()) + spacing.y + 0.001f;
    // A cell plus spacing of zero or less cannot be divided by and counts as one cell; a rectangle
    // too small for a cell also gets one.
    int fitX = cellSize.x + spacing.x > 0 ? std::max(1, static_cast<int>(std::floor(width / (cellSize.x + spacing.x)))) : 1;
    int fitY = cellSize.y + spacing.y > 0 ? std::max(1, static_cast<int>(std::floor(height / (cellSize.y + spacing.y)))) : 1;
    // The count is capped at the number of children, so alignment works on the cells in use: 2
    // children with room for 5 form 2 columns, not 5.
    if (startAxis == Axis::Horizontal) {
        columns = std::min(fitX, std::max(n, 1));
        rows = n == 0 ? 0 : (n + columns - 1) / columns;
    } else {
        rows = std::min(fitY, std::max(n, 1));
        columns = n == 0 ? 0 : (n + rows - 1) / rows;
    }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
    } else {
        // Without a constraint the grid prefers a roughly square shape, so 7 children ask for 3
        // columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto span = [&](int c) {
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * static_cast<float>(c) - spacing.x;
    };
    // The flexible size of -1 is no opinion, so the grid takes no share of a parent's surplus
    // unless another element or force-expand grants one.
    SetLayoutInputForAxis(span(minColumns), span(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int columns, rows;
    // In flexible mode the row count follows from the current width, so this is right only after
    // the widths have been placed.
    CellCounts(columns, rows);
    float h = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    if (axis == 0) {
        // Widths first: every cell is cellSize wide; positions come with the heights.
        for (RectTransform* c : children) SetChildAlongAxis(*c, 0, 0, cellSize.x);
        return;
    }
    int columns, rows;
    CellCounts(columns, rows);
    // The corner splits into two bits: LowerRight is 3, so 3 % 2 = 1 means right and 3 / 2 = 1
    // means lower.
    int corner = static_cast<int>(startCorner);
    int cornerX = corner % 2, cornerY = corner / 2;
    Vec2 required{(cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x,
                  (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (size_t i = 0; i < children.size(); ++i) {
        int idx = static_cast<int>(i);
        // The start axis is filled first. With 3 columns, index 4 lands at x 1, y 1; filling
        // vertically with 2 rows, it lands at x 2, y 0.
        int x = startAxis == Axis::Horizontal ? idx % std::max(columns, 1) : idx / std::max(rows, 1);
        int y = startAxis == Axis::Horizontal ? idx / std::max(columns, 1) : idx % std::max(rows, 1);
        // Mirrors the cell for a right or lower start corner: in 3 columns, x 0 becomes 2.
        if (cornerX == 1) x = columns - 1 - x;
        if (cornerY == 1) y = rows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::EnabledStep() {
    gameObject()->GetOrAddComponent<RectTransform>();
    UI().RegisterLayoutController(this);
}

void ContentSizeFitter::DisabledStep() { UI().UnregisterLayoutController(this); }

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    // These sizes come from the object's own elements, such as a group beside the fitter, whose
    // totals were gathered for this axis just before placement.
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                          : LayoutUtility::GetPreferredSize(*rect, axis);
    // The tolerance keeps float rounding from resizing the rectangle again on each pass.
    if (std::abs(Axis(rect->size(), axis) - size) > 1e-4f) rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace sky
