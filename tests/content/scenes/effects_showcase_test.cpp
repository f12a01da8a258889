// The effects showcase under the game's own set-up: its buttons play the
// effects on the fight stage between the two dummies.
#include <gtest/gtest.h>

#include <memory>

#include "content/content.h"
#include "content/scenes/effects_showcase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/graphic.h"
#include "game/render/combat_impact_flash.h"

namespace {

class EffectsShowcaseTest : public ::testing::Test {
protected:
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kEffectsShowcaseSceneName);
        Ticks(2);
    }
    void TearDown() override {
        engine.reset();
        sky::RunReport::Clear();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
    }
    static void Click(const char* name) {
        sky::SceneObject* o = sky::FindObjectByName(name);
        ASSERT_NE(o, nullptr) << name;
        auto* button = o->GetComponent<sky::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
};

TEST_F(EffectsShowcaseTest, TheImpactFlashButtonCoversTheScreenForEightThirtiethsOfASecond) {
    ASSERT_NE(sky::FindObjectByName("左木偶"), nullptr);
    ASSERT_NE(sky::FindObjectByName("右木偶"), nullptr);
    Click("冲击闪光");
    sky::SceneObject* flash = sky::FindObjectByName("战斗全屏黑白闪");
    ASSERT_NE(flash, nullptr);
    sky::Ref<sky::SceneObject> alive = flash;
    auto* image = flash->GetComponentInChildren<sky::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, CombatImpactFlash::frames[0]);
    Ticks(15);
    EXPECT_TRUE(alive);
    Ticks(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
