// RonovaBoss: R07Judgment, the giant eye's judgment of phase two, with its
// stage and camera shot. The arena gives the move no clip, so it is never
// cast (the phase-two opening is retried while the rotation goes on); until
// the judgment comes, its steps do nothing.
#include "game/enemies/ronova/ronova_boss.h"

void RonovaBoss::PrepareJudgment(const Move&, float) {}
void RonovaBoss::TickJudgment() {}
bool RonovaBoss::SpawnJudgmentSpike(float, float) { return false; }
void RonovaBoss::DisposeJudgmentStage() {}
void RonovaBoss::ReleaseJudgmentCamera() {}
