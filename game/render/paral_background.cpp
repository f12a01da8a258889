/*
 * Moves one background layer in answer to the camera brain's update event, at most once per frame.
 * Each update passes the gates in UpdateParallax, binds a camera and then either records a
 * starting position, jumps after the camera, or shifts the layer by a share of the camera's
 * movement and wraps it. The shift depends on lastCameraPosition, so a baseline must exist before
 * any movement is applied. Enabling clears the camera state, and a change of camera transform
 * clears cameraInitialized, so both lead back through the initialisation step.
 */
#include "game/render/paral_background.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/cameras/camera_brain.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"

void ParalBackground::EnabledStep() {
    // Clearing both flags makes the next update take a new baseline, so camera movement made while
    // the layer was disabled is not applied in one jump. The frame number of -1 lets that update
    // run at once.
    cameraInitialized = false;
    hasInitializedCamera = false;
    lastUpdatedFrame = -1;
    if (!m_subscribed) {
        m_subscription = sky::CameraBrain::CameraUpdated().Connect(this, [this](sky::CameraBrain& b) { UpdateParallax(b); });
        m_subscribed = true;
    }
}

void ParalBackground::DisabledStep() {
    if (m_subscribed) sky::CameraBrain::CameraUpdated().Disconnect(m_subscription);
    m_subscribed = false;
}

void ParalBackground::FirstFrameStep() { InitializeExtension(); }

void ParalBackground::InitializeExtension() {
    if (extensionInitialized) return;
    // Set before the checks, so a failed setup is not tried again and its warning appears once.
    extensionInitialized = true;
    if (!isextention) return;
    spriteRenderer = gameObject()->GetComponent<sky::SpriteRenderer>();
    sky::SpriteRenderer* r = spriteRenderer.Get();
    if (!r || !r->sprite()) {
        sky::Log::Warning("[" + gameObject()->name() + "] ParalBackground: extension is on but there is no sprite renderer or sprite; extension turned off");
        isextention = false;
        return;
    }
    // A non-zero FixedSize overrides the measured half width and its sign is ignored: -12 gives
    // 12, while 0 falls back to the renderer's bounds.
    extensionHalfWidth = std::fabs(FixedSize) > FLT_MIN ? std::fabs(FixedSize) : r->bounds().extents.x;
    if (extensionHalfWidth <= FLT_MIN) {
        sky::Log::Warning("[" + gameObject()->name() + "] ParalBackground 的横向延伸宽度为 0，已关闭延伸。");
        isextention = false;
    }
}

void ParalBackground::UpdateParallax(sky::CameraBrain& brain) {
    // TryBindCamera dereferences the output camera, so its absence has to be ruled out here.
    if (!brain.isActiveAndEnabled() || !brain.OutputCamera()) return;
    if (gamemanager::instance && PresentationLinks::GameStarted && !PresentationLinks::GameStarted()) return;
    int frameNow = sky::Time::FrameCount();
    // The frame is marked as used only after a successful bind. A brain that does not drive this
    // layer's camera therefore leaves the frame open for another brain's event.
    if (frameNow == lastUpdatedFrame || !TryBindCamera(brain)) return;
    lastUpdatedFrame = frameNow;
    InitializeExtension();
    if (!cameraInitialized) {
        InitializeCameraPosition();
        // The baseline was set just now, so there is no movement to apply yet.
        return;
    }
    if (isfollowing) {
        FollowCameraByTiles();
        return;
    }
    sky::Vec3 cam = cameraTransform->position();
    sky::Vec3 d = cam - lastCameraPosition;
    // With parallax 0.5, a camera step of 2 to the right moves the layer by 1; a factor of 0 adds
    // no movement on that axis.
    transform()->Translate({d.x * parallax, disableYaxis ? 0.0f : d.y * parallay, 0});
    lastCameraPosition = cam;
    WrapHorizontally(brain);
}

bool ParalBackground::TryBindCamera(sky::CameraBrain& brain) {
    sky::SceneObject* output = brain.OutputCamera()->gameObject();
    if (!Camera) Camera = output;
    if (!Camera) {
        cameraTransform = nullptr;
        cameraInitialized = false;
        return false;
    }
    // A camera under a brain listens to that brain alone. A camera without one is accepted only
    // when it is this brain's output object.
    sky::CameraBrain* own = Camera->GetComponentInParent<sky::CameraBrain>();
    if (own && own != &brain) return false;
    if (!own && Camera.Get() != output) return false;
    if (cameraTransform.Get() != Camera->transform()) {
        cameraTransform = Camera->transform();
        cameraInitialized = false;
    }
    return true;
}

void ParalBackground::InitializeCameraPosition() {
    sky::Transform* cam = cameraTransform.Get();
    if (!cam) return;
    // After a change of camera without autofix the old baseline stays, so the next update applies
    // the distance between the two cameras as movement. With autofix the new camera's position
    // becomes the baseline.
    if (!hasInitializedCamera || autofix) lastCameraPosition = cam->position();
    if (alignToCamera) {
        sky::Vec3 p = transform()->position();
        // The placed x is captured once, so later alignments start from it and not from an already
        // shifted position. With authoredX 10, alignCameraX 0, parallax 0.5 and the camera at 4,
        // the layer goes to 12.
        if (!authoredXCaptured) {
            authoredX = p.x;
            authoredXCaptured = true;
        }
        transform()->SetPosition({authoredX + (cam->position().x - alignCameraX) * parallax, p.y, p.z});
    }
    cameraInitialized = true;
    hasInitializedCamera = true;
}

void ParalBackground::FollowCameraByTiles() {
    sky::Vec3 cam = cameraTransform->position();
    sky::Vec3 p = transform()->position();
    // Each axis jumps on its own once the gap exceeds 5 units: a gap of exactly 5 leaves the layer
    // in place, 5.2 puts it on the camera's coordinate.
    if (std::fabs(cam.x - p.x) > 5) p.x = cam.x;
    if (std::fabs(cam.y - p.y) > 5) p.y = cam.y;
    transform()->SetPosition(p);
}

void ParalBackground::WrapHorizontally(sky::CameraBrain& brain) {
    if (!isextention || extensionHalfWidth <= FLT_MIN) return;
    float c = cameraTransform->position().x;
    sky::Vec3 p = transform()->position();
    float a = GetCameraHalfWidth(brain), b = extensionHalfWidth;
    bool right = c + a >= p.x + b, left = c - a <= p.x - b;
    if (!right && !left) return;
    // The cap keeps the view inside the sprite after the move, so the same camera position does
    // not trigger another wrap. With the camera at 8, half view 4, half width 10, layer at 0 and
    // an offset of 3, the right edge is reached (12 >= 10) and the layer moves to 11, covering 1
    // to 21. A view at least as wide as the sprite gives a shift of 0, which centres the layer on
    // the camera.
    float shift = std::min(std::fabs(FixedOffenset), std::max(b - a - 0.001f, 0.0f));
    float direction = right && left ? (c >= p.x ? 1.0f : -1.0f) : (right ? 1.0f : -1.0f);
    transform()->SetPosition({c + direction * shift, p.y, p.z});
}

float ParalBackground::GetCameraHalfWidth(sky::CameraBrain& brain) const {
    sky::Camera* cam = brain.OutputCamera();
    if (!cam && Camera) cam = Camera->GetComponent<sky::Camera>();
    // A half width of 0 makes the wrap wait until the camera's centre reaches the sprite's edge.
    if (!cam || !cam->orthographic) return 0;
    return cam->orthographicSize * cam->aspect();
}

void ParalBackground::RemapRefs(sky::RefRemap& remap) { remap(Camera, cameraTransform, spriteRenderer); }
