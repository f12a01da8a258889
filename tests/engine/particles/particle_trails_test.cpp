// Particle trails with their own material and width, written-back particles
// keeping their trails, and the prewarm of a looping system.
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "tests/engine/render/golden.h"

using namespace sky;

namespace {

struct ParticleTrailTest : skytest::RenderFixture {
    // One tiny particle flying right through the view, leaving a one-unit-wide trail.
    ParticleSystem* Streak() {
        auto* ps = SceneObject::Create("streak")->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->emission.rateOverTime = 0;
        ps->shape.enabled = false;
        ps->main.startSpeed = 0;
        // So small that lit pixels come from the trail, apart from one at most for the particle
        // itself.
        ps->main.startSize = 0.01f;
        ps->main.startLifetime = 10;
        ps->main.simulationSpace = SimulationSpace::World;
        ps->texture = Texture::White();
        ps->trails.enabled = true;
        ps->trails.lifetime = 10;
        // At 6 units per second a frame of 1/60 s moves the particle 0.1, so points are laid down
        // densely.
        ps->trails.minVertexDistance = 0.1f;
        ps->trails.widthOverTrail = 1.0f;
        // Otherwise the particle's size of 0.01 would scale the trail down to almost nothing.
        ps->trails.sizeAffectsWidth = false;
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 3;
        ps->Emit(1);
        std::vector<Particle> live;
        ps->GetParticles(live);
        // The centre of the leftmost pixel, in the row just above the middle of the view.
        live[0].position = {-3.5f, 0.5f, 0};
        live[0].velocity = {6, 0, 0};
        ps->SetParticles(live);
        return ps;
    }
    static int Lit(RenderTexture& f) {
        int n = 0;
        // Sums the channels, so a green trail pixel counts as well as a white one.
        for (const Color& c : f.pixels()) n += c.r + c.g + c.b > 0.3f;
        return n;
    }
};

TEST_F(ParticleTrailTest, TrailsDrawWithTheirOwnMaterialAtTheirOwnWidth) {
    ParticleSystem* ps = Streak();
    auto green = Material::Create(shaders::kUnlitParticle, "trail");
    green->SetColor("_Color", Color::Green());
    ps->trailMaterial = green;
    engine.StepFrames(60, 1.0f / 60);  // six units to the right
    ps->main.simulationSpeed = 0;
    // The particle went from -3.5 to 2.5, the seventh column. Its own pixel is white because the
    // green material applies to the trail alone.
    EXPECT_TRUE(skytest::FrameMatches(Frame(), {"........", "........", "........", ".GGGGGW.", "........", "........",
                                                "........", "........"},
                                      "particle_trail"));
}

TEST_F(ParticleTrailTest, WrittenBackParticlesKeepTheirTrailsOnlyWhenAsked) {
    // After 40 frames the trail is 4 units long. Kept, it lights at least 3 pixels; dropped, there
    // is at most the particle's own.
    for (auto keep : {ParticleSystem::KeepTrails::Yes, ParticleSystem::KeepTrails::No}) {
        ParticleSystem* ps = Streak();
        engine.StepFrames(40, 1.0f / 60);
        std::vector<Particle> live;
        ps->GetParticles(live);
        live[0].startColor.a = 0.5f;  // a fade step writes the alpha back
        ps->SetParticles(live, keep);
        // Frozen before drawing, so that no new stretch of trail can grow and blur the two cases.
        ps->main.simulationSpeed = 0;
        const int lit = Lit(Frame());
        if (keep == ParticleSystem::KeepTrails::Yes)
            EXPECT_GE(lit, 3);
        else
            EXPECT_LE(lit, 1);
        // Removed at once, or this pass's trail would still be drawn in the next one.
        DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleTrailTest, APrewarmedLoopStartsAsIfItHadRunOneDuration) {
    auto* ps = SceneObject::Create("rain")->AddComponent<ParticleSystem>();
    ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->main.duration = 1;
    ps->main.startLifetime = 2;
    ps->main.loop = true;
    ps->main.prewarm = true;
    ps->emission.rateOverTime = 20;
    ps->Play();
    // Counted straight after Play, with no frame stepped: 20 per second over the 1 s duration.
    // Lives of 2 s mean that none has died yet.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    ps->main.prewarm = false;
    // Clears the prewarmed particles, which would otherwise be counted below.
    ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
