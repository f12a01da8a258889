#include "game/combat/element/element_combat_runtime.h"

float ElementCombatRuntime::ApplyHit(const Attackdata*, int, bool, float damage) { return damage; }

void ElementCombatRuntime::Tick(float deltaTime) {
    if (deltaTime > 0) m_clock += deltaTime;
}
