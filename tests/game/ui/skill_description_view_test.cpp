/*
 * Checks how a skill card is drawn, how far it grows when expanded and how it answers the UI size
 * adapter. Tests get their cards from the fixture's Card, which builds a minimal template under a
 * vertical layout column and configures the view, then read the view's public parts and the
 * preferred height of its layout element. With true as its second argument SetExpanded settles
 * within the call; with false the height moves as the engine ticks. The adapter's Changed event
 * and NormalizedSize are static, so the fixture resets them between tests.
 */
#include "game/ui/skill_description_view.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/menu_ui_size_adapter.h"

namespace {
class SkillCardTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* column = nullptr;

    void SetUp() override {
        MenuUISizeAdapter::Changed.Clear();
        column = sky::SceneObject::Create("Column");
        column->AddComponent<sky::RectTransform>()->SetSizeDelta({600, 900});
        column->AddComponent<sky::Canvas>();
        auto* group = column->AddComponent<sky::VerticalLayoutGroup>();
        // With expansion forced, the column would share its spare height among the cards instead
        // of leaving each at its preferred height.
        group->childForceExpandHeight = false;
    }
    void TearDown() override {
        MenuUISizeAdapter::Changed.Clear();
        MenuUISizeAdapter::NormalizedSize = 0.5f;
    }
    // A bare template: a rect with an image, a button and a title, no "Upgrade" nor "Completed".
    SkillDescriptionView* Card(int level, int cost, const std::string& description, int purchased) {
        sky::SceneObject* card = sky::SceneObject::Create("Card", column->transform());
        // 101.12 is the collapsed height: the height checks below expect it alone or with the
        // expansion's extra added.
        card->AddComponent<sky::RectTransform>()->SetSizeDelta({600, 101.12f});
        card->AddComponent<sky::Image>();
        card->AddComponent<sky::Button>();
        sky::SceneObject* title = sky::SceneObject::Create("SectionName", card->transform());
        title->AddComponent<sky::RectTransform>()->SetSizeDelta({300, 40});
        title->AddComponent<sky::RichLabel>()->fontSize = 20;
        auto* view = card->AddComponent<SkillDescriptionView>();
        // purchased is the level the hero has reached, not a flag: with 2, a level 2 card is
        // bought and a level 3 card is the next to buy.
        view->Configure(nullptr, HeroLevelEffect{level, cost, description}, purchased);
        return view;
    }
    static float Height(SkillDescriptionView* v) { return v->layoutElement->preferredHeightValue; }
};

TEST_F(SkillCardTest, AFreshCardIsDrawnForThePurchasedLevelWithItsCreatedParts) {
    SkillDescriptionView* bought = Card(2, 50, "", 2);
    SkillDescriptionView* next = Card(3, -5, "", 2);
    EXPECT_EQ(bought->sectionName->text, "02  /  影画     50 菲林");
    EXPECT_EQ(bought->sectionName->color, SkillDescriptionView::kBoughtTitle);
    EXPECT_FALSE(bought->upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(next->sectionName->text, "03  /  影画     0 菲林");  // a negative cost reads 0
    EXPECT_EQ(next->sectionName->color, SkillDescriptionView::kNextTitle);
    EXPECT_TRUE(next->upgradeButton->gameObject()->activeSelf());
    EXPECT_EQ(next->upgradeButtonLabel->text, "升级  0");
    // An empty description is replaced by a placeholder, and the text object stays inactive until
    // the card is expanded.
    EXPECT_EQ(next->effectDescription->text, "升级效果待配置");
    EXPECT_FALSE(next->effectDescription->gameObject()->activeSelf());
    // Without "Completed" the created button sits at the right edge.
    auto* rect = next->upgradeButton->gameObject()->GetComponent<sky::RectTransform>();
    // Equal anchors pin the button to the middle of the right edge, so sizeDelta is its real size
    // and a negative x moves it inwards.
    EXPECT_EQ(rect->anchorMin(), (sky::Vec2{1, 0.5f}));
    EXPECT_EQ(rect->anchorMax(), (sky::Vec2{1, 0.5f}));
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 149.973f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 100);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -100.5f);
    EXPECT_EQ(next->upgradeButton->gameObject()->name(), "Upgrade");
    // Painted before its unlock state was known: both show the locked background.
    EXPECT_EQ(bought->cardBackground->color, SkillDescriptionView::kLockedBackground);
    EXPECT_EQ(next->cardBackground->color, SkillDescriptionView::kLockedBackground);
    // Collapsing a card that is already collapsed still repaints it, so the background changes
    // while the height stays at 101.12.
    bought->SetExpanded(false, true);
    EXPECT_EQ(bought->cardBackground->color, SkillDescriptionView::kUnlockedBackground);
    EXPECT_FLOAT_EQ(Height(bought), 101.12f);
}

TEST_F(SkillCardTest, ExpansionGrowsByTheTextOrTheLeastExtra) {
    std::string longText;
    // Forty repeats make the text tall enough to pass the least extra height; the loop below
    // asserts this before relying on it.
    for (int i = 0; i < 40; ++i) longText += "每一段剑击都更快，招架之后的反击更重。";
    struct Case {
        std::string text;
        bool long_;
    };
    for (const Case& c : {Case{"短", false}, Case{longText, true}}) {
        SkillDescriptionView* card = Card(1, 10, c.text, 0);
        card->SetExpanded(true, true);
        sky::RichLabel* text = card->effectDescription.Get();
        EXPECT_TRUE(text->gameObject()->activeSelf());
        // Measures the wrapped text at the label's current width, with a floor of 1 so that a zero
        // width is never passed on.
        float measured = text->GetPreferredValues(std::max(text->rectTransform().rect().width, 1.0f), 0).y;
        // The extra is the text height plus 24, but at least 126.3. The short text therefore gives
        // a label of 126.3 - 16 = 110.3 and a card of 101.12 + 126.3 = 227.42.
        float extra = c.long_ ? measured + 24 : 126.3f;
        if (c.long_) { EXPECT_GT(measured + 24, 126.3f); }
        EXPECT_NEAR(text->rectTransform().sizeDelta().y, extra - 16, 1e-3);
        EXPECT_NEAR(Height(card), 101.12f + extra, 1e-3);
        EXPECT_EQ(card->cardBackground->color, SkillDescriptionView::kExpandedBackground);
    }
}

TEST_F(SkillCardTest, ChoosingAgainRerunsTheAnimationFromTheCurrentHeight) {
    SkillDescriptionView* card = Card(1, 10, "短", 0);
    card->SetExpanded(true, false);
    // Two frames leave the animation unfinished, strictly between 101.12 and 227.42, which the
    // repeated call below depends on.
    engine.Tick(1.0f / 60);
    engine.Tick(1.0f / 60);
    float partway = Height(card);
    EXPECT_GT(partway, 101.12f);
    EXPECT_LT(partway, 101.12f + 126.3f);
    card->SetExpanded(true, false);
    EXPECT_GE(Height(card), partway);  // no jump back to the collapsed height
    // Sixty frames are one second, long enough for the animation to end on the exact target
    // height.
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(Height(card), 101.12f + 126.3f);
    card->SetExpanded(false, false);
    for (int i = 0; i < 60; ++i) engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(Height(card), 101.12f);
}

TEST_F(SkillCardTest, TheSizeAdapterKeepsExpansionAndAppliesHeightsAtOnce) {
    auto* adapter = column->AddComponent<MenuUISizeAdapter>();
    SkillDescriptionView* open = Card(1, 10, "短", 1);
    SkillDescriptionView* shut = Card(2, 10, "短", 1);
    open->SetExpanded(true, true);
    // Set while the card already stands open at 227.42, so reaching 301.12 shows that the adapter
    // applied the height anew, and the idle layoutRoutine shows that it did so without animating.
    open->expandedExtraHeight = 200;  // what a larger text would ask for
    MenuUISizeAdapter::NormalizedSize = 1;
    adapter->ApplyNow();
    EXPECT_TRUE(open->effectDescription->gameObject()->activeSelf());
    EXPECT_FALSE(shut->effectDescription->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Height(open), 101.12f + 200);
    EXPECT_FALSE(open->layoutRoutine.IsRunning());
    // With one level purchased, level 2 is the next to buy, which already counts as unlocked; the
    // adapter's pass replaces the locked colour of the first painting.
    EXPECT_EQ(shut->cardBackground->color, SkillDescriptionView::kUnlockedBackground);  // its true colour now
}
}  // namespace
