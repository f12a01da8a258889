/*
 * Drives a filter manager through its presets and checks what is left switched on in the shared
 * rendering volume. The fixture builds a manager with four presets and one UI image, and the tests
 * apply presets by name, then read back the active overrides and the image's active flag. Two
 * pieces of state outlive a single call: the static Instance and the volume's override list. The
 * manager fills that list and empties it again when it is destroyed.
 */
#include "game/render/filter_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_module.h"
#include "engine/ui/graphic.h"

namespace {

// The number is stored as the first value, where Active() reads it back, so it works as a label
// for the preset that is on.
std::shared_ptr<sky::VolumeOverride> FilterOverride(const char* name, float value) {
    return std::make_shared<sky::VolumeOverride>(sky::VolumeOverride{name, true, {{"v", value}}});
}

class FilterManagerTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::Image* frame = nullptr;
    FilterManager* manager = nullptr;

    void SetUp() override {
        // Instance is static and would carry over from an earlier test, so it is cleared before
        // and after each one.
        FilterManager::Instance = nullptr;
        frame = sky::SceneObject::Create("老照片边框")->AddComponent<sky::Image>();
    }
    void TearDown() override { FilterManager::Instance = nullptr; }

    // Presets "黑白" (colour adjustments), "暖色" (colour adjustments and bloom),
    // "回忆" (vignette and the frame image) and a second "黑白" that never wins.
    FilterManager* Build() {
        auto* o = sky::SceneObject::Create("FilterManager");
        // The object stays inactive while the fields are filled, so the manager wakes with its
        // presets and image already in place. Activating it earlier would wake it with empty
        // lists.
        o->SetActive(false);
        auto* m = o->AddComponent<FilterManager>();
        m->allUIEffects = {{"老照片边框", frame}};
        m->filters.push_back({"黑白", FilterOverride("ColorAdjustments", 1), nullptr, nullptr, {}});
        m->filters.push_back({"暖色", FilterOverride("ColorAdjustments", 2), FilterOverride("Bloom", 2), nullptr, {}});
        m->filters.push_back({"回忆", nullptr, nullptr, FilterOverride("Vignette", 3), {frame}});
        m->filters.push_back({"黑白", FilterOverride("ColorAdjustments", 9), nullptr, nullptr, {}});
        o->SetActive(true);
        return m;
    }
    // Returns the labels of the active overrides in volume order; an empty result means no preset
    // is on.
    static std::vector<float> Active() {
        std::vector<float> on;
        for (auto& o : sky::Rendering().volume().overrides)
            if (o->active) on.push_back(o->values[0].second);
        return on;
    }
};

TEST_F(FilterManagerTest, PresetsSwitchTheirOverridesAndImages) {
    manager = Build();
    EXPECT_EQ(FilterManager::Instance, manager);
    // The presets bring 1 + 2 + 1 + 1 overrides, so the duplicate name is registered too, although
    // its label 9 is never seen active.
    EXPECT_EQ(sky::Rendering().volume().overrides.size(), 5u);
    EXPECT_TRUE(Active().empty()) << "everything starts off";
    EXPECT_FALSE(frame->gameObject()->activeSelf());

    manager->ApplyFilter("黑白");
    EXPECT_EQ(Active(), std::vector<float>{1}) << "the first preset of a name wins";
    manager->ApplyFilter("暖色");
    // Both overrides of this preset carry 2, and the 1 of the previous preset is gone: applying a
    // preset replaces the last one instead of adding to it.
    EXPECT_EQ(Active(), (std::vector<float>{2, 2}));
    manager->ApplyFilter("回忆");
    EXPECT_EQ(Active(), std::vector<float>{3});
    EXPECT_TRUE(frame->gameObject()->activeSelf());

    manager->ApplyFilter("没有");
    EXPECT_TRUE(log.Contains("Filter not found : 没有"));
    EXPECT_EQ(Active(), std::vector<float>{3}) << "an unknown name changes nothing";

    manager->ClearFilter();
    EXPECT_TRUE(Active().empty());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(FilterManagerTest, ASecondManagerRemovesItselfAndPresetsLeaveWithTheFirst) {
    manager = Build();
    // The weak reference turns false once the object is destroyed, which a raw pointer could not
    // show.
    sky::Ref<sky::SceneObject> second = Build()->gameObject();
    engine.Tick(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(FilterManager::Instance, manager);
    // Still 5 and not 10, so the rejected manager leaves no overrides behind.
    EXPECT_EQ(sky::Rendering().volume().overrides.size(), 5u);
    EXPECT_TRUE(manager->CallByName("ApplyFilter", sky::CallArg::String("暖色")));
    EXPECT_EQ(Active().size(), 2u);
    sky::Destroy(manager->gameObject());
    // Destruction is completed by the tick, so the checks come after it.
    engine.Tick(0.02f);
    EXPECT_EQ(FilterManager::Instance, nullptr);
    EXPECT_TRUE(sky::Rendering().volume().overrides.empty());
}

}  // namespace
