// A fight frame of the arena (heroes, foes, ground, HUD) with the entity
// pixelation on and off: the whole engine frame, update and render.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/content.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/engine.h"
#include "engine/storage/user_folders.h"
#include "game/render/entity_render_texture_pixelator.h"

namespace {

void ArenaFrame(benchmark::State& state, bool pixelation) {
    // The setting is saved: into a scratch folder, never the user's own.
    sky::UserFolders::Override(std::filesystem::temp_directory_path() / "skyrend-bench-pixel-look");
    content::RegisterAll();
    sky::Engine engine;
    engine.Launch(content::kArenaSceneName);
    EntityRenderTexturePixelator::SetPixelationEnabled(pixelation);
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);  // the fight is under way
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
}

void BM_ArenaFramePixelationOn(benchmark::State& state) { ArenaFrame(state, true); }
void BM_ArenaFramePixelationOff(benchmark::State& state) { ArenaFrame(state, false); }
BENCHMARK(BM_ArenaFramePixelationOn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArenaFramePixelationOff)->Unit(benchmark::kMillisecond);

}  // namespace
