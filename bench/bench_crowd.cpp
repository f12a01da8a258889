// A crowd fight: N combatants on one flat floor, a third of them club-wielding
// enemies that swing at the foe in reach, the rest shooters that fire magic
// bullets at the nearest foe; no one dies, so the crowd stays N. Time per frame
// headless without drawing (N = 100, 300, 1000) and drawn (N = 100); the
// growth line compares the cost per frame with n log n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes/combat_trial_templates.h"
#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/render_module.h"
#include "game/combat/enemy.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/render/simple_flash.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHealth = 1e9f;  // nobody falls: the crowd keeps its size
constexpr float kShotInterval = 14 * kFrame;

// Fires a magic bullet at the nearest foe in reach, as the game's shooters do.
class CrowdShooter final : public sky::Behaviour {
public:
    SKY_COMPONENT(CrowdShooter)
    float phase = 0;
    void FrameStep() override {
        m_wait -= sky::Time::DeltaTime();
        if (m_wait > 0) return;
        m_wait = kShotInterval;
        auto* self = gameObject()->GetComponent<Mainbehavier>();
        sky::SceneObject* foe = self ? self->FindClosestTarget() : nullptr;
        if (!foe) return;
        const sky::Vec3 at = transform()->position();
        sky::SceneObject* shot = sky::Instantiate(*sky::Templates::Get("MagicBulletShot"), at);
        auto* p = shot->GetComponent<射弹移动轨迹>();
        const float dir = foe->transform()->position().x < at.x ? -1.0f : 1.0f;
        p->setattribute(10, "enemy", "Crowd", gameObject());
        p->setstatus("MagicBullet", 25, 4, dir, Mainbehavier::Element::无, 3);
        p->facetotarget(foe);
        p->FaceAtAngle(p->angle);
    }
    void FirstFrameStep() override { m_wait = phase; }

private:
    float m_wait = 0;
};

void BuildShooter(float x, float phase) {
    auto* o = sky::SceneObject::Create("射手");
    o->SetTag("Player");
    o->transform()->SetPosition({x, 0, 0});
    o->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
    o->AddComponent<sky::RigidBody2D>()->SetFreezeRotation(true);
    o->AddComponent<SimpleFlash>();
    auto* body = o->AddComponent<Mainbehavier>();
    body->team = Mainbehavier::Team::Player;
    body->Enemy = "enemy";
    body->MaxHealth = kHealth;
    body->CType = Mainbehavier::CreatureType::NoUI;
    o->AddComponent<CrowdShooter>()->phase = phase;
}

// Cells of three along the floor: a shooter in club reach of an enemy (melee
// and point-blank shots) and a second shooter ten units off, whose bullets fly
// a while: with a shot every fourteen frames, 1000 combatants keep about 5000
// bullets in the air.
void BuildCrowd(int n) {
    content::BuildFightCamera(8);
    content::BuildFightManager("Ground");
    constexpr float kCell = 24;
    const int cells = n / 3;
    auto* ground = sky::SceneObject::Create("Ground");
    ground->SetLayer(sky::Layers::NameToLayer("Ground"));
    ground->transform()->SetPosition({0, -1.5f, 0});
    ground->AddComponent<sky::BoxCollider2D>()->SetSize({kCell * cells + 40, 1});
    for (int i = 0; i < cells; ++i) {
        const float x = kCell * (static_cast<float>(i) - cells / 2.0f);
        sky::SceneObject* e = sky::Instantiate(*sky::Templates::Get("TrainingEnemy"), sky::Vec3{x + 2, 0, 0});
        auto* body = e->GetComponent<Enemy>();
        body->MaxHealth = kHealth;
        body->anger = 1e6f;
        const float phase = kShotInterval * static_cast<float>(i % 8) / 8.0f;
        BuildShooter(x, phase);
        BuildShooter(x + 12, phase);
    }
}

int Count(const char* tag) { return static_cast<int>(sky::FindAllWithTag(tag).size()); }

void RunCrowd(benchmark::State& state, bool draw) {
    static const bool registered = [] {
        content::RegisterAll();
        return true;
    }();
    (void)registered;
    const int n = static_cast<int>(state.range(0));
    sky::Engine engine;
    engine.Module<sky::RenderModule>().SetRenderOnRequest(!draw);
    BuildCrowd(n);
    for (int i = 0; i < 30; ++i) engine.Tick(kFrame);  // first frames, the first volley out
    for (auto _ : state) engine.Tick(kFrame);
    int shots = 0;
    for (sky::SceneObject* o : sky::Engine::Current().FindAllWithTag("Untagged"))
        shots += o->GetComponent<射弹移动轨迹>() != nullptr;
    state.counters["combatants"] = Count("enemy") + Count("Player");
    state.counters["projectiles"] = shots;
}

void BM_CrowdHeadless(benchmark::State& state) { RunCrowd(state, false); }
void BM_CrowdDrawn(benchmark::State& state) { RunCrowd(state, true); }

// Prints as usual and keeps the time per frame of each run (the median with repetitions).
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> msPerFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string key = r.run_name.function_name + "/" + r.run_name.args;
            if (median || !msPerFrame.count(key)) msPerFrame[key] = r.GetAdjustedRealTime();
        }
    }
};

}  // namespace

BENCHMARK(BM_CrowdHeadless)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdDrawn)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.msPerFrame;
    const auto base = t.find("BM_CrowdHeadless/100");
    if (base != t.end() && base->second > 0)
        for (int n : {300, 1000}) {
            const auto it = t.find("BM_CrowdHeadless/" + std::to_string(n));
            if (it == t.end()) continue;
            const double k = n / 100.0, nlogn = k * std::log(n) / std::log(100.0);
            std::printf("crowd growth 100 -> %d: %.1fx the time per frame (n log n: %.1fx, n^2: %.0fx); "
                        "%.3f ms a frame, 10x real time needs %.3f\n",
                        n, it->second / base->second, nlogn, k * k, it->second, 1000.0 / 600.0);
        }
    benchmark::Shutdown();
    return 0;
}
