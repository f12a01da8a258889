// The settings store saved on every drag event, and asset look-ups repeated on
// every redraw (hits and remembered misses).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/storage/settings_store.h"

namespace {

// ResourceHit registers and loads this under one path; ResourceRememberedMiss asks for it under a
// path that nothing here registers.
struct Library {
    int frames = 0;
};

// The process id in the name keeps two benchmark runs at the same time out of each other's folder.
// The folder is created here and left for the caller to remove.
std::filesystem::path BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / ("skyrend-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// A typical store: bindings, layout entries for a dozen controls, volumes, upgrades.
void FillTypicalStore(sky::SettingsStore& store) {
    // The values run from 97 to 107. With the 36 layout floats and the two entries at the end, the
    // store holds 49 keys.
    for (int i = 0; i < 11; ++i) store.SetInt("KeyBinding.Action" + std::to_string(i), 97 + i);
    for (int i = 0; i < 12; ++i) {
        std::string path = "MobileLayout.Canvas/Controls/Button" + std::to_string(i);
        store.SetFloat(path + ".x", 100.0f + static_cast<float>(i));
        store.SetFloat(path + ".y", 50.0f);
        store.SetFloat(path + ".scale", 1.0f);
    }
    store.SetFloat("Settings.MasterVolume", 0.8f);
    store.SetString("Selection.LastTeam.v1", "duz,白厄,西琳");
}

void SettingsSaveOnDrag(benchmark::State& state) {
    auto dir = BenchFolder();
    auto store = sky::SettingsStore::OpenFile(dir / "settings.json");
    FillTypicalStore(*store);
    float x = 0;
    for (auto _ : state) {
        // The key already exists from the fill, so the store keeps its size while the value moves
        // on before the save, as in a drag.
        store->SetFloat("MobileLayout.Canvas/Controls/Button3.x", x += 1.0f);
        benchmark::DoNotOptimize(store->Save());
    }
    // Runs after the timed loop, so the clean-up is not measured.
    std::filesystem::remove_all(dir);
}
BENCHMARK(SettingsSaveOnDrag)->Unit(benchmark::kMicrosecond);

// Times Serialize alone on the same 49 keys, to set against the full save above.
void SettingsSerialize(benchmark::State& state) {
    auto store = sky::SettingsStore::InMemory();
    FillTypicalStore(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->Serialize());
}
BENCHMARK(SettingsSerialize)->Unit(benchmark::kMicrosecond);

void ResourceHit(benchmark::State& state) {
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so a path that is already registered is left alone.
    if (!sky::Resources::IsRegistered<Library>("Bench/RonovaFxMaskLibrary"))
        sky::Resources::Register<Library>("Bench/RonovaFxMaskLibrary",
                                          sky::Resources::Factory<Library>([] { return std::make_shared<Library>(); }));
    sky::Engine engine;
    for (auto _ : state) benchmark::DoNotOptimize(sky::Resources::Load<Library>("Bench/RonovaFxMaskLibrary"));
}
BENCHMARK(ResourceHit);

void ResourceRememberedMiss(benchmark::State& state) {
    sky::Engine engine;
    // The path is the same on each pass, so after the first one the loop repeats a look-up that
    // has already failed.
    for (auto _ : state) benchmark::DoNotOptimize(sky::Resources::Load<Library>("Bench/NotThere"));
}
BENCHMARK(ResourceRememberedMiss);

}  // namespace
