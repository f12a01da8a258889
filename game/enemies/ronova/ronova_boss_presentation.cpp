// RonovaBoss: the phase music, the phase-two circle, the lance pickups and
// the defeat stage. The arena sets no phase music and no lance, so none of
// them exists yet and the boss dies the ordinary way.
#include "game/enemies/ronova/ronova_boss.h"

void RonovaBoss::UpdatePhaseMusic() {}
void RonovaBoss::StopPhaseMusic() {}
RonovaPhaseCircle* RonovaBoss::GetPhaseCircle() { return nullptr; }
void RonovaBoss::DrawPhaseCircle() {}
void RonovaBoss::TickLancePickup() {}
void RonovaBoss::DestroyPresentation() {}
bool RonovaBoss::PlayDefeatStage(sky::Camera*) { return false; }
