// Texel snapping of the entity visuals for one capture, and the validation of
// the render targets with the orientation probe.
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/graphics.h"
#include "engine/render/render_module.h"
#include "game/combat/mainbehavier.h"
#include "game/render/entity_render_texture_pixelator.h"

namespace {
bool Usable(const sky::Renderer* r) { return r && r->enabled() && r->gameObject()->activeInHierarchy(); }

// The transform of the combatant among t and its parents, else of the rigid body, else t.
sky::Transform* SnapRoot(sky::Transform* t) {
    for (sky::Transform* p = t; p; p = p->parent())
        if (p->gameObject()->GetComponent<Mainbehavier>()) return p;
    for (sky::Transform* p = t; p; p = p->parent())
        if (p->gameObject()->GetComponent<sky::RigidBody2D>()) return p;
    return t;
}

// Moving such an object's transform, even briefly, would move its body or collider along with the
// picture.
bool CarriesPhysics(const sky::SceneObject& o) {
    return o.GetComponent<Mainbehavier>() || o.GetComponent<sky::RigidBody2D>() || o.GetComponent<sky::Collider2D>();
}

float Red(const sky::RenderTexture& t, int x, int y) {
    sky::Texture probe(1, 1);
    t.ReadPixels({static_cast<float>(x), static_cast<float>(y), 1, 1}, probe, 0, 0);
    return probe.GetPixel(0, 0).r;
}

std::string Num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f", v);
    return b;
}
}  // namespace

void EntityRenderTexturePixelator::SnapEntityVisualsForPixelPass(int w, int h) {
    // Clears what an earlier pass left, so that a snapped position is not recorded as an original
    // one.
    RestoreSnappedEntityVisuals();
    const sky::Camera* src = sourceCamera.Get();
    if (!snapEntityVisualsToPixelGrid || !src || !src->orthographic) return;
    const sky::Vec2 texel = TexelSize(w, h);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // sizes.
    if (!(texel.x > 0) || !(texel.y > 0)) return;
    // Two passes are needed: whether a renderer may move depends on its parents and its root, and
    // these sets must be complete before the first one is moved.
    std::vector<std::pair<sky::Transform*, sky::Transform*>> usable;  // renderer transform, its root
    for (const sky::Ref<sky::Renderer>& ref : entityRenderers) {
        sky::Renderer* r = ref.Get();
        if (!Usable(r)) continue;
        sky::Transform* t = r->transform();
        activeEntityRendererTransforms.emplace(t);
        sky::Transform* root = SnapRoot(t);
        // Here the renderer sits on the physics object itself. The root is then barred for all its
        // renderers, because shifting only the children would pull them away from the part that
        // stays.
        if (root == t && CarriesPhysics(*t->gameObject())) physicsRootsThatCannotBeSnapped.emplace(root);
        usable.emplace_back(t, root);
    }
    for (const auto& [t, root] : usable) {
        if (physicsRootsThatCannotBeSnapped.count(sky::Ref<sky::Transform>(root))) continue;
        bool underEntity = false;
        // A child moves along with a parent that is itself an entity renderer, so snapping both
        // would apply the offset twice.
        for (sky::Transform* p = t->parent(); p && !underEntity; p = p->parent())
            underEntity = activeEntityRendererTransforms.count(sky::Ref<sky::Transform>(p)) != 0;
        const sky::Ref<sky::Transform> key(t);
        // Several renderers can share one transform, which must be shifted just once.
        if (underEntity || originalSnappedPositions.count(key)) continue;
        auto [it, fresh] = snapOffsetsByEntityRoot.emplace(sky::Ref<sky::Transform>(root), sky::Vec3{});
        if (fresh) {
            const sky::Vec3 p = root->position();
            // The offset comes from the root and is shared by its parts, which keeps their
            // spacing. With texels of 0.1 a root at 3.26 gives +0.04, and a part at 3.51 moves to
            // 3.55, not to a grid line of its own.
            it->second = {texel.x * std::nearbyint(p.x / texel.x) - p.x, texel.y * std::nearbyint(p.y / texel.y) - p.y, 0};
        }
        originalSnappedPositions.emplace(key, t->position());
        t->SetPosition(t->position() + it->second);
    }
}

void EntityRenderTexturePixelator::RestoreSnappedEntityVisuals() {
    // The order of the map does not matter, since a transform below another listed renderer was
    // never snapped itself. Destroyed transforms are skipped.
    for (const auto& [t, p] : originalSnappedPositions)
        if (sky::Transform* tr = t.Get()) tr->SetPosition(p);
    originalSnappedPositions.clear();
    snapOffsetsByEntityRoot.clear();
    activeEntityRendererTransforms.clear();
    physicsRootsThatCannotBeSnapped.clear();
}

// Both captures must take their clear colours; a target that does not would
// show the entities wrongly, so normal rendering comes back instead.
bool EntityRenderTexturePixelator::ValidateRenderTargets() {
    // Cleared at the start so that the check runs once per request; a failure is remembered by
    // Capture in renderTargetFailed instead.
    renderTargetNeedsValidation = false;
    sky::Camera* cam = entityCamera.Get();
    if (!cam || !entityTexture || !entityWhiteTexture) return false;
    const uint32_t mask = cam->cullingMask;
    const sky::RenderTexturePtr previous = sky::Graphics::activeTarget();
    bool ok = false;
    try {
        // With an empty mask nothing is drawn, so the texel read back shows the clear colour
        // alone.
        cam->cullingMask = 0;
        RenderInto(entityTexture, {0, 0, 0, 1});
        sky::Texture probe(1, 1);
        entityTexture->ReadPixels({0, 0, 1, 1}, probe, 0, 0);
        const sky::Color black = probe.GetPixel(0, 0);
        RenderInto(entityWhiteTexture, {1, 1, 1, 1});
        entityWhiteTexture->ReadPixels({0, 0, 1, 1}, probe, 0, 0);
        const sky::Color white = probe.GetPixel(0, 0);
        // The mean over the channels is 1 for a working pair and 0 when both targets come back
        // alike; more than 0.9 allows for small inaccuracies.
        const float diff = ((white.r - black.r) + (white.g - black.g) + (white.b - black.b)) / 3.0f;
        if (diff > 0.9f) {
            // Throws when the probe cannot be seen, and the handler below then counts the whole
            // validation as failed.
            MeasureTextureOrientation();
            ok = true;
        } else {
            const std::string format = entityTexture->format() == sky::RenderTextureFormat::RGBAHalf ? "RGBAHalf" : "RGBA8";
            sky::Log::Error(std::string("Entity pixelation target validation failed: API=software, GPU=") +
                                sky::RenderModule::DeviceName() + ", format=" + format +
                                ", depth=" + std::to_string(entityTexture->depth) + ", black=" + Num(black.r) + "," +
                                Num(black.g) + "," + Num(black.b) + ", white=" + Num(white.r) + "," + Num(white.g) +
                                "," + Num(white.b) + ". Normal rendering restored.",
                            this);
        }
    } catch (const std::exception& e) {
        sky::Log::Error(std::string("Entity pixelation target validation failed on software: ") + e.what() +
                            ". Normal rendering restored.",
                        this);
        ok = false;
    }
    // Reached after success and after a handled failure alike, so the camera sees the spare layer
    // again for the capture that follows.
    cam->cullingMask = mask;
    sky::Graphics::SetActiveTarget(previous);
    return ok;
}

// A white probe in the upper half of the view tells which way up the target stores its rows.
void EntityRenderTexturePixelator::MeasureTextureOrientation() {
    sky::Camera* cam = entityCamera.Get();
    const sky::Camera* src = sourceCamera.Get();
    sky::SpriteRenderer* quad = outputRenderer.Get();
    // With a manual orientation there is nothing to measure, and returning without an exception
    // lets the validation pass.
    if (textureOrientation != TextureOrientation::Auto || !cam || !src || !src->orthographic || !quad) return;
    sky::SceneObject* probe = sky::SceneObject::Create("Entity RT orientation probe");
    // Works on a copy, so the white textures set below do not replace the captures bound to the
    // quad's own material.
    auto material = std::make_shared<sky::Material>(*outputMaterial);
    auto white = sky::Texture::Create(1, 1);
    white->Fill({255, 255, 255, 255});
    white->Apply();
    // White in both inputs is how a fully covered white texel looks, equal over black and over
    // white.
    material->SetTexture("_EntityRenderTexture", white);
    material->SetTexture("_EntityWhiteRenderTexture", white);
    material->SetFloat("_EntityTextureFlipY", 0);
    const uint32_t mask = cam->cullingMask;
    float upper = 0, lower = 0;
    try {
        probe->SetLayer(temporaryLayer);
        auto* r = probe->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(quad->sprite());
        r->SetSharedMaterial(material);
        r->SetSortingLayerID(entitySortingLayerId);
        r->sortingOrder = 32767;
        const float size = cam->orthographicSize;
        const sky::Vec3 c = cam->transform()->position();
        const sky::Vec3 spriteSize = quad->sprite()->bounds().size();
        // Half the orthographic size above the centre is three quarters of the way up the view,
        // and the depth lies midway between the clip planes. At size 10 the probe is centred 5
        // units up and is 3 units high.
        probe->transform()->SetPosition({c.x, c.y + size * 0.5f, c.z + (cam->nearClipPlane + cam->farClipPlane) * 0.5f});
        probe->transform()->SetRotation(cam->transform()->rotation());
        probe->transform()->SetLocalScale({0.3f * size / std::max(spriteSize.x, 0.0001f), 0.3f * size / std::max(spriteSize.y, 0.0001f), 1});
        // Nothing but the spare layer is rendered, and Capture moves the entities there only after
        // validation.
        cam->cullingMask = 1u << temporaryLayer;
        RenderInto(entityTexture, {0, 0, 0, 1});
        const int w = entityTexture->width(), h = entityTexture->height();
        // Samples the probe's expected centre and its mirror image: in a texture 270 high, rows
        // 202 and 67.
        upper = Red(*entityTexture, w / 2, 3 * h / 4);
        lower = Red(*entityTexture, w / 2, h / 4);
    } catch (...) {
        // The probe and the mask are put back before the exception goes on to
        // ValidateRenderTargets, so a failure leaves no stray object in the scene.
        cam->cullingMask = mask;
        sky::DestroyImmediate(probe);
        throw;
    }
    cam->cullingMask = mask;
    sky::DestroyImmediate(probe);
    // One sample should be near 1 and the other near 0. Two similar values mean the probe showed
    // up at neither place or at both, and no orientation can be concluded.
    if (std::abs(upper - lower) < 0.5f) throw std::runtime_error("RenderTexture orientation probe was not visible.");
    measuredTextureFlipY = upper < lower;
    // ConfigureEntityCamera has already run for this capture with the old value, so the new one is
    // handed to the material directly.
    if (outputMaterial) outputMaterial->SetFloat("_EntityTextureFlipY", measuredTextureFlipY ? 1.0f : 0.0f);
}
