/*
 * Tests the health bar in its two forms: a plain bar driven by a slider or a filled image, and a
 * boss bar that splits a large total into layers of 5000. SetBossHealth works out the layer and
 * what is left in it, then recolours the fill and shows or hides the next layer, the edge and the
 * label, which it creates on first use. A total that fits one layer returns the bar to plain mode.
 * The other tests cover easing over physics steps, facing under a mirrored parent, and the shield
 * and stagger parts.
 */
#include "game/ui/health_bar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/health_bar_fx.h"

namespace {
// Expected tint of the layer waiting under the fill: each channel moves 64 % of the way to a dark
// blue. A channel of 1 with the target 0.06 becomes 1 - 0.94 * 0.64 = 0.3984.
sky::Color Darkened(sky::Color c) {
    auto m = [](float a, float b) { return a + (b - a) * 0.64f; };
    return {m(c.r, 0.06f), m(c.g, 0.07f), m(c.b, 0.12f), 1};
}

// Compares red, green and blue with a small tolerance for float arithmetic; alpha is not compared.
void ExpectColor(sky::Color a, sky::Color b, const char* what) {
    EXPECT_NEAR(a.r, b.r, 1e-4f) << what;
    EXPECT_NEAR(a.g, b.g, 1e-4f) << what;
    EXPECT_NEAR(a.b, b.b, 1e-4f) << what;
}

class HealthBarTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    const sky::Color own{0.9f, 0.1f, 0.1f, 1};

    // A boss bar in image mode: a horizontal filled image inside a frame.
    HealthBar* MakeImageBar() {
        // The fill is a child of the frame because the layer parts are placed beside it as
        // siblings under the same root.
        sky::SceneObject* root = sky::SceneObject::Create("BossBar");
        root->AddComponent<sky::RectTransform>()->SetSizeDelta({400, 20});
        root->AddComponent<sky::Canvas>();
        sky::SceneObject* fillObj = sky::SceneObject::Create("Fill", root->transform());
        fillObj->AddComponent<sky::RectTransform>()->Stretch();
        auto* image = fillObj->AddComponent<sky::Image>();
        image->type = sky::ImageType::Filled;
        image->fillMethod = sky::FillMethod::Horizontal;
        // The fill's own colour is set before the bar sees the image, since the bar has to
        // remember it for the top layer and for plain mode.
        image->color = own;
        auto* bar = root->AddComponent<HealthBar>();
        bar->slider2 = image;
        return bar;
    }
};

// One row of the layer table: the health passed in, and everything the bar should then report and
// show.
struct BossCase {
    float remaining, total;
    int layer;
    int hp;
    int fillColour;  // -1: the fill's own colour
    int nextColour;  // -1: no next layer shown
    bool edge;
    float edgeAt;
};

TEST_F(HealthBarTest, BossLayersColoursAndLabel) {
    // Layers are counted up from the bottom in steps of 5000. 12000 gives layers of 5000, 5000 and
    // 2000, so a full bar stands in layer 3 with 2000 left and its edge at 2000 / 5000 = 0.4.
    // Exactly 10000 is a full layer 2, not an empty layer 3, and 4000.5 is rounded up to 4001. The
    // top layer keeps the fill's own colour; lower ones use entry layer - 1 of the colour table,
    // wrapping after six. Only an incomplete top layer has an edge.
    const BossCase cases[] = {
        {12000, 12000, 3, 2000, -1, 1, true, 0.4f},
        {10000, 12000, 2, 5000, 1, 0, false, 0},
        {4000.5f, 12000, 1, 4001, 0, -1, false, 0},
        {0, 12000, 0, 0, 0, -1, false, 0},
        {15000, 12000, 3, 2000, -1, 1, true, 0.4f},  // clamped to the total
        {5000, 40000, 1, 5000, 0, -1, false, 0},
        {35000, 40000, 7, 5000, 0, 5, false, 0},  // layer 7 wraps to colour 0
        {40000, 40000, 8, 5000, -1, 0, false, 0},
    };
    for (const BossCase& c : cases) {
        // Every row gets a new bar, so no colour, layer or part left from the row before can make
        // a check pass.
        HealthBar* bar = MakeImageBar();
        bar->SetBossHealth(c.remaining, c.total);
        std::string what = std::to_string(c.remaining) + " of " + std::to_string(c.total);
        EXPECT_EQ(bar->previousBossLayer(), c.layer) << what;
        EXPECT_EQ(bar->previousBossHp(), c.hp) << what;
        // In layered mode the maximum is the size of one layer, not the boss's total.
        EXPECT_FLOAT_EQ(bar->maxHealth(), 5000) << what;
        sky::Image* fill = bar->slider2.Get();
        ExpectColor(fill->color, c.fillColour < 0 ? own : HealthBar::BossLayerColors[static_cast<size_t>(c.fillColour)],
                    what.c_str());
        ASSERT_NE(bar->bossFillMaterial(), nullptr);
        // The special material is worn only together with a layer colour. While the top layer
        // shows, the fill keeps its own material, although the special one already exists.
        EXPECT_EQ(fill->material() == bar->bossFillMaterial(), c.fillColour >= 0) << what;
        sky::Image* next = bar->nextBossLayer().Get();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->gameObject()->activeSelf(), c.nextColour >= 0) << what;
        if (c.nextColour >= 0) {
            ExpectColor(next->color, Darkened(HealthBar::BossLayerColors[static_cast<size_t>(c.nextColour)]), what.c_str());
        }
        // The label goes away at layer 0, when the boss has no health left.
        sky::RichLabel* label = bar->bossLayerText().Get();
        EXPECT_EQ(label->gameObject()->activeSelf(), c.layer > 0) << what;
        if (c.layer > 0) {
            EXPECT_EQ(label->text, sky::Format("{0:0} / 5000  ×{1:0}", c.hp, c.layer)) << what;
        }
        sky::Image* edge = bar->bossLayerEdge().Get();
        EXPECT_EQ(edge->gameObject()->activeSelf(), c.edge) << what;
        if (c.edge) {
            EXPECT_NEAR(edge->gameObject()->GetComponent<sky::RectTransform>()->anchorMin().x, c.edgeAt, 1e-4f);
        }
        sky::Destroy(bar->gameObject());
    }
}

TEST_F(HealthBarTest, LayerPartsAreMadeOnceAndNamed) {
    HealthBar* bar = MakeImageBar();
    bar->SetBossHealth(9000, 12000);
    // The second call must find the parts made by the first. Four children are the fill, the next
    // layer, the edge and the label; seven would mean they were made twice.
    bar->SetBossHealth(7000, 12000);
    sky::Transform* root = bar->transform();
    EXPECT_EQ(root->childCount(), 4);
    EXPECT_NE(root->Find(HealthBar::kNextLayerName), nullptr);
    EXPECT_NE(root->Find(HealthBar::kEdgeName), nullptr);
    EXPECT_NE(root->Find(HealthBar::kLayerLabelName), nullptr);
    // The next layer is drawn just before the fill, the edge just after it.
    EXPECT_EQ(root->Find(HealthBar::kNextLayerName)->GetSiblingIndex() + 1, bar->slider2->transform()->GetSiblingIndex());
    EXPECT_EQ(root->Find(HealthBar::kEdgeName)->GetSiblingIndex(), bar->slider2->transform()->GetSiblingIndex() + 1);
}

TEST_F(HealthBarTest, LeavingTheLayeredModeGivesTheFillItsOwnLook) {
    HealthBar* bar = MakeImageBar();
    bar->SetBossHealth(7000, 12000);
    // A total of 5000 fits a single layer, so this call switches to plain mode and the fill shows
    // 3000 / 5000 = 0.6.
    bar->SetBossHealth(3000, 5000);
    EXPECT_EQ(bar->previousBossLayer(), 0);
    // The remembered health becomes -1 and not 0, because 0 is a real reading for a boss whose
    // layers are all used up.
    EXPECT_EQ(bar->previousBossHp(), -1);
    EXPECT_FLOAT_EQ(bar->maxHealth(), 5000);
    EXPECT_FLOAT_EQ(bar->slider2->fillAmount(), 0.6f);
    ExpectColor(bar->slider2->color, own, "plain");
    // The layer parts are hidden, not destroyed, so they can be reused if the bar becomes layered
    // again.
    EXPECT_FALSE(bar->nextBossLayer()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->bossLayerText()->gameObject()->activeSelf());
    EXPECT_FALSE(bar->bossLayerEdge()->gameObject()->activeSelf());
}

TEST_F(HealthBarTest, ZeroMaximumAndNoParentStaySafe) {
    // This bar has no parent, so there is no creature whose mirroring it could follow.
    auto* bare = sky::SceneObject::Create("Bar")->AddComponent<HealthBar>();
    sky::SceneObject* fillObj = sky::SceneObject::Create("Fill", bare->transform());
    auto* image = fillObj->AddComponent<sky::Image>();
    bare->slider2 = image;
    auto* fxObj = sky::SceneObject::Create("FX", bare->transform());
    auto* fx = fxObj->AddComponent<HealthBarFX>();
    fx->slider = fxObj->AddComponent<sky::Image>();
    bare->HFX = fx;
    // With a maximum of 0, a plain division would give infinity for 10 / 0 or NaN for 0 / 0. The
    // bar and its trailing fill have to show 0 instead.
    bare->setMaxHealth(0);
    bare->setHealth(10);
    engine.StepFrames(5, 0.02f);  // facing without a parent, trailing fill with maximum 0
    EXPECT_TRUE(std::isfinite(image->fillAmount()));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(std::isfinite(fx->slider->fillAmount()));
    EXPECT_FLOAT_EQ(bare->fillAmount(), 0);
}

TEST_F(HealthBarTest, SliderEasesAndTrailingFillDrains) {
    sky::SceneObject* root = sky::SceneObject::Create("Bar");
    auto* slider = sky::SceneObject::Create("Slider", root->transform())->AddComponent<sky::Slider>();
    auto* fxObj = sky::SceneObject::Create("FX", root->transform());
    auto* fx = fxObj->AddComponent<HealthBarFX>();
    fx->slider = fxObj->AddComponent<sky::Image>();
    auto* bar = root->AddComponent<HealthBar>();
    bar->slider = slider;
    bar->HFX = fx;
    bar->setMaxHealth(100);
    // Both fills start full, so the drop to half health leaves a gap of 0.5. The first step closes
    // 0.05 of it, for the slider and the trailing fill alike.
    slider->SetValueWithoutNotify(1);
    fx->slider->SetFillAmount(1);
    bar->setHealth(50);
    engine.Tick(0.02f);  // one physics step
    EXPECT_NEAR(slider->value(), 0.95f, 1e-5f);
    EXPECT_NEAR(fx->slider->fillAmount(), 0.95f, 1e-5f);
    engine.StepFrames(200, 0.02f);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-3f);
}

TEST_F(HealthBarTest, BarFacesAwayFromAMirroredCreature) {
    sky::SceneObject* creature = sky::SceneObject::Create("Creature");
    auto* bar = sky::SceneObject::Create("Bar", creature->transform())->AddComponent<HealthBar>();
    // A creature turns round by negating its x scale, which would mirror the bar and its text. The
    // bar makes up for it by turning half a circle about y.
    creature->transform()->SetLocalScale({-1, 1, 1});
    engine.Tick(0.02f);
    EXPECT_NEAR(bar->transform()->eulerAngles().y, 180, 1e-3f);
    creature->transform()->SetLocalScale({1, 1, 1});
    engine.Tick(0.02f);
    // Adding 360 before the remainder makes 0, 360 and -360 all count as facing forward.
    EXPECT_NEAR(std::fmod(bar->transform()->eulerAngles().y + 360, 360), 0, 1e-3f);
}

TEST_F(HealthBarTest, StaggerMeterColoursAndHides) {
    sky::SceneObject* root = sky::SceneObject::Create("Bar");
    auto* s = sky::SceneObject::Create("Stagger", root->transform())->AddComponent<sky::Slider>();
    sky::SceneObject* fillObj = sky::SceneObject::Create("Fill", s->transform());
    s->fillRect = fillObj->AddComponent<sky::RectTransform>();
    auto* fillImage = fillObj->AddComponent<sky::Image>();
    const sky::Color ownColour{0.2f, 0.3f, 0.4f, 1};
    fillImage->color = ownColour;
    auto* bar = root->AddComponent<HealthBar>();
    bar->stiffnessslider = s;
    // A negative maximum is raised to 0.0001, which keeps the stagger ratio's divisor above zero.
    bar->setMaxStiffness(-5);
    EXPECT_FLOAT_EQ(bar->maxStiffness(), 0.0001f);
    bar->setMaxStiffness(10);
    // The meter has three looks: 4 of 10 keeps the fill's own colour, a full 10 of 10 takes the
    // staggered colour, and so does 2 of 10 while the flag says the creature is staggered. An
    // empty meter is hidden.
    bar->setStiffness(4, false);
    ExpectColor(fillImage->color, ownColour, "own");
    bar->setStiffness(10, false);
    ExpectColor(fillImage->color, HealthBar::StaggeredColor, "full");
    bar->setStiffness(2, true);
    ExpectColor(fillImage->color, HealthBar::StaggeredColor, "staggered");
    bar->setStiffness(0, false);
    EXPECT_FALSE(s->gameObject()->activeSelf());
}
}  // namespace

namespace {
TEST_F(HealthBarTest, LabelShieldAndPlainValues) {
    sky::SceneObject* root = sky::SceneObject::Create("Bar");
    auto* label = sky::SceneObject::Create("Label", root->transform())->AddComponent<sky::Text>();
    auto* shield = sky::SceneObject::Create("Shield", root->transform())->AddComponent<sky::Slider>();
    auto* bar = root->AddComponent<HealthBar>();
    bar->text = label;
    bar->shieldeslider = shield;
    bar->setMaxHealth(300);
    bar->setHealth(120.9f);
    // The plain label cuts off the fraction, so 120.9 reads 120, unlike the boss label, which
    // rounds up.
    EXPECT_EQ(label->text, "120");
    // Setting the maximum also fills the shield; no separate setShield call is needed at first.
    bar->setMaxShield(40);
    EXPECT_FLOAT_EQ(shield->maxValue(), 40);
    EXPECT_FLOAT_EQ(shield->value(), 40);
    bar->setShield(0);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    // A shield hidden at 0 has to come back once it has a value again.
    bar->setShield(15);
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar->shield(), 15);
}
}  // namespace
