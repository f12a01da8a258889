/*
 * Owns the screen texture and the lists of live renderers, cameras and lights, and turns them into
 * frames. Render either draws or, when frames are made on request and none was asked for, only
 * notes the skip; CaptureScreen later makes up for it. DrawFrame runs the base cameras through
 * RenderCamera and puts the overlays on top. Callbacks go through Guard, which names the object
 * they belong to.
 */
#include "engine/render/render_module.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace sky {

namespace {
// Drops dead entries from the list itself, then returns a snapshot in registration order. Callers
// can loop while hooks register more objects, but a pointer may die midway, so loops that run
// hooks hold a Ref.
template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r.Alive(); });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list) out.push_back(r.Get());
    return out;
}
}  // namespace

RenderModule::RenderModule() {
    RegisterBuiltinShaders();
    // Run-time values that must not leak from one engine context (one test) into the next.
    static const bool hooked = [] {
        // Sits in a static's initialiser, so the hook is added once per process however many
        // modules are constructed.
        LaunchHooks::Add(LaunchPhase::Shutdown, "render: global shader values and pooled targets", [] {
            Shader::ResetGlobals();
            RenderTexture::ClearTemporaryPool();
            Graphics::SetActiveTarget(nullptr);
        });
        return true;
    }();
    (void)hooked;
    m_screen = RenderTexture::Create(kInternalWidth, kInternalHeight, RenderTextureFormat::RGBAHalf, "Screen");
    m_screen->Clear(Color::Black());
}

RenderModule::~RenderModule() = default;

RenderModule& Rendering() { return Engine::Current().Module<RenderModule>(); }

int Screen::width() {
    Engine* e = Engine::TryCurrent();
    // Without a running engine the internal resolution is reported.
    return e ? e->Module<RenderModule>().screen().width() : kInternalWidth;
}

int Screen::height() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Module<RenderModule>().screen().height() : kInternalHeight;
}

void RenderModule::SetScreenSize(int width, int height) {
    // A refused size leaves the screen and its image untouched; an accepted one starts again from
    // black.
    if (width <= 0 || height <= 0 || width > RenderTexture::MaxTextureSize() || height > RenderTexture::MaxTextureSize()) {
        Log::Warning("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused; keeping " +
                     std::to_string(m_screen->width()) + "x" + std::to_string(m_screen->height()));
        return;
    }
    m_screen->Resize(width, height);
    m_screen->Clear(Color::Black());
}

std::shared_ptr<Texture> RenderModule::CaptureScreen() {
    // The screen would still show an older frame after a skipped Render, so the missing one is
    // drawn first. DrawFrame resets the flag, and a second capture does not draw again.
    if (m_frameSkipped) DrawFrame();
    return m_screen->ToTexture();
}

void RenderModule::RegisterRenderer(Renderer* r) { m_renderers.emplace_back(r); }
void RenderModule::RegisterCamera(Camera* c) { m_cameras.emplace_back(c); }
void RenderModule::RegisterLight(Light2D* l) { m_lights.emplace_back(l); }
std::vector<Renderer*> RenderModule::renderers() { return Live(m_renderers); }
std::vector<Camera*> RenderModule::cameras() { return Live(m_cameras); }
std::vector<Light2D*> RenderModule::lights() { return Live(m_lights); }

void RenderModule::PresentPrep(float delta, float unscaledDelta) {
    for (Renderer* r : renderers())
        if (r->isActiveAndEnabled() && !r->gameObject()->IsTemplate())
            Guard(r, [&] { r->PrepareFrame(delta, unscaledDelta); });
}

void RenderModule::Render() {
    if (m_renderOnRequest && !m_frameRequested) {
        m_frameSkipped = true;
        return;
    }
    // One request pays for one frame; several made before the same Render still give a single
    // frame.
    m_frameRequested = false;
    DrawFrame();
}

void RenderModule::DrawFrame() {
    m_frameSkipped = false;
    // The screen starts each frame black, cleared once: when the first camera drawing
    // into it fills it whole with its own colour, that fill is the clear.
    m_screenUncleared = true;
    std::vector<Camera*> base;
    for (Camera* c : cameras())
        if (c->isActiveAndEnabled() && c->renderType == CameraRenderType::Base && !c->gameObject()->IsTemplate())
            base.push_back(c);
    // Lower depth draws first and ties keep registration order: cameras with depths 1, 0, 1 draw
    // as second, first, third.
    std::stable_sort(base.begin(), base.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : base) {
        // A hook of an earlier camera may have destroyed this one.
        Ref<Camera> keep(c);
        if (keep) RenderCamera(*c);
    }
    // If no camera touched the screen, it is still cleared before the overlays, which would
    // otherwise land on the last frame's image.
    ClearScreenIfUntouched();
    DrawOverlays();
    ++m_framesRendered;
}

void RenderModule::ClearScreenIfUntouched() {
    if (!m_screenUncleared) return;
    m_screenUncleared = false;
    m_screen->Clear(Color::Black());
}

void RenderModule::Guard(Object* context, const std::function<void()>& f) {
    Engine::Current().Guard(context, "render", f);
}

}  // namespace sky
