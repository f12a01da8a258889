#pragma once
// A small enemy body that walks home at peace and, engaged, walks and runs
// at its target and swings one of two attacks; an aggressive one never rests
// between its approaches.
#include "game/combat/enemy.h"

class QQren : public ::Enemy {
    SKY_COMPONENT(QQren)
    SKY_METHODS();

public:
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kRun = "run";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kAttackCount = "attackcount";
    static constexpr float kRunBeyond = 4.5f;     // farther than this in x it runs
    static constexpr float kHomeStop = 0.5f;      // at peace it stands this close to home
    static constexpr float kRunStop = 1;          // a run ends closer than this
    static constexpr float kStandStill = 0.1f;    // no new walking force this close
    static constexpr float kRunFactor = 3;
    static constexpr float kReach = 5.5f;
    static constexpr int kAttackChance = 49;      // one draw in this many attacks
    static constexpr float kDecisionRest = 0.55f; // seconds, over the attack-rate multiplier
    static constexpr float kLongestRest = 2;      // seconds between approaches, at most
    static constexpr float kSwingToughness = 5;

    bool iswalking = false;
    float walkcd = 0;
    float attackDecisionCooldown = 0;

    void PhysicsStep() override;
    // The walking force becomes `speed`; stopping (0) also ends the glide at
    // once: the horizontal velocity is only the knockback that remains.
    void Move(float speed1) override;

private:
    void WalkHome(float dx);
    void Approach(float dx, float dt);
    void TryAttack(float dx);
    void SetRun(bool run);

    bool m_running = false;
};
