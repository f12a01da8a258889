#pragma once
// A small enemy body that patrols between two marks of the scene and, in the
// pauses between its walks, throws bursts of one or two energy balls of a
// random element at its target.
#include <unordered_map>

#include "game/combat/enemy.h"

class Skitterling : public ::Enemy {
    SKY_COMPONENT(Skitterling)
    SKY_METHODS();

public:
    static constexpr const char* kWalking = "Walking";
    static constexpr const char* kAttacking = "Attacking";
    static constexpr const char* kAttackNumber = "AN";
    static constexpr float kArrive = 2.5f;       // a walk ends this close to its goal in x
    static constexpr float kLongestWalk = 3;     // seconds
    static constexpr float kPause = 1;           // seconds between walks
    static constexpr float kBurstCooldown = 1;   // seconds after a burst
    static constexpr float kBallSpeed = 7;
    static constexpr float kBallRise = 0.5f;     // the ball leaves above the body's position

    sky::Ref<sky::SceneObject> pointleft, pointright;
    float leftx = 0, leftx2 = 0;
    sky::Ref<sky::SceneObject> energyball;
    float attackcd = 0, walkcd = 0;
    bool walking = false;
    sky::Vec2 destination;
    float Count = 0;

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    // Clip event: the throw.
    void ability1();
    // Faces the point v.
    void setdirection(sky::Vec2 v);

    // Forgets the marks read so far (at launch).
    static void ResetMarks();

private:
    float ReadMark(sky::Ref<sky::SceneObject>& mark, const char* which);
    void Patrol(float dt);
    void Pause(float dt);
    void EndWalk();

    // The x of every patrol mark a Skitterling has read and destroyed, by the
    // mark's identity, so another Skitterling on the same mark still finds it.
    static std::unordered_map<int, float> s_markX;
};
