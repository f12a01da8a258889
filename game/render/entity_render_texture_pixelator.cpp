// The pixelator's lifecycle, the setting, set-up, discovery and activation.
// The capture itself lives in entity_render_texture_pixelator_capture.cpp.
#include "game/render/entity_render_texture_pixelator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "game/stages/scenes_manager.h"
#include "game/team/game_save_prefs.h"

namespace {
// The camera's own transform counts as well as its descendants. A null camera or transform gives
// false, so nothing is excluded before the entity camera is known.
bool Under(const sky::Transform* t, const sky::Camera* cam) {
    return cam && t && (t == cam->transform() || t->IsChildOf(cam->transform()));
}
}  // namespace

bool EntityRenderTexturePixelator::IsPixelationEnabled() { return GameSavePrefs::GetInt(EnabledPrefsKey, 1) != 0; }

// The setting is stored before the components are switched, because CreationStep reads it and
// turns the component off again when it is 0.
void EntityRenderTexturePixelator::SetPixelationEnabled(bool value) {
    GameSavePrefs::SetInt(EnabledPrefsKey, value ? 1 : 0);
    GameSavePrefs::Save();
    for (EntityRenderTexturePixelator* p : sky::FindObjectsOfType<EntityRenderTexturePixelator>(true)) p->SetEnabled(value);
}

void EntityRenderTexturePixelator::ResetPixelationOnStartup() { GameSavePrefs::SetInt(EnabledPrefsKey, 1); }

// Puts a renderer on the list at once instead of leaving it to the next scan.
// RefreshEntityRenderers rebuilds the list from nothing, so an entry made here lasts until then
// and must pass the same Accepts test to stay. A renderer already listed is not added twice.
void EntityRenderTexturePixelator::RegisterEntityRenderer(sky::Renderer* renderer) {
    if (!renderer) return;
    for (EntityRenderTexturePixelator* p : sky::FindObjectsOfType<EntityRenderTexturePixelator>()) {
        if (!p->isActiveAndEnabled() || !p->entityCamera || !p->Accepts(*renderer)) continue;
        const sky::Ref<sky::Renderer> ref(renderer);
        if (std::find(p->entityRenderers.begin(), p->entityRenderers.end(), ref) == p->entityRenderers.end())
            p->entityRenderers.push_back(ref);
    }
}

// Not the quad, nothing under the entity camera, only the entity sorting layer.
bool EntityRenderTexturePixelator::Accepts(const sky::Renderer& r) const {
    if (outputRenderer && outputRenderer.Get() == &r) return false;
    if (Under(r.transform(), entityCamera.Get())) return false;
    // The id stays -1 until Initialize resolves it, and a renderer can be registered before that,
    // so the name is looked up here in the meantime.
    const int layer = entitySortingLayerId >= 0 ? entitySortingLayerId : sky::SortingLayers::NameToID(sortingLayerName);
    return r.sortingLayerID() == layer;
}

void EntityRenderTexturePixelator::AddReportWriter() {
    if (m_reportWriter != 0) return;
    // The writer holds a Ref, not the bare pointer, so a call after the component has gone finds
    // null and writes nothing.
    const sky::Ref<EntityRenderTexturePixelator> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        const EntityRenderTexturePixelator* p = self.Get();
        if (!p) return;
        sky::RunReport::Json texture = nullptr;
        if (p->entityTexture)
            texture = std::to_string(p->entityTexture->width()) + "x" + std::to_string(p->entityTexture->height());
        sky::RunReport::Set("pixelation", {{"active", p->isActiveAndEnabled() && p->runtimePixelationActive}, {"texture", texture}});
    });
}

void EntityRenderTexturePixelator::CreationStep() {
    // Comes before the check of the setting, so a pixelator that is switched off still reports
    // itself, with "active" false.
    AddReportWriter();
    if (!IsPixelationEnabled()) {
        SetQuadVisible(false);
        SetEnabled(false);
        return;
    }
    if (!sourceCamera) sourceCamera = gameObject()->GetComponent<sky::Camera>();
    SetQuadVisible(false);
    Subscribe();
}

void EntityRenderTexturePixelator::EnabledStep() {
    renderTargetNeedsValidation = true;
    // Must be cleared before IsSceneSupported is asked, which answers false as long as an earlier
    // failure is remembered.
    renderTargetFailed = false;
    if (initialized) {
        SetRuntimePixelationActive(IsSceneSupported());
        return;
    }
    if (!sourceCamera) sourceCamera = gameObject()->GetComponent<sky::Camera>();
    // AfterFrameStep waits for two finished source frames before it calls Initialize, and the wait
    // starts over on each enabling until that succeeds.
    sourceFramesRendered = 0;
    Subscribe();
}

void EntityRenderTexturePixelator::DisabledStep() {
    // SetRuntimePixelationActive unsubscribes too, but does nothing before initialization, so the
    // callback is dropped here for both cases.
    Unsubscribe();
    if (initialized) SetRuntimePixelationActive(false);
}

void EntityRenderTexturePixelator::DestroyedStep() {
    Unsubscribe();
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
    RestoreSnappedEntityVisuals();
    RestoreRendererLayers();
    // Before Initialize the stored mask is just its default of all bits, and writing that back
    // would overwrite the camera's real mask.
    if (sky::Camera* src = sourceCamera.Get(); src && initialized) src->cullingMask = originalSourceCullingMask;
    for (sky::RenderTexturePtr* t : {&entityTexture, &entityWhiteTexture}) {
        if (*t) (*t)->Release();
        t->reset();
    }
    outputMaterial.reset();
}

void EntityRenderTexturePixelator::Subscribe() {
    // CreationStep, EnabledStep and SetRuntimePixelationActive may each call this in turn; the
    // flag keeps it to one connection, matching the single token.
    if (renderCallbacksRegistered) return;
    m_endCameraToken = sky::Rendering().endCameraRendering().Connect(this, [this](sky::Camera& c) { OnEndCameraRendering(c); });
    renderCallbacksRegistered = true;
}

void EntityRenderTexturePixelator::Unsubscribe() {
    if (!renderCallbacksRegistered) return;
    // During shutdown the engine may already be gone, and then there is nothing to disconnect
    // from. The token and flag are cleared either way.
    if (sky::Engine::TryCurrent()) sky::Rendering().endCameraRendering().Disconnect(m_endCameraToken);
    m_endCameraToken = 0;
    renderCallbacksRegistered = false;
}

void EntityRenderTexturePixelator::OnEndCameraRendering(sky::Camera& camera) {
    if (&camera != sourceCamera.Get()) return;
    // The entities had to stay on the spare layer until this camera had finished, or it would have
    // drawn them a second time beside the quad.
    RestoreRendererLayers();
    // Two is the threshold that AfterFrameStep and Capture test, so counting further has no use.
    sourceFramesRendered = std::min(sourceFramesRendered + 1, 2);
}

void EntityRenderTexturePixelator::SetQuadVisible(bool visible) {
    if (sky::SpriteRenderer* q = outputRenderer.Get()) q->SetEnabled(visible);
}

// An empty message disables the component silently. Since initialized stays false, enabling it
// again repeats the wait and the whole attempt.
void EntityRenderTexturePixelator::FailInitialization(const std::string& message) {
    if (!message.empty()) sky::Log::Error(message, this);
    SetEnabled(false);
}

void EntityRenderTexturePixelator::Initialize() {
    if (initialized) return;
    if (!sourceCamera) sourceCamera = gameObject()->GetComponent<sky::Camera>();
    sky::Camera* src = sourceCamera.Get();
    if (!src) return FailInitialization("");
    if (!entityCamera)
        if (sky::Transform* child = transform()->Find("Pixel Cam")) entityCamera = child->gameObject()->GetComponent<sky::Camera>();
    sky::Camera* cam = entityCamera.Get();
    if (!cam) return FailInitialization("Entity RenderTexture pixelation needs the Pixel Cam child.");
    cam->gameObject()->SetActive(true);
    // The object stays active so that the quad below it can draw, while the camera component is
    // off because RenderInto renders it explicitly.
    cam->SetEnabled(false);
    if (!outputRenderer) {
        std::vector<sky::SpriteRenderer*> quads = cam->gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true);
        if (!quads.empty()) outputRenderer = quads.front();
    }
    sky::SpriteRenderer* quad = outputRenderer.Get();
    if (!quad || !quad->sprite())
        return FailInitialization("Entity RenderTexture pixelation needs a SpriteRenderer with a sprite on Pixel Cam/Square.");
    entitySortingLayerId = sky::SortingLayers::NameToID(sortingLayerName);
    temporaryLayer = sky::Layers::NameToLayer(temporaryLayerName);
    // The layer number is used as a shift count for culling masks, so a negative one must not get
    // past this point.
    if (temporaryLayer < 0) return FailInitialization("Layer '" + temporaryLayerName + "' does not exist.");
    // Taken before SetRuntimePixelationActive removes the spare layer's bit; deactivation and
    // destruction put this value back.
    originalSourceCullingMask = src->cullingMask;
    std::erase(src->cameraStack, sky::Ref<sky::Camera>(cam));
    cam->renderType = sky::CameraRenderType::Base;
    cam->postProcessing = false;
    cam->rendererIndex = EntityRendererIndex;
    cam->cameraStack.clear();
    sky::ShaderPtr shader = sky::Shader::Find(sky::shaders::kEntityDisplay);
    if (!shader) return FailInitialization("Entity RenderTexture display shader was not found.");
    outputMaterial = sky::Material::Create(shader, "Entity RenderTexture Display (Runtime)");
    // The original sprite is kept before the quad gets the copy. UpdateOutputPlane measures the
    // original, while FitDisplayToContent cuts the copy's mesh on each capture.
    m_quadSprite = quad->sprite();
    m_displaySprite = sky::Sprite::Create(m_quadSprite->texture(), m_quadSprite->rect(), m_quadSprite->pivot(),
                                          m_quadSprite->pixelsPerUnit(), "Entity RenderTexture Display");
    quad->SetSprite(m_displaySprite);
    quad->SetSharedMaterial(outputMaterial);
    quad->SetSortingLayerID(entitySortingLayerId);
    quad->sortingOrder = outputSortingOrder;
    quad->color = sky::Color::White();
    quad->gameObject()->SetLayer(0);
    quad->gameObject()->SetActive(true);
    // Has to be set before SetRuntimePixelationActive, which returns at once without it. The time
    // below likewise precedes RefreshEntityRenderers, which measures the warm-up from it.
    initialized = true;
    initializationTime = sky::Time::UnscaledTime();
    RefreshEntityRenderers();
    SetRuntimePixelationActive(IsSceneSupported());
}

// Starts from empty lists, so destroyed renderers and those that changed sorting layer drop out.
// Layers still to be restored are held in originalLayers and do not depend on these lists.
void EntityRenderTexturePixelator::RefreshEntityRenderers() {
    entityRenderers.clear();
    sceneLights.clear();
    for (sky::Renderer* r : sky::Rendering().renderers())
        if (r->gameObject()->activeInHierarchy() && !r->gameObject()->IsTemplate() && Accepts(*r)) entityRenderers.emplace_back(r);
    for (sky::Light2D* l : sky::Rendering().lights())
        if (l->isActiveAndEnabled() && !l->gameObject()->IsTemplate() && !Under(l->transform(), entityCamera.Get()))
            sceneLights.emplace_back(l);
    const float now = sky::Time::UnscaledTime();
    const bool warmUp = now - initializationTime < std::max(initialRefreshDuration, 0.0f);
    // With the defaults, a scan 0.4 s after initialization is in the warm-up and sets the next one
    // for 0.5 s. The floor of 0.02 s also covers zero or negative intervals.
    nextRendererRefreshTime = now + std::max(warmUp ? initialRendererRefreshInterval : rendererRefreshInterval, 0.02f);
}

bool EntityRenderTexturePixelator::IsSceneSupported() const {
    sky::Engine* e = sky::Engine::TryCurrent();
    // A failed target counts as an unsupported scene, which keeps Capture from switching back on
    // until a scene change or a new enabling clears the flag.
    return !renderTargetFailed && !(e && e->activeScene().name() == ScenesManager::kTowerScene);
}

void EntityRenderTexturePixelator::SetRuntimePixelationActive(bool active) {
    if (!initialized) return;
    sky::Camera* src = sourceCamera.Get();
    runtimePixelationActive = active;
    if (active) {
        // Capture waits for two more source frames. Until then the entities remain on their own
        // layers and the main camera draws them normally, so the hidden quad leaves no gap.
        sourceFramesRendered = 0;
        renderTargetNeedsValidation = true;
        if (src && temporaryLayer >= 0) src->cullingMask &= ~(1u << temporaryLayer);
        SetQuadVisible(false);
        Subscribe();
        // Zero makes the next eligible Capture scan at once, whatever time the last scan had set.
        nextRendererRefreshTime = 0;
        return;
    }
    // AfterFrameStep goes on calling Capture without the subscription, and that is how pixelation
    // returns when a supported scene is loaded.
    Unsubscribe();
    RestoreSnappedEntityVisuals();
    RestoreRendererLayers();
    if (src) src->cullingMask = originalSourceCullingMask;
    SetQuadVisible(false);
    if (sky::Camera* cam = entityCamera.Get()) cam->SetEnabled(false);
}

// The texture's height follows the reference resolution and the zoom, so a
// texel keeps its world size; the sides stay within the minimum and maximum.
std::pair<int, int> EntityRenderTexturePixelator::GetTextureSize() const {
    const sky::Camera* src = sourceCamera.Get();
    const float r = scaleWithOutputResolution || !src ? referenceVerticalResolution : static_cast<float>(src->pixelHeight());
    // With the defaults this is 1080 / 6 * 1.5 = 270 texels.
    float h = std::max(r, 1.0f) / std::max(pixelBlockSize, 1.0f) * std::max(renderTextureScaleBoost, 1.0f);
    // At orthographic size 5 against the reference 10, 270 becomes 135, and a texel still spans 20
    // / 270 = 10 / 135 world units.
    if (scaleWithCameraSize && src && src->orthographic)
        h = h * std::max(src->orthographicSize, 0.01f) / std::max(referenceOrthographicSize, 0.01f);
    float w = h * std::max(src ? src->aspect() : 16.0f / 9.0f, 0.01f);
    const int s = std::max(std::min(maximumTextureSize, sky::RenderTexture::MaxTextureSize()), 32);
    const float m = static_cast<float>(std::clamp(minimumTextureSize, 1, s));
    // Enlarges both sides by one factor, so the aspect holds. At 24 x 13.5 and a minimum of 32 the
    // result is about 57 x 32.
    const float d = std::max(m / std::min(w, h), 1.0f);
    w *= d;
    h *= d;
    // Applied last, so the maximum wins over the minimum. 4800 x 2700 under a limit of 2048
    // shrinks to 2048 x 1152.
    const float e = std::min(static_cast<float>(s) / std::max(w, h), 1.0f);
    // A hair below whole numbers: 270 x 16/9 must give 480, not 481 from rounding noise.
    auto side = [s](float v) { return std::clamp(static_cast<int>(std::ceil(v - 1e-3f)), 1, s); };
    return {side(w * e), side(h * e)};
}
