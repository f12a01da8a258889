/*
 * Listens to the frame animator's hit-frame signal from creation to destruction and writes each
 * striking action's camera value to the body.
 */
#include "content/heroes/sirin_frame_camera.h"

#include <string>

#include "content/heroes/sirin_moves.h"
#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"
#include "game/heroes/sirin/sirin_frame_anim.h"

void SirinFrameCamera::CreationStep() {
    auto* frames = gameObject()->GetComponent<西琳帧动画>();
    if (!frames) return;
    frames->OnHitFrame.Connect(this, [this](const std::string& action, int) {
        // An action with no value of its own writes 0, which clears what a stronger strike left.
        if (auto* body = gameObject()->GetComponent<Mainbehavier>()) body->cameraeffect = content::SirinCameraEffect(action);
    });
}

void SirinFrameCamera::DestroyedStep() {
    if (auto* frames = gameObject()->GetComponent<西琳帧动画>()) frames->OnHitFrame.DisconnectOwner(this);
}
