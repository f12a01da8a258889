// Rectangles against their parents, canvases on screens of two sizes, groups' alpha.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/transform.h"
#include "engine/input/input_script.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace sky;
using sky::test::UITest;

namespace {

// Checks where rectangles end up in the world and on screen, first against a parent and then under
// canvases scaled to several screen sizes. Placement and scaling run from tables of cases; the
// other tests build a small tree under the fixture's canvas, change one thing and read the result
// back. Positions, sizes and group alpha are read straight after a change, while a canvas scale
// needs a forced update or an engine tick before it shows. Later tests cover inherited alpha and
// sorting, copies placed under another parent, and looking up a screen point by object path.
struct PlacementCase {
    const char* name;
    // Anchors and pivot are fractions of the parent's and the rectangle's own size.
    // anchoredPosition runs from the anchor point to the pivot, and sizeDelta is added to the span
    // between the anchors, so it is the full size when both anchors coincide and an inset when
    // they do not.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 expectMin, expectSize;  // world bottom-left corner and size, parent 200 x 100 with its corner at (300, 250)
};

class RectPlacement : public UITest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, CornersFollowAnchorsPivotAndOffsets) {
    const PlacementCase& c = GetParam();
    RectTransform* parent = MakeRect("Parent", static_cast<RectTransform*>(nullptr), {200, 100});
    RectTransform* child = MakeRect("Child", parent, {0, 0});
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchoredPosition);
    Vec2 mn = WorldMin(*child);
    EXPECT_NEAR(mn.x, c.expectMin.x, 1e-3f);
    EXPECT_NEAR(mn.y, c.expectMin.y, 1e-3f);
    EXPECT_NEAR(child->rect().width, c.expectSize.x, 1e-3f);
    EXPECT_NEAR(child->rect().height, c.expectSize.y, 1e-3f);
}

// For centre, the anchor point is (400, 300) and the pivot (410, 305); taking off half of 50 x 20
// gives (385, 295). For top_left, the pivot is the top edge at 345, so the bottom is 20 lower, at
// 325. For stretched_inset, the anchors span 200 x 100 and the negative delta leaves 170 x 85; the
// pivot at (395, 297.5) minus half of that gives (310, 255).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        PlacementCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 5}, {50, 20}, {385, 295}, {50, 20}},
        PlacementCase{"top_left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {305, 325}, {40, 20}},
        PlacementCase{"stretched_inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-5, -2.5f}, {-30, -15}, {310, 255}, {170, 85}},
        PlacementCase{"bottom_strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 10}, {300, 254}, {200, 10}},
        PlacementCase{"pivot_right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 30}, {440, 285}, {60, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, OffsetsRoundTripAndStretch) {
    RectTransform* parent = MakeRect("Parent", static_cast<RectTransform*>(nullptr), {200, 100});
    RectTransform* child = MakeRect("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot, because the offsets describe the edges and must read back the same
    // wherever the pivot is.
    child->SetPivot({0.25f, 0.75f});
    child->SetOffsetMin({10, 20});
    // Setting one corner must leave the other in place, which the check of offsetMin below
    // confirms. The width becomes 200 - 10 - 30 = 160 and the height 100 - 20 - 5 = 75.
    child->SetOffsetMax({-30, -5});
    EXPECT_EQ(child->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(child->offsetMax(), (Vec2{-30, -5}));
    EXPECT_NEAR(child->rect().width, 160, 1e-4f);
    EXPECT_NEAR(child->rect().height, 75, 1e-4f);
    // Anchors that span the parent are not enough: the offsets must be zero too, and Stretch
    // clears them.
    EXPECT_FALSE(child->IsStretched());
    child->Stretch();
    EXPECT_TRUE(child->IsStretched());
    EXPECT_EQ(WorldMin(*child), WorldMin(*parent));
}

TEST_F(UITest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("Box", static_cast<RectTransform*>(nullptr));
    rt->SetAnchoredPosition({10, 10});
    // The local position need not equal the anchored one, so the move is made relative to what is
    // read here. The anchored position follows by the same (5, -3).
    Vec3 p = rt->transform()->localPosition();
    rt->transform()->SetLocalPosition({p.x + 5, p.y - 3, p.z});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{15, 7}));
    // A later size change keeps that position.
    rt->SetSizeDelta({20, 20});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{15, 7}));
}

TEST_F(UITest, ChildrenFollowAParentResizeAndReportIt) {
    RectTransform* parent = MakeRect("Parent", static_cast<RectTransform*>(nullptr), {200, 100});
    RectTransform* child = MakeRect("Child", parent);
    child->Stretch();
    int changes = 0;
    // Connected after Stretch, so that the child's own change of size is not counted.
    child->sizeChanged.Connect([&] { ++changes; });
    parent->SetSizeDelta({300, 100});
    EXPECT_EQ(changes, 1);
    // Correct without a tick: a stretched child takes its new size while the parent is being
    // resized.
    EXPECT_EQ(child->size(), (Vec2{300, 100}));
    parent->SetAnchoredPosition({5, 5});  // a move is no resize
    EXPECT_EQ(changes, 1);
}

TEST_F(UITest, ScreenPointToLocalPointOnOverlayAndDegenerateScale) {
    RectTransform* rt = MakeRect("Box", static_cast<RectTransform*>(nullptr), {100, 50});
    Vec2 local;
    // The box is centred at (400, 300) and spans 350 to 450 by 275 to 325. Local points are
    // measured from its pivot, so (410, 290) becomes (10, -10).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {410, 290}, nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-4f);
    EXPECT_NEAR(local.y, -10, 1e-4f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {449, 324}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {451, 300}, nullptr));
    // A zero scale flattens the box to a line, so no single local point matches a screen point.
    // The call has to report failure instead of dividing by zero.
    rt->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {400, 300}, nullptr, local));
}

struct ScalerCase {
    const char* name;
    UIScaleMode mode;
    ScreenMatchMode match;
    // 0 follows the width and 1 the height; values between them blend the two. The other modes do
    // not use it.
    float matchValue;
    Vec2 screen;
    float expectScale;
};

class ScalerCases : public UITest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerCases, RootSpansTheScreenAtTheScale) {
    const ScalerCase& c = GetParam();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = c.mode;
    scaler->screenMatchMode = c.match;
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = c.matchValue;
    // Set for all cases, though the constant pixel size case alone may show it; the others would
    // fail if it leaked into their scale.
    scaler->scaleFactor = 2;
    UI().SetScreenSize(c.screen);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), c.expectScale, 1e-4f);
    RectTransform* root = canvasObject->GetComponent<RectTransform>();
    // The root is measured in canvas units: a 960 px screen at scale 0.5 is 1920 units wide.
    EXPECT_NEAR(root->size().x, c.screen.x / c.expectScale, 1e-2f);
    EXPECT_NEAR(root->size().y, c.screen.y / c.expectScale, 1e-2f);
    // A rectangle in the top-right corner lands in the screen's top-right corner.
    RectTransform* corner = MakeRect("Corner", static_cast<RectTransform*>(nullptr), {10, 10});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    Vec3 w[4];
    corner->GetWorldCorners(w);
    EXPECT_NEAR(w[2].x, c.screen.x, 1e-2f);
    EXPECT_NEAR(w[2].y, c.screen.y, 1e-2f);
    EXPECT_NEAR(w[2].x - w[0].x, 10 * c.expectScale, 1e-3f);
}

// On the 1920 x 540 screen the width ratio is 1 and the height ratio 0.5. Expand takes the smaller
// and Shrink the larger. The even blend is made on logarithms, giving the square root of 1 x 0.5 =
// 0.7071 and not the plain average 0.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerCases,
    ::testing::Values(
        ScalerCase{"half_size", UIScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {960, 540}, 0.5f},
        ScalerCase{"wide_blend", UIScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {1920, 540}, 0.70710678f},
        ScalerCase{"wide_width", UIScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1920, 540}, 1},
        ScalerCase{"wide_expand", UIScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1920, 540}, 0.5f},
        ScalerCase{"wide_shrink", UIScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1920, 540}, 1},
        ScalerCase{"constant", UIScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {480, 270}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UITest, ScalerReferenceChangedAtRunTimeAppliesNextUpdate) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = UIScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1600, 900};
    UI().SetScreenSize({800, 450});
    engine.Tick(1.0f / 60);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    // This works out to 1600 again, so the scale must not move.
    scaler->referenceResolution = {2000 - 10 * 40, 900};
    engine.Tick(1.0f / 60);
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);  // match 0 follows the width: 800 / 1600
    scaler->referenceResolution = {400, 900};
    engine.Tick(1.0f / 60);
    // 800 / 400 = 2. The height ratio of 0.5 has no say at match 0.
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
}

TEST_F(UITest, BadScalerValuesFallBackToOne) {
    LogCapture log;
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = UIScaleMode::ScaleWithScreenSize;
    // A zero width would be a divisor in the width ratio; the scale falls back to 1.
    scaler->referenceResolution = {0, 1080};
    EXPECT_EQ(scaler->ComputeScaleFactor({800, 600}), 1);
    scaler->uiScaleMode = UIScaleMode::ConstantPixelSize;
    scaler->scaleFactor = -3;
    EXPECT_EQ(scaler->ComputeScaleFactor({800, 600}), 1);
}

TEST_F(UITest, CanvasGroupsMultiplyAlphaUntilOneIgnoresItsParents) {
    RectTransform* a = MakeRect("A", static_cast<RectTransform*>(nullptr));
    RectTransform* b = MakeRect("B", a);
    // Has no group of its own, so whatever is read for it comes from its ancestors.
    RectTransform* c = MakeRect("C", b);
    auto* ga = a->gameObject()->AddComponent<CanvasGroup>();
    ga->alpha = 0.5f;
    ga->interactable = false;
    auto* gb = b->gameObject()->AddComponent<CanvasGroup>();
    gb->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*c->gameObject()), 0.25f);
    EXPECT_FALSE(CanvasGroup::GroupAllowsInteraction(*c->gameObject()));
    gb->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*c->gameObject()), 0.5f);
    EXPECT_TRUE(CanvasGroup::GroupAllowsInteraction(*c->gameObject()));
    // A disabled group drops out completely, along with its ignoreParentGroups, so A's group
    // counts again. The alpha is 0.5 both before and after, first from B and now from A; the
    // interaction check is what tells the two apart.
    gb->SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*c->gameObject()), 0.5f);
    EXPECT_FALSE(CanvasGroup::GroupAllowsInteraction(*c->gameObject()));
}

TEST_F(UITest, NestedCanvasSortsWithItsParentUnlessOverriding) {
    canvas->sortingOrder = 3;
    RectTransform* panel = MakeRect("Panel", static_cast<RectTransform*>(nullptr));
    auto* nested = panel->gameObject()->AddComponent<Canvas>();
    nested->sortingOrder = 100;
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    // The nested canvas keeps its own 100, but it has no effect until overrideSorting is on.
    EXPECT_EQ(nested->EffectiveSortingOrder(), 3);
    nested->overrideSorting = true;
    EXPECT_EQ(nested->EffectiveSortingOrder(), 100);
}

}  // namespace

namespace {

// A copy made under a parent of another size keeps its anchored position
// against the new parent, not the old one's placement (a card copied from a
// template into a list).
TEST_F(UITest, ACopyUnderAnotherParentIsPlacedAgainstItsNewParent) {
    RectTransform* wide = MakeRect("Wide", static_cast<RectTransform*>(nullptr), {400, 200});
    RectTransform* narrow = MakeRect("Narrow", static_cast<RectTransform*>(nullptr), {100, 50});
    // Moved far from the first parent, so a copy that kept the source's world placement would miss
    // by hundreds of pixels.
    narrow->transform()->SetPosition({1000, 1000, 0});
    RectTransform* source = MakeRect("Card", wide, {40, 20});
    source->SetAnchors({0, 1}, {0, 1});
    source->SetPivot({0, 1});
    source->SetAnchoredPosition({5, -5});
    SceneObject* copy = Instantiate(*source->gameObject(), narrow->transform());
    auto* rect = copy->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (Vec2{5, -5}));
    // The card hangs from the top left corner, so its bottom is at 50 - 5 - 20 = 25 above the
    // parent's bottom. With the parent's corner at (950, 975), that is (955, 1000).
    EXPECT_EQ(WorldMin(*rect), (WorldMin(*narrow) + Vec2{5, 50 - 5 - 20}));
}

}  // namespace

namespace {

// Recorded input names a control by its path: the centre of its rectangle on
// screen, moved by half sizes; nothing for a name that is not there.
TEST_F(UITest, APathNamesTheScreenPointOfARectangle) {
    RectTransform* group = MakeRect("Group", static_cast<RectTransform*>(nullptr), {200, 100});
    RectTransform* button = MakeRect("Button", group, {40, 20});
    button->SetAnchoredPosition({30, -10});
    const Vec2 centre{400 + 30, 300 - 10};  // the canvas spans the 800 x 600 screen
    struct Case {
        const char* path;
        // Counted in half sizes from the centre: (1, -1) on the 40 x 20 button is its bottom right
        // corner, 20 px right and 10 px down.
        Vec2 offset;
        // Empty when some name on the path is not found, be it the first or the last.
        std::optional<Vec2> expected;
    };
    const Case cases[] = {
        {"Canvas/Group/Button", {0, 0}, centre},
        {"Canvas/Group/Button", {1, -1}, Vec2{centre.x + 20, centre.y - 10}},
        {"Canvas/Group", {0, 0}, Vec2{400, 300}},
        {"Canvas/Group/Missing", {0, 0}, std::nullopt},
        {"Nowhere/Button", {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<Vec2> at = RectTransformUtility::ScreenPointOfPath(c.path, c.offset);
        // Stops the test on a mismatch, so the lines below never read an empty optional.
        ASSERT_EQ(at.has_value(), c.expected.has_value()) << c.path;
        if (!at) continue;
        EXPECT_NEAR(at->x, c.expected->x, 1e-3f) << c.path;
        EXPECT_NEAR(at->y, c.expected->y, 1e-3f) << c.path;
    }
    EXPECT_TRUE(InputScriptPlayer::targetResolver) << "the UI module answers recorded input's paths";
}

}  // namespace
