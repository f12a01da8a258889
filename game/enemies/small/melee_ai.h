#pragma once
// The plain melee brain beside an `Enemy`: walks home at peace, chases while
// engaged and swings its attack variants in turn (or at random) once the
// target is within reach.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Enemy;

class Melee_AI : public sky::Behaviour {
    SKY_COMPONENT(Melee_AI)
    SKY_METHODS();

public:
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kAttackCount = "attackcount";
    static constexpr float kWalkStop = 2;      // closer than this in x it stands
    static constexpr float kBaseReach = 2.5f;  // added to `range`
    static constexpr float kCalmFactor = 0.8f; // anger kept per step without a target

    sky::Ref<Enemy> maincode;
    bool turnaroundable = false;
    sky::Vec2 tp;
    int direction = 1;
    bool isflip = false;
    float range = 0;
    int attackcount = 1;
    int AttackMaxNum = 1;
    bool isAttackRandomly = false;

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    // Clip event: the body's walking force becomes `speed`.
    void Move(float speed);

private:
    void FaceTarget(Enemy& body);
    void Chase(Enemy& body, float dx);
    void TryAttack(Enemy& body, float dx);
    void NextVariant();
};
