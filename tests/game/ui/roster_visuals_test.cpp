/*
 * Checks the geometry and movement of the roster's visual parts against numbers worked out by
 * hand. The fixture makes rects with fixed pivots and sizes, and the tests attach one component
 * and then rebuild its mesh, force a layout pass or tick the engine before reading vertices,
 * positions or scales. Meshes and layouts are read only after such a rebuild, as changing a field
 * does not by itself promise a new result. The looping strip registers itself in a static
 * instance, which is cleared after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/roster_card_shear.h"
#include "game/ui/roster_diagonal_layout.h"
#include "game/ui/roster_panel_shape.h"
#include "game/ui/roster_slanted_scroll.h"
#include "game/ui/selection_film_backdrop.h"
#include "game/ui/snap_scroll.h"
#include "game/ui/team_manager.h"

namespace {
class RosterVisualsTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;

    void TearDown() override { TeamManager::instance = nullptr; }

    // A rect at the origin with its pivot at the bottom-left corner.
    sky::RectTransform* Box(const char* name, sky::Vec2 size, sky::Transform* parent = nullptr) {
        auto* rect = sky::SceneObject::Create(name, parent)->AddComponent<sky::RectTransform>();
        rect->SetPivot({0, 0});
        // With both anchors on the parent's corner, sizeDelta is the size itself and
        // anchoredPosition is the plain offset from that corner.
        if (parent) rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition({0, 0});
        return rect;
    }
    // A child of a layout group, its pivot at the top-left corner.
    sky::RectTransform* Child(sky::Transform* parent) {
        // No size is given, because the layout group sets the size and position of its children.
        auto* rect = sky::SceneObject::Create("Card", parent)->AddComponent<sky::RectTransform>();
        rect->SetPivot({0, 1});
        return rect;
    }
};

TEST_F(RosterVisualsTest, ShearedCardDrawsAndHitsAsAParallelogram) {
    sky::RectTransform* card = Box("Card", {200, 100});
    auto* image = card->gameObject()->AddComponent<sky::Image>();
    auto* shear = card->gameObject()->AddComponent<RosterCardShear>();
    image->Rebuild();
    EXPECT_FLOAT_EQ(image->mesh().vertices()[1].position.x, 0);  // unsheared without a root
    EXPECT_TRUE(shear->IsRaycastLocationValid({10, 5}, nullptr));
    // From here the card is sheared by 0.17 of its width: 200 x 0.17 = 34, so the bottom edge runs
    // from 34 to 200 and the top edge from 0 to 166.
    shear->Configure(card);
    image->Rebuild();
    const auto& v = image->mesh().vertices();  // bottom-left, top-left, top-right, bottom-right
    EXPECT_NEAR(v[0].position.x, 34, 1e-3);
    EXPECT_NEAR(v[1].position.x, 0, 1e-3);
    EXPECT_NEAR(v[2].position.x, 166, 1e-3);
    EXPECT_NEAR(v[3].position.x, 200, 1e-3);
    // At y = 5 the left edge lies at 34 x 0.95 = 32.3 and the right edge at 198.3, so x = 10
    // misses and x = 190 hits.
    EXPECT_FALSE(shear->IsRaycastLocationValid({10, 5}, nullptr));
    EXPECT_TRUE(shear->IsRaycastLocationValid({190, 5}, nullptr));
    // Every point of a grid over the box (and beyond it) hits exactly inside the parallelogram.
    for (float y = -10.5f; y < 110; y += 7)
        for (float x = -10.5f; x < 210; x += 9) {
            // The left edge moves linearly from 34 at the bottom to 0 at the top, and the width
            // stays 166 at each height.
            float left = 200 * 0.17f * (100 - y) / 100;
            bool inside = y >= 0 && y < 100 && x >= left && x < left + 200 * 0.83f;
            EXPECT_EQ(shear->IsRaycastLocationValid({x, y}, nullptr), inside) << x << "," << y;
        }
    // A card of no width must hit nowhere, not even on its own left edge.
    card->SetSizeDelta({0, 100});
    EXPECT_FALSE(shear->IsRaycastLocationValid({0, 5}, nullptr));
}

TEST_F(RosterVisualsTest, DiagonalGridPlacesRowsAlongTheSlantAndShrinksToFit) {
    struct Case {
        float width;
        float scale;
    };
    // Seven cards in three columns make three rows that need 480. A width of 1000 leaves the scale
    // at 1, while 240 gives 240 / 480 = 0.5, and the positions, sizes and height below shrink with
    // it.
    for (Case c : {Case{1000, 1}, Case{240, 0.5f}}) {
        sky::RectTransform* group = Box("Grid", {c.width, 600});
        auto* layout = group->gameObject()->AddComponent<RosterDiagonalLayout>();
        for (int i = 0; i < 7; ++i) Child(group->transform());
        sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
        EXPECT_EQ(layout->Rows(), 3);
        EXPECT_NEAR(layout->RequiredWidth(), 480, 1e-3);
        EXPECT_NEAR(layout->Scale(), c.scale, 1e-5);
        auto* child4 = group->transform()->GetChild(4)->gameObject()->GetComponent<sky::RectTransform>();
        // Child 4 is row 1, column 1. The expected x splits into 27.2 for the row, 132.8 for the
        // column and 28 x 27.2 / 148 = 5.146, which keeps the card on the slant for the extra 28
        // it sits lower; y is 148 + 28.
        EXPECT_NEAR(child4->anchoredPosition().x, 165.1459f * c.scale, 1e-2) << c.width;
        EXPECT_NEAR(-child4->anchoredPosition().y, 176 * c.scale, 1e-2);
        EXPECT_NEAR(child4->sizeDelta().x, 160 * c.scale, 1e-3);
        EXPECT_NEAR(layout->preferredHeight(), (148 * 3 + 28) * c.scale, 1e-2);
    }
    sky::RectTransform* padded = Box("Padded", {1000, 600});
    auto* layout = padded->gameObject()->AddComponent<RosterDiagonalLayout>();
    layout->padding = {10, 20, 0, 0};
    layout->columns = 0;  // set wrong in a scene: one column instead of a division by zero
    for (int i = 0; i < 2; ++i) Child(padded->transform());
    sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*padded);
    EXPECT_EQ(layout->Rows(), 2);
    // One card of 160, one row step of 160 x 0.17 = 27.2 and the left and right padding of 10 +
    // 20.
    EXPECT_NEAR(layout->preferredWidth(), 160 + 27.2f + 30, 1e-3);
}

TEST_F(RosterVisualsTest, AccessibilityScaleSwitchesColumnsAndGrowsTheCell) {
    struct Case {
        float size;
        int columns;
        float factor;
    };
    // The factors follow 1 + 0.45 x size, with size capped at 1: 0.64 gives 1.288 and 1.5 gives
    // 1.45. Three columns become two from 0.65 on.
    for (Case c : {Case{0.64f, 3, 1.288f}, Case{0.65f, 2, 1.2925f}, Case{1.5f, 2, 1.45f}}) {
        auto* layout = Box("Grid", {400, 400})->gameObject()->AddComponent<RosterDiagonalLayout>();
        layout->ApplyAccessibilityScale(c.size);
        // The same size a second time must not cause another rebuild, hence the count of 1 below.
        layout->ApplyAccessibilityScale(c.size);
        EXPECT_EQ(layout->columns, c.columns);
        EXPECT_NEAR(layout->cellSize.x, 160 * c.factor, 1e-3) << c.size;
        EXPECT_NEAR(layout->cellSize.y, 148 * c.factor, 1e-3);
        EXPECT_EQ(layout->accessibilityRebuilds(), 1);
        layout->ApplyAccessibilityScale(0);  // scales from the remembered cell, never compounds
        EXPECT_NEAR(layout->cellSize.x, 160, 1e-3);
    }
}

TEST_F(RosterVisualsTest, SlantedScrollSlidesTheContentWithItsVerticalScroll) {
    sky::RectTransform* view = Box("View", {400, 300});
    auto* scroll = view->gameObject()->AddComponent<sky::ScrollRect>();
    // Unrestricted movement keeps the scroll rect from pulling the content back to its bounds, so
    // the positions set here survive the tick.
    scroll->movementType = sky::ScrollRect::MovementType::Unrestricted;
    sky::RectTransform* content = Box("Content", {400, 800}, view->transform());
    scroll->content = content;
    view->gameObject()->AddComponent<RosterSlantedScroll>()->topHorizontalOffset = 12;
    content->SetAnchoredPosition({0, 148});
    engine.Tick(0.02f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-4);  // no diagonal layout: left alone
    content->gameObject()->AddComponent<RosterDiagonalLayout>();
    content->SetAnchoredPosition({0, 148});
    engine.Tick(0.02f);
    // Scrolling by 148, one row, slides the content left by that row's slant of 27.2, starting
    // from the offset of 12: the result is -15.2.
    EXPECT_NEAR(content->anchoredPosition().x, 12 - 27.2f, 1e-3);
    EXPECT_NEAR(content->anchoredPosition().y, 148, 1e-3);
}

TEST_F(RosterVisualsTest, PanelShapeClampsItsSlantAndCutsCornersBySign) {
    auto* shape = Box("Panel", {100, 40})->gameObject()->AddComponent<RosterPanelShape>();
    // Larger than this 100-wide panel allows, so it is limited to 45 and the two slanted sides
    // cannot cross.
    shape->slant = 80;
    shape->Rebuild();
    const auto& v = shape->mesh().vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.x, 45);   // top edge starts 45 in
    EXPECT_FLOAT_EQ(v[2].position.x, 55);   // bottom edge ends 45 short
    EXPECT_EQ(shape->mesh().indices(), (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    // A negative slant cuts the other pair of corners: the top-right moves in to 100 - 18 = 82 and
    // the bottom-left to 18.
    shape->slant = -18;
    shape->Rebuild();
    EXPECT_FLOAT_EQ(shape->mesh().vertices()[1].position.x, 82);  // top-right cut
    EXPECT_FLOAT_EQ(shape->mesh().vertices()[3].position.x, 18);  // bottom-left cut
}

TEST_F(RosterVisualsTest, FilmBackdropCountsItsStripsAndDrawsNothingWithoutHeight) {
    sky::RectTransform* rect = Box("Film", {60, 60});
    auto* film = rect->gameObject()->AddComponent<SelectionFilmBackdrop>();
    film->Rebuild();
    // d = 10: 11 strips from -60 below 120, each a strip, 6 frames and 26 pairs of holes.
    EXPECT_EQ(film->mesh().currentVertCount(), 11 * (1 + 6 + 52) * 4);
    // Six indices for each of the same 649 quads, or two triangles per quad.
    EXPECT_EQ(film->mesh().currentIndexCount(), 11 * (1 + 6 + 52) * 6);
    EXPECT_FLOAT_EQ(film->mesh().vertices()[3].position.x, -60 + 60 * -0.28f);  // the first strip's top-left
    rect->SetSizeDelta({60, 0});
    film->Rebuild();
    // The count falls to zero from a filled mesh, so a rebuild must also discard what the previous
    // one drew.
    EXPECT_EQ(film->mesh().currentVertCount(), 0);
}

TEST_F(RosterVisualsTest, CarouselScalesByDistanceAndSnapsTheNearestItemAfterADrag) {
    sky::RectTransform* root = Box("Carousel", {600, 200});
    sky::RectTransform* content = Box("Content", {1000, 200}, root->transform());
    // The items are 100 wide but stand 200 apart; the carousel's itemWidth is that step, and five
    // steps make the totalWidth of 1000.
    for (int i = 0; i < 5; ++i) Box("Item", {100, 100}, content->transform())->SetAnchoredPosition({200.0f * i, 0});
    sky::RectTransform* centre = Box("Centre", {1, 1}, root->transform());
    auto* snap = root->gameObject()->AddComponent<SnapScroll>();
    snap->contentPanel = content;
    snap->centerView = centre;
    struct Case {
        float centreX;
        int item;
        float scale;
    };
    // The scale falls with the distance between item and centre: 0 gives 1, 100 gives 0.8, and
    // item 2 at 400 seen from 150 is 250 away and gives 0.5.
    for (Case c : {Case{0, 0, 1}, Case{100, 0, 0.8f}, Case{150, 2, 0.5f}}) {
        centre->SetAnchoredPosition({c.centreX, 0});
        engine.Tick(0.02f);
        EXPECT_NEAR(content->transform()->GetChild(c.item)->localScale().x, c.scale, 1e-4) << c.centreX;
    }
    EXPECT_FLOAT_EQ(snap->itemWidth, 200);
    EXPECT_FLOAT_EQ(snap->totalWidth, 1000);
    // Item 1 at 200 is 20 away and item 0 is 180 away, so item 1 is the target and the content has
    // to move by -20.
    centre->SetAnchoredPosition({180, 0});
    sky::PointerEventData e;
    snap->OnBeginDrag(e);
    EXPECT_TRUE(snap->isDragging);
    snap->OnEndDrag(e);
    ASSERT_TRUE(snap->isSnapping);
    EXPECT_EQ(snap->targetItem.Get(), content->transform()->GetChild(1)->gameObject()->GetComponent<sky::RectTransform>());
    engine.Tick(0.5f);  // a long frame lands on the centre instead of overshooting
    EXPECT_NEAR(content->anchoredPosition().x, -20, 1e-3);
    engine.Tick(0.02f);
    EXPECT_FALSE(snap->isSnapping);
}

TEST_F(RosterVisualsTest, LoopingStripClonesBothEndsAndJumpsBackBySet) {
    sky::RectTransform* view = Box("Strip", {300, 120});
    auto* scroll = view->gameObject()->AddComponent<sky::ScrollRect>();
    scroll->movementType = sky::ScrollRect::MovementType::Unrestricted;
    sky::RectTransform* content = Box("Content", {440, 120}, view->transform());
    auto* hlg = content->gameObject()->AddComponent<sky::HorizontalLayoutGroup>();
    hlg->spacing = 10;
    scroll->content = content;
    scroll->viewport = view;
    auto* strip = view->gameObject()->AddComponent<TeamManager>();
    strip->scrollRect = scroll;
    strip->viewPortTransform = view;
    strip->contentPanelTransform = content;
    strip->HLG = hlg;
    for (int i = 0; i < 4; ++i) {
        sky::RectTransform* item = Box("Item", {100, 100}, content->transform());
        // The names let the loop below recognise clones by their first five characters, whatever a
        // clone's name adds after them.
        item->gameObject()->SetName("Item" + std::to_string(i));
        strip->ItemList.push_back(item);
    }
    engine.Tick(0.02f);
    ASSERT_EQ(content->transform()->childCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(content->transform()->GetChild(i)->gameObject()->name().substr(0, 5), "Item" + std::to_string(i % 4));
    // One set is 4 x (100 + 10) = 440 wide, so the strip starts one set to the left, with the
    // leading clones out of view and the originals at the start.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -440);
    // Past the left end, so the strip must jump back one set, to about 10 - 440 = -430, and count
    // four items backwards in index.
    content->SetAnchoredPosition({10, 0});
    scroll->SetVelocity({50, 0});
    engine.Tick(0.02f);
    EXPECT_LT(content->anchoredPosition().x, -400);
    EXPECT_EQ(strip->index, -4);
    EXPECT_TRUE(strip->isUpdate);
    // Zeroes the velocity, so a positive value after the next frame can only be the one the strip
    // remembered from before the jump.
    scroll->StopMovement();
    engine.Tick(0.02f);
    EXPECT_FALSE(strip->isUpdate);
    EXPECT_GT(scroll->velocity().x, 0);  // given back on the frame after the jump
    // A later copy destroys itself; the first stays the instance.
    sky::Ref<sky::SceneObject> second(sky::SceneObject::Create("Second"));
    // The Ref reads as null once its object is destroyed, which a raw pointer could not show.
    second->AddComponent<TeamManager>();
    engine.Tick(0.02f);
    EXPECT_EQ(TeamManager::instance.Get(), strip);
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(RosterVisualsTest, LoopingStripWithoutATemplateWidthStaysStill) {
    sky::RectTransform* view = Box("Strip", {300, 120});
    sky::RectTransform* content = Box("Content", {0, 120}, view->transform());
    auto* strip = view->gameObject()->AddComponent<TeamManager>();
    strip->contentPanelTransform = content;
    // A zero-wide item gives a set of no width, so there is nothing to repeat: no clones may
    // appear and an error must be logged.
    strip->ItemList.push_back(Box("Flat", {0, 100}, content->transform()));
    engine.Tick(0.02f);
    engine.Tick(0.02f);
    EXPECT_EQ(content->transform()->childCount(), 1);
    EXPECT_GE(log.Count(sky::LogLevel::Error), 1);
}
}  // namespace
