// A renderer frame: 1000 alpha-blended 32 x 32 sprites into a 640 x 360 frame,
// through our software renderer and through SDL2's own software blitter into an
// SDL surface (the peer). Prints both and their ratio (medians with
// --benchmark_repetitions).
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

// Draws the same sprites at the same places through two renderers and compares the time per frame.
// SpritePixels and Positions feed both benchmarks, which differ in row order and must each convert
// to their own layout. RatioReporter collects the times while the benchmarks run, and main reads
// them afterwards to print the ratio.
constexpr int kWidth = 640, kHeight = 360, kSprites = 1000, kSize = 32;

// The same soft-edged sprite for both: opaque core, fading alpha at the rim.
std::vector<sky::Color32> SpritePixels() {
    std::vector<sky::Color32> px(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
            // Alpha climbs from the rim inwards: edge 0 gives 64, edge 7 gives 232, and edge 8
            // would give 256, so the clamp holds it at 255 from there to the middle.
            const uint8_t a = static_cast<uint8_t>(std::min(255, 64 + edge * 24));
            // Both ramps stay within a byte: at 31, red is 40 + 186 = 226 and green is 200 - 155 =
            // 45.
            px[static_cast<size_t>(y) * kSize + x] = {static_cast<uint8_t>(40 + x * 6), static_cast<uint8_t>(200 - y * 5), 160, a};
        }
    return px;
}

std::vector<sky::Vec2> Positions() {
    // The fixed seed makes each call return the same list, so both benchmarks have equal overlap
    // and draw order. The bounds of 608 and 328 keep whole sprites inside the frame.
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
    // Centred at (320, 180) with a half height of 180, the view spans 0 to 640 by 0 to 360, so
    // world positions equal pixel positions counted from the lower left.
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
        // Calls the renderer directly instead of ticking the engine, which keeps the other
        // per-frame work out of the measurement.
        rm.Render();
        benchmark::DoNotOptimize(rm.screen().pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_SoftwareRenderer)->Unit(benchmark::kMillisecond);

void BM_SdlSoftwareBlit(benchmark::State& state) {
    // ARGB8888 on both surfaces: the format SDL's own fastest alpha blitter takes.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    const std::vector<sky::Color32> px = SpritePixels();
    for (int y = 0; y < kSize; ++y) {  // surfaces are top row first; ours bottom first
        // Row y of the source lands in row 31 - y. The offset is counted in bytes, since pitch is
        // a byte count and may include padding, and only then cast to pixels.
        auto* dst = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(sprite->pixels) +
                                              static_cast<size_t>(kSize - 1 - y) * sprite->pitch);
        for (int x = 0; x < kSize; ++x) {
            const sky::Color32 c = px[static_cast<size_t>(y) * kSize + x];
            dst[x] = SDL_MapRGBA(sprite->format, c.r, c.g, c.b, c.a);
        }
    }
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
    const std::vector<sky::Vec2> pos = Positions();
    const Uint32 background = SDL_MapRGBA(frame->format, 48, 76, 120, 255);
    for (auto _ : state) {
        // Without the fill, each frame would blend over the previous one.
        SDL_FillRect(frame, nullptr, background);
        for (const sky::Vec2& p : pos) {
            // Turns a lower-left position into SDL's top-left one: p.y = 0 gives 360 - 32 - 0 =
            // 328, the last 32 rows. The rectangle is rebuilt for each sprite because
            // SDL_BlitSurface writes the clipped result back into it.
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

// Prints as usual and keeps each benchmark's time per frame for the ratio: the
// median aggregate when repetitions ran, else the single run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0, cpu = 0;
        bool median = false;
    };
    std::map<std::string, Times> perFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            // A run without iterations has no time per frame to keep.
            if (r.run_type == Run::RT_Iteration && r.iterations == 0) continue;
            Times& t = perFrame[r.run_name.function_name];
            // A new entry starts with median false, so the first run is accepted; later single
            // runs replace one another until a median arrives, which only another median can
            // replace.
            if (t.median && !median) continue;
            t = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(), median};
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.perFrame.find("BM_SoftwareRenderer");
    const auto peer = reporter.perFrame.find("BM_SdlSoftwareBlit");
    // A command-line filter can leave out either benchmark, and a zero SDL time would be a zero
    // divisor, so the line is printed only when both entries exist and both SDL times are
    // positive.
    if (ours != reporter.perFrame.end() && peer != reporter.perFrame.end() && peer->second.real > 0 &&
        peer->second.cpu > 0) {
        const char* what = ours->second.median && peer->second.median ? "medians" : "single runs";
        std::printf("renderer frame %.3f ms, SDL software blit %.3f ms, ratio %.2f (ours / SDL, real time, %s); "
                    "cpu %.3f / %.3f ms, ratio %.2f\n",
                    ours->second.real, peer->second.real, ours->second.real / peer->second.real, what,
                    ours->second.cpu, peer->second.cpu, ours->second.cpu / peer->second.cpu);
    }
    benchmark::Shutdown();
    return 0;
}
