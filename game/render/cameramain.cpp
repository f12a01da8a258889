/*
 * Finds the cameras at creation and runs the zoom as a small state machine: a transition to a held
 * size, the hold itself, then an easing return to the resting size. FrameStep picks the stage from
 * the elapsed and remaining times that HoldSize and SetSize write. The target list, size list and
 * hero lookups here feed the follow code, which runs in the physics step.
 */
#include "game/render/cameramain.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "game/combat/mainbehavier.h"
#include "game/render/camera_shake.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"
#include "game/team/player_script.h"
#include "game/team/team_combat_context.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/render/render_launch_resets.h"

sky::Ref<Cameramain> Cameramain::instance;

void Cameramain::CreationStep() {
    RegisterRenderLaunchResets();
    if (Cameramain* older = instance.Get(); older && older != this) older->SetEnabled(false);
    instance = this;
    mainCamera = sky::Camera::main();
    if (!mainCamera) mainCamera = sky::FindObjectOfType<sky::Camera>();
    cm = sky::FindObjectOfType<sky::VirtualCamera>();
    Flist.clear();
    Tlist.clear();
    if (cm) {
        Flist.push_back(CurrentSize());
        originalcamsize = Flist[0];
    }
}

void Cameramain::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void Cameramain::RemapRefs(sky::RefRemap& remap) {
    remap(self, Gamemanager, anim, virtualCameraObject, mainCamera, cm, player, gameScene, tempFollow, tempFollow2,
          playercode);
    remap(Tlist);
}

float Cameramain::CurrentSize() const {
    const sky::VirtualCamera* v = cm.Get();
    if (!v) return 0;
    // Both lens kinds share one size scale: a field of view of 60 reads as 12, and ApplySize
    // multiplies by 5 to undo it.
    return v->lens.orthographic ? v->lens.orthographicSize : v->lens.fieldOfView / 5.0f;
}

void Cameramain::ApplySize(float size) {
    sky::VirtualCamera* v = cm.Get();
    if (!v) return;
    if (v->lens.orthographic)
        v->lens.orthographicSize = size;
    else
        v->lens.fieldOfView = 5.0f * size;
}

void Cameramain::SetSize(float size) {
    // Clearing the timers ends any running hold, which would otherwise overwrite this size on the
    // next frame. With `autoRestoreSize` set, the size then eases back to rest.
    sizeHoldRemaining = 0;
    zoomTransitionElapsed = 0;
    zoomTransitionDuration = 0;
    ApplySize(size);
}

void Cameramain::HoldSize(float size, float duration, float transitionDuration) {
    if (!cm) return;
    // Starting from the size on screen lets a new hold interrupt a running transition without a
    // jump.
    zoomStartSize = CurrentSize();
    zoomTransitionElapsed = 0;
    heldSize = std::max(size, 0.01f);
    sizeHoldRemaining = std::max(duration, 0.0f);
    zoomTransitionDuration = std::max(transitionDuration, 0.0f);
    if (zoomTransitionDuration <= 0) ApplySize(heldSize);
}

void Cameramain::FrameStep() {
    if (!cm) return;
    if (zoomTransitionElapsed < zoomTransitionDuration || sizeHoldRemaining > 0) {
        // A hold's seconds only pass while play runs: not paused, no panel open.
        bool frozen = gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked();
        // A frozen frame passes zero time instead of skipping the tick, so the held size stays
        // applied and the restore cannot start.
        TickHeldSize(frozen ? 0.0f : sky::Time::DeltaTime());
    } else if (autoRestoreSize) {
        RestoreSize();
    }
}

void Cameramain::TickHeldSize(float dt) {
    if (zoomTransitionElapsed < zoomTransitionDuration) {
        // Only the time the transition still needs is used, and the rest counts toward the hold.
        // With 0.1 s left and a 0.25 s frame, the hold loses 0.15 s. The enclosing test also keeps
        // the division below from meeting a zero duration.
        float step = std::min(dt, zoomTransitionDuration - zoomTransitionElapsed);
        zoomTransitionElapsed += step;
        float u = std::clamp(zoomTransitionElapsed / zoomTransitionDuration, 0.0f, 1.0f);
        float s = 3 * u * u - 2 * u * u * u;
        ApplySize(zoomStartSize + s * (heldSize - zoomStartSize));
        if (zoomTransitionElapsed < zoomTransitionDuration) return;
        dt -= step;
    }
    ApplySize(heldSize);
    sizeHoldRemaining = std::max(0.0f, sizeHoldRemaining - dt);
}

// Eases back toward the resting size; an open panel does not stop it.
void Cameramain::RestoreSize() {
    // FrameStep has already checked `cm`, so the pointer is used without a test.
    sky::VirtualCamera* v = cm.Get();
    float dt = sky::Time::DeltaTime();
    if (v->lens.orthographic) {
        float& cur = v->lens.orthographicSize;
        // Each frame closes `dt * 5` of the gap, a tenth of it at 0.02 s, and stops within 0.01 of
        // the goal.
        if (std::fabs(originalcamsize - cur) > 0.01f) cur += (originalcamsize - cur) * dt * 5;
    } else {
        float& cur = v->lens.fieldOfView;
        float target = originalcamsize * 5;
        if (std::fabs(target - cur) > 0.01f) cur += (target - cur) * dt * 5;
    }
}

void Cameramain::setTarget(sky::Transform* t) { Tlist.insert(Tlist.begin(), t); }

void Cameramain::removeTarget() {
    if (!Tlist.empty()) Tlist.erase(Tlist.begin());
}

void Cameramain::setposition2(sky::Vec3 v) {
    sky::VirtualCamera* vcam = cm.Get();
    if (sky::CameraFraming* framing = vcam ? vcam->framing() : nullptr)
        framing->ForceCameraPosition(v, sky::Quat::Identity());
}

// True when a virtual camera, a game manager and its hero are all there.
bool Cameramain::RefreshPlayer() {
    gamemanager* manager = gamemanager::instance.Get();
    if (!cm || !manager || !manager->player) return false;
    // Assigned on every call so that a switch of hero is picked up; a failed refresh leaves the
    // previous values in place.
    player = manager->player;
    playercode = player->GetComponent<Mainbehavier>();
    return true;
}

sky::Transform* Cameramain::GetPlayerCameraAnchor() const {
    sky::SceneObject* hero = player.Get();
    if (!hero) return nullptr;
    // The script's camera point wins when there is one; otherwise the hero's own transform serves
    // as the anchor.
    PlayerScript* script = playercode ? hero->GetComponent<PlayerScript>() : nullptr;
    if (script)
        if (sky::SceneObject* point = script->CameraPoint().Get()) return point->transform();
    return hero->transform();
}

bool Cameramain::RemoveFirstSize(float size) {
    // The match is exact float equality, so callers must pass the very value they pushed.
    auto it = std::find(Flist.begin(), Flist.end(), size);
    if (it == Flist.end()) return false;
    Flist.erase(it);
    return true;
}
