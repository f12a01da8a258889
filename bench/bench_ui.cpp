// The UI's per-frame work for a canvas of a few hundred graphics: panels four
// deep, a canvas group and a rect mask above them. One frame (layouts, draw
// batches, meshes) and one pointer raycast over every graphic.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace {

sky::RectTransform* Rect(const char* name, sky::Transform* parent, sky::Vec2 size) {
    auto* rt = sky::SceneObject::Create(name, parent)->AddComponent<sky::RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

// `count` images in rows of ten, each under three nested panels of its own row.
std::unique_ptr<sky::Engine> MakeCanvas(int count) {
    auto engine = std::make_unique<sky::Engine>();
    sky::UI().SetScreenSize({800, 600});
    auto* root = sky::SceneObject::Create("Canvas");
    root->AddComponent<sky::Canvas>();
    root->AddComponent<sky::GraphicRaycaster>();
    root->AddComponent<sky::CanvasGroup>();
    sky::RectTransform* clip = Rect("Clip", root->transform(), {760, 560});
    clip->gameObject()->AddComponent<sky::RectMask2D>();
    for (int row = 0; row * 10 < count; ++row) {
        sky::RectTransform* panel = Rect("Row", clip->transform(), {700, 20});
        panel->SetAnchoredPosition({0, 250.0f - 22.0f * static_cast<float>(row)});
        sky::RectTransform* inner = Rect("Inner", Rect("Frame", panel->transform(), {700, 20})->transform(), {700, 20});
        for (int i = 0; i < 10 && row * 10 + i < count; ++i) {
            sky::RectTransform* cell = Rect("Cell", inner->transform(), {60, 18});
            cell->SetAnchoredPosition({-315.0f + 70.0f * static_cast<float>(i), 0});
            cell->gameObject()->AddComponent<sky::Image>();
        }
    }
    sky::SceneObject::Create("EventSystem")->AddComponent<sky::EventSystem>();
    engine->Tick(1.0f / 60);
    return engine;
}

void BM_UIFrame(benchmark::State& state) {
    auto engine = MakeCanvas(static_cast<int>(state.range(0)));
    for (auto _ : state) sky::UI().UpdateCanvases();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UIFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UIRaycast(benchmark::State& state) {
    auto engine = MakeCanvas(static_cast<int>(state.range(0)));
    sky::EventSystem* events = sky::EventSystem::current();
    std::vector<sky::RaycastResult> hits;
    for (auto _ : state) {
        events->RaycastAll({400, 300}, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UIRaycast)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
