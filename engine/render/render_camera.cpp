// Rendering one camera: clear, the sorted world, its passes, its overlay stack.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_graph.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_module.h"

namespace sky {

void RenderModule::RenderCamera(Camera& camera) {
    // Hooks and passes may call RenderCamera again, so m_depth counts the nesting. Counted from 0,
    // five levels run and a sixth is turned away. Each return below this point has to undo the
    // increment.
    SKY_FAIL_IF(m_depth > 4, );  // a camera hook that renders cameras without end
    RenderTexture& target = camera.targetTexture ? *camera.targetTexture : *m_screen;
    target.Create();
    ++m_depth;
    const bool onScreen = &target == m_screen.get();
    // A camera that leaves part of the screen bare needs the black clear first. It happens before
    // the begin hook, so whatever that hook draws on the screen is not wiped by a later clear.
    if (onScreen && !FillsWhole(camera, target)) ClearScreenIfUntouched();
    // The begin hook may destroy the camera. The Ref notices that, and the function leaves before
    // it touches the dead camera again, still lowering m_depth.
    Ref<Camera> self(&camera);
    Guard(&camera, [&] { m_beginCamera.Raise(camera); });
    if (!self) return (void)--m_depth;
    if (onScreen && !FillsWhole(camera, target)) ClearScreenIfUntouched();  // a hook changed the camera
    // With other clear flags nothing is filled, and the camera draws over what the target already
    // holds, such as the image of a camera of lower depth.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Painter clear(target);
        Rect r = camera.pixelRect();
        clear.FillRect(r, camera.backgroundColor, BlendMode::Opaque);
        // The fill now counts as the frame's clear. Without this, DrawFrame's closing
        // ClearScreenIfUntouched would paint the finished image black.
        if (onScreen) m_screenUncleared = false;
    }
    std::vector<RenderPass*> queue;
    // The queue holds bare pointers, so a queued pass must stay alive until the last RunPasses
    // below. An overlay camera rendered directly gets an empty queue and runs no passes.
    if (camera.renderType == CameraRenderType::Base) QueuePasses(camera, queue);
    DrawWorld(camera, target);
    RunPasses(camera, target, PassEvent::AfterWorld, queue);
    // Stacked cameras add their world to the base camera's target in stack order, with no clear,
    // no hooks and no passes of their own. AfterWorld passes have therefore seen the base world
    // alone, while the two later events see the whole stack.
    for (const Ref<Camera>& over : camera.cameraStack)
        if (Camera* o = over.Get(); o && o != &camera && o->isActiveAndEnabled() && o->renderType == CameraRenderType::Overlay)
            DrawWorld(*o, target);
    RunPasses(camera, target, PassEvent::BeforePostProcessing, queue);
    // The screen's world image only: captures into textures stay untouched,
    // and the screen-space UI draws after this, unfiltered.
    if (onScreen && camera.renderType == CameraRenderType::Base) PostProcessing::Apply(m_volume, target, camera.pixelRect());
    RunPasses(camera, target, PassEvent::AfterPostProcessing, queue);
    // Raised before the end hook, so a listener reads a count that includes this render.
    ++camera.renderCount;
    Guard(&camera, [&] { m_endCamera.Raise(camera); });
    --m_depth;
}

// Tells whether the background fill alone covers each pixel of the target. On a 480 wide target
// the outer pixel centres are at 0.5 and 479.5, so a rectangle from 0.5 to 479.6 passes and one
// ending exactly at 479.5 does not.
bool RenderModule::FillsWhole(const Camera& camera, const RenderTexture& target) {
    if (camera.clearFlags != CameraClearFlags::SolidColor) return false;
    const Rect r = camera.pixelRect();
    // FillRect covers the pixels whose centres lie inside the rectangle.
    return r.x <= 0.5f && r.y <= 0.5f && r.xMax() > static_cast<float>(target.width()) - 0.5f &&
           r.yMax() > static_cast<float>(target.height()) - 0.5f;
}

void RenderModule::RunPasses(Camera& camera, RenderTexture& target, PassEvent when, const std::vector<RenderPass*>& queue) {
    for (RenderPass* p : queue)
        if (p && p->event == when) {
            PassContext ctx{camera, target, *this};
            Guard(&camera, [&] {
                // Each pass gets a graph of its own, so a handle made by one pass means nothing in
                // another. The graph's destructor returns pooled textures even when the work
                // throws.
                RenderGraph graph(ctx);
                p->RecordRenderGraph(graph);
                graph.Execute();
            });
        }
}

// Rebuilds the light state for one camera. DrawWorld calls it first because the state is shared: a
// stacked overlay camera replaces what its base camera set up.
void RenderModule::PrepareLights(const Camera& camera) {
    m_ambient = Color::Black();
    bool anyGlobal = false;
    m_activePoints.clear();
    for (Light2D* l : lights()) {
        if (!l->isActiveAndEnabled()) continue;
        // A light lights only what cameras that see its object's layer draw.
        const int lightLayer = l->gameObject()->layer();
        // Layer 3 is seen when the mask has bit 8 (1u << 3). A layer outside 0 to 31 has no bit
        // and cannot be shifted to, so it counts as seen.
        if (lightLayer >= 0 && lightLayer < 32 && !(camera.cullingMask & (1u << lightLayer))) continue;
        if (l->lightType == Light2DType::Global) {
            anyGlobal = true;
            // Global lights add up: two white ones at intensity 0.4 and 0.3 give an ambient of 0.7
            // grey.
            m_ambient = m_ambient + l->color * l->intensity;
        } else {
            m_activePoints.push_back(l);
        }
    }
    // Without a global light the scene reads at full colour, as if lit by a white one.
    if (!anyGlobal) m_ambient = Color::White();
    m_ambient.a = 1;
    m_lightingActive = !m_activePoints.empty();
    // The function reads m_ambient and m_activePoints when it is called, not now, so its answers
    // hold until the next PrepareLights. With no point lights the old function stays in place, and
    // m_lightingActive says not to use it.
    if (m_lightingActive)
        m_lighting = [this](Vec2 w) {
            Color c = m_ambient;
            for (const Light2D* l : m_activePoints) c = c + l->Contribution(w);
            c.a = 1;
            return c;
        };
}

bool RenderModule::Visible(const Renderer& r, uint32_t cullingMask, const Bounds& view) {
    if (!r.ShouldDraw()) return false;
    const int objLayer = r.gameObject()->layer();
    if (objLayer >= 0 && objLayer < 32 && !(cullingMask & (1u << objLayer))) return false;
    const Bounds b = r.bounds();
    // Bounds with no extent at all skip the view test and count as visible. As soon as one extent
    // is above 0 the bounds must meet the view.
    return !((b.extents.x > 0 || b.extents.y > 0) && !b.Intersects(view));
}

// Orders by layer, then order, then sequence. Items (layer 1, order -3), (0, 5) and (0, 2) draw as
// (0, 2), (0, 5), (1, -3). The sequence settles ties, which std::sort would otherwise leave in no
// fixed order.
void RenderModule::SortForDrawing(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
}

void RenderModule::DrawWorld(Camera& camera, RenderTexture& target) {
    PrepareLights(camera);
    const Bounds view = camera.ViewBounds();
    std::vector<DrawItem> items;
    for (Renderer* r : renderers())
        if (Visible(*r, camera.cullingMask, view))
            items.push_back({SortingLayers::Value(r->sortingLayerID()), r->sortingOrder, r->sequence(), r});
    SortForDrawing(items);
    Painter painter(target);
    // A camera without a transform looks at the origin, unrotated.
    const Vec3 pos = camera.transform() ? camera.transform()->position() : Vec3{};
    const float rot = camera.transform() ? camera.transform()->eulerAngles().z : 0.0f;
    painter.SetOrthographicView({pos.x, pos.y}, camera.EffectiveSize(), rot, camera.pixelRect());
    DrawContext ctx{painter, camera, *this, m_ambient};
    for (const DrawItem& it : items) {
        Ref<Renderer> keep(it.r);
        if (!keep) continue;  // destroyed by an earlier draw's hook
        Guard(it.r, [&] { it.r->Draw(ctx); });
        ++it.r->drawCount;
    }
}

int RenderModule::AddOverlay(Object* owner, int sortingOrder, OverlayFn draw) {
    const int token = ++m_nextToken;
    // Whether an owner was given is stored apart from the Ref, because an empty Ref and a dead
    // owner both read as not alive. An overlay without an owner stays until RemoveOverlay.
    m_overlays.push_back({token, Ref<Object>(owner), owner != nullptr, sortingOrder, std::move(draw)});
    return token;
}

void RenderModule::SetOverlayOrder(int token, int sortingOrder) {
    for (Overlay& o : m_overlays)
        if (o.token == token) o.order = sortingOrder;
}

void RenderModule::RemoveOverlay(int token) {
    std::erase_if(m_overlays, [&](const Overlay& o) { return o.token == token; });
}

void RenderModule::DrawOverlays() {
    std::erase_if(m_overlays, [](const Overlay& o) { return o.hasOwner && !o.owner.Alive(); });
    // Works on a copy, so a callback may add or remove overlays: an added one first draws in the
    // next frame, a removed one still draws in this one. Equal orders keep the order in which they
    // were added.
    std::vector<Overlay> sorted = m_overlays;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    for (const Overlay& o : sorted) {
        Painter painter(*m_screen);
        Guard(o.owner.Get(), [&] { o.draw(painter); });
    }
}

}  // namespace sky
