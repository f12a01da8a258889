// Fast headless episodes of the learning agent: agent_arena under the random
// policy with 500-step episodes, frames stepped back to back and drawn only
// when asked (as the headless host runs them). Reports episodes per second
// and the speed-up over real time (simulated seconds per wall second).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/scenes/agent_arena.h"
#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/render_module.h"
#include "engine/storage/user_folders.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_AgentArenaEpisodes(benchmark::State& state) {
    const int episodes = static_cast<int>(state.range(0));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skyrend-bench-agent-" + std::to_string(::getpid()));
    sky::UserFolders::Override(folder);
    content::RegisterAll();
    sky::Log::SetMinimumLevel(sky::LogLevel::Warning);
    long totalFrames = 0, totalEpisodes = 0;
    double wall = 0;
    for (auto _ : state) {
        sky::Random::Seed(7);
        sky::Engine engine;
        sky::AgentRunOptions o;
        o.overrideType = true;
        o.type = sky::BehaviourType::Random;
        o.maxStep = 500;
        o.seed = 7;
        engine.Module<sky::AgentModule>().Configure(o);
        engine.Module<sky::RenderModule>().SetRenderOnRequest(true);
        engine.Launch(content::kAgentArenaSceneName);
        const auto start = std::chrono::steady_clock::now();
        const sky::AgentModule& agents = engine.Module<sky::AgentModule>();
        while (agents.stats().episodes < episodes) {
            engine.Tick(kFrame);
            ++totalFrames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        totalEpisodes += agents.stats().episodes;
    }
    state.counters["episodes_per_second"] = wall > 0 ? totalEpisodes / wall : 0;
    state.counters["speedup"] = wall > 0 ? totalFrames * kFrame / wall : 0;
    sky::UserFolders::Override({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AgentArenaEpisodes)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
