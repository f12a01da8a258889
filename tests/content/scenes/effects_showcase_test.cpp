// The effects showcase under the game's own set-up: its buttons play the
// effects on the fight stage between the two dummies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/content.h"
#include "content/scenes/effects_showcase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/graphic.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visual_effect.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_module.h"
#include "game/combat/element/electro_arc.h"
#include "game/render/black_hole_burst.h"
#include "game/render/cloth/skirt_deformer.h"
#include "game/render/combat_impact_flash.h"
#include "game/team/gamemanager.h"

namespace {

// Each test runs its own engine on a freshly launched showcase scene. Time passes only through
// Ticks, 60 ticks to the second, so the tick counts in the tests are durations that can be checked
// against the effects' lengths.
class EffectsShowcaseTest : public ::testing::Test {
protected:
    std::unique_ptr<sky::Engine> engine;
    sky::LogCapture log;

    void SetUp() override {
        content::RegisterAll();
        sky::RunReport::Clear();
        engine = std::make_unique<sky::Engine>();
        engine->Launch(content::kEffectsShowcaseSceneName);
        // The test bodies start on a scene that has already run two frames.
        Ticks(2);
    }
    void TearDown() override {
        // The engine goes before the report is cleared, so anything its shutdown still writes
        // there does not reach the next test.
        engine.reset();
        sky::RunReport::Clear();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0f / 60.0f);
    }
    // Presses the button component directly, without a pointer. The assertions return only from
    // this helper: after a missing name the calling test is marked failed but carries on with its
    // next line.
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
    // The handle has to turn false once the flash is destroyed; the raw pointer would keep its old
    // value and could not show that.
    sky::Ref<sky::SceneObject> alive = flash;
    auto* image = flash->GetComponentInChildren<sky::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, CombatImpactFlash::frames[0]);
    // Eight thirtieths of a second are 16 ticks. After 15 (0.25 s) the flash must still be there,
    // and after three more (0.3 s) it must be gone.
    Ticks(15);
    EXPECT_TRUE(alive);
    Ticks(3);
    EXPECT_FALSE(alive);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(EffectsShowcaseTest, TheEffectButtonsPlayTheBurstTheArcAndTheFilters) {
    Click("黑洞");
    Ticks(1);
    // Searches the scene anew on each call, so the same lambda sees both the burst's arrival and
    // its end.
    auto bursts = [] { return sky::FindObjectsOfType<BlackHoleBurst>().size(); };
    EXPECT_EQ(bursts(), 1u);
    // With the tick above this makes 32, just past the 30 ticks of half a second.
    Ticks(31);
    EXPECT_EQ(bursts(), 0u) << "gone after half a second";

    Click("感电");
    Ticks(2);
    sky::SceneObject* left = sky::FindObjectByName("左木偶");
    ASSERT_NE(left, nullptr);
    EXPECT_NE(left->GetComponentInChildren<电磁>(), nullptr) << "the left dummy carries the arc";
    // 127 ticks since the click, about 2.1 s, so an arc lasting two seconds has ended.
    Ticks(125);
    EXPECT_EQ(left->GetComponentInChildren<电磁>(true), nullptr) << "for two seconds";

    // Counts the switched-on overrides of the shared render volume, which is where the filter
    // buttons take effect.
    auto active = [] {
        int n = 0;
        for (auto& o : sky::Rendering().volume().overrides) n += o->active ? 1 : 0;
        return n;
    };
    Click("黑白");
    EXPECT_EQ(active(), 1);
    Click("暖色");
    // The counts belong to the latest preset alone. Had the grey filter stayed on beside the two
    // overrides of the warm one, this would be 3.
    EXPECT_EQ(active(), 2);
    Click("回忆");
    EXPECT_EQ(active(), 2);
    sky::SceneObject* frame = sky::FindObjectByName("老照片边框");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->activeSelf());
    Click("清除");
    EXPECT_EQ(active(), 0);
    // Clearing hides the photo frame but must not destroy it, as the pointer found earlier is read
    // again here.
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(EffectsShowcaseTest, TheClothMovesAndStandsStillInThePause) {
    sky::SceneObject* knot = sky::FindObjectByName("ScarfKnot_5");
    sky::SceneObject* segment = sky::FindObjectByName("SkirtSegment_4");
    sky::SceneObject* ribbonEnd = sky::FindObjectByName("彩带");
    ASSERT_NE(knot, nullptr);
    ASSERT_NE(segment, nullptr);
    ASSERT_NE(ribbonEnd, nullptr);
    sky::Vec3 knotAt = knot->transform()->position(), segmentAt = segment->transform()->position();
    Ticks(30);
    EXPECT_GT((knot->transform()->position() - knotAt).Length(), 0.01f);
    EXPECT_GT((segment->transform()->position() - segmentAt).Length(), 0.01f);

    Click("暂停");
    // A true gameStatus means paused; the second press of the same button turns it back.
    ASSERT_TRUE(gamemanager::instance->gameStatus);
    // The resting positions are taken one tick into the pause, so movement still finishing in that
    // first paused frame does not count against the cloth.
    Ticks(1);
    knotAt = knot->transform()->position();
    segmentAt = segment->transform()->position();
    Ticks(30);
    EXPECT_FLOAT_EQ(knot->transform()->position().x, knotAt.x);
    EXPECT_FLOAT_EQ(segment->transform()->position().y, segmentAt.y);
    Click("暂停");
    EXPECT_FALSE(gamemanager::instance->gameStatus);
}

TEST_F(EffectsShowcaseTest, TheCurtainHangsOnTheBendingProgramAndItsSwungPointsReachTheMaterial) {
    sky::SceneObject* curtain = sky::FindObjectByName("幕布");
    sky::SceneObject* bottom = sky::FindObjectByName("P3");
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(bottom, nullptr);
    auto* deformer = curtain->GetComponent<SkirtDeformer>();
    ASSERT_NE(deformer, nullptr);
    ASSERT_TRUE(deformer->mat && deformer->mat->shader());
    EXPECT_EQ(deformer->mat->shader()->name(), "Skirt/Deform");
    // Taken before the clip has run on, as the reference for the swing measured 45 ticks (0.75 s)
    // later.
    const float startX = bottom->transform()->position().x;
    Ticks(45);
    const sky::Vec3 at = bottom->transform()->position();
    EXPECT_GT(std::abs(at.x - startX), 0.1f);  // the clip swings the hem
    // The feed runs before the frame's animation step, so it may trail by a frame.
    const sky::Vec4 fed = deformer->mat->GetVector("_P3");
    EXPECT_NEAR(fed.x, at.x, 0.05f);
    // The height gets no allowance for the trailing frame, so this holds only while the clip
    // leaves the point's height unchanged from one frame to the next.
    EXPECT_FLOAT_EQ(fed.y, at.y);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

TEST_F(EffectsShowcaseTest, TheStagePiecesTakeTheirLooksFromTheirSources) {
    sky::SceneObject* crystal = sky::FindObjectByName("站台水晶_1");
    ASSERT_NE(crystal, nullptr);
    sky::Transform* glow = crystal->transform()->Find("Glow");
    ASSERT_NE(glow, nullptr);
    // Compares the two live colours instead of a fixed value, so recolouring the crystal needs no
    // change here as long as its glow follows.
    EXPECT_EQ(glow->gameObject()->GetComponent<sky::SpriteRenderer>()->color,
              crystal->GetComponent<sky::SpriteRenderer>()->color);

    sky::SceneObject* guide = sky::FindObjectByName("向导");
    sky::SceneObject* wind = sky::FindObjectByName("风痕");
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(wind, nullptr);
    sky::Transform* body = guide->transform()->Find("Body");
    auto* fx = wind->GetComponent<sky::VisualEffect>();
    ASSERT_NE(fx, nullptr);
    bool sawLeft = false, sawRight = false;
    // 16 rounds of 15 ticks make 4 s, longer than one turn interval, so both facings come up.
    for (int i = 0; i < 16; ++i) {  // the guide turns about every 3.5 s
        Ticks(15);
        // The sign of the body's horizontal scale is its facing; zero would count as right. The
        // wind effect must already carry the same sign when the tick ends, with no frame of delay
        // allowed.
        const float facing = body->localScale().x >= 0 ? 1.0f : -1.0f;
        ASSERT_EQ(fx->GetFloat("Direction"), facing);
        (facing > 0 ? sawRight : sawLeft) = true;
    }
    EXPECT_TRUE(sawLeft && sawRight);

    auto* dust = sky::FindObjectByName("尘埃")->GetComponent<sky::ParticleSystem>();
    EXPECT_GT(dust->particleCount(), 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0);
}

}  // namespace
