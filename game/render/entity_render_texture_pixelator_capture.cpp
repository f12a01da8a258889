// The capture of the entity layer after each frame's updates: textures, the
// entity camera and the quad, layers and lights, texel snapping, validation.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/graphics.h"
#include "engine/render/render_module.h"
#include "game/render/entity_render_texture_pixelator.h"

namespace {
// Rounds to the nearest multiple of step, so 0.26 with step 0.1 gives 0.3. The step must not be
// zero; ConfigureEntityCamera checks that first.
float Snap(float v, float step) { return step * std::nearbyint(v / step); }

// Asked again at capture time, because a listed renderer may have been disabled or destroyed since
// the last scan.
bool Usable(const sky::Renderer* r) { return r && r->enabled() && r->gameObject()->activeInHierarchy(); }
}  // namespace

// A frame that will not be drawn (headless runs draw only the frames looked at)
// runs every step that draws nothing, skips the capture itself, so its entities
// never stay on the spare layer into the next physics steps, and counts as a
// frame the main camera has finished, just as a drawn one does.
void EntityRenderTexturePixelator::AfterFrameStep() {
    const bool drawn = sky::Rendering().willRenderThisFrame();
    // Initialize resets the frame count when it activates, so the Capture call on the next line
    // does not render yet in this same frame.
    if (!initialized && sourceFramesRendered >= 2 && sky::RenderModule::IsPipelineCurrent()) Initialize();
    if (initialized) Capture(drawn);
    // The conditions mirror the callback's: without a subscription or an active source camera, a
    // drawn frame would not have been counted either.
    if (!drawn && renderCallbacksRegistered && sourceCamera && sourceCamera->isActiveAndEnabled())
        sourceFramesRendered = std::min(sourceFramesRendered + 1, 2);
}

void EntityRenderTexturePixelator::Capture(bool drawn) {
    sky::Camera* src = sourceCamera.Get();
    if (!src || !entityCamera) return;
    // The handle starts at -1, so the first call normally takes this branch too. A new scene gets
    // a fresh validation even if the targets failed in the last one, and the two-frame wait starts
    // again.
    if (const int handle = sky::Engine::Current().activeScene().handle(); handle != calibratedSceneHandle) {
        calibratedSceneHandle = handle;
        renderTargetNeedsValidation = true;
        renderTargetFailed = false;
        sourceFramesRendered = 0;
        RestoreRendererLayers();
        SetQuadVisible(false);
    }
    // Follows the scene and the failure flag in both directions, and does nothing while the state
    // already agrees.
    if (IsSceneSupported() != runtimePixelationActive) SetRuntimePixelationActive(IsSceneSupported());
    if (!runtimePixelationActive) return;
    // The renderingEntityTexture test stops a capture from starting inside another one.
    if (!src->isActiveAndEnabled() || renderingEntityTexture || sourceFramesRendered < 2) return;
    if (entityRenderers.empty() || sky::Time::UnscaledTime() >= nextRendererRefreshTime) RefreshEntityRenderers();
    // Leaves before any layer is changed: without a rendered source camera, OnEndCameraRendering
    // would not come to put the layers back.
    if (!drawn) return;
    const auto [w, h] = GetTextureSize();
    // The order matters. The camera is bound to the texture made here and snapped to its texel
    // size, and validation then renders through that camera.
    EnsureTextures(w, h);
    ConfigureEntityCamera(w, h);
    UpdateOutputPlane(w, h);
    if (renderTargetNeedsValidation && !ValidateRenderTargets()) {
        // Set before deactivating, so that the comparison in the next frame finds the scene
        // unsupported and does not activate again.
        renderTargetFailed = true;
        SetRuntimePixelationActive(false);
        return;
    }
    // Comes after validation, because the orientation probe is drawn on the spare layer and should
    // not share it with the entities.
    MoveEntityRenderersToTemporaryLayer();
    CaptureBothTextures(w, h);
}

// Whatever happens, the snapped visuals go back; on a failure the layers too.
void EntityRenderTexturePixelator::CaptureBothTextures(int w, int h) {
    renderingEntityTexture = true;
    try {
        // Both renders below use the same snapped positions, so a texel in one texture can be
        // compared with the same texel in the other.
        SnapEntityVisualsForPixelPass(w, h);
        // The two backgrounds reveal coverage: an opaque texel looks the same in both, an empty
        // one differs by 1 in each channel, and a half-transparent one by about 0.5.
        RenderInto(entityTexture, {0, 0, 0, 1});
        RenderInto(entityWhiteTexture, {1, 1, 1, 1});
        FitDisplayToContent();
        RestoreSceneLightLayers();
        // Shown last, once both textures are filled and the mesh is cut, so that the quad does not
        // show a half-finished capture.
        SetQuadVisible(true);
    } catch (...) {
        RestoreSnappedEntityVisuals();
        renderingEntityTexture = false;
        // Only the failure path restores the layers here. After a success they must stay changed
        // until the main camera has rendered.
        RestoreRendererLayers();
        throw;
    }
    // Undone right after the renders, so that later game and physics steps work with the true
    // positions.
    RestoreSnappedEntityVisuals();
    renderingEntityTexture = false;
}

void EntityRenderTexturePixelator::RenderInto(const sky::RenderTexturePtr& target, sky::Color background) {
    sky::Camera* cam = entityCamera.Get();
    if (!cam || !target) return;
    const sky::RenderTexturePtr previous = sky::Graphics::activeTarget();
    cam->backgroundColor = background;
    renderRequest.destination = target;
    cam->targetTexture = target;
    sky::Rendering().RenderCamera(*cam);
    // Leaves the camera bound to the first texture between renders, as ConfigureEntityCamera does,
    // and then gives back the target that was active before.
    cam->targetTexture = entityTexture;
    sky::Graphics::SetActiveTarget(previous);
}

void EntityRenderTexturePixelator::EnsureTextures(int w, int h) {
    auto fits = [&](const sky::RenderTexturePtr& t) {
        return t && t->IsCreated() && t->width() == w && t->height() == h && t->depth > 0;
    };
    // Reuses the pair while the size holds. Zooming can change the size, and then both are
    // replaced together, since the comparison of texels needs equal dimensions.
    if (fits(entityTexture) && fits(entityWhiteTexture)) return;
    // Detached first, so the camera does not keep pointing at a released texture.
    if (sky::Camera* cam = entityCamera.Get()) cam->targetTexture = nullptr;
    for (sky::RenderTexturePtr* t : {&entityTexture, &entityWhiteTexture}) {
        if (*t) (*t)->Release();
        t->reset();
    }
    const auto format = sky::RenderTexture::SupportsFormat(sky::RenderTextureFormat::RGBAHalf) ? sky::RenderTextureFormat::RGBAHalf
                                                                                              : sky::RenderTextureFormat::RGBA8;
    auto make = [&](const char* base) {
        char name[96];
        std::snprintf(name, sizeof name, "%s %dx%d", base, w, h);
        auto t = sky::RenderTexture::Create(w, h, format, name);
        t->depth = 24;
        // Point filtering keeps the edges of the texels hard when the quad enlarges them.
        t->filterMode = sky::FilterMode::Point;
        t->wrapMode = sky::WrapMode::Clamp;
        t->Create();
        return t;
    };
    entityTexture = make("Entity Pixel RT");
    entityWhiteTexture = make("Entity Pixel White RT");
    if (sky::Camera* cam = entityCamera.Get()) cam->targetTexture = entityTexture;
    if (outputMaterial) {
        // The material still refers to the released textures, so new ones have to be bound here.
        // On the first call the material exists already, because Initialize created it.
        outputMaterial->SetTexture("_EntityRenderTexture", entityTexture);
        outputMaterial->SetTexture("_EntityWhiteRenderTexture", entityWhiteTexture);
    }
}

sky::Vec2 EntityRenderTexturePixelator::TexelSize(int w, int h) const {
    const float size = sourceCamera ? sourceCamera->orthographicSize : 0;
    // The width cancels out, so texels are square: 480 x 270 at size 10 gives 20 / 270, about
    // 0.074, both ways. Without a source camera the result is zero, which the callers take as no
    // snapping.
    return {(static_cast<float>(w) / h) * 2 * size / w, 2 * size / h};
}

void EntityRenderTexturePixelator::ConfigureEntityCamera(int w, int h) {
    sky::Camera* src = sourceCamera.Get();
    sky::Camera* cam = entityCamera.Get();
    if (!src || !cam) return;
    const bool flip = textureOrientation == TextureOrientation::FlipY ||
                      (textureOrientation == TextureOrientation::Auto && measuredTextureFlipY);
    if (outputMaterial) outputMaterial->SetFloat("_EntityTextureFlipY", flip ? 1.0f : 0.0f);
    // Takes over the main camera's view each frame. The settings that must differ are written
    // again afterwards, so keep this call ahead of them.
    cam->CopyFrom(*src);
    cam->SetEnabled(false);
    cam->targetTexture = entityTexture;
    cam->cullingMask = temporaryLayer >= 0 ? 1u << temporaryLayer : 0u;
    cam->clearFlags = sky::CameraClearFlags::SolidColor;
    cam->backgroundColor = sky::Color::Black();
    cam->rect = {0, 0, 1, 1};
    cam->renderType = sky::CameraRenderType::Base;
    cam->cameraStack.clear();
    cam->postProcessing = false;
    cam->rendererIndex = EntityRendererIndex;
    sky::Vec3 p = src->transform()->position();
    if (src->orthographic) {
        const sky::Vec2 texel = TexelSize(w, h);
        // Depth is left alone. Since the camera moves in whole texels, a resting entity falls on
        // the same texels while the main camera drifts by less than one.
        if (texel.x > 0 && texel.y > 0) p = {Snap(p.x, texel.x), Snap(p.y, texel.y), p.z};
    }
    cam->transform()->SetPosition(p);
    cam->transform()->SetRotation(src->transform()->rotation());
}

void EntityRenderTexturePixelator::UpdateOutputPlane(int w, int h) {
    sky::SpriteRenderer* quad = outputRenderer.Get();
    const sky::Camera* src = sourceCamera.Get();
    if (!quad || !src) return;
    sky::Transform* t = quad->transform();
    t->SetLocalRotation(sky::Quat::Identity());
    // Just beyond the near plane, so that the plane does not clip the quad.
    t->SetLocalPosition({0, 0, std::max(src->nearClipPlane + 0.1f, 0.1f)});
    // Measured on the uncut sprite; the displayed copy shrinks with the content and would make the
    // scale jump from capture to capture.
    const sky::SpritePtr& own = m_quadSprite ? m_quadSprite : quad->sprite();
    if (!src->orthographic || !own) return;
    const sky::Vec3 size = own->bounds().size();
    const float view = 2 * src->orthographicSize;
    // Fills the view: at size 10 with a 480 x 270 texture and a sprite one unit wide and high, the
    // scale is about 35.56 x 20.
    t->SetLocalScale({(static_cast<float>(w) / h) * view / std::max(size.x, 0.0001f), view / std::max(size.y, 0.0001f), 1});
}

// Texels left black over black and white over white hold nothing; one lit over
// black holds light even where it covers nothing (an additive glow).
void EntityRenderTexturePixelator::FitDisplayToContent() {
    if (!m_displaySprite || !m_quadSprite || !entityTexture || !entityWhiteTexture) return;
    const int w = entityTexture->width(), h = entityTexture->height();
    const std::vector<sky::Color>& b = entityTexture->pixels();
    const std::vector<sky::Color>& wt = entityWhiteTexture->pixels();
    // If the pixel data does not match the size, the mesh from before is kept.
    if (b.size() != static_cast<size_t>(w) * h || wt.size() != b.size()) return;
    // Starts as an inverted box that the first texel with content replaces; x1 still at -1
    // afterwards means none was found.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const sky::Color& cb = b[static_cast<size_t>(y) * w + x];
            const sky::Color& cw = wt[static_cast<size_t>(y) * w + x];
            // An empty texel differs by 3 over the three channels, and 3/512 is the tolerance for
            // rounding. The second test keeps a glow that adds light without covering, which can
            // also reach a difference of 3.
            const bool uncovered = (cw.r - cb.r) + (cw.g - cb.g) + (cw.b - cb.b) >= 3.0f - 3.0f / 512.0f;
            if (uncovered && std::max({cb.r, cb.g, cb.b}) <= 1.0f / 512.0f) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // With nothing captured the mesh is emptied, and the quad stays enabled but has no triangles
    // to draw.
    if (x1 < 0) return m_displaySprite->OverrideGeometry({}, {}, {});
    float v0 = static_cast<float>(y0) / h, v1 = static_cast<float>(y1 + 1) / h;
    // A flipped texture stores its rows upside down, so the box is mirrored. Rows 100 to 149 of
    // 270 span 0.370 to 0.556 and become 0.444 to 0.630.
    if (outputMaterial && outputMaterial->GetFloat("_EntityTextureFlipY") > 0.5f) std::tie(v0, v1) = std::pair(1 - v1, 1 - v0);
    const float u0 = static_cast<float>(x0) / w, u1 = static_cast<float>(x1 + 1) / w;
    const sky::Bounds bounds = m_quadSprite->bounds();
    const sky::Vec3 mn = bounds.min(), sz = bounds.size();
    auto at = [&](float u, float v) { return sky::Vec2{mn.x + u * sz.x, mn.y + v * sz.y}; };
    // Positions and texture coordinates come from the same fractions, so cutting the mesh does not
    // shift or stretch the picture.
    m_displaySprite->OverrideGeometry({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}},
                                      {0, 1, 2, 0, 2, 3});
}

void EntityRenderTexturePixelator::MoveEntityRenderersToTemporaryLayer() {
    // Undoes an earlier move first; otherwise the spare layer itself could be recorded as an
    // object's original layer.
    RestoreRendererLayers();
    auto move = [&](sky::SceneObject* o) {
        // The first entry for an object wins. One with two renderers is moved twice, but emplace
        // leaves the layer recorded the first time.
        originalLayers.emplace(sky::Ref<sky::SceneObject>(o), o->layer());
        o->SetLayer(temporaryLayer);
    };
    for (const sky::Ref<sky::Renderer>& ref : entityRenderers)
        if (sky::Renderer* r = ref.Get(); Usable(r)) move(r->gameObject());
    for (const sky::Ref<sky::Light2D>& ref : sceneLights) {
        sky::Light2D* l = ref.Get();
        if (!l || !l->isActiveAndEnabled()) continue;
        for (sky::Renderer* r : l->gameObject()->GetComponents<sky::Renderer>())
            if (r->enabled() && r->sortingLayerID() != entitySortingLayerId) {
                r->SetEnabled(false);
                lightRenderersHiddenForCapture.emplace_back(r);
            }
        move(l->gameObject());
        temporarilyMovedLightObjects.emplace(l->gameObject());
    }
    layersAreTemporarilyChanged = !originalLayers.empty();
}

// After both captures the lights light the main camera's world again; what they
// carry on the entity layer was captured already and stays hidden from it.
void EntityRenderTexturePixelator::RestoreSceneLightLayers() {
    for (const sky::Ref<sky::Renderer>& r : lightRenderersHiddenForCapture)
        if (r) r->SetEnabled(true);
    lightRenderersHiddenForCapture.clear();
    for (const sky::Ref<sky::SceneObject>& o : temporarilyMovedLightObjects) {
        auto it = originalLayers.find(o);
        // The light's object is no longer pending once its layer is back, so its entry is erased
        // and RestoreRendererLayers will not touch that layer again.
        if (sky::SceneObject* obj = o.Get(); obj && it != originalLayers.end()) obj->SetLayer(it->second);
        if (it != originalLayers.end()) originalLayers.erase(it);
        if (sky::SceneObject* obj = o.Get())
            for (sky::Renderer* r : obj->GetComponents<sky::Renderer>())
                if (r->enabled() && r->sortingLayerID() == entitySortingLayerId) {
                    // Back on its own layer, this renderer would be drawn by the main camera in
                    // addition to its image on the quad. RestoreRendererLayers enables it again.
                    r->SetEnabled(false);
                    lightRenderersHiddenForSource.emplace_back(r);
                }
    }
    temporarilyMovedLightObjects.clear();
}

// Safe to repeat: after the first call the lists are empty, and objects destroyed in between are
// skipped. Renderers that were already disabled before the capture were not listed, so they stay
// disabled.
void EntityRenderTexturePixelator::RestoreRendererLayers() {
    for (auto* list : {&lightRenderersHiddenForCapture, &lightRenderersHiddenForSource}) {
        for (const sky::Ref<sky::Renderer>& r : *list)
            if (r) r->SetEnabled(true);
        list->clear();
    }
    for (const auto& [o, layer] : originalLayers)
        if (sky::SceneObject* obj = o.Get()) obj->SetLayer(layer);
    originalLayers.clear();
    temporarilyMovedLightObjects.clear();
    layersAreTemporarilyChanged = false;
}
