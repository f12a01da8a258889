#include "game/ui/player_controller.h"

sky::Ref<PlayerController> PlayerController::instance;

void PlayerController::CreationStep() { instance = this; }

void PlayerController::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void PlayerController::ReportCharacterHealth(sky::SceneObject* hero) {
    if (!hero) return;
    ++m_healthReports;
}
