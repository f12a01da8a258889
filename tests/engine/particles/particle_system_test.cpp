// Particle systems: emission, playback states, modules, determinism and a drawn burst.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "tests/engine/render/golden.h"

using namespace sky;

namespace {

struct ParticleTest : skytest::RenderFixture {
    // A system that emits only what a test asks for: no rate, no shape spread, long lives.
    ParticleSystem* Make(const char* name = "ps", Transform* parent = nullptr) {
        auto* o = SceneObject::Create(name, parent);
        auto* ps = o->AddComponent<ParticleSystem>();
        // Cleared before it is configured, so nothing emitted under the default settings can count
        // in a test.
        ps->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
        ps->emission.rateOverTime = 0;
        ps->shape.enabled = false;
        ps->main.startSpeed = 0;
        ps->main.startLifetime = 10;
        ps->main.loop = false;
        ps->main.duration = 1;
        // A fixed seed makes random choices repeat from run to run and between two systems made
        // here.
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 7;
        return ps;
    }
    // Frames of 0.1 s: Step(10) is one second, the length of a cycle set in Make.
    void Step(int frames) { engine.StepFrames(frames, 0.1f); }
};

TEST_F(ParticleTest, BurstsRateAndTheParticleCap) {
    // Expected counts are rate x seconds + burst, cut at the cap: 10 x 0.5 + 5 = 10, and 100 x 0.5
    // + 50 = 100 is held at 30. Lives of 10 s mean that no particle dies during a case.
    struct Case {
        const char* name;
        float rate;
        int burstCount;
        int maxParticles;
        float seconds;
        int expected;
    } cases[] = {
        {"burst at start", 0, 12, 1000, 0.1f, 12},
        {"rate per second", 20, 0, 1000, 0.5f, 10},
        {"both", 10, 5, 1000, 0.5f, 10},
        {"capped", 100, 50, 30, 0.5f, 30},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make(c.name);
        ps->emission.rateOverTime = c.rate;
        if (c.burstCount) ps->emission.bursts = {{0, c.burstCount, 1, 0.01f}};
        ps->main.maxParticles = c.maxParticles;
        ps->Play();
        // Adding 0.5 rounds to the nearest frame count, since the cast alone would drop a whole
        // frame if the division came out just under 10.
        engine.StepFrames(static_cast<int>(c.seconds / 0.05f + 0.5f), 0.05f);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.name;
    }
}

// Emission by distance follows the system's object; a jump across the world
// (or to a broken position) emits a full system at most and returns.
TEST_F(ParticleTest, DistanceEmissionFollowsMovementAndSurvivesAWorldJump) {
    ParticleSystem* ps = Make("trail");
    ps->main.loop = true;
    ps->main.maxParticles = 40;
    ps->emission.rateOverDistance = 2;
    ps->Play();
    Step(1);
    EXPECT_EQ(ps->particleCount(), 0);  // standing still
    ps->transform()->SetPosition({3, 0, 0});
    Step(1);
    // Three units moved at two particles per unit.
    EXPECT_EQ(ps->particleCount(), 6);
    // The distance asks for far more particles than an int can count. The 6 alive are topped up to
    // the cap of 40 and the step still has to end.
    ps->transform()->SetPosition({1e30f, 0, 0});
    Step(1);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(ParticleTest, StopEmittingLetsLiveParticlesFinishAndClearEndsThem) {
    ParticleSystem* ps = Make();
    ps->main.startLifetime = 0.5f;
    ps->main.loop = true;
    ps->emission.rateOverTime = 10;
    ps->Play();
    Step(3);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // The default Stop ends emission but leaves live particles to age.
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    const int left = ps->particleCount();
    Step(1);
    EXPECT_LE(ps->particleCount(), left);
    // Emission ran for 0.3 s and lives last 0.5 s, so the youngest particles must outlast one more
    // step of 0.1 s. The six steps after it exceed a full life, and then the system counts as
    // stopped.
    EXPECT_GT(ps->particleCount(), 0);
    Step(6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    Step(2);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
    ParticleSystem* ps = Make();
    // The particle needs a speed, or the comparisons of positions below could not tell frozen from
    // running.
    ps->main.startSpeed = 1;
    ps->emission.bursts = {{0, 1, 1, 0.01f}};
    ps->Play();
    Step(1);
    std::vector<Particle> before;
    ps->GetParticles(before);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    Step(5);
    std::vector<Particle> paused;
    ps->GetParticles(paused);
    ASSERT_EQ(paused.size(), 1u);
    // Five running frames would have moved it by half a unit.
    EXPECT_EQ(paused[0].position, before[0].position);
    ps->Play();
    Step(1);
    ps->GetParticles(paused);
    EXPECT_NE(paused[0].position, before[0].position);
}

TEST_F(ParticleTest, NonLoopingEndsEmittingAfterItsDurationAndLoopingRepeatsBursts) {
    ParticleSystem* once = Make("once");
    once->emission.bursts = {{0, 3, 1, 0.01f}};
    ParticleSystem* loop = Make("loop");
    loop->main.loop = true;
    loop->emission.bursts = {{0, 3, 1, 0.01f}};
    once->Play();
    loop->Play();
    // Ending in the middle of a cycle keeps the count clear of rounding at a cycle's edge. The
    // looping system has burst at 0, 1 and 2 s, 3 particles each, and lives of 10 s keep all 9
    // alive.
    Step(25);  // 2.5 cycles of 1 s
    EXPECT_FALSE(once->isEmitting());
    EXPECT_EQ(once->particleCount(), 3);
    EXPECT_EQ(loop->particleCount(), 9);
    EXPECT_TRUE(loop->isEmitting());
}

TEST_F(ParticleTest, VelocityOverLifetimeAndGravityMoveParticlesInTheWorld) {
    ParticleSystem* ps = Make();
    // In world space GetParticles gives world positions, so the start (1, 2) shows up in the
    // results: x goes from 1 to 1 + 2 x 1 s = 3.
    ps->main.simulationSpace = SimulationSpace::World;
    ps->transform()->SetPosition({1, 2, 0});
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.x = 2;
    ps->velocityOverLifetime.space = SimulationSpace::World;
    ps->Emit(1);
    Step(10);  // one second
    std::vector<Particle> out;
    ps->GetParticles(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0].position.x, 3, 1e-3f);
    EXPECT_NEAR(out[0].position.y, 2, 1e-3f);
    ps->main.gravityModifier = 1;
    Step(10);
    ps->GetParticles(out);
    // The sum 55 x 0.01 x 9.81 is about 5.4, which takes y from 2 to about -3.4.
    EXPECT_LT(out[0].position.y, -2);  // about -9.81 x (1 + ... + 10) x 0.01
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    // Circle shape, speed range and colour range each depend on random draws, so the two systems
    // agree only if they make the same draws in the same order.
    auto setup = [&](const char* name) {
        ParticleSystem* ps = Make(name);
        ps->shape.enabled = true;
        ps->shape.shapeType = ShapeType::Circle;
        ps->main.startSpeed = MinMaxCurve::Between(1, 3);
        ps->main.startColor = MinMaxGradient::Between(Color::Red(), Color::Blue());
        ps->emission.bursts = {{0, 20, 1, 0.01f}};
        ps->Play();
        return ps;
    };
    ParticleSystem* a = setup("a");
    ParticleSystem* b = setup("b");
    Step(3);
    std::vector<Particle> pa, pb;
    a->GetParticles(pa);
    b->GetParticles(pb);
    ASSERT_EQ(pa.size(), 20u);
    ASSERT_EQ(pb.size(), 20u);
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].position, pb[i].position);
        EXPECT_EQ(pa[i].startColor, pb[i].startColor);
    }
    // Guards the comparison above: it would also pass if the particles were all alike.
    EXPECT_NE(pa[0].position, pa[1].position);
}

TEST_F(ParticleTest, WrittenParticlesKeepTheirChanges) {
    ParticleSystem* ps = Make();
    ps->Emit(4);
    std::vector<Particle> live;
    // GetParticles fills a vector with copies; edits reach the system only through SetParticles,
    // which also takes the particle count from what is written.
    ps->GetParticles(live);
    for (Particle& p : live) p.startColor.a = 0.25f;
    live[1].remainingLifetime = 0;  // written as dead: dropped
    ps->SetParticles(live);
    ps->GetParticles(live);
    ASSERT_EQ(live.size(), 3u);
    for (const Particle& p : live) EXPECT_FLOAT_EQ(p.startColor.a, 0.25f);
}

TEST_F(ParticleTest, ChildrenFollowPlayAndStopUnlessAskedNot) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", parent->transform());
    child->gameObject()->SetActive(false);
    child->gameObject()->SetActive(true);
    // Stopped again after the object was switched off and on, so what the child does below comes
    // from the parent's calls alone.
    child->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    // False leaves the children out; Play() and Stop() without arguments include them.
    parent->Play(false);
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_FALSE(child->isEmitting());
    parent->Play();
    EXPECT_TRUE(child->isEmitting());
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    // The object's own system counts too: parent and child make 2.
    EXPECT_EQ(ParticleSystem::FindAll(*parent->gameObject()).size(), 2u);
}

TEST_F(ParticleTest, UnscaledSystemsRunWhileTimeStands) {
    ParticleSystem* scaled = Make("scaled");
    ParticleSystem* unscaled = Make("unscaled");
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* ps : {scaled, unscaled}) {
        ps->emission.rateOverTime = 10;
        ps->Play();
    }
    // Scaled time now advances by 0 per frame, while unscaled time still gets 0.1 s: 5 frames x
    // 0.1 s x 10 per second = 5 particles.
    engine.SetTimeScale(0);
    Step(5);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 5);
}

TEST_F(ParticleTest, SimulateAdvancesAtOnceAndLeavesTheSystemPaused) {
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = 10;
    // Works without Play and without an engine frame: 0.5 s at 10 per second is there at once.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isPaused());
}

TEST_F(ParticleTest, ACopyPlaysOnItsOwn) {
    ParticleSystem* ps = Make();
    // Set after the original was stopped, so it does not start the original. The copy wakes with
    // the flag already on and plays.
    ps->main.playOnAwake = true;
    ps->emission.bursts = {{0, 2, 1, 0.01f}};
    auto* copy = Instantiate(*ps->gameObject())->GetComponent<ParticleSystem>();
    ASSERT_NE(copy, nullptr);
    Step(1);
    EXPECT_EQ(copy->particleCount(), 2);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, BurstDrawsParticlesWithColourOverLifetimeAndSorting) {
    ParticleSystem* ps = Make();
    // The view is 8 x 8 pixels at one unit per pixel, so a size of 2 at the origin covers the
    // middle 2 x 2 pixels.
    ps->main.startSize = 2;
    ps->texture = Texture::White();
    ps->colorOverLifetime.enabled = true;
    // The drawn colour is the white texture tinted by this one, so green pixels show that the
    // module was applied.
    ps->colorOverLifetime.color = Color::Green();
    ps->SetSortingLayerName("Front");
    AddSprite("behind", Solid({255, 0, 0, 255}, 8, 8), {0, 0})->SetSortingLayerName("Entity");
    ps->Emit(1);
    RenderTexture& f = Frame();
    EXPECT_TRUE(skytest::FrameMatches(f, {"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRGGRRR", "RRRGGRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR"},
                                      "particle_burst"));
    // This layer sorts behind the sprite's, so the red sprite now covers the pixel that was green.
    ps->SetSortingLayerName("ground");
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 0, 0, 255}));
}

TEST_F(ParticleTest, SizeOverLifetimeShrinksTheQuad) {
    ParticleSystem* ps = Make();
    ps->main.startSize = 4;
    ps->main.startLifetime = 1;
    ps->texture = Texture::White();
    ps->sizeOverLifetime.enabled = true;
    // The size factor falls from 1 to 0 over a life of 1 s. At first 4 x 4 = 16 pixels are lit;
    // after 30 frames of 1/60 s the side is about 2, or some 4 pixels, well under the limit of 8.
    ps->sizeOverLifetime.size = MinMaxCurve::FromCurve(AnimationCurve::Linear(0, 1, 1, 0));
    ps->Emit(1);
    auto lit = [](RenderTexture& f) {
        int n = 0;
        // The comparison adds 1 for each bright pixel; white has a red part of 1.
        for (const Color& c : f.pixels()) n += c.r > 0.5f;
        return n;
    };
    const int early = lit(Frame());
    engine.StepFrames(30, 1.0f / 60.0f);
    EXPECT_EQ(early, 16);
    EXPECT_LT(lit(Rendering().screen()), 8);
}

}  // namespace

namespace {

TEST_F(ParticleTest, TextureSheetStepsThroughTilesOverALife) {
    ParticleSystem* ps = Make();
    // One texel per tile, red and then green. With two tiles the switch comes at half the life; 40
    // frames of 1/60 s are about 0.67 of it.
    auto sheet = Texture::Create(2, 1);
    sheet->SetPixel32(0, 0, {255, 0, 0, 255});
    sheet->SetPixel32(1, 0, {0, 255, 0, 255});
    ps->texture = sheet;
    ps->main.startSize = 2;
    ps->main.startLifetime = 1;
    ps->textureSheetAnimation.enabled = true;
    ps->textureSheetAnimation.numTilesX = 2;
    ps->Emit(1);
    EXPECT_EQ(ToColor32(Frame().GetPixel(4, 4)), (Color32{255, 0, 0, 255}));  // first tile
    engine.StepFrames(40, 1.0f / 60.0f);  // past half its life
    EXPECT_EQ(ToColor32(Rendering().screen().GetPixel(4, 4)), (Color32{0, 255, 0, 255}));
}

}  // namespace

namespace {

TEST_F(ParticleTest, StretchedParticlesRunBackAlongTheirMotion) {
    ParticleSystem* ps = Make();
    ps->texture = Texture::White();
    ps->main.startSize = 1;
    ps->main.simulationSpace = SimulationSpace::World;
    ps->renderMode = ParticleSystem::RenderMode::Stretch;
    // Three times the size of 1: the streak reaches from x 0.5 back to -2.5 and lights the pixels
    // centred at -2.5, -1.5 and -0.5.
    ps->lengthScale = 3;
    ps->Emit(1);
    std::vector<Particle> live;
    ps->GetParticles(live);
    live[0].position = {0.5f, 0.5f, 0};
    // The speed is tiny because here it is needed for its direction; the length comes from
    // lengthScale.
    live[0].velocity = {1e-3f, 0, 0};  // moving right: the streak trails to the left
    ps->SetParticles(live);
    // Stops the simulation, so drawing a frame does not move the particle off its place.
    ps->main.simulationSpeed = 0;
    RenderTexture& f = Frame();
    EXPECT_TRUE(skytest::FrameMatches(f, {"........", "........", "........", ".WWW....", "........", "........", "........", "........"},
                                      "stretched"));
}

}  // namespace
