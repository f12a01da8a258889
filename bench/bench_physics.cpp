// The same scene stepped through raw Box2D and through the engine: N dynamic
// boxes and circles falling on static ground while 100 kinematic trigger
// projectiles cross them, 60 steps of 0.02 s. The ratio of the two is the
// engine's overhead (transform sync, contact bookkeeping and dispatch, the
// overlap pass for trigger pairs).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace {

constexpr int kSteps = 60;
constexpr int kProjectiles = 100;
constexpr float kStep = 0.02f;

struct Placement {
    float x, y;
    bool circle;
};

Placement Body(int i) {
    int row = i / 50, col = i % 50;
    return {-25.0f + col * 1.0f + (row % 2) * 0.5f, 1.0f + row * 1.1f, (i % 2) == 1};
}

Placement Projectile(int i) {
    float y = 0.5f + (i % 20) * 1.2f;
    float x = (i / 20) % 2 ? 30.0f : -30.0f;
    return {x, y, true};
}

float ProjectileSpeed(int i) { return (i / 20) % 2 ? -40.0f : 40.0f; }

void BM_RawBox2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
        world->SetAllowSleeping(false);  // as the engine runs it
        b2BodyDef groundDef;
        groundDef.position.Set(0, -1);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(60, 1);
        world->CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
        for (int i = 0; i < n; ++i) {
            Placement p = Body(i);
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(p.x, p.y);
            b2Body* b = world->CreateBody(&def);
            b2FixtureDef fd;
            b2PolygonShape box;
            b2CircleShape circle;
            box.SetAsBox(0.4f, 0.4f);
            circle.m_radius = 0.4f;
            fd.shape = p.circle ? static_cast<b2Shape*>(&circle) : &box;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < kProjectiles; ++i) {
            Placement p = Projectile(i);
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(p.x, p.y);
            def.linearVelocity.Set(ProjectileSpeed(i), 0);
            b2Body* b = world->CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.isSensor = true;
            b->CreateFixture(&fd);
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) world->Step(kStep, 8, 3);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

// Counts trigger callbacks so the dispatch cannot be optimised away.
class HitCounter : public sky::Behaviour {
public:
    SKY_COMPONENT(HitCounter)
    int hits = 0;
    void TriggerEntered(sky::Collider2D&) override { ++hits; }
};

// The static ground and n falling bodies of the shared scene, in the current engine;
// circlesOnly makes every body a circle instead of the mixed boxes and circles.
void BuildGroundAndBodies(int n, bool circlesOnly) {
    using namespace sky;
    SceneObject* ground = SceneObject::Create("ground");
    ground->transform()->SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider2D>()->SetSize({120, 2});
    for (int i = 0; i < n; ++i) {
        Placement p = Body(i);
        SceneObject* o = SceneObject::Create("body");
        o->transform()->SetPosition({p.x, p.y, 0});
        o->AddComponent<RigidBody2D>();
        if (circlesOnly || p.circle) o->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        else o->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
    }
}

void BM_EnginePhysics(benchmark::State& state) {
    using namespace sky;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        BuildGroundAndBodies(n, false);
        std::vector<HitCounter*> counters;
        for (int i = 0; i < kProjectiles; ++i) {
            Placement p = Projectile(i);
            SceneObject* o = SceneObject::Create("shot");
            o->transform()->SetPosition({p.x, p.y, 0});
            auto* rb = o->AddComponent<RigidBody2D>();
            rb->SetBodyType(BodyType::Kinematic);
            rb->SetVelocity({ProjectileSpeed(i), 0});
            auto* c = o->AddComponent<CircleCollider2D>();
            c->SetRadius(0.3f);
            c->SetIsTrigger(true);
            counters.push_back(o->AddComponent<HitCounter>());
        }
        engine->Tick(0);  // first-frame steps out of the way
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) engine->Tick(kStep);
        state.PauseTiming();
        int hits = 0;
        for (HitCounter* h : counters) hits += h->hits;
        benchmark::DoNotOptimize(hits);
        engine.reset();
        state.ResumeTiming();
    }
}

// One circle overlap in a world of N resting bodies: the cost a combat query
// pays, transform sync included.
void BM_OverlapCircle(benchmark::State& state) {
    using namespace sky;
    const int n = static_cast<int>(state.range(0));
    Engine engine;
    BuildGroundAndBodies(n, true);
    for (int s = 0; s < kSteps; ++s) engine.Tick(kStep);
    Collider2D* found[128];
    int total = 0;
    float x = -20;
    for (auto _ : state) {
        total += Physics2D::OverlapCircle({x, 2}, 3, found);
        x = x > 20 ? -20 : x + 0.5f;
    }
    benchmark::DoNotOptimize(total);
}

// Prints as usual and keeps each benchmark's time (the median with repetitions) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ms;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            if (median || !ms.count(r.run_name.function_name)) ms[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
    }
};

}  // namespace

BENCHMARK(BM_OverlapCircle)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2D)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnginePhysics)->Arg(1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.ms.find("BM_EnginePhysics"), peer = reporter.ms.find("BM_RawBox2D");
    if (ours != reporter.ms.end() && peer != reporter.ms.end() && peer->second > 0)
        std::printf("engine physics %.2f ms, raw Box2D %.2f ms, ratio %.3f (engine / Box2D)\n", ours->second,
                    peer->second, ours->second / peer->second);
    benchmark::Shutdown();
    return 0;
}
