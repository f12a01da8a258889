// SirinUltPresentation: the enemy pause, the cues, the capture and the mirror
// built from it, and the clearing of everything.
#include "game/heroes/sirin/sirin_ult_presentation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/graphics.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/sirin/sirin_mirror_surface.h"

// Runs the ultimate's staging from pause to removal. Reveal starts a routine that hides her
// sprites, waits for the end of the frame, copies the screen into a small texture and builds the
// mirror. The layer created there marks the staging as live: Cut starts its clock only when the
// layer exists, and IsFinishing tests both. Pausing and hiding record what they touched, so their
// counterparts undo exactly that. Clear ends everything at any stage, also on disable and destroy.
SirinUltPresentation::SirinUltPresentation() = default;

void SirinUltPresentation::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(portalPrefab, layer, scenery, mirrorObject, frame, slash, cracks, surface, portal);
    for (auto& a : actors) remap(a);
    for (auto& p : portraits) remap(p);
}

// --- the pause ---

// Only what the pause itself switched off is recorded, so only that comes back.
void SirinUltPresentation::PauseEnemies() {
    // Undoes an earlier pause first, so the lists describe a single pause taken from the enemies
    // as they are now.
    ResumeEnemies();
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy")) {
        for (const auto& c : o->components()) {
            auto* b = dynamic_cast<sky::Behaviour*>(c.get());
            // Colliders are passed over; physics is stopped through the body's simulated flag
            // below.
            if (!b || !b->enabled() || dynamic_cast<sky::Collider2D*>(c.get())) continue;
            pausedEnemyBehaviours.emplace_back(b);
            b->SetEnabled(false);
        }
        auto* rb = o->GetComponent<sky::RigidBody2D>();
        if (rb && rb->simulated()) {
            pausedEnemyBodies.emplace_back(rb);
            rb->SetSimulated(false);
        }
    }
}

void SirinUltPresentation::ResumeEnemies() {
    // Taken before the lists are emptied, since it decides whether the transforms need syncing.
    const bool bodies = !pausedEnemyBodies.empty();
    for (const auto& ref : pausedEnemyBodies)
        if (sky::RigidBody2D* rb = ref.Get()) rb->SetSimulated(true);
    for (const auto& ref : pausedEnemyBehaviours)
        if (sky::Behaviour* b = ref.Get()) b->SetEnabled(true);
    if (bodies) sky::Physics2D::SyncTransforms();
    pausedEnemyBodies.clear();
    pausedEnemyBehaviours.clear();
}

// --- the cues ---

void SirinUltPresentation::OpenPortal() {
    if (!portalPrefab) return;
    portal = sky::Instantiate(*portalPrefab.Get(), transform()->position() + sky::Vec3{0, 1, 0}, {}, transform());
}

void SirinUltPresentation::Reveal() {
    // Ignored while a capture is under way or a mirror already stands, so there is one layer at a
    // time.
    if (layer || capture.IsRunning()) return;
    capture = StartRoutine(CaptureRoutine());
}

void SirinUltPresentation::Cut(std::function<void()> handler) {
    // With no mirror up, there is no shatter to wait for, so the handler runs at once and the
    // kit's strike is not lost.
    if (!layer) {
        if (handler) handler();
        return;
    }
    // The first cut stands; a second one neither restarts the clock nor replaces the handler.
    if (cutAt >= 0) return;
    onShatter = std::move(handler);
    cutAt = sky::Time::GameTime();
    shatterShakePlayed = false;
}

bool SirinUltPresentation::IsFinishing() const { return layer && cutAt >= 0; }

// --- the capture ---

int SirinUltPresentation::SnapshotWidth(int captureWidth, int captureHeight) {
    if (captureHeight <= 0) return 1;
    // Keeps the aspect ratio at the fixed height: 1920 by 1080 gives 1920 * 180 / 1080 = 320. Very
    // narrow captures still get a width of 1.
    const double w = static_cast<double>(captureWidth) * kSnapshotHeight / captureHeight;
    return std::max(1, static_cast<int>(std::nearbyint(w)));
}

sky::Routine SirinUltPresentation::CaptureRoutine() {
    // The order matters: hide, let a frame be drawn without her, read it, show her again. The
    // mirror comes last so that it is not in its own picture, and it is built even when no screen
    // capture was returned.
    HideForCapture();
    co_await sky::Wait::EndOfFrame();
    TakeSnapshot();
    capture = {};
    RestoreCaptureRenderers();
    BuildMirror();
}

// The frame is asked for: a host that draws only the frames it looks at would
// otherwise skip the after-frame work some drawing does (the entity
// pixelation's own capture), and the snapshot would show a stale picture.
void SirinUltPresentation::HideForCapture() {
    sky::Rendering().RequestFrame();
    // Not recorded in the hidden list, so the portal stays inactive after the capture until Clear
    // destroys it.
    if (sky::SceneObject* p = portal.Get()) p->SetActive(false);
    for (sky::SpriteRenderer* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>()) {
        // A renderer already forced off is not recorded, so the restore does not switch it on.
        if (r->forceRenderingOff) continue;
        r->forceRenderingOff = true;
        hiddenForCapture.emplace_back(r);
    }
}

void SirinUltPresentation::RestoreCaptureRenderers() {
    for (const auto& ref : hiddenForCapture)
        if (sky::SpriteRenderer* r = ref.Get()) r->forceRenderingOff = false;
    hiddenForCapture.clear();
}

void SirinUltPresentation::TakeSnapshot() {
    std::shared_ptr<sky::Texture> shot = sky::Rendering().CaptureScreen();
    if (!shot) return;
    const int width = SnapshotWidth(shot->width(), shot->height()), height = static_cast<int>(kSnapshotHeight);
    auto target = sky::RenderTexture::GetTemporary(width, height, sky::RenderTextureFormat::RGBA8);
    // Reading back needs the small target active; the previous one is set again afterwards so that
    // other drawing keeps its destination.
    sky::RenderTexturePtr previous = sky::Graphics::activeTarget();
    sky::Graphics::Blit(shot, *target);
    snapshot = sky::Texture::Create(width, height, "SirinSnapshot");
    // Point filtering keeps the pixels hard-edged when the snapshot is enlarged.
    snapshot->filterMode = sky::FilterMode::Point;
    snapshot->wrapMode = sky::WrapMode::Clamp;
    sky::Graphics::SetActiveTarget(target);
    target->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, *snapshot, 0, 0);
    snapshot->Apply(false, true);
    sky::Graphics::SetActiveTarget(previous);
    sky::RenderTexture::ReleaseTemporary(target);
    ++tally.captures;
    tally.snapshotWidth = width;
    tally.snapshotHeight = height;
}

// --- the clear ---

void SirinUltPresentation::Clear() {
    // Dropped without being called: clearing before the shatter cancels the kit's callback.
    onShatter = nullptr;
    ResumeEnemies();
    if (capture.IsSet()) StopRoutine(capture);
    capture = {};
    // A routine stopped during its wait never reaches its own restore, so her sprites must be
    // shown again here.
    RestoreCaptureRenderers();
    if (sky::SceneObject* p = portal.Get()) sky::Destroy(p);
    portal = nullptr;
    DestroyMirror();
    snapshot.reset();
    crackReveal.reset();
    preparing = false;
    ++tally.clears;
}

void SirinUltPresentation::DestroyMirror() {
    // The frame, and the surface until the crack, hang under the mirror object and not under the
    // layer, so destroying the layer alone would leave them behind.
    if (sky::Image* f = frame.Get()) {
        f->SetEnabled(false);
        sky::Destroy(f->gameObject());
    }
    if (SirinMirrorSurface* s = surface.Get()) {
        s->SetEnabled(false);
        sky::Destroy(s->gameObject());
    }
    if (sky::RectTransform* l = layer.Get()) {
        l->gameObject()->SetActive(false);
        sky::Destroy(l->gameObject());
    }
    frame = nullptr;
    surface = nullptr;
    // cutAt keeps its old value until the next BuildMirror; the null layer is what makes
    // IsFinishing false and stops the frame step.
    layer = nullptr;
    scenery = nullptr;
    slash = nullptr;
    cracks = nullptr;
    for (auto& p : portraits) p = nullptr;
}

void SirinUltPresentation::DisabledStep() { Clear(); }

void SirinUltPresentation::DestroyedStep() { Clear(); }
