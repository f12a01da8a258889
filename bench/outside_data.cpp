// Reading outside files with many keys: a settings file and a save whose one
// record holds many keys. Time should grow with the key count (times its log),
// never with its square: 1,000, 10,000 and 100,000 keys side by side show it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/storage/settings_store.h"
#include "game/stages/player_data.h"

namespace {

// Short keys, as in a hand-made file: 100,000 of them stay far inside the size limit.
std::string SettingsText(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i)
        text += (i ? ",\n    \"" : "\n    \"") + std::string("Key.") + std::to_string(i) + "\": " + std::to_string(i);
    return text + "\n}\n";
}

std::string SaveText(int keys) {
    std::string text = R"({"clearedScenes": [{"sceneName": "酒庄", "timeCost": 12)";
    for (int i = 0; i < keys; ++i) text += ", \"extra" + std::to_string(i) + "\": " + std::to_string(i);
    return text + R"(}], "heroLevels": [], "gameCurrency": 3})";
}

void SettingsLoadManyKeys(benchmark::State& state) {
    const std::string text = SettingsText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto backend = std::make_unique<sky::MemorySettingsBackend>();
        backend->text = text;
        sky::SettingsStore store(std::move(backend));
        benchmark::DoNotOptimize(store.Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SettingsLoadManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void SaveLoadManyKeys(benchmark::State& state) {
    const std::string text = SaveText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(player_data_json::Read(text, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SaveLoadManyKeys)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
