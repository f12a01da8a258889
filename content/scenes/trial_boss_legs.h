#pragma once
// A training target standing in for the two-legged composite boss: two leg
// combatants under a body. While it lives it answers the projectiles' leg
// links (a leg is struck for its body, which takes the hit once per shot);
// it clears them when it goes.
#include "engine/core/component.h"

namespace sky {
class SceneObject;
}
class Enemy;

namespace content {

class TrialBossLegs final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrialBossLegs)

    void CreationStep() override;
    void DestroyedStep() override;
};

// Marks a leg combatant of the stand-in.
class TrialBossLeg final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrialBossLeg)
};

// Gives the enemy two legs and the stand-in's links.
void AddTrialBossLegs(Enemy& body);

}  // namespace content
