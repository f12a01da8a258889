// The screen filters on a small frame: a grey view, a red square in the
// middle and a white light in the corner, seen through each preset in turn
// (each replacing the one before) and cleared at the end.
#include "content/scenes/filter_presets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/ui/menu_widgets.h"
#include "engine/core/scene_object.h"
#include "engine/render/pipeline.h"
#include "game/render/filter_manager.h"
#include "tests/engine/render/golden.h"

namespace {

struct FilterPresetsGolden : skytest::RenderFixture {
    FilterManager* manager = nullptr;
    void SetUp() override {
        skytest::RenderFixture::SetUp();
        FilterManager::Instance = nullptr;
        camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
        AddSprite("Red", Solid({255, 0, 0, 255}), {0, 0});
        AddSprite("Light", Solid({255, 255, 255, 255}, 1, 1), {-3.5f, 3.5f});
        sky::SceneObject* canvas = content::MenuCanvas("Filters", 10);
        sky::SceneObject* buttons = sky::SceneObject::Create("Buttons", canvas->transform());
        buttons->SetActive(false);  // the frame shows the picture, not the row
        manager = content::BuildFilterPresets(buttons->transform(), canvas->transform(), {});
    }
    void TearDown() override {
        FilterManager::Instance = nullptr;
        sky::Rendering().volume().overrides.clear();
        skytest::RenderFixture::TearDown();
    }
};

struct PresetFrame {
    const char* preset;  // empty: cleared
    std::vector<std::string> rows;
    std::map<char, sky::Color32> legend;
};

// Grey turns the red to its luminance; warm tints the grey and blooms around
// the light; the vignette darkens towards the corners; the memory is sepia,
// vignetted, inside the photo frame's top and bottom edges.
const PresetFrame kFrames[] = {
    {"黑白",
     {"Wggggggg", "gggggggg", "gggggggg", "gggaaggg", "gggaaggg", "gggggggg", "gggggggg", "gggggggg"},
     {{'W', {255, 255, 255, 255}}, {'a', {54, 54, 54, 255}}, {'g', {128, 128, 128, 255}}}},
    {"暖色",
     {"abcddddd", "befhhhid", "cfjkkkhd", "dhkRRkhd", "dhkRRkhd", "dhkkkkhd", "dihhhhid", "dddddddd"},
     {{'R', {255, 0, 0, 255}}, {'a', {255, 239, 168, 255}}, {'b', {150, 123, 86, 255}}, {'c', {139, 116, 82, 255}}, {'d', {128, 108, 79, 255}}, {'e', {146, 118, 84, 255}}, {'f', {142, 113, 81, 255}}, {'h', {135, 108, 79, 255}}, {'i', {131, 108, 79, 255}}, {'j', {146, 111, 80, 255}}, {'k', {142, 108, 79, 255}}}},
    {"暗角",
     {"abcddcbe", "bdfhhfdb", "cfijjifc", "dhjkkjhd", "dhjkkjhd", "cfijjifc", "bdfhhfdb", "ebcddcbe"},
     {{'a', {183, 183, 183, 255}}, {'b', {100, 100, 100, 255}}, {'c', {105, 105, 105, 255}}, {'d', {108, 108, 108, 255}}, {'e', {91, 91, 91, 255}}, {'f', {114, 114, 114, 255}}, {'h', {117, 117, 117, 255}}, {'i', {120, 120, 120, 255}}, {'j', {124, 124, 124, 255}}, {'k', {253, 0, 0, 255}}}},
    {"回忆",
     {"aaaaaaaa", "bcdeedcb", "fdhiihdf", "ceijjiec", "ceijjiec", "fdhiihdf", "bcdeedcb", "aaaaaaaa"},
     {{'a', {150, 112, 70, 255}}, {'b', {104, 96, 85, 255}}, {'c', {106, 99, 89, 255}}, {'d', {108, 102, 92, 255}}, {'e', {109, 103, 94, 255}}, {'f', {106, 98, 88, 255}}, {'h', {110, 104, 95, 255}}, {'i', {111, 105, 97, 255}}, {'j', {104, 41, 40, 255}}}},
    {"",  // cleared: the frame as drawn
     {"Wggggggg", "gggggggg", "gggggggg", "gggRRggg", "gggRRggg", "gggggggg", "gggggggg", "gggggggg"},
     {{'R', {255, 0, 0, 255}}, {'W', {255, 255, 255, 255}}, {'g', {128, 128, 128, 255}}}},
};

TEST_F(FilterPresetsGolden, EachPresetShowsItsOwnPictureAndClearShowsTheFrameAsDrawn) {
    for (const PresetFrame& f : kFrames) {
        SCOPED_TRACE(*f.preset ? f.preset : "cleared");
        if (*f.preset)
            manager->ApplyFilter(f.preset);
        else
            manager->ClearFilter();
        EXPECT_TRUE(skytest::FrameMatches(Frame(), f.rows, std::string("filter_") + (*f.preset ? f.preset : "none"),
                                          f.legend));
    }
}

}  // namespace
