/*
 * Checks how one menu size from 0 to 1 is loaded, clamped and applied to texts, buttons, roster
 * grids and scroll contents. The size and its change event are static, so the fixture resets both
 * around each test. An adapter on the menu root scales what lies below it, either when the size is
 * set, on its timed refresh or through a direct call. Scaling starts from stored base sizes, so
 * repeated passes do not add up.
 */
#include "game/ui/menu_ui_size_adapter.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/menu_text_size_baseline.h"
#include "game/ui/roster_diagonal_layout.h"
#include "engine/ui/scroll_rect.h"

namespace {
class SizeAdapterTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* root = nullptr;

    void SetUp() override {
        // Static listeners outlive the engine of an earlier test and could point at destroyed
        // adapters.
        MenuUISizeAdapter::Changed.Clear();
        // Size 0 means a factor of 1, so objects start at their own sizes.
        MenuUISizeAdapter::NormalizedSize = 0;
        root = sky::SceneObject::Create("Menu");
        root->AddComponent<sky::RectTransform>()->SetSizeDelta({800, 600});
        root->AddComponent<sky::Canvas>();
    }
    void TearDown() override {
        MenuUISizeAdapter::Changed.Clear();
        // The same value that loading gives when no size is stored.
        MenuUISizeAdapter::NormalizedSize = 0.5f;
    }
    sky::RichLabel* Label(float size, sky::Transform* parent = nullptr) {
        sky::SceneObject* obj = sky::SceneObject::Create("Label", parent ? parent : root->transform());
        obj->AddComponent<sky::RectTransform>()->SetSizeDelta({400, 100});
        auto* l = obj->AddComponent<sky::RichLabel>();
        l->fontSize = size;
        return l;
    }
    sky::RectTransform* ButtonUnder(sky::Transform* parent) {
        sky::SceneObject* obj = sky::SceneObject::Create("Button", parent);
        auto* rect = obj->AddComponent<sky::RectTransform>();
        rect->SetSizeDelta({160, 40});
        obj->AddComponent<sky::Button>();
        return rect;
    }
};

TEST_F(SizeAdapterTest, StoredSizeIsDividedAndClamped) {
    struct Case {
        float stored;
        bool present;
        float expected;
    };
    // The stored number is a percentage: 80 gives 0.8, 250 gives 2.5 and is cut to 1, -20 gives
    // -0.2 and is raised to 0. Without the key the result is 0.5, and the 0 in that case is not
    // written.
    for (Case c : {Case{0, false, 0.5f}, Case{80, true, 0.8f}, Case{250, true, 1}, Case{-20, true, 0}}) {
        if (c.present) GameSavePrefs::SetFloat(MenuUISizeAdapter::kSettingKey, c.stored);
        else GameSavePrefs::DeleteKey(MenuUISizeAdapter::kSettingKey);
        // Loads the size again from the preferences just changed.
        MenuUISizeAdapter::ResetState();
        EXPECT_FLOAT_EQ(MenuUISizeAdapter::NormalizedSize, c.expected) << c.stored;
    }
    // A size set directly is clamped as well, not only a loaded one.
    MenuUISizeAdapter::SetSize(3);
    EXPECT_FLOAT_EQ(MenuUISizeAdapter::NormalizedSize, 1);
    // Leaves no stored size behind for later tests.
    GameSavePrefs::DeleteKey(MenuUISizeAdapter::kSettingKey);
}

TEST_F(SizeAdapterTest, TextsAndButtonsScaleFromTheirBase) {
    sky::RichLabel* label = Label(20);
    sky::RectTransform* free = ButtonUnder(root->transform());
    sky::SceneObject* row = sky::SceneObject::Create("Row", root->transform());
    row->AddComponent<sky::RectTransform>();
    row->AddComponent<sky::HorizontalLayoutGroup>();
    // The layout group places this button, so the adapter must leave its height to the group.
    sky::RectTransform* inRow = ButtonUnder(row->transform());
    root->AddComponent<MenuUISizeAdapter>();
    struct Case {
        float size, text, button;
    };
    MenuUISizeAdapter::SetSize(0);
    const float rowHeight = inRow->sizeDelta().y;  // whatever the row gives it
    // Texts grow by up to 60 percent and free buttons by up to 30: at 0.5 that is 20 x 1.3 = 26
    // and 40 x 1.15 = 46. Going from 1 down to 0.5 and 0 shows that each step starts from the
    // base, since 32 x 1.3 would give 41.6.
    for (Case c : {Case{0, 20, 40}, Case{1, 32, 52}, Case{0.5f, 26, 46}, Case{0, 20, 40}}) {
        MenuUISizeAdapter::SetSize(c.size);
        EXPECT_NEAR(label->fontSize, c.text, 1e-4f) << c.size;
        EXPECT_NEAR(free->sizeDelta().y, c.button, 1e-3f) << c.size;
        EXPECT_NEAR(inRow->sizeDelta().y, rowHeight, 1e-4f) << c.size;
    }
    MenuUISizeAdapter::SetSize(1);
    EXPECT_NEAR(label->fontSizeMin, 12, 1e-4f);
    EXPECT_NEAR(label->fontSizeMax, 32, 1e-4f);
    EXPECT_TRUE(label->enableAutoSizing);
    // The baseline component on the label keeps the unscaled 20 while the label itself shows 32.
    EXPECT_FLOAT_EQ(label->gameObject()->GetComponent<MenuTextSizeBaseline>()->size, 20);
}

TEST_F(SizeAdapterTest, ALaterAdapterScalesFromTheStoredBaseline) {
    sky::RichLabel* label = Label(20);
    auto* first = root->AddComponent<MenuUISizeAdapter>();
    MenuUISizeAdapter::SetSize(1);
    EXPECT_NEAR(label->fontSize, 32, 1e-4f);
    // Only the adapter goes; the baseline sits on the label's object and survives, so the next
    // adapter reads 20 and not the enlarged 32.
    sky::DestroyImmediate(first);
    root->AddComponent<MenuUISizeAdapter>();
    MenuUISizeAdapter::SetSize(1);
    EXPECT_NEAR(label->fontSize, 32, 1e-4f);  // not 1.6 x 32
}

TEST_F(SizeAdapterTest, NewTextIsPickedUpWithinTheRefreshTime) {
    root->AddComponent<MenuUISizeAdapter>();
    MenuUISizeAdapter::SetSize(1);
    engine.Tick(0.02f);
    // Created after the last size change, so only the timed refresh can scale it, to 10 x 1.6 =
    // 16.
    sky::RichLabel* late = Label(10);
    engine.StepFrames(16, 0.02f);  // 0.32 s of real time
    EXPECT_NEAR(late->fontSize, 16, 1e-4f);
}

TEST_F(SizeAdapterTest, PlainTextSizeRoundsHalvesToEven) {
    sky::SceneObject* obj = sky::SceneObject::Create("Text", root->transform());
    obj->AddComponent<sky::RectTransform>()->SetSizeDelta({2000, 400});
    auto* text = obj->AddComponent<sky::Text>();
    text->text = "A";
    text->fontSize = 25;
    auto* adapter = root->AddComponent<MenuUISizeAdapter>();
    // The factor becomes 1 + 0.5 x size, which puts both cases on an exact half.
    adapter->maximumTextScale = 1.5f;
    struct Case {
        float size;
        int expected;
    };
    // 25 x 1.3 = 32.5 -> 32; 25 x 1.34 = 33.5 -> 34.
    for (Case c : {Case{0.6f, 32}, Case{0.68f, 34}}) {
        MenuUISizeAdapter::SetSize(c.size);
        EXPECT_EQ(text->fontSize, c.expected) << c.size;
    }
}
}  // namespace

namespace {
TEST_F(SizeAdapterTest, IndependentCanvasBecomesAPersistentOverlay) {
    sky::SceneObject* holder = sky::SceneObject::Create("SizeRoot", root->transform());
    // The flag must be set before the adapter first becomes active, because the canvas setup
    // depends on it.
    holder->SetActive(false);
    auto* adapter = holder->AddComponent<MenuUISizeAdapter>();
    adapter->independentCanvas = true;
    holder->SetActive(true);
    // The holder was created under the menu and has moved out to the top level.
    EXPECT_EQ(holder->transform()->parent(), nullptr);
    auto* canvas = holder->GetComponent<sky::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), sky::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(canvas->sortingOrder, MenuUISizeAdapter::kOverlayOrder);
    auto* scaler = holder->GetComponent<sky::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, (sky::Vec2{1600, 900}));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_NE(holder->GetComponent<sky::GraphicRaycaster>(), nullptr);
    EXPECT_TRUE(holder->IsPersistent());
}
}  // namespace

namespace {
TEST_F(SizeAdapterTest, DiagonalGridsTheirButtonsAndScrollContentsFollowThePass) {
    auto* adapter = root->AddComponent<MenuUISizeAdapter>();
    sky::SceneObject* grid = sky::SceneObject::Create("Grid", root->transform());
    grid->AddComponent<sky::RectTransform>()->SetSizeDelta({600, 400});
    grid->SetActive(false);  // inactive grids are given the size too
    auto* layout = grid->AddComponent<RosterDiagonalLayout>();
    sky::RectTransform* card = ButtonUnder(grid->transform());
    sky::SceneObject* view = sky::SceneObject::Create("View", root->transform());
    view->AddComponent<sky::RectTransform>()->SetSizeDelta({300, 200});
    auto* scroll = view->AddComponent<sky::ScrollRect>();
    sky::SceneObject* content = sky::SceneObject::Create("Content", view->transform());
    scroll->content = content->AddComponent<sky::RectTransform>();
    // Without forced expansion the row keeps its preferred height instead of sharing out spare
    // space.
    content->AddComponent<sky::VerticalLayoutGroup>()->childForceExpandHeight = false;
    sky::SceneObject* row = sky::SceneObject::Create("Row", content->transform());
    row->AddComponent<sky::RectTransform>();
    auto* element = row->AddComponent<sky::LayoutElement>();
    element->preferredHeightValue = 77;
    // Written directly, not through SetSize, so the pass under test is the one ApplyNow makes.
    MenuUISizeAdapter::NormalizedSize = 1;
    adapter->ApplyNow();
    EXPECT_EQ(layout->columns, 2);
    // Cells widen by 45 percent at full size, 160 to 232, and the grid drops to two columns.
    EXPECT_NEAR(layout->cellSize.x, 160 * 1.45f, 1e-3);
    EXPECT_EQ(card->sizeDelta(), (sky::Vec2{160, 40}));  // placed by the grid: left alone
    // No frame has run since ApplyNow, so the height of 77 comes from a layout done inside the
    // pass.
    EXPECT_FLOAT_EQ(row->GetComponent<sky::RectTransform>()->rect().height, 77);  // laid out at once
}
}  // namespace
