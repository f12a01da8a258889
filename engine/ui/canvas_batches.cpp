// Draw order of the UI: which graphics draw together and in which order.
#include <algorithm>
#include <tuple>

#include "engine/core/hierarchy_changes.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace sky {

namespace {

// A nested canvas that sorts on its own draws in its own batch, not in its parent's.
bool DrawsOnItsOwn(const Canvas& c) { return c.enabled() && c.overrideSorting; }

// Visits an object before its children, so children land later in the list and draw over their
// parent. The batch's own canvas is exempt from the nested check; otherwise a canvas that
// overrides sorting would stop the walk at its own root. Every nested canvas met is noted with its
// current answer, even one that stays in this batch, so that Batches can tell when the answer
// flips.
void Walk(const SceneObject& obj, const Canvas& batchCanvas, std::vector<Graphic*>& graphics,
          std::vector<std::pair<const Canvas*, bool>>& nested) {
    if (!obj.activeInHierarchy()) return;
    if (Canvas* c = obj.GetComponent<Canvas>(); c && c != &batchCanvas) {
        bool own = DrawsOnItsOwn(*c);
        nested.emplace_back(c, own);
        if (own) return;
    }
    for (Graphic* g : obj.GetComponents<Graphic>()) graphics.push_back(g);
    for (Transform* t : obj.transform()->children()) Walk(*t->gameObject(), batchCanvas, graphics, nested);
}

}  // namespace

// Gathers graphics whether or not they are enabled; Batches filters them on each call, so toggling
// one needs no new walk.
void UIModule::Collect(CollectedCanvas& entry) const {
    entry.graphics.clear();
    entry.nested.clear();
    Canvas* c = entry.canvas.Get();
    Walk(*c->gameObject(), *c, entry.graphics, entry.nested);
    entry.stamp = HierarchyChangeCount();
}

std::vector<UIModule::CanvasBatch> UIModule::Batches() {
    const uint64_t now = HierarchyChangeCount();
    std::vector<CollectedCanvas> collected;
    std::vector<CanvasBatch> batches;
    for (Canvas* c : Canvases()) {
        if (!c->isRootCanvas() && !c->overrideSorting) continue;
        auto old = std::find_if(m_collected.begin(), m_collected.end(),
                                [&](const CollectedCanvas& e) { return e.canvas.Get() == c; });
        // A cached walk is reused while the hierarchy count is unchanged and each nested canvas
        // still gives the answer it gave then. The stamp is compared first because nested holds
        // plain pointers.
        bool still = old != m_collected.end() && old->stamp == now &&
                     std::all_of(old->nested.begin(), old->nested.end(),
                                 [](const auto& n) { return DrawsOnItsOwn(*n.first) == n.second; });
        if (still) {
            collected.push_back(std::move(*old));
        } else {
            collected.push_back({Ref<Canvas>(c), 0, {}, {}});
            Collect(collected.back());
        }
        CanvasBatch b;
        b.canvas = c;
        for (Graphic* g : collected.back().graphics)
            if (g->isActiveAndEnabled()) b.graphics.push_back(g);
        batches.push_back(std::move(b));
    }
    // Entries for canvases that no longer form a batch are dropped here.
    m_collected = std::move(collected);
    // One key per batch: the world before the overlays, then by layer and order.
    std::vector<std::pair<std::tuple<int, int, int>, size_t>> keyed;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Canvas* c = batches[i].canvas;
        // Any mode but WorldSpace counts as overlay, and its sorting layer is ignored. An overlay
        // with order 5 gets (1, 0, 5) and a world canvas on layer value 2 with order 9 gets (0, 2,
        // 9), so the world canvas draws first.
        bool overlay = c->rootCanvas()->renderMode() != RenderMode::WorldSpace;
        int layer = overlay ? 0 : SortingLayers::Value(SortingLayers::NameToID(c->sortingLayerName));
        keyed.push_back({{overlay ? 1 : 0, layer, c->sortingOrder}, i});
    }
    auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (std::is_sorted(keyed.begin(), keyed.end(), byKey)) return batches;
    // Stable, so batches with equal keys keep the order of Canvases().
    std::stable_sort(keyed.begin(), keyed.end(), byKey);
    std::vector<CanvasBatch> sorted;
    sorted.reserve(batches.size());
    for (const auto& k : keyed) sorted.push_back(std::move(batches[k.second]));
    return sorted;
}

// Depth numbers run on across batches, which makes depths from different canvases comparable when
// raycasters sort their hits.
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
