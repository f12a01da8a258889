#pragma once
// The render module: each frame it renders every enabled base camera (by
// depth; its overlay stack after it), then the screen-space overlays, into the
// screen target at the internal resolution. Also the sorting-layer registry.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/painter.h"
#include "engine/render/pipeline.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace sky {

// The game's internal resolution: a 16:9 pixel-art frame, the capture size of the entity pixelation.
inline constexpr int kInternalWidth = 480;
inline constexpr int kInternalHeight = 270;

// Snaps a world point to a grid of `unitsPerTexel` (x and y; z kept), halves to
// even so a point sitting on a half step does not flicker between two texels.
inline Vec3 SnapToPixelGrid(const Vec3& p, float unitsPerTexel) {
    if (!(unitsPerTexel > 0)) return p;
    return {std::nearbyint(p.x / unitsPerTexel) * unitsPerTexel, std::nearbyint(p.y / unitsPerTexel) * unitsPerTexel, p.z};
}

// Named sorting layers in draw order. Ids are stable; values follow the order.
class SortingLayers {
public:
    // The ids of "Default", "ground", "Entity", "Front", "UI" (in that order).
    static int NameToID(std::string_view name);  // -1 when unknown
    static std::string IDToName(int id);         // "" when unknown
    static int Value(int id);                    // draw position; unknown ids draw as Default
    static bool IsValid(int id);
    // Appends a layer after the last one (or returns the existing id).
    static int Add(std::string_view name);
    static std::vector<std::string> Names();
    static void ResetToDefaults();
};

class RenderModule final : public EngineModule {
public:
    RenderModule();
    ~RenderModule() override;
    int Priority() const override { return 100; }
    void PresentPrep(float delta, float unscaledDelta) override;
    void Render() override;

    // The screen: what the window shows and the screenshot writes.
    RenderTexture& screen() { return *m_screen; }
    const RenderTexturePtr& screenPtr() const { return m_screen; }
    void SetScreenSize(int width, int height);
    // The last presented frame as a CPU texture (taken at end of frame).
    // The screen as a texture; a frame skipped by on-request rendering is drawn first.
    std::shared_ptr<Texture> CaptureScreen();
    int framesRendered() const { return m_framesRendered; }
    // Headless runs draw only the frames someone looks at: with this on, a frame
    // renders only after RequestFrame() (or when the screen is captured).
    void SetRenderOnRequest(bool on) { m_renderOnRequest = on; }
    void RequestFrame() { m_frameRequested = true; }
    // Whether this frame's render step draws (work done only for the frame's picture can wait).
    bool willRenderThisFrame() const { return !m_renderOnRequest || m_frameRequested; }
    // For log lines: what draws the frames.
    static const char* DeviceName() { return "software rasteriser"; }

    // Renders one camera now into its target (or the screen): a single-camera request.
    void RenderCamera(Camera& camera);
    Event<Camera&>& beginCameraRendering() { return m_beginCamera; }
    Event<Camera&>& endCameraRendering() { return m_endCamera; }

    // Screen-space drawing after the world, ordered by sortingOrder then registration.
    // The painter is in pixel space of the screen.
    using OverlayFn = std::function<void(Painter&)>;
    int AddOverlay(Object* owner, int sortingOrder, OverlayFn draw);
    void SetOverlayOrder(int token, int sortingOrder);
    void RemoveOverlay(int token);

    // The pipeline's renderer list (index 0 is the default; a camera with a
    // negative or unknown `rendererIndex` uses it). Setting the list disposes
    // the old renderers' features and creates the new ones.
    void SetRendererList(std::vector<RendererData> renderers);
    int rendererCount() const { return static_cast<int>(m_rendererList.size()); }
    const RendererData& rendererData(int index) const;
    // The renderer a camera draws with.
    int RendererIndexOf(const Camera& camera) const;
    // Ours is always in place; kept for callers that wait for one.
    static bool IsPipelineCurrent() { return true; }
    // Features of the default renderer.
    void AddFeature(std::shared_ptr<RenderFeature> f);
    void RemoveFeature(const RenderFeature* f);
    const std::vector<std::shared_ptr<RenderFeature>>& features() const { return m_rendererList[0].features; }
    // Draws the renderers the camera sees that match `desc` into `target`, in draw order.
    // Returns how many were drawn.
    int DrawRenderers(Camera& camera, RenderTexture& target, const RendererListDesc& desc);
    PostProcessVolume& volume() { return m_volume; }

    // Engine bookkeeping.
    void RegisterRenderer(Renderer* r);
    void RegisterCamera(Camera* c);
    void RegisterLight(Light2D* l);
    std::vector<Light2D*> lights();
    // The light arriving at a world point while a camera draws; null when no point light is on.
    const std::function<Color(Vec2)>* lightingFunction() const { return m_lightingActive ? &m_lighting : nullptr; }
    Color ambient() const { return m_ambient; }
    // Live renderers in creation order (destroyed ones pruned).
    std::vector<Renderer*> renderers();
    std::vector<Camera*> cameras();

private:
    void DrawWorld(Camera& camera, RenderTexture& target);
    void RunPasses(Camera& camera, RenderTexture& target, PassEvent when,
                   const std::vector<RenderPass*>& queue);
    void DrawOverlays();
    // One renderer in a camera's draw order: sorting layer value, order, creation.
    struct DrawItem {
        int layer;
        int order;
        uint64_t seq;
        Renderer* r;
    };
    static bool Visible(const Renderer& r, uint32_t cullingMask, const Bounds& view);
    static void SortForDrawing(std::vector<DrawItem>& items);
    void PrepareLights(const Camera& camera);
    void QueuePasses(Camera& camera, std::vector<RenderPass*>& queue);
    void ClearScreenIfUntouched();
    void DrawFrame();
    static bool FillsWhole(const Camera& camera, const RenderTexture& target);
    void Guard(Object* context, const std::function<void()>& f);
    struct Overlay {
        int token;
        Ref<Object> owner;
        bool hasOwner;
        int order;
        OverlayFn draw;
    };
    RenderTexturePtr m_screen;
    std::vector<Ref<Renderer>> m_renderers;
    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<Light2D>> m_lights;
    std::vector<Light2D*> m_activePoints;
    std::function<Color(Vec2)> m_lighting;
    bool m_lightingActive = false;
    Color m_ambient = Color::White();
    std::vector<Overlay> m_overlays;
    int m_nextToken = 0;
    std::vector<RendererData> m_rendererList{RendererData{"Default", {}}};
    PostProcessVolume m_volume;
    Event<Camera&> m_beginCamera;
    Event<Camera&> m_endCamera;
    int m_framesRendered = 0;
    int m_depth = 0;  // nesting of camera renders (a request inside a hook)
    bool m_screenUncleared = false;  // this frame's screen still holds the last frame
    bool m_renderOnRequest = false;
    bool m_frameRequested = false;
    bool m_frameSkipped = false;  // the last frame was not drawn
};

// The render module of the current engine.
RenderModule& Rendering();

// The game's screen is the internal frame: positions in screen pixels (origin
// bottom-left) are pixels of this frame, whatever size the window has.
class Screen {
public:
    static int width();
    static int height();
};

}  // namespace sky
