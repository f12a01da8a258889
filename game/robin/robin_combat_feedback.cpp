/*
 * Passes WaterPiano calls straight to RobinPianoScore and keeps no state itself.
 */
#include "game/robin/robin_combat_feedback.h"

#include "game/robin/robin_piano_score.h"

void RobinCombatFeedback::WaterPiano() { RobinPianoScore::PlayNext(); }
