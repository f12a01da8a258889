// Layout groups, fitters and elements with known rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/layout.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;
using sky::test::UITest;

namespace {

// Rectangle of a child in its parent's space, measured from the parent's top-left corner.
struct Placed {
    // Top grows downwards from the parent's upper edge, the reverse of world y.
    float left, top, width, height;
};

// Works from world corners, where index 0 is the bottom left, 1 the top left and 2 the top right.
// The results are world lengths, so they match layout units only while the canvas scale is 1. The
// child must have a parent rectangle, since it is used without a null check.
Placed PlacedInParent(const RectTransform& child) {
    const RectTransform* parent = child.parentRect();
    Vec3 c[4], p[4];
    child.GetWorldCorners(c);
    parent->GetWorldCorners(p);
    return {c[0].x - p[0].x, p[1].y - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y};
}

struct LayoutFixture : UITest {
    RectTransform* group = nullptr;
    // In creation order, so an index here matches the index in the preferred list given to
    // MakeGroup.
    std::vector<RectTransform*> children;

    // Builds the group under test with one child per entry of preferred. Children start at 10 x
    // 10, a size that differs from the preferred ones, so a test can tell a child the group
    // resized from one it left alone. The list of children is appended to and not cleared, so call
    // this once per test. The group is not laid out yet: the caller sets its fields first and then
    // rebuilds or ticks.
    template <class G>
    G* MakeGroup(Vec2 size, const std::vector<Vec2>& preferred) {
        group = MakeRect("Group", static_cast<RectTransform*>(nullptr), size);
        G* g = group->gameObject()->AddComponent<G>();
        for (size_t i = 0; i < preferred.size(); ++i) {
            RectTransform* c = MakeRect("Item" + std::to_string(i), group, {10, 10});
            auto* e = c->gameObject()->AddComponent<LayoutElement>();
            e->preferredWidthValue = preferred[i].x;
            e->preferredHeightValue = preferred[i].y;
            children.push_back(c);
        }
        return g;
    }
};

struct HorizontalCase {
    const char* name;
    // Control lets the group set the children's size on that axis; expand hands the spare room to
    // the children's cells, whether or not the children are resized to fill them.
    bool controlWidth, expandWidth, controlHeight, expandHeight;
    TextAnchor alignment;
    // The group's own preferred width. With controlled widths it is 10 + 40 + 10 + 60 + 10 + 20 +
    // 20 = 170. Without control the children's current 10 px count instead of their preferred
    // widths: 30 + 20 spacing + 30 padding = 80.
    float preferredWidth;
    std::vector<Placed> expect;
};

class HorizontalCases : public LayoutFixture, public ::testing::WithParamInterface<HorizontalCase> {};

// Group 300 x 100, padding 10 left, 20 right, 5 top, 15 bottom, spacing 10;
// children prefer 40 x 30, 60 x 50, 20 x 10 (and start 10 x 10).
TEST_P(HorizontalCases, PlacesChildrenByFlags) {
    const HorizontalCase& c = GetParam();
    auto* g = MakeGroup<HorizontalLayoutGroup>({300, 100}, {{40, 30}, {60, 50}, {20, 10}});
    // The order is left, right, top, bottom.
    g->padding = {10, 20, 5, 15};
    g->spacing = 10;
    g->childControlWidth = c.controlWidth;
    g->childForceExpandWidth = c.expandWidth;
    g->childControlHeight = c.controlHeight;
    g->childForceExpandHeight = c.expandHeight;
    g->childAlignment = c.alignment;
    // Lays out on the spot, so the rectangles can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    for (size_t i = 0; i < c.expect.size(); ++i) {
        SCOPED_TRACE(i);
        Placed p = PlacedInParent(*children[i]);
        EXPECT_NEAR(p.left, c.expect[i].left, 1e-3f);
        EXPECT_NEAR(p.top, c.expect[i].top, 1e-3f);
        EXPECT_NEAR(p.width, c.expect[i].width, 1e-3f);
        EXPECT_NEAR(p.height, c.expect[i].height, 1e-3f);
    }
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*group), c.preferredWidth);
}

// In the first case each child gains 130 / 3 = 43.3333 px: the first is 83.3333 wide, the second
// starts at 10 + 83.3333 + 10, and the third ends at 280, where the right padding begins. In the
// centred case the row starts at 10 + 130 / 2 = 75, and the 30 px child sits at 5 + (80 - 30) / 2
// = 30 from the top. In the free case 220 px are spare, so a cell is 10 + 73.3333 wide and the
// next starts 93.3333 further on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalCases,
    ::testing::Values(
        // Control and expand: preferred 170 leaves 130 px for three flexible children; heights fill 80.
        HorizontalCase{"control_expand", true, true, true, true, TextAnchor::UpperLeft, 170,
                       {{10, 5, 83.3333f, 80}, {103.3333f, 5, 103.3333f, 80}, {216.6667f, 5, 63.3333f, 80}}},
        // Control without expand: preferred sizes, the 130 spare px split by the alignment.
        HorizontalCase{"control_centre", true, false, true, false, TextAnchor::MiddleCenter, 170,
                       {{75, 30, 40, 30}, {125, 20, 60, 50}, {195, 40, 20, 10}}},
        // Neither: sizes stay 10 x 10; expand still spreads the cells, each child at its cell's start.
        HorizontalCase{"free_expand", false, true, false, false, TextAnchor::UpperLeft, 80,
                       {{10, 5, 10, 10}, {103.3333f, 5, 10, 10}, {196.6667f, 5, 10, 10}}},
        // Lower right, preferred sizes: packed against the right and bottom padding.
        HorizontalCase{"control_lower_right", true, false, true, false, TextAnchor::LowerRight, 170,
                       {{140, 55, 40, 30}, {190, 35, 60, 50}, {260, 75, 20, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, VerticalGroupControlsHeightsAndLeavesWidths) {
    auto* g = MakeGroup<VerticalLayoutGroup>({200, 300}, {{40, 30}, {60, 50}});
    g->spacing = 4;
    // The children keep the 10 px width they were made with; their preferred 40 and 60 are not
    // applied.
    g->childControlWidth = false;
    g->childForceExpandWidth = false;
    g->childControlHeight = true;
    g->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    Placed a = PlacedInParent(*children[0]);
    Placed b = PlacedInParent(*children[1]);
    EXPECT_NEAR(a.top, 0, 1e-4f);
    EXPECT_NEAR(a.height, 30, 1e-4f);
    EXPECT_NEAR(a.width, 10, 1e-4f);  // width untouched
    // 30 for the first child plus 4 spacing. With expansion off, the spare height stays below the
    // last child.
    EXPECT_NEAR(b.top, 34, 1e-4f);
    EXPECT_NEAR(b.height, 50, 1e-4f);
}

TEST_F(LayoutFixture, FlexibleWeightsShareTheSurplusAndMinimumsHold) {
    auto* g = MakeGroup<HorizontalLayoutGroup>({100, 20}, {{50, 10}, {50, 10}});
    // childControlWidth keeps its default, and the widths expected below need a group that does
    // size its children.
    g->childForceExpandWidth = false;
    children[0]->gameObject()->GetComponent<LayoutElement>()->minWidthValue = 45;
    children[1]->gameObject()->GetComponent<LayoutElement>()->minWidthValue = 5;
    // Squeezed below the preferred total: between min and preferred by the same fraction.
    group->SetSizeDelta({70, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // The minimums add up to 50 and the preferred widths to 100, so 70 px leaves 20 of the 50
    // between them, a fraction of 0.4. The children get 45 + 2 = 47 and 5 + 18 = 23, which fill
    // the 70 exactly.
    EXPECT_NEAR(PlacedInParent(*children[0]).width, 45 + 5 * (20.0f / 50), 1e-3f);
    EXPECT_NEAR(PlacedInParent(*children[1]).width, 5 + 45 * (20.0f / 50), 1e-3f);
    // Wide: flexible 1 and 3 share the 100 spare px.
    children[0]->gameObject()->GetComponent<LayoutElement>()->flexibleWidthValue = 1;
    children[1]->gameObject()->GetComponent<LayoutElement>()->flexibleWidthValue = 3;
    group->SetSizeDelta({200, 20});
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // Preferred 50 plus a quarter of the spare 100; the other child gets three quarters.
    EXPECT_NEAR(PlacedInParent(*children[0]).width, 75, 1e-3f);
    EXPECT_NEAR(PlacedInParent(*children[1]).width, 125, 1e-3f);
}

TEST_F(LayoutFixture, IgnoredAndInactiveChildrenAreSkipped) {
    auto* g = MakeGroup<HorizontalLayoutGroup>({300, 20}, {{40, 10}, {40, 10}, {40, 10}});
    g->childForceExpandWidth = false;
    // This child stays active and merely opts out of the layout, while the next one is switched
    // off; the group has to skip both kinds.
    children[0]->gameObject()->GetComponent<LayoutElement>()->ignore = true;
    children[1]->gameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // Had either of the first two been counted, the third would start at 40 or later.
    EXPECT_NEAR(PlacedInParent(*children[2]).left, 0, 1e-4f);
    EXPECT_EQ(g->rectChildren().size(), 1u);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Constraint constraint;
    // Passed as constraintCount. The flexible cases give 0, as their column count comes from the
    // group's width.
    int count;
    Placed fourth;  // where the fourth child lands
};

class GridCases : public LayoutFixture, public ::testing::WithParamInterface<GridCase> {};

// Group 200 x 200, cells 50 x 40, spacing 10 x 5, five children.
TEST_P(GridCases, FillsCellsFromTheStartCorner) {
    const GridCase& c = GetParam();
    // The preferred size of 1 x 1 is there to be overruled: the width and height checks below
    // expect the cell size.
    auto* g = MakeGroup<GridLayoutGroup>({200, 200}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->startCorner = c.corner;
    g->constraint = c.constraint;
    g->constraintCount = c.count;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // The fourth child tells the column counts apart: index 3 is row 1, column 0 with three
    // columns, but row 1, column 1 with two.
    Placed p = PlacedInParent(*children[3]);
    EXPECT_NEAR(p.left, c.fourth.left, 1e-3f);
    EXPECT_NEAR(p.top, c.fourth.top, 1e-3f);
    EXPECT_NEAR(p.width, 50, 1e-3f);
    EXPECT_NEAR(p.height, 40, 1e-3f);
}

// A column step is 50 + 10 = 60 and a row step is 40 + 5 = 45. With two columns, row 1 and column
// 1 give (60, 45). From the upper right, column 0 starts at 2 x 60 = 120 and ends at 170, not at
// the group's edge at 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCases,
    ::testing::Values(
        // Three columns fit (3 x 60 - 10 = 170): the fourth child starts row two.
        GridCase{"flexible", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::Flexible, 0, {0, 45, 50, 40}},
        GridCase{"two_columns", GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Constraint::FixedColumnCount, 2, {60, 45, 50, 40}},
        // Mirrored from the top-right: column 0 of three is at the right edge of the 170 px block.
        GridCase{"upper_right", GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Constraint::Flexible, 0, {120, 45, 50, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, FitterSizesToTheGroupsPreferredHeight) {
    auto* g = MakeGroup<VerticalLayoutGroup>({200, 10}, {{40, 30}, {60, 50}, {20, 10}});
    g->padding = {0, 0, 6, 4};
    g->spacing = 2;
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    // The horizontal fit is left alone, so the width must still be 200 after the pass.
    fitter->verticalFit = FitMode::PreferredSize;
    engine.Tick(1.0f / 60);  // the frame's layout pass
    EXPECT_NEAR(group->size().y, 6 + 30 + 2 + 50 + 2 + 10 + 4, 1e-3f);
    EXPECT_NEAR(group->size().x, 200, 1e-3f);
    // A new child grows it next frame, without being marked.
    RectTransform* extra = MakeRect("Extra", group, {10, 10});
    // Adds one more spacing and the new height: 104 + 2 + 20 = 126.
    extra->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 20;
    engine.Tick(1.0f / 60);
    EXPECT_NEAR(group->size().y, 126, 1e-3f);
}

// A game-style group: each child one step right and down of the last.
class StairLayout : public LayoutGroup {
public:
    SKY_COMPONENT(StairLayout)
    float step = 30;
    // The base call comes before rectChildren() is read; the other overrides use that list without
    // calling the base again. Minimum and preferred width are the same value, so the group does
    // not offer to shrink. For three children and padding 5 this is 5 + 3 x 30 = 95.
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        float w = padding.horizontal() + step * static_cast<float>(rectChildren().size());
        SetLayoutInputForAxis(w, w, 0, 0);
    }
    // Same sum for axis 1, with the top and bottom padding.
    void CalculateLayoutInputVertical() override {
        float h = padding.vertical() + step * static_cast<float>(rectChildren().size());
        SetLayoutInputForAxis(h, h, 0, 1);
    }
    // Sets position and width together, both from step, so the children's own preferred sizes play
    // no part. Child 2 lands at 5 + 2 x 30 = 65 and is 30 wide.
    void SetLayoutHorizontal() override {
        for (size_t i = 0; i < rectChildren().size(); ++i)
            SetChildAlongAxis(*rectChildren()[i], 0, padding.left + step * static_cast<float>(i), step);
    }
    void SetLayoutVertical() override {
        for (size_t i = 0; i < rectChildren().size(); ++i)
            SetChildAlongAxis(*rectChildren()[i], 1, padding.top + step * static_cast<float>(i), step);
    }
};

TEST_F(LayoutFixture, CustomGroupPlacesThroughTheBaseHelpers) {
    auto* g = MakeGroup<StairLayout>({200, 200}, {{1, 1}, {1, 1}, {1, 1}});
    g->padding = {5, 0, 7, 0};
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    Placed p = PlacedInParent(*children[2]);
    EXPECT_NEAR(p.left, 65, 1e-3f);
    EXPECT_NEAR(p.top, 67, 1e-3f);
    EXPECT_NEAR(p.width, 30, 1e-3f);
    EXPECT_NEAR(group->size().x, 95, 1e-3f);  // the fitter took the group's preferred width
    // The fitter handles the horizontal axis alone, so the height stays 200 although the group
    // prefers 7 + 90 = 97.
    EXPECT_NEAR(group->size().y, 200, 1e-3f);
}

TEST_F(LayoutFixture, HighestPriorityElementWins) {
    RectTransform* r = MakeRect("R", static_cast<RectTransform*>(nullptr));
    auto* low = r->gameObject()->AddComponent<LayoutElement>();
    low->priority = 1;
    low->preferredWidthValue = 80;
    auto* high = r->gameObject()->AddComponent<LayoutElement>();
    high->priority = 2;
    high->preferredWidthValue = 30;
    high->minWidthValue = 50;
    // The element with priority 2 decides, although the other asks for more. Its preferred 30 is
    // then raised to its minimum of 50.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*r), 50);  // never below the minimum
    // A negative value means not set, so the question passes to the element with the next lower
    // priority, which answers 80.
    high->preferredWidthValue = -1;
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*r), 80);
}

}  // namespace
