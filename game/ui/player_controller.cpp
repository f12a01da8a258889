#include "game/ui/player_controller.h"

sky::Ref<PlayerController> PlayerController::instance;

// The newest copy takes over and disables the older one.
void PlayerController::CreationStep() {
    if (PlayerController* older = instance.Get(); older && older != this && older->enabled()) older->SetEnabled(false);
    instance = this;
}

void PlayerController::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void PlayerController::ReportCharacterHealth(sky::SceneObject* hero) {
    if (!hero) return;
    ++m_healthReports;
}
