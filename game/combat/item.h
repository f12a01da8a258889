#pragma once
// A pushed object: a combatant whose horizontal velocity follows its Force.
#include "game/combat/mainbehavier.h"

class Item : public Mainbehavier {
    SKY_COMPONENT(Item)

public:
    void PhysicsStep() override;
};
