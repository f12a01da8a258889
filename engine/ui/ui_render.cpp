/*
 * Draws UI graphics and connects canvases to the renderer. SyncRender takes a snapshot of the
 * canvas batches, then gives each batch's canvas either a WorldCanvasRenderer or an overlay
 * callback. Both look their batch up again at draw time through FrameBatch and pass its living
 * graphics to DrawGraphic, which applies masks, alpha and tint. Drawing therefore shows the state
 * of the last SyncRender, and a canvas without a batch draws nothing.
 */
#include "engine/ui/ui_render.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace sky {

namespace {

// Disjoint rectangles give zero size, not a negative one: x spans 0 to 10 and 20 to 30 give x0 =
// 20, x1 = 10 and width 0, which DrawGraphic takes as nothing to draw.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Maps two opposite corners and sorts them again, since the view may flip an axis: pixel y values
// of 300 and 100 become y = 100 with height 200.
Rect ToPixels(const Painter& painter, Rect world) {
    Vec2 a = painter.WorldToPixel({world.x, world.y, 0});
    Vec2 b = painter.WorldToPixel({world.xMax(), world.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The clip of every mask above the graphic, up to its root canvas (its own
// mask clips only its children).
Rect MaskClip(const Painter& painter, const UIAncestry& above, Rect clip) {
    // The list is cached, but whether a mask is enabled is tested here on each draw, so switching
    // one off takes effect without a new search.
    for (auto [rectMask, mask] : above.masks) {
        if (rectMask && rectMask->isActiveAndEnabled())
            clip = Intersect(clip, ToPixels(painter, rectMask->WorldClipRect()));
        if (mask && mask->isActiveAndEnabled()) clip = Intersect(clip, ToPixels(painter, mask->WorldClipRect()));
    }
    return clip;
}

}  // namespace

// The early returns all come before the painter's clip is touched, so a skipped graphic leaves no
// state behind.
void DrawGraphic(Painter& painter, const Graphic& g, Rect clip) {
    const VertexHelper& mesh = g.mesh();
    if (mesh.currentIndexCount() == 0) return;
    const UIAncestry& above = g.ancestry();
    // A mask with showMaskGraphic off hides only its own picture; it still clips its children
    // through their own ancestry lists.
    if (const Mask* m = above.ownMask; m && m->isActiveAndEnabled() && !m->showMaskGraphic) return;
    if (const CanvasRenderer* cr = above.canvasRenderer; cr && cr->cull) return;
    Color tint = g.tint();
    // Group alpha goes into the tint and not into the vertices: a tint alpha of 0.8 under an
    // inherited 0.5 draws at 0.4, and at 0 the mesh work is skipped.
    tint.a *= g.InheritedAlpha();
    if (tint.a <= 0) return;
    Rect r = MaskClip(painter, above, clip);
    if (r.width <= 0 || r.height <= 0) return;
    const Mat4& m = g.transform()->localToWorldMatrix();
    std::vector<DrawVertex> verts;
    verts.reserve(mesh.vertices().size());
    for (const UIVertex& v : mesh.vertices()) {
        DrawVertex d;
        // Vertices are moved to world space here, so the draw state carries no object matrix.
        d.position = m.MultiplyPoint(v.position);
        d.uv = {v.uv0.x, v.uv0.y, 0, 0};
        d.color = v.color;
        verts.push_back(d);
    }
    DrawState state;
    state.material = g.material().get();
    state.texture = g.mainTexture();
    state.tint = tint;
    painter.SetClipRect(r);
    painter.DrawTriangles(verts.data(), verts.size(), mesh.indices().data(), mesh.indices().size(), state);
    // Puts the caller's rectangle back, so the next graphic isn't cut by this one's masks.
    painter.SetClipRect(clip);
}

// ---- WorldCanvasRenderer ----

Bounds WorldCanvasRenderer::bounds() const {
    // The box starts as a point at the first corner and grows over the other three, so it also
    // encloses a rotated rectangle. Without a RectTransform the base class's bounds serve.
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return Renderer::bounds();
    Vec3 c[4];
    rt->GetWorldCorners(c);
    Bounds b{c[0], {}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
    return b;
}

void WorldCanvasRenderer::Draw(DrawContext& ctx) {
    UIModule* ui = Engine::Current().FindModule<UIModule>();
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    const UIModule::CanvasBatch* batch = ui && canvas ? ui->FrameBatch(canvas) : nullptr;
    if (!batch) return;
    Rect clip = ctx.camera.pixelRect();
    // The handles are weak: a graphic destroyed since the last SyncRender yields null and is
    // passed over.
    for (const Ref<Graphic>& g : batch->handles)
        if (Graphic* p = g.Get()) DrawGraphic(ctx.painter, *p, clip);
}

// ---- UIModule's side of drawing ----

const UIModule::CanvasBatch* UIModule::FrameBatch(const Canvas* canvas) const {
    // The returned pointer leads into m_frameBatches and is good only until SyncRender replaces
    // that list, so callers fetch it for each draw and don't store it.
    for (const CanvasBatch& b : m_frameBatches)
        if (b.canvas == canvas) return &b;
    return nullptr;
}

// Reconciles the overlays with this frame's batches: `keep` collects those still wanted, and
// whatever is in m_overlays but not in `keep` is removed at the end.
void UIModule::SyncRender() {
    m_frameBatches = Batches();
    // Copies the raw graphic pointers into references, because drawing happens later and a graphic
    // may be gone by then.
    for (CanvasBatch& b : m_frameBatches) b.handles.assign(b.graphics.begin(), b.graphics.end());
    RenderModule* render = Engine::Current().FindModule<RenderModule>();
    if (!render) return;
    std::vector<OverlayEntry> keep;
    for (const CanvasBatch& b : m_frameBatches) {
        Canvas* c = b.canvas;
        // The root canvas decides the mode for nested canvases too, while layer and order come
        // from the canvas itself. Skipping `keep` here means a canvas that has switched to world
        // space loses its old overlay below.
        if (c->rootCanvas()->renderMode() == RenderMode::WorldSpace) {
            auto* r = c->gameObject()->GetOrAddComponent<WorldCanvasRenderer>();
            if (r->sortingLayerName() != c->sortingLayerName) r->SetSortingLayerName(c->sortingLayerName);
            r->sortingOrder = c->sortingOrder;
            continue;
        }
        auto it = std::find_if(m_overlays.begin(), m_overlays.end(),
                               [&](const OverlayEntry& e) { return e.canvas.Get() == c; });
        if (it == m_overlays.end()) {
            Ref<Canvas> ref(c);
            // The callback captures a reference and not the batch, as it outlives this frame's
            // list; it finds the current batch each time it runs.
            int token = render->AddOverlay(c, c->sortingOrder, [this, ref](Painter& painter) {
                const CanvasBatch* batch = ref.Alive() ? FrameBatch(ref.Get()) : nullptr;
                if (!batch) return;
                // Must come before DrawGraphic, whose mask rectangles are converted with the
                // painter's current view.
                painter.SetPixelSpace();
                Rect full{0, 0, static_cast<float>(painter.target().width()), static_cast<float>(painter.target().height())};
                for (const Ref<Graphic>& g : batch->handles)
                    if (Graphic* p = g.Get()) DrawGraphic(painter, *p, full);
            });
            keep.push_back({ref, token, c->sortingOrder});
        } else {
            // An existing overlay keeps its token; the render module is told only when the order
            // has changed.
            if (it->order != c->sortingOrder) render->SetOverlayOrder(it->token, c->sortingOrder);
            keep.push_back({it->canvas, it->token, c->sortingOrder});
        }
    }
    // Canvases that no longer draw give their overlay back.
    for (const OverlayEntry& e : m_overlays)
        if (std::none_of(keep.begin(), keep.end(), [&](const OverlayEntry& k) { return k.token == e.token; }))
            render->RemoveOverlay(e.token);
    m_overlays = std::move(keep);
}

}  // namespace sky
