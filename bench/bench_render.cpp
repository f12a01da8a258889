// A renderer frame: 1000 alpha-blended 32 x 32 sprites into a 640 x 360 frame,
// through our software renderer and through SDL2's own software blitter into an
// SDL surface (the peer). Prints both and their ratio.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/render/render.h"

namespace {

constexpr int kWidth = 640, kHeight = 360, kSprites = 1000, kSize = 32;

// The same soft-edged sprite for both: opaque core, fading alpha at the rim.
std::vector<sky::Color32> SpritePixels() {
    std::vector<sky::Color32> px(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
            const uint8_t a = static_cast<uint8_t>(std::min(255, 64 + edge * 24));
            px[static_cast<size_t>(y) * kSize + x] = {static_cast<uint8_t>(40 + x * 6), static_cast<uint8_t>(200 - y * 5), 160, a};
        }
    return px;
}

std::vector<sky::Vec2> Positions() {
    sky::RandomGenerator rng(1234);
    std::vector<sky::Vec2> p(kSprites);
    for (auto& v : p) v = {static_cast<float>(rng.NextInt(0, kWidth - kSize)), static_cast<float>(rng.NextInt(0, kHeight - kSize))};
    return p;
}

void BM_SoftwareRenderer(benchmark::State& state) {
    sky::Engine engine;
    sky::RenderModule& rm = sky::Rendering();
    rm.SetScreenSize(kWidth, kHeight);
    auto* camObj = sky::SceneObject::Create("cam");
    camObj->transform()->SetPosition({kWidth / 2.0f, kHeight / 2.0f, -10});
    auto* cam = camObj->AddComponent<sky::Camera>();
    cam->orthographicSize = kHeight / 2.0f;  // one world unit per pixel
    auto tex = sky::Texture::Create(kSize, kSize, "bench");
    tex->SetPixels32(SpritePixels());
    auto sprite = sky::Sprite::Create(tex, {0, 0, kSize, kSize}, {0, 0}, 1);
    for (const sky::Vec2& p : Positions()) {
        auto* o = sky::SceneObject::Create("s");
        o->transform()->SetPosition({p.x, p.y, 0});
        o->AddComponent<sky::SpriteRenderer>()->SetSprite(sprite);
    }
    for (auto _ : state) {
        rm.Render();
        benchmark::DoNotOptimize(rm.screen().pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareBlit(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ABGR8888);
    const std::vector<sky::Color32> px = SpritePixels();
    for (int y = 0; y < kSize; ++y)  // surfaces are top row first; ours bottom first
        std::memcpy(static_cast<uint8_t*>(sprite->pixels) + static_cast<size_t>(kSize - 1 - y) * sprite->pitch,
                    &px[static_cast<size_t>(y) * kSize], kSize * 4);
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
    const std::vector<sky::Vec2> pos = Positions();
    const Uint32 background = SDL_MapRGBA(frame->format, 48, 76, 120, 255);
    for (auto _ : state) {
        SDL_FillRect(frame, nullptr, background);
        for (const sky::Vec2& p : pos) {
            SDL_Rect dst{static_cast<int>(p.x), kHeight - kSize - static_cast<int>(p.y), kSize, kSize};
            SDL_BlitSurface(sprite, nullptr, frame, &dst);
        }
        benchmark::DoNotOptimize(frame->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(frame);
}
BENCHMARK(BM_SdlSoftwareBlit)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each run's time per frame for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> msPerFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.iterations > 0) msPerFrame[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.msPerFrame.find("BM_SoftwareRenderer");
    const auto peer = reporter.msPerFrame.find("BM_SdlSoftwareBlit");
    if (ours != reporter.msPerFrame.end() && peer != reporter.msPerFrame.end() && peer->second > 0)
        std::printf("renderer frame %.3f ms, SDL software blit %.3f ms, ratio %.2f (ours / SDL)\n", ours->second,
                    peer->second, ours->second / peer->second);
    benchmark::Shutdown();
    return 0;
}
