/*
 * Applies the upgrade shop's layout to a small hand-built shop body and measures where the hero
 * row, the card column and the portrait end up. SetUp leaves the pieces in the state before
 * layout: the row sits directly under the body, "Manu" is inactive and snapping is enabled, so
 * each change Apply makes can be seen. One test applies the layout, adds copies of the hero
 * button, calls Settle and then reads the rects; without Settle the sizes wouldn't be up to date.
 * The other passes incomplete input and checks that the starting state is still there.
 */
#include "game/ui/hero_upgrade_shop_layout.h"

#include <gtest/gtest.h>

#include "content/ui/upgrade_shop_parts.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/ui/snap_scroll.h"

namespace {
class ShopLayoutTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::RectTransform* body = nullptr;
    content::ShopScroll heroes, cards;
    sky::Button* templ = nullptr;
    sky::Image* portrait = nullptr;

    void SetUp() override {
        sky::SceneObject* canvas = sky::SceneObject::Create("Shop");
        canvas->AddComponent<sky::RectTransform>()->SetSizeDelta({1000, 600});
        canvas->AddComponent<sky::Canvas>();
        body = sky::SceneObject::Create("Body", canvas->transform())->AddComponent<sky::RectTransform>();
        body->Stretch();
        sky::RectTransform* manu = sky::SceneObject::Create("Manu", body->transform())->AddComponent<sky::RectTransform>();
        // Both anchors lie on the body's top edge and the offsets span -100 to 0, so this strip is
        // as wide as the body and 100 high. The row test derives its button height of 100 - 12 =
        // 88 from that.
        manu->SetAnchors({0, 1}, {1, 1});
        manu->SetOffsetMin({0, -100});
        manu->SetOffsetMax({0, 0});
        manu->gameObject()->SetActive(false);
        heroes = content::BuildShopScroll("HeroScroll", body->transform());  // not yet in "Manu"
        heroes.root->gameObject()->AddComponent<SnapScroll>();
        templ = content::HeroButtonTemplate(heroes.content->transform());
        cards = content::BuildShopScroll("CardScroll", body->transform());
        cards.content->gameObject()->AddComponent<sky::VerticalLayoutGroup>();
        // Anchored across the top edge with the pivot at the top, so the column takes its width
        // from the viewport and grows downwards as cards add height.
        cards.content->SetAnchors({0, 1}, {1, 1});
        cards.content->SetPivot({0.5f, 1});
        cards.content->SetSizeDelta({0, 0});
        cards.content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < 3; ++i) {
            sky::SceneObject* card = sky::SceneObject::Create("Card", cards.content->transform());
            card->AddComponent<sky::RectTransform>();
            // A fractional height shows up rounding: the cards must keep exactly this preferred
            // height, and the spacing check adds it up from card to card.
            card->AddComponent<sky::LayoutElement>()->preferredHeightValue = 101.12f;
        }
        portrait = content::ShopImage("Image", body->transform(), {0.1f, 0.1f, 0.1f, 1});
    }
    static sky::RectTransform& Rect(sky::Transform* t) { return *t->gameObject()->GetComponent<sky::RectTransform>(); }
    // Updates the canvases first, then rebuilds both scroll contents explicitly. No engine tick
    // runs in these tests, so this is what brings the rects up to date before they are measured.
    void Settle() {
        sky::Canvas::ForceUpdateCanvases();
        sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*heroes.content);
        sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*cards.content);
    }
};

TEST_F(ShopLayoutTest, TheRowTheColumnAndThePortraitTakeTheirPlaces) {
    // Apply isn't given the portrait, so it has to find it from the hierarchy around the two
    // contents and return it.
    sky::Image* shown = HeroUpgradeShopLayout::Apply(heroes.content->transform(), templ, cards.content->transform());
    // The copies are made after Apply, so they carry whatever it set on the template. With the
    // template itself the row holds three buttons, the count the loop below relies on.
    for (int i = 0; i < 2; ++i) sky::Instantiate(*templ->gameObject(), heroes.content->transform());  // as the shop copies it
    Settle();
    EXPECT_EQ(shown, portrait);
    sky::Transform* manu = body->transform()->Find("Manu");
    EXPECT_EQ(heroes.root->transform()->parent(), manu);
    EXPECT_TRUE(manu->gameObject()->activeSelf());
    EXPECT_FALSE(heroes.root->gameObject()->GetComponent<SnapScroll>()->enabled());
    auto* scroll = heroes.root->gameObject()->GetComponent<sky::ScrollRect>();
    EXPECT_TRUE(scroll->horizontal && !scroll->vertical);
    for (int i = 0; i < 3; ++i) {
        sky::Rect r = Rect(heroes.content->transform()->GetChild(i)).rect();
        EXPECT_FLOAT_EQ(r.width, 160) << i;
        EXPECT_FLOAT_EQ(r.height, 100 - 12) << i;
        // Takes the button's left edge through world space into the content's space. Subtracting
        // the content's own rect.x then gives the distance from its left edge, whatever the pivots
        // are: 12, 188 and 364 for the three buttons.
        sky::Vec3 left = heroes.content->transform()->InverseTransformPoint(
            heroes.content->transform()->GetChild(i)->TransformPoint({r.x, 0, 0}));
        EXPECT_NEAR(left.x - heroes.content->rect().x, 12 + 176.0f * i, 1e-3) << i;
    }
    // Padding, three buttons, two gaps and padding again: 12 + 480 + 32 + 12 = 536.
    EXPECT_FLOAT_EQ(heroes.content->rect().width, 12 + 3 * 160 + 2 * 16 + 12);
    float columnWidth = cards.content->rect().width;
    for (int i = 0; i < 3; ++i) {
        sky::RectTransform& card = Rect(cards.content->transform()->GetChild(i));
        EXPECT_FLOAT_EQ(card.rect().height, 101.12f);
        EXPECT_FLOAT_EQ(card.rect().width, columnWidth - 24);
        // offsetMax.y is negative below the top edge, hence the sign change. The card tops lie at
        // 10, 125.12 and 240.24.
        EXPECT_NEAR(-card.offsetMax().y, 10 + (101.12f + 14) * i, 1e-2) << i;
    }
    EXPECT_FLOAT_EQ(cards.root->gameObject()->GetComponent<sky::ScrollRect>()->scrollSensitivity, 35);
    // The expected widths are computed from the measured body, not from a fixed number. For a body
    // 1000 wide the portrait gets 280 - 42 = 238 and the card scroll 720 - 60 = 660.
    const float bodyWidth = body->rect().width;
    EXPECT_FLOAT_EQ(portrait->rectTransform().rect().width, bodyWidth * 0.28f - 24 - 18);
    EXPECT_FLOAT_EQ(cards.root->rect().width, bodyWidth * 0.72f - 36 - 24);
    EXPECT_GT(columnWidth, 100);
    EXPECT_TRUE(portrait->preserveAspect);
}

TEST_F(ShopLayoutTest, AMissingContentOrRootChangesNothing) {
    sky::Transform* loose = sky::SceneObject::Create("Loose")->transform();  // content without a viewport and root
    EXPECT_EQ(HeroUpgradeShopLayout::Apply(loose, templ, cards.content->transform()), nullptr);
    // Here the hero row is valid and only the column is null. Apply must therefore check all of
    // its input before it moves or adds anything, or the checks below would find a half-changed
    // row.
    EXPECT_EQ(HeroUpgradeShopLayout::Apply(heroes.content->transform(), templ, nullptr), nullptr);
    EXPECT_EQ(heroes.root->transform()->parent(), body->transform());
    EXPECT_TRUE(heroes.root->gameObject()->GetComponent<SnapScroll>()->enabled());
    EXPECT_EQ(heroes.content->gameObject()->GetComponent<sky::HorizontalLayoutGroup>(), nullptr);
}
}  // namespace
