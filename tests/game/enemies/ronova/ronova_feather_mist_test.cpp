// The feather mist: two systems on one texture share one material, the
// emission starts late and not at all on a host gone before it, and the
// particles stay where they were born while the host flies on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_feather_mist.h"

namespace {

class RonovaFeatherMistTest : public ::testing::Test {
protected:
    sky::Engine engine;
    std::shared_ptr<sky::Texture> puff = sky::Texture::Create(8, 8, "MistPuff");
    // The shared material outlives a single mist, so it is dropped here to keep one test's texture
    // out of the next.
    void TearDown() override { RonovaFeatherMist::ResetShared(); }
    void Steps(int n) { engine.StepFrames(n, 1.0f / 60); }
};

TEST_F(RonovaFeatherMistTest, WithoutAStreakBothSystemsShareTheMistsMaterial) {
    // A host and a mist texture are both required; a streak texture alone, as in the second call
    // below, is not enough.
    EXPECT_EQ(RonovaFeatherMist::Attach(nullptr, puff, nullptr), nullptr);
    sky::SceneObject* host = sky::SceneObject::Create("Feather");
    EXPECT_EQ(RonovaFeatherMist::Attach(host, nullptr, puff), nullptr);
    RonovaFeatherMist* m = RonovaFeatherMist::Attach(host, puff, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->mist.Get() && m->streak.Get());
    EXPECT_EQ(m->mist->sharedMaterial(), m->streak->sharedMaterial());
    EXPECT_EQ(m->mist->main.simulationSpace, sky::SimulationSpace::World);
    EXPECT_EQ(m->mist->sortingOrder, 44);
    EXPECT_EQ(m->streak->renderMode, sky::ParticleSystem::RenderMode::Stretch);
}

TEST_F(RonovaFeatherMistTest, TheEmissionStartsLateAndNeverOnAHostGoneBeforeIt) {
    sky::SceneObject* host = sky::SceneObject::Create("Feather");
    RonovaFeatherMist* m = RonovaFeatherMist::Attach(host, puff, puff);
    // Still short of the 0.09 s delay; the six steps that follow bring the total to 9 / 60 = 0.15
    // s.
    Steps(3);  // 0.05 s
    EXPECT_EQ(m->mist->particleCount(), 0);
    Steps(6);  // past 0.09 s
    EXPECT_FLOAT_EQ(m->mist->emission.rateOverTime.Evaluate(0, 0), 14);
    Steps(20);
    EXPECT_GT(m->mist->particleCount(), 0);

    sky::SceneObject* early = sky::SceneObject::Create("ShortFeather");
    // Held by a handle because the system is to be destroyed with its host. The host goes after 2
    // / 60 = 0.033 s, before the emission would have begun.
    const sky::Ref<sky::ParticleSystem> system = RonovaFeatherMist::Attach(early, puff, puff)->mist;
    Steps(2);
    sky::Destroy(early);
    Steps(10);
    EXPECT_FALSE(system.Get());
}

TEST_F(RonovaFeatherMistTest, ParticlesKeepTheirWorldPlacesWhileTheHostFliesOn) {
    sky::SceneObject* host = sky::SceneObject::Create("Feather");
    RonovaFeatherMist* m = RonovaFeatherMist::Attach(host, puff, puff);
    // Twelve steps are 0.2 s, which leaves about 0.11 s of emission, enough for a first particle
    // at 14 per second.
    Steps(12);
    std::vector<sky::Particle> before;
    ASSERT_GT(m->mist->GetParticles(before), 0);
    // The jump is far larger than any drift in one frame: particles bound to the host would turn
    // up near x = 10, those in world space stay below 1.
    host->transform()->SetPosition({10, 0, 0});
    Steps(1);
    std::vector<sky::Particle> after;
    m->mist->GetParticles(after);
    ASSERT_FALSE(after.empty());
    EXPECT_LT(after.front().position.x, 1);  // born near the start, it stays there
}

}  // namespace
