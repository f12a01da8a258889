// A golden frame of a small overlay canvas: a sliced panel, a half-filled bar
// and a label in Chinese (the fixed-advance test font draws boxes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_render_fixture.h"

using namespace sky;

namespace {

// Renders small overlay canvases and compares the screen with pictures made of letters, one letter
// per pixel. Place lays out rectangles in screen pixels, the tests put images and labels on them
// and tick the engine, and then Picture reads the screen back through Classify. Changes to a
// graphic are checked after another tick, since the screen is read from the frame last drawn.
struct CanvasRenderTest : sky::test::OverlayRenderTest {
    // A rectangle placed by its bottom-left corner in screen pixels.
    RectTransform* Place(const char* name, Rect r) {
        auto* o = SceneObject::Create(name, canvasObject->transform());
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on the parent's bottom-left corner the size delta is the size itself,
        // and with the pivot there too the anchored position is the rectangle's own corner.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return rt;
    }
};

// The limits allow for small rounding in colour. Anything between them, such as a half-blended red
// of 128, becomes '?' and fails the comparison instead of passing as a near match.
char Classify(Color32 c) {
    if (c.r > 200 && c.g > 200 && c.b > 200) return 'W';
    if (c.r > 200 && c.g < 50 && c.b < 50) return 'R';
    if (c.g > 200 && c.r < 50 && c.b < 50) return 'G';
    if (c.b > 200 && c.r < 50 && c.g < 50) return 'B';
    if (c.r < 30 && c.g < 30 && c.b < 30) return '.';
    return '?';
}

std::vector<std::string> Picture(const RenderTexture& frame) {
    std::vector<std::string> rows;
    // Pixel y counts up from the bottom, so going down from the top row makes the strings read
    // like the screen. In a frame 8 high, row 1 is y = 6 and row 5 is y = 2.
    for (int y = frame.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < frame.width(); ++x) row += Classify(ToColor32(frame.GetPixel(x, y)));
        rows.push_back(row);
    }
    return rows;
}

TEST_F(CanvasRenderTest, SlicedPanelFilledBarAndChineseLabel) {
    auto tex = Texture::Create(3, 3);
    tex->Fill({255, 0, 0, 255});
    tex->SetPixel32(1, 1, {0, 255, 0, 255});
    auto sprite = Sprite::Create(tex, {0, 0, 3, 3}, {1.5f, 1.5f}, 100);
    // One texel on each side keeps its size and the green centre stretches: at 6 x 4 the panel is
    // a red frame one pixel thick around 4 x 2 of green.
    sprite->border = {1, 1, 1, 1};
    auto* panel = Place("Panel", {0, 4, 6, 4})->gameObject()->AddComponent<Image>();
    panel->sprite = sprite;
    panel->type = ImageType::Sliced;

    auto* bar = Place("Bar", {8, 5, 8, 2})->gameObject()->AddComponent<Image>();
    bar->color = Color::Blue();
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    // Half of 8 pixels is 4, so the bar covers x 8 to 11 at first.
    bar->SetFillAmount(0.5f);

    auto* label = Place("Label", {0, 0, 16, 4})->gameObject()->AddComponent<RichLabel>();
    label->font = Fonts::Test();
    label->fontSize = 4;
    label->text = "中文";

    engine.Tick(1.0f / 60);
    const std::vector<std::string> want = {
        "RRRRRR..........",
        "RGGGGR..BBBB....",
        "RGGGGR..BBBB....",
        "RRRRRR..........",
        "WWW.WWW.........",
        "WWW.WWW.........",
        "WWW.WWW.........",
        "................",
    };
    std::vector<std::string> got = Picture(Rendering().screen());
    EXPECT_EQ(got, want);
    // EXPECT_EQ does not end the test, so a mismatch still gets here and leaves a picture to look
    // at.
    if (got != want) Rendering().screen().WritePng(::testing::TempDir() + "ui_canvas_golden.png");

    // Fill from the right, and a canvas group at zero alpha hides the bar.
    bar->fillOrigin = 1;
    engine.Tick(1.0f / 60);
    // Filled from the right, the same 4 pixels are now x 12 to 15.
    EXPECT_EQ(Picture(Rendering().screen())[1], "RGGGGR......BBBB");
    bar->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
    engine.Tick(1.0f / 60);
    EXPECT_EQ(Picture(Rendering().screen())[1], "RGGGGR..........");
    // A culled canvas renderer draws nothing.
    label->gameObject()->GetComponent<CanvasRenderer>()->cull = true;
    engine.Tick(1.0f / 60);
    EXPECT_EQ(Picture(Rendering().screen())[5], "................");
}

TEST_F(CanvasRenderTest, HigherSortingOrderDrawsOnTopAndRectMaskClips) {
    auto* low = Place("Low", {0, 0, 16, 8})->gameObject();
    low->AddComponent<Image>()->color = Color::Red();
    auto* topCanvasObject = SceneObject::Create("Modal");
    auto* top = topCanvasObject->AddComponent<Canvas>();
    // A separate canvas, raised above the fixture's, so its green must cover the red image where
    // they overlap.
    top->sortingOrder = 100;
    auto* viewport = SceneObject::Create("Viewport", topCanvasObject->transform());
    auto* vrt = viewport->AddComponent<RectTransform>();
    vrt->SetAnchors({0, 0}, {0, 0});
    vrt->SetPivot({0, 0});
    vrt->SetSizeDelta({4, 8});
    viewport->AddComponent<RectMask2D>();
    auto* content = SceneObject::Create("Content", viewport->transform());
    content->AddComponent<RectTransform>()->Stretch();
    content->GetComponent<RectTransform>()->SetOffsetMax({8, 0});  // wider than the viewport
    content->AddComponent<Image>()->color = Color::Green();
    engine.Tick(1.0f / 60);
    // The content is 4 + 8 = 12 pixels wide, but the mask cuts it to the viewport's 4. The other
    // 12 columns keep the red of the lower canvas.
    for (const std::string& row : Picture(Rendering().screen())) EXPECT_EQ(row, "GGGGRRRRRRRRRRRR");
}

}  // namespace
