// Draw order of the UI: which graphics draw together and in which order.
#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace sky {

namespace {

void Collect(SceneObject& obj, const Canvas& batchCanvas, std::vector<Graphic*>& out) {
    if (!obj.activeInHierarchy()) return;
    if (Canvas* c = obj.GetComponent<Canvas>(); c && c != &batchCanvas && c->enabled() && c->overrideSorting)
        return;  // draws in its own batch
    for (Graphic* g : obj.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (Transform* t : obj.transform()->children()) Collect(*t->gameObject(), batchCanvas, out);
}

}  // namespace

std::vector<UIModule::CanvasBatch> UIModule::Batches() {
    std::vector<CanvasBatch> batches;
    for (Canvas* c : Canvases()) {
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        CanvasBatch b;
        b.canvas = c;
        Collect(*c->gameObject(), *c, b.graphics);
        batches.push_back(std::move(b));
    }
    auto key = [this](const Canvas* c) {
        bool overlay = c->rootCanvas()->renderMode() != RenderMode::WorldSpace;
        int layer = overlay ? 0 : SortingLayers::Value(SortingLayers::NameToID(c->sortingLayerName));
        return std::tuple<int, int, int>(overlay ? 1 : 0, layer, c->sortingOrder);
    };
    std::stable_sort(batches.begin(), batches.end(),
                     [&](const CanvasBatch& a, const CanvasBatch& b) { return key(a.canvas) < key(b.canvas); });
    return batches;
}

std::vector<Graphic*> UIModule::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (CanvasBatch& b : Batches())
        for (Graphic* g : b.graphics) {
            g->SetDepth(static_cast<int>(out.size()));
            out.push_back(g);
        }
    return out;
}

}  // namespace sky
