#pragma once
// An elemental slime: an enemy body that never walks, keeps the aura of its
// own element, is immune to that element and strikes what comes close.
#include "game/combat/enemy.h"

class Slime : public ::Enemy {
    SKY_COMPONENT(Slime)

public:
    enum class slimetype { 火 = 0, 冰 = 1, 雷 = 2, 水 = 3, 风 = 4, 岩 = 5, 草 = 6 };

    static constexpr const char* kAttack = "attack";
    static constexpr float kReach = 2.5f;
    static constexpr float kAuraSeconds = 5;

    slimetype Type = slimetype::火;
    Element selfelement = Element::火;

    void CreationStep() override;
    void FirstFrameStep() override;
    void PhysicsStep() override;

    // Gives the gauge the slimes' native aura: `selfelement` for a slime of any
    // kind, -1 for every other creature.
    static void RegisterHooks();

private:
    void KeepAura();
};
