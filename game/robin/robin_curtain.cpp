/*
 * Draws a full-view curtain as one white sprite stretched over the camera, its look coming from a
 * shader fed with colours, progress and alpha. Build makes the sprite and material once; Open,
 * Close and SnapClosed mostly set targets, which FrameStep approaches and ApplyVisual hands to the
 * material. While visible, the quad is fitted to the camera after each frame's updates and again
 * just before that camera renders. Disabling resets it to closed, and destroying it also removes
 * the separate root object.
 */
#include "game/robin/robin_curtain.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/render/entity_render_texture_pixelator.h"

namespace {

using sky::Mathf::Clamp01;

sky::ShaderPtr FindCurtainShader() {
    sky::ShaderPtr shader = sky::Resources::Load<sky::Shader>(RobinCurtain::kShaderResource);
    if (!shader) shader = sky::Shader::Find(RobinCurtain::kShaderName);
    return shader;
}

bool Usable(const sky::Camera* c) { return c && !c->IsDestroyed() && c->isActiveAndEnabled(); }

// The main camera behind the first working pixelator: the one the player sees.
sky::Camera* PixelatorSourceCamera() {
    for (EntityRenderTexturePixelator* p : sky::FindObjectsOfType<EntityRenderTexturePixelator>())
        if (p->isActiveAndEnabled() && Usable(p->SourceCamera())) return p->SourceCamera();
    return nullptr;
}

sky::Camera* CameraNamedMain() {
    for (sky::Camera* c : sky::Camera::allCameras())
        if (c->gameObject() && c->gameObject()->name() == "Main Camera") return c;
    return nullptr;
}

}  // namespace

void RobinCurtain::RemapRefs(sky::RefRemap& remap) { remap(targetCamera); }

// Runs at creation and on each Open, so values changed in between are brought into range there.
// The durations and openTarget are kept above zero because they are used as divisors.
void RobinCurtain::ClampSettings() {
    glowWidth = std::clamp(glowWidth, 0.002f, 0.4f);
    waveAmp = std::clamp(waveAmp, 0.0f, 0.12f);
    waveSpeed = std::max(waveSpeed, 0.0f);
    streamStrength = std::clamp(streamStrength, 0.0f, 2.0f);
    starStrength = std::clamp(starStrength, 0.0f, 1.0f);
    openTarget = std::max(openTarget, 0.1f);
    openDuration = std::max(openDuration, 0.05f);
    fadeOutDuration = std::max(fadeOutDuration, 0.05f);
    coverageScale = std::max(coverageScale, 0.1f);
    depthBehindActors = std::max(depthBehindActors, 0.0f);
}

sky::SpritePtr RobinCurtain::BuildWhiteSprite() {
    auto texture = sky::Texture::Create(2, 2, kWhiteSpriteName);
    texture->Fill(sky::Color32{255, 255, 255, 255});
    texture->filterMode = sky::FilterMode::Point;
    texture->wrapMode = sky::WrapMode::Clamp;
    texture->Apply();
    return sky::Sprite::CreateNormalized(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 2, kWhiteSpriteName);
}

void RobinCurtain::CreationStep() {
    ClampSettings();
    Build();
}

// A missing program leaves the curtain unbuilt; every later Open tries again.
void RobinCurtain::Build() {
    if (built) return;
    sky::ShaderPtr shader = FindCurtainShader();
    if (!shader) {
        sky::Log::Warning(kMissingShaderWarning, this);
        return;
    }
    // The engine saves no scene, so the root needs no never-save flag.
    sky::SceneObject* root = sky::SceneObject::Create(kRootName);
    root->SetLayer(0);
    auto* renderer = root->AddComponent<sky::SpriteRenderer>();
    whiteSprite = BuildWhiteSprite();
    renderer->SetSprite(whiteSprite);
    renderer->SetSortingLayerName(sortingLayerName.empty() ? "ground" : sortingLayerName);
    renderer->sortingOrder = sortingOrder;
    material = sky::Material::Create(shader, kMaterialName);
    renderer->SetSharedMaterial(material);
    screen = renderer;
    // Set only once the screen and material exist, so a failed attempt can be repeated while a
    // finished one returns early above.
    built = true;
    PushParameters();
    FitToCamera();
    ApplyVisual();
}

void RobinCurtain::PushParameters() {
    if (!material) return;
    material->SetColor("_TopColor", bodyTop);
    material->SetColor("_BottomColor", bodyBottom);
    material->SetColor("_BackdropColor", backdropColor);
    material->SetColor("_GlowColor", glowColor);
    material->SetColor("_GlowHotColor", glowHotColor);
    material->SetFloat("_GlowWidth", glowWidth);
    material->SetFloat("_WaveAmp", waveAmp);
    material->SetFloat("_WaveSpeed", waveSpeed);
    material->SetFloat("_StreamStrength", streamStrength);
    material->SetFloat("_StarStrength", starStrength);
}

// A targetCamera set by hand wins without a usability check. After it the last camera found is
// kept while it stays usable, so the costlier searches run only when it is lost.
sky::Camera* RobinCurtain::ResolveCamera() {
    sky::Camera* found = nullptr;
    if (targetCamera) found = targetCamera.Get();
    else if (Usable(resolvedCamera.Get())) found = resolvedCamera.Get();
    else if (sky::Camera* source = PixelatorSourceCamera()) found = source;
    else if (sky::Camera* main = sky::Camera::main()) found = main;
    else if (sky::Camera* named = CameraNamedMain()) found = named;
    else if (std::vector<sky::Camera*> all = sky::Camera::allCameras(); !all.empty()) found = all.front();
    // Also remembered for OnBeginCameraRendering, which refits only for this camera.
    if (found) resolvedCamera = found;
    return found;
}

void RobinCurtain::FitToCamera() {
    sky::SpriteRenderer* quad = screen.Get();
    if (!quad) return;
    sky::Camera* camera = ResolveCamera();
    if (!camera || !camera->transform()) return;
    const sky::Transform& view = *camera->transform();
    const float depth = sky::Vec3::Dot(transform()->position() - view.position(), view.forward());
    // The quad lies depthBehindActors beyond this object along the view, but at least 1 unit past
    // the near plane so it is not clipped. An object 10 ahead with a setting of 5 gives 15.
    const float d = std::max(camera->nearClipPlane + 1, depthBehindActors + depth);
    quad->transform()->SetPositionAndRotation(camera->ViewportToWorldPoint({0.5f, 0.5f, d}), view.rotation());
    const sky::Vec3 size = whiteSprite ? whiteSprite->bounds().size() : sky::Vec3{1, 1, 0};
    // At least 2 percent larger than the view, so no edge shows; a smaller coverageScale has no
    // effect here.
    const float cover = std::max(coverageScale, 1.02f);
    quad->transform()->SetLocalScale({cover * camera->ViewWidthAt(d) / std::max(size.x, 0.001f),
                                      cover * camera->ViewHeightAt(d) / std::max(size.y, 0.001f), 1});
}

void RobinCurtain::ApplyVisual() {
    if (material) {
        // The ease works on the fraction of the opening and is then scaled back: progress 0.3 of a
        // target of 1.2 is 0.25, and if the curve turns that into 0.1 the shader gets 0.12.
        float u = openTarget <= 0.001f ? 1 : Clamp01(progress / openTarget);
        if (openEase.length() > 0) u = openEase.Evaluate(u);
        material->SetFloat("_Progress", u * openTarget);
        material->SetFloat("_Alpha", Clamp01(alphaValue));
    }
    SetShown(alphaValue > 0.001f);
}

void RobinCurtain::SetShown(bool shown) {
    if (sky::SpriteRenderer* quad = screen.Get()) quad->SetEnabled(shown);
}

// Alpha jumps to full while progress runs on from its present value. For a sweep from the start,
// progress must first be reset by SnapClosed or by disabling.
void RobinCurtain::Open() {
    ClampSettings();
    Build();
    FitToCamera();
    alphaValue = targetAlpha = 1;
    targetProgress = openTarget;
    ApplyVisual();
}

// Only alpha is sent to 0; the curtain fades out where it stands instead of sweeping back.
void RobinCurtain::Close() { targetAlpha = 0; }

void RobinCurtain::SnapClosed() {
    progress = targetProgress = 0;
    alphaValue = targetAlpha = 0;
    ApplyVisual();
}

// A token of 0 means not connected, which keeps a repeated enable from subscribing twice.
void RobinCurtain::EnabledStep() {
    if (m_beginCameraToken != 0) return;
    m_beginCameraToken = sky::Rendering().beginCameraRendering().Connect(
        this, [this](sky::Camera& camera) { OnBeginCameraRendering(camera); });
}

// Unscaled time, paused or not: the curtain belongs to the presentation.
void RobinCurtain::FrameStep() {
    const float dt = sky::Time::UnscaledDeltaTime();
    // Taken before the values move, so the frame that reaches the target still passes its final
    // values on.
    const bool settled = sky::Mathf::Approximately(progress, targetProgress) &&
                         sky::Mathf::Approximately(alphaValue, targetAlpha);
    // Scaled by openTarget so that a full opening takes openDuration whatever the target: 1.2 over
    // 0.6 s moves 0.2 in a 0.1 s frame.
    progress = sky::Mathf::MoveTowards(progress, targetProgress, dt / std::max(openDuration, 0.01f) * std::max(openTarget, 0.1f));
    alphaValue = sky::Mathf::MoveTowards(alphaValue, targetAlpha, dt / std::max(fadeOutDuration, 0.01f));
    if (!settled) ApplyVisual();
}

void RobinCurtain::AfterFrameStep() {
    if (IsVisible()) FitToCamera();
}

// A camera moved after the frame's updates (a late follow) is still covered.
void RobinCurtain::OnBeginCameraRendering(sky::Camera& camera) {
    if (IsVisible() && resolvedCamera.Get() == &camera) FitToCamera();
}

void RobinCurtain::Unsubscribe() {
    if (m_beginCameraToken == 0) return;
    // During shutdown the engine may already be gone; then only the token is cleared.
    if (sky::Engine::TryCurrent()) sky::Rendering().beginCameraRendering().Disconnect(m_beginCameraToken);
    m_beginCameraToken = 0;
}

// Clears the targets as well, so a curtain enabled again stays hidden until the next Open.
void RobinCurtain::DisabledStep() {
    Unsubscribe();
    progress = targetProgress = 0;
    alphaValue = targetAlpha = 0;
    SetShown(false);
}

void RobinCurtain::DestroyedStep() {
    Unsubscribe();
    // The root was created as an object of its own, so it has to be destroyed explicitly.
    if (sky::SpriteRenderer* quad = screen.Get()) sky::Destroy(quad->gameObject());
    screen = {};
    whiteSprite.reset();
    material.reset();
    built = false;
}
