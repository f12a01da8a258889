/*
 * Drives the sword stream component on a real engine and reads back what it wrote to the particle
 * system, the trail material and the property block. Streams are built inactive, so a test either
 * calls the component directly or activates its object and lets the engine's ticks run it. The
 * streams of one test share a single material, so a change made through one can be seen by the
 * others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "game/heroes/duz/sword_qi_effect.h"

namespace {

class SwordQiTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::MaterialPtr light = sky::Material::Create(sky::Material::DefaultSprite()->shader(), "light");

    叶瞬光剑气特效* Stream(const char* name = "Stream") {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->SetActive(false);
        auto* ps = o->AddComponent<sky::ParticleSystem>();
        // A fixed seed, with automatic seeding off, makes the particles' random draws repeat from
        // run to run.
        ps->randomSeed = 7;
        ps->useAutoRandomSeed = false;
        auto* s = o->AddComponent<叶瞬光剑气特效>();
        s->trailMaterial = light;
        return s;
    }
};

TEST_F(SwordQiTest, SettingsAreClampedAndTheDefaultsMakeAThirtyTwoSwordStream) {
    叶瞬光剑气特效* s = Stream();
    s->ApplySettings();
    auto* ps = s->gameObject()->GetComponent<sky::ParticleSystem>();
    EXPECT_EQ(ps->main.maxParticles, 32);
    // At 18 units a second for 12/18 s, about 0.667 s, a particle covers 12 units along x.
    EXPECT_FLOAT_EQ(ps->main.startLifetime.constantMax, 12.0f / 18);
    EXPECT_TRUE(ps->main.prewarm);
    EXPECT_FLOAT_EQ(ps->velocityOverLifetime.x.constantMax, 18);
    EXPECT_FALSE(ps->trails.sizeAffectsWidth);
    EXPECT_EQ(ps->trailMaterial, light);

    s->swordsPerSecond = 0, s->spawnLineLength = -1, s->speed = 0, s->trailWidth = 0;
    // The size range is given upside down. Its upper end is raised to the lower one, so {0.5, 0.1}
    // ends with y at 0.5.
    s->sizeRange = {0.5f, 0.1f}, s->visibilityDuration = 0;
    s->visibilityCurve = sky::AnimationCurve{{0, 1, 0, 0}};
    s->ApplySettings();
    EXPECT_FLOAT_EQ(s->swordsPerSecond, 0.1f);
    EXPECT_FLOAT_EQ(s->spawnLineLength, 0.01f);
    EXPECT_FLOAT_EQ(s->speed, 0.01f);
    EXPECT_FLOAT_EQ(s->trailWidth, 0.001f);
    EXPECT_FLOAT_EQ(s->sizeRange.y, 0.5f);
    EXPECT_FLOAT_EQ(s->visibilityDuration, 0.05f);
    EXPECT_EQ(s->visibilityCurve.length(), 4);  // a single key gives way to the default curve
    EXPECT_FALSE(s->isApplying);
}

TEST_F(SwordQiTest, EachEnablingFadesInHoldsAndFadesOutOnce) {
    叶瞬光剑气特效* s = Stream();
    s->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(s->Opacity(), 0);
    struct Mark {
        float at, opacity;
    };
    constexpr float kStep = 0.012f;  // lands on each mark
    // The count carries over between marks, so time is never restarted: 20 ticks reach 0.24 s, 52
    // more reach 0.864 s and 28 more reach 1.2 s.
    int ticks = 0;
    for (Mark m : {Mark{0.24f, 1}, Mark{0.864f, 1}, Mark{1.2f, 0}}) {
        // Rounding matters because the float quotient can fall just under a whole number, and
        // truncation would then drop a tick.
        for (; ticks < static_cast<int>(std::lround(m.at / kStep)); ++ticks) engine.Tick(kStep);
        EXPECT_NEAR(s->Opacity(), m.opacity, 0.02f) << m.at;
    }
    engine.Tick(kStep);
    EXPECT_FALSE(s->visibilityPlaying);
    EXPECT_FLOAT_EQ(s->Opacity(), 0);
    EXPECT_GT(s->gameObject()->GetComponent<sky::ParticleSystem>()->particleCount(), 0);  // prewarmed, still flying
}

// The trail material itself takes the opacity: every stream sharing it follows.
TEST_F(SwordQiTest, OpacityReachesEveryStreamSharingTheTrailMaterial) {
    叶瞬光剑气特效* a = Stream("A");
    叶瞬光剑气特效* b = Stream("B");
    a->ApplySettings();
    b->ApplySettings();
    // Only the first stream is told. The second is reached through the material object both hold.
    a->SetVisibility(0.25f);
    EXPECT_FLOAT_EQ(light->GetColor("_Color").a, 0.25f);
    EXPECT_EQ(b->gameObject()->GetComponent<sky::ParticleSystem>()->trailMaterial, light);
    sky::MaterialPropertyBlock block;
    a->gameObject()->GetComponent<sky::ParticleSystem>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 0.25f);
    EXPECT_FLOAT_EQ(a->gameObject()->GetComponent<sky::ParticleSystem>()->main.startColor.colorMax.a, 0.25f);
}

}  // namespace
