/*
 * Checks a burst effect made of one core disc and six satellites that share a generated sprite.
 * DiscTexel is tested on its own as a pure function of column and row. Draw is then called with
 * chosen progress values to compare scale, position and alpha with the formulas. Finally the
 * engine's ticks drive the age, which resets on enabling and ends in the object's destruction. A
 * short last test covers a component that destroys its object when called by name.
 */
#include "game/render/black_hole_burst.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/render/delete_on_event.h"

namespace {

// Compares channel by channel with a small tolerance, because the expected colours are computed in
// floats.
void ExpectColour(sky::Color got, sky::Color want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << where;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << where;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << where;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << where;
}

class BlackHoleBurstTest : public ::testing::Test {
protected:
    // Declared first so that it exists before SetUp creates objects in it.
    sky::Engine engine;
    sky::SceneObject* root = nullptr;
    BlackHoleBurst* burst = nullptr;

    void SetUp() override {
        root = sky::SceneObject::Create("黑洞");
        burst = root->AddComponent<BlackHoleBurst>();
    }
    float CoreScale() const { return burst->core->transform()->localScale().x; }
};

TEST(BlackHoleBurstDisc, TexelsAreDarkInsideGlowOnTheRimAndClearOutside) {
    ExpectColour(BlackHoleBurst::DiscTexel(32, 32), {0.035f, 0.012f, 0.075f, 1}, "centre");
    // The corner keeps the violet glow colour and has zero alpha, so it is invisible without being
    // black.
    ExpectColour(BlackHoleBurst::DiscTexel(0, 0), {0.68f, 0.14f, 1, 0}, "corner");
    // Column 51, row 31: dx 19.5, dy -0.5, on the rim of radius 19 + 2 sin(3 atan2).
    float rim = 19 + 2 * std::sin(3 * std::atan2(-0.5f, 19.5f));
    // Here rim is about 18.85 and the distance about 19.51, so t is about 0.934 and the expected
    // alpha t * t about 0.872. The glow fades to nothing 10 texels from the rim.
    float t = 1 - std::fabs(std::sqrt(19.5f * 19.5f + 0.25f) - rim) / 10;
    ExpectColour(BlackHoleBurst::DiscTexel(51, 31), {0.68f + 0.3f * t, 0.14f + 0.4f * t, 1, t * t}, "rim");
    EXPECT_GT(t, 0.9f);
}

TEST_F(BlackHoleBurstTest, MakesItsSpriteAndSevenDiscs) {
    ASSERT_NE(burst->sprite, nullptr);
    // 64 texels at 64 per unit make the disc one unit wide, so a local scale reads directly as a
    // width.
    EXPECT_EQ(burst->sprite->rect().width, 64);
    EXPECT_EQ(burst->sprite->pivot().x, 32);
    EXPECT_EQ(burst->sprite->pixelsPerUnit(), 64);
    EXPECT_EQ(burst->sprite->texture()->filterMode, sky::FilterMode::Point);
    ASSERT_TRUE(burst->core);
    EXPECT_EQ(burst->core->gameObject()->name(), "主黑洞");
    EXPECT_EQ(burst->core->sortingOrder, 3);
    for (auto& s : burst->satellites) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->gameObject()->name(), "子黑洞");
        EXPECT_EQ(s->sortingOrder, 2);
        EXPECT_EQ(s->sprite(), burst->sprite);
    }
}

TEST_F(BlackHoleBurstTest, CoreAndSatellitesAtProgressZeroAndHalf) {
    constexpr float kPi = std::numbers::pi_v<float>;
    burst->Draw(0);
    EXPECT_FLOAT_EQ(CoreScale(), 1.25f);
    EXPECT_FLOAT_EQ(burst->core->color.a, 1);
    for (int k = 0; k < 6; ++k) {
        sky::Vec3 at = burst->satellites[k]->transform()->localPosition();
        // Distances repeat in threes as 1.2, 1.42 and 1.64, with 60 degrees between neighbours:
        // satellite 4 sits 1.42 away at 240 degrees.
        float d = 1.2f + 0.22f * (k % 3), a = 2 * kPi * k / 6;
        EXPECT_NEAR(at.x, d * std::cos(a), 1e-5f) << k;
        EXPECT_NEAR(at.y, d * std::sin(a), 1e-5f) << k;
        EXPECT_NEAR(burst->satellites[k]->transform()->localScale().x, 0.35f + 0.14f * (k % 3), 1e-6f) << k;
        EXPECT_FLOAT_EQ(burst->satellites[k]->color.a, 1) << k;
    }
    burst->Draw(0.5f);
    // The half sine is 0.18 / 0.68, about 0.265, of the way through, which gives a scale of about
    // 1.841.
    EXPECT_NEAR(CoreScale(), 1.25f + 0.8f * std::sin(0.18f / 0.68f * kPi), 1e-5f);
    EXPECT_FLOAT_EQ(burst->core->color.a, 1);
    // A smoothstep that would finish at progress 0.72: x is about 0.694 and c about 0.223.
    // Satellite 4 has thus closed in from 1.42 to about 0.317, turned one more radian, and faded
    // to the same c.
    float x = 0.5f / 0.72f, c = 1 - x * x * (3 - 2 * x);
    sky::Vec3 at = burst->satellites[4]->transform()->localPosition();
    EXPECT_NEAR(at.x, c * 1.42f * std::cos(1 + 2 * kPi * 4 / 6), 1e-5f);
    EXPECT_NEAR(at.y, c * 1.42f * std::sin(1 + 2 * kPi * 4 / 6), 1e-5f);
    EXPECT_NEAR(burst->satellites[4]->color.a, c, 1e-5f);
    burst->Draw(1);
    EXPECT_NEAR(burst->core->color.a, 0, 1e-6f);
}

TEST_F(BlackHoleBurstTest, LivesHalfASecondOfScaledTimeAndRestartsWhenEnabledAgain) {
    // This reference turns empty once the object is destroyed, whereas the raw root pointer can't
    // tell.
    sky::Ref<sky::SceneObject> alive = root;
    engine.Tick(0.125f);
    engine.Tick(0.125f);
    EXPECT_NEAR(burst->age, 0.25f, 1e-6f);
    root->SetActive(false);
    root->SetActive(true);
    // Enabling again resets the age and also redraws at once, since the scale is back to 1.25
    // before another tick.
    EXPECT_EQ(burst->age, 0);
    EXPECT_FLOAT_EQ(CoreScale(), 1.25f);

    sky::Time::SetTimeScale(0.5f);
    // At half speed a tick adds 0.0625 s, so seven reach 0.4375 and the burst lives. Two more pass
    // the 0.5 limit.
    for (int i = 0; i < 7; ++i) engine.Tick(0.125f);
    EXPECT_TRUE(alive);
    engine.Tick(0.125f);
    engine.Tick(0.125f);
    EXPECT_FALSE(alive);
}

TEST(DeleteOnEvent, DestroyByNameRemovesItsObject) {
    sky::Engine engine;
    sky::SceneObject* o = sky::SceneObject::Create("Spark");
    auto* d = o->AddComponent<删除>();
    sky::Ref<sky::SceneObject> alive = o;
    EXPECT_TRUE(d->CallByName("destroy"));
    engine.Tick(0.02f);
    EXPECT_FALSE(alive);
}

}  // namespace
