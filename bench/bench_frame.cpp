// The frame loop: 10,000 behaviours with physics, frame and after-frame steps,
// plus variants with routines waiting and objects coming and going.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace {

// Times Engine::Tick over a world full of Mover components, whose step overrides do only a little
// arithmetic. MakeWorld creates the objects, can start one Pulse routine on each, and runs one
// tick before handing the engine over. The benchmarks then time further ticks of 1/60 s, and the
// last one also creates and destroys objects between them.
class Mover : public sky::Behaviour {
public:
    SKY_COMPONENT(Mover)
    float speed = 1;
    float phase = 0;
    void PhysicsStep() override { phase += speed * sky::Time::DeltaTime(); }
    void FrameStep() override {
        sky::Vec3 p = transform()->localPosition();
        p.x += speed * sky::Time::DeltaTime();
        transform()->SetLocalPosition(p);
    }
    void AfterFrameStep() override { phase *= 0.999f; }
};

// Never finishes, so the routines last as long as the benchmark; a wait of 0.05 s spans about
// three frames, so many ticks find a routine still waiting.
sky::Routine Pulse() {
    for (;;) co_await sky::Wait::Seconds(0.05f);
}

std::unique_ptr<sky::Engine> MakeWorld(int count, bool routines) {
    auto engine = std::make_unique<sky::Engine>();
    for (int i = 0; i < count; ++i) {
        auto* o = sky::SceneObject::Create("mover");
        auto* m = o->AddComponent<Mover>();
        // Speeds cycle through 0.5 to 6.5: i = 9 gives 9 % 7 = 2, so 2.5.
        m->speed = 0.5f + static_cast<float>(i % 7);
        if (routines) m->StartRoutine(Pulse());
    }
    engine->Tick(1.0f / 60);  // first-frame steps out of the way
    return engine;
}

void BM_FrameLoop(benchmark::State& state) {
    auto engine = MakeWorld(static_cast<int>(state.range(0)), false);
    for (auto _ : state) engine->Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FrameLoopWithRoutines(benchmark::State& state) {
    auto engine = MakeWorld(static_cast<int>(state.range(0)), true);
    for (auto _ : state) engine->Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoopWithRoutines)->Arg(10000)->Unit(benchmark::kMillisecond);

// 10,000 behaviours while 100 objects are created and 100 destroyed every frame.
void BM_FrameLoopWithChurn(benchmark::State& state) {
    auto engine = MakeWorld(10000, false);
    std::vector<sky::Ref<sky::SceneObject>> spawned;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto* o = sky::SceneObject::Create("spawned");
            o->AddComponent<Mover>();
            spawned.emplace_back(o);
        }
        // The first iteration only creates. From the second on the list reaches 200, the oldest
        // 100 go and 100 stay, so the population stops growing.
        if (spawned.size() >= 200) {
            for (size_t i = 0; i < 100; ++i) sky::Destroy(spawned[i].Get());
            spawned.erase(spawned.begin(), spawned.begin() + 100);
        }
        engine->Tick(1.0f / 60);
    }
}
BENCHMARK(BM_FrameLoopWithChurn)->Unit(benchmark::kMillisecond);

}  // namespace
