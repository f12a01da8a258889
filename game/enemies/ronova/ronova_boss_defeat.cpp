// RonovaBoss: the death hook's refusals and the battle camera. The boss only
// takes its death over when nothing else presents a defeat and it has both
// its lance and an orthographic battle camera; otherwise the ordinary death
// follows.
#include "engine/cameras/camera_brain.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/render/cameramain.h"
#include "game/team/gamemanager.h"

bool RonovaBoss::TryPlayDefeat() {
    gamemanager* manager = gamemanager::instance.Get();
    if (!isActiveAndEnabled() || !manager || manager->IsDefeatPresentationPaused) return false;
    sky::Camera* camera = FindBattleCamera();
    if (!defeatLance || !camera || !camera->orthographic) {
        sky::Log::Warning(kDefeatFallbackWarning, this);
        return false;
    }
    return PlayDefeatStage(camera);
}

bool RonovaBoss::DefeatPlaying() const { return Exists(defeatStage); }

sky::Camera* RonovaBoss::FindBattleCamera() {
    if (Cameramain* cam = Cameramain::instance.Get()) {
        auto* brain = cam->gameObject()->GetComponentInChildren<sky::CameraBrain>(true);
        sky::Camera* camera = brain ? brain->gameObject()->GetComponent<sky::Camera>() : nullptr;
        if (camera && camera->isActiveAndEnabled()) return camera;
    }
    if (sky::Camera* main = sky::Camera::main()) return main;
    for (sky::Camera* camera : sky::Camera::allCameras())
        if (camera->gameObject()->name() == "Main Camera" && !camera->targetTexture) return camera;
    return nullptr;
}
