// A golden frame of a focused input field: its text clipped to the text area's
// mask, the caret drawn at its character, and a selection band over the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_render_fixture.h"

using namespace sky;

namespace {

// Sets up a tiny screen with one input field, ticks a frame and reads the result back as rows of
// letters, so a failure shows as a picture. The one test walks a single field through its states
// in order: unfocused, caret, selection, caret out of view and unfocused again. Each step builds
// on the last, and each change needs a tick before Rows shows it.
struct FieldPictureTest : ::testing::Test {
    Engine engine;
    InputField* field = nullptr;
    Text* text = nullptr;

    // A 24 x 8 screen; the field's text area runs from x 2 to 14 and clips its text.
    void SetUp() override {
        auto* canvas = test::MakeOverlayScreen(24, 8);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* area = SceneObject::Create("Text Area", canvas->transform());
        auto* rt = area->AddComponent<RectTransform>();
        // With anchors and pivot all in the lower left corner, position and size are plain screen
        // pixels: x from 2 to 2 + 12 = 14.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({12, 8});
        rt->SetAnchoredPosition({2, 0});
        area->AddComponent<RectMask2D>();
        auto* label = SceneObject::Create("Text", area->transform());
        label->AddComponent<RectTransform>()->Stretch();
        text = label->AddComponent<Text>();
        text->font = Fonts::Test();
        text->fontSize = 4;
        text->alignment = TextAnchor::MiddleLeft;
        // The text must run on in one line past the area, so that the mask does the cutting and
        // not the line wrapping.
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        text->supportRichText = false;
        field = area->AddComponent<InputField>();
        field->textComponent = text;
        field->caretColor = Color::Red();
        field->selectionColor = Color::Blue();
        // A blinking caret could be in its hidden phase in the frame that is compared.
        field->caretBlinkRate = 0;
        // Focusing would otherwise select the whole text and paint the band before the test asks
        // for one.
        field->onFocusSelectAll = false;
        // Each character advances 2 pixels and draws one lit column, so six of the nine fit in the
        // 12 pixel area.
        field->SetText("123456789");  // runs past the area: 2, 4, ... 18
    }

    // The thresholds leave gaps between them, so a blended or unexpected colour becomes '?' and
    // fails the comparison instead of passing as its nearest match.
    static char Cell(Color32 c) {
        if (c.r > 200 && c.g > 200 && c.b > 200) return 'W';
        if (c.r > 200 && c.g < 50 && c.b < 50) return 'R';
        if (c.b > 200 && c.r < 50 && c.g < 50) return 'B';
        if (c.r < 30 && c.g < 30 && c.b < 30) return '.';
        return '?';
    }
    static std::vector<std::string> Rows() {
        const RenderTexture& frame = Rendering().screen();
        std::vector<std::string> rows;
        // Row 0 of the frame is at the bottom, so reading from the last row down puts the top of
        // the picture first.
        for (int y = frame.height() - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < frame.width(); ++x) row += Cell(ToColor32(frame.GetPixel(x, y)));
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(FieldPictureTest, CaretAndSelectionDrawOverTheClippedText) {
    engine.Tick(1.0f / 60);
    const std::vector<std::string> unfocused = {
        "........................",
        "........................",
        "..W.W.W.W.W.W...........",
        "..W.W.W.W.W.W...........",
        "..W.W.W.W.W.W...........",
        "........................",
        "........................",
        "........................",
    };
    EXPECT_EQ(Rows(), unfocused) << "the characters from x 14 on are clipped, and no caret shows before focus";

    field->ActivateInputField();
    // Position 1 is one character in: 2 + 1 x 2 = x 4. The caret is drawn over the lit column of
    // the second character and hides it.
    field->SetCaretPosition(1);
    engine.Tick(1.0f / 60);
    const std::vector<std::string> caret = {
        "........................",
        "........................",
        "..W.R.W.W.W.W...........",
        "..W.R.W.W.W.W...........",
        "..W.R.W.W.W.W...........",
        "....R...................",
        "........................",
        "........................",
    };
    EXPECT_EQ(Rows(), caret) << "the caret stands before the second character, the line's height";

    // The range ends before position 3, so the band runs from x 4 up to 8 and the caret takes x 8.
    // The caret sits at the end of the range, not at its start.
    field->SelectRange(1, 3);
    engine.Tick(1.0f / 60);
    const std::vector<std::string> selected = {
        "........................",
        "........................",
        "..W.BBBBR.W.W...........",
        "..W.BBBBR.W.W...........",
        "..W.BBBBR.W.W...........",
        "....BBBBR...............",
        "........................",
        "........................",
    };
    EXPECT_EQ(Rows(), selected) << "the band covers characters 1 and 2 and the caret stands at 3";

    // Position 9 is after the last character, at 2 + 9 x 2 = x 20. That is still on the 24 pixel
    // screen, so only the area's mask can hide it.
    field->SetCaretPosition(9);
    engine.Tick(1.0f / 60);
    for (const std::string& row : Rows()) EXPECT_EQ(row.find('R'), std::string::npos) << "a caret past the area is clipped";
    field->DeactivateInputField();
    engine.Tick(1.0f / 60);
    // Matching the first picture exactly also shows that the field did not scroll its text and
    // left no caret or band behind.
    EXPECT_EQ(Rows(), unfocused);
}

}  // namespace
