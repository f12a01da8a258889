// RonovaBoss: the bird-form skills (R08Birds, R09Dash, R10Teleport,
// R13Crows, R14GiantCrow), the crow swarm and the phase-two tornado. The
// arena gives these moves no clip and switches the tornado off, so the
// rotation never reaches them; until they come, their steps do nothing.
#include "game/enemies/ronova/ronova_boss.h"

void RonovaBoss::PrepareBirdSkill(const Move&, float, float) {}
void RonovaBoss::ReleaseBirdSkill() {}
void RonovaBoss::TickBirds(float) {}
void RonovaBoss::TickTeleport(float) {}
void RonovaBoss::TickGiantCrowRise(float) {}
void RonovaBoss::TickGiantCrow(float) {}
void RonovaBoss::TickCrowSwarm() {}
void RonovaBoss::EndCrowSwarm() {}
void RonovaBoss::ForgetBirdSkillState() {}
void RonovaBoss::CreateTornado() {}
void RonovaBoss::DisposeTornado() {}
