// Cameramain: set-up, snapping and the per-step follow.
#include "engine/anim/animator.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "game/combat/mainbehavier.h"
#include "game/render/camera_shake.h"
#include "game/render/cameramain.h"
#include "game/render/presentation_links.h"
#include "game/team/gamemanager.h"
#include "game/team/player_script.h"
#include "game/team/team_combat_context.h"

namespace {
// Places the locked camera's follow point 20 units from the hero along negative z.
constexpr sky::Vec3 kLockOffset{0, 0, -20};
}

void Cameramain::Inistialize() {
    // Without a virtual camera, manager and hero nothing is touched, so the call can be repeated
    // later. A repeat destroys the earlier helper objects before making new ones.
    if (!RefreshPlayer()) return;
    self = transform();
    anim = gameObject()->GetComponent<sky::Animator>();
    Gamemanager = gamemanager::instance;
    if (tempFollow) sky::Destroy(tempFollow.Get());
    if (tempFollow2) sky::Destroy(tempFollow2.Get());
    tempFollow = sky::SceneObject::Create("TempFollow");
    tempFollow2 = sky::SceneObject::Create("TempFollowTarget");
    sky::VirtualCamera* vcam = cm.Get();
    if (lockCam) {
        tempFollow->transform()->SetPosition(player->transform()->position() + kLockOffset);
        vcam->follow = tempFollow->transform();
        vcam->lookAt = player->transform();
    }
    Tlist.clear();
    // The hero forms the bottom of the focus stack; IsFocusActive counts a hero at the front as no
    // focus.
    Tlist.push_back(player->transform());
    setPosition();
}

void Cameramain::setPosition() {
    if (!RefreshPlayer()) return;
    sky::Transform* anchor = GetPlayerCameraAnchor();
    if (!anchor) return;
    sky::VirtualCamera* vcam = cm.Get();
    // Set whatever `lockCam` says; with a locked perspective lens, FollowPerspective replaces both
    // follow and look-at in the next physics step.
    vcam->follow = anchor;
    vcam->lookAt = nullptr;
    sky::Vec3 a = anchor->position();
    // Only x and y come from the anchor: an anchor at (3, 2, 0) and a camera at z -10 give (3, 2,
    // -10).
    sky::Vec3 p{a.x, a.y, vcam->transform()->position().z};
    if (sky::CameraFraming* framing = vcam->framing())
        framing->ForceCameraPosition(p, sky::Quat::Identity());
    else
        vcam->transform()->SetPosition(p);
    // The rendering camera is moved as well, at its own depth, so it does not wait for the virtual
    // camera.
    if (sky::Camera* cam = mainCamera.Get()) {
        sky::Transform* t = cam->transform();
        t->SetPosition({a.x, a.y, t->position().z});
    }
}

void Cameramain::RebindControlledCharacterFollow() {
    if (!RefreshPlayer()) return;
    sky::VirtualCamera* vcam = cm.Get();
    // Unlike setPosition this changes what is followed without snapping the cameras. An unlocked
    // perspective lens is left as it is.
    if (vcam->lens.orthographic) {
        vcam->follow = GetPlayerCameraAnchor();
        vcam->lookAt = nullptr;
    } else if (lockCam) {
        if (tempFollow) {
            tempFollow->transform()->SetPosition(player->transform()->position() + kLockOffset);
            vcam->follow = tempFollow->transform();
        }
        vcam->lookAt = player->transform();
    }
}

void Cameramain::BindBounds() {
    // The search repeats each physics step until a tagged scene is found, then rests for as long
    // as that reference stays valid.
    if (gameScene) return;
    sky::SceneObject* scene = sky::FindWithTag("MainScene");
    if (!scene) return;
    gameScene = scene;
    sky::SceneObject* vcamObject = virtualCameraObject.Get();
    sky::CameraConfiner2D* confiner = vcamObject ? vcamObject->GetComponent<sky::CameraConfiner2D>() : nullptr;
    if (confiner) confiner->boundingShape2D = scene->GetComponent<sky::Collider2D>();
}

bool Cameramain::IsFocusActive() const {
    if (focusPlayerOnly || Tlist.empty()) return false;
    sky::Transform* front = Tlist.front().Get();
    // Reads `player` unchecked, so RefreshPlayer must have succeeded first, as PhysicsStep
    // ensures.
    return front && front != player->transform() && front->gameObject()->activeInHierarchy();
}

void Cameramain::PhysicsStep() {
    if (!cm) return;
    BindBounds();
    if (!RefreshPlayer()) return;
    bool focusActive = IsFocusActive();
    if (!cm->lens.orthographic)
        FollowPerspective();
    else
        FollowOrthographic(focusActive);
    // This is how edits of the size stack reach RestoreSize: with 8 pushed in front of 5, the
    // camera settles at 8. An empty stack keeps the last resting size.
    if (!Flist.empty()) originalcamsize = Flist[0];
}

void Cameramain::FollowPerspective() {
    if (!lockCam || !tempFollow) return;
    sky::VirtualCamera* vcam = cm.Get();
    sky::Vec3 hero = player->transform()->position();
    tempFollow->transform()->SetPosition(hero + kLockOffset);
    vcam->follow = tempFollow->transform();
    sky::SceneObject* target = playercode && TeamCombatContext::CurrentTargetOf
                                   ? TeamCombatContext::CurrentTargetOf(*playercode.Get())
                                   : nullptr;
    if (focusPlayerOnly || !target || !tempFollow2) {
        vcam->lookAt = player->transform();
        return;
    }
    sky::Vec3 t = target->transform()->position();
    // Looks a third of the way toward the target: a hero at x 0 and a target at x 9 give x 3.
    tempFollow2->transform()->SetPosition(hero + (t - hero) * (1.0f / 3.0f));
    vcam->lookAt = tempFollow2->transform();
}

void Cameramain::FollowOrthographic(bool focusActive) {
    sky::VirtualCamera* vcam = cm.Get();
    CameraShake* shake = CameraShake::instance.Get();
    // An active focus overrides a shake, and the follow target is then set below even while the
    // shake runs.
    if (!focusActive && shake && shake->isshake) {
        vcam->lookAt = nullptr;  // the shake owns the follow target while it runs
        return;
    }
    sky::Transform* anchor = GetPlayerCameraAnchor();
    sky::SceneObject* target = !focusPlayerOnly && playercode && TeamCombatContext::CurrentTargetOf
                                   ? TeamCombatContext::CurrentTargetOf(*playercode.Get())
                                   : nullptr;
    if (target && anchor && tempFollow2) {
        // Follows the exact midpoint, so anchor x 0 and target x 8 give x 4. Without a target,
        // anchor or helper object, the anchor or the hero is followed directly.
        tempFollow2->transform()->SetPosition((anchor->position() + target->transform()->position()) * 0.5f);
        vcam->follow = tempFollow2->transform();
    } else {
        vcam->follow = anchor ? anchor : player->transform();
    }
    vcam->lookAt = nullptr;
}
