#pragma once
// The fire bird: flies along its facing, curving up and never more than 45°
// from horizontal, hitting every foe it overlaps on each physics step.
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"

class 火鸟 : public sky::Behaviour {
    SKY_COMPONENT(火鸟)
    SKY_METHODS();

public:
    static constexpr float kLaunchSpeed = 20, kClimbStart = -0.15f, kCurveTime = 1.1f, kTurnRate = 40,
                           kMaxTilt = 45;
    static constexpr const char* kFoeTag = "enemy";

    float cd1 = 0, cd2 = 0, cd3 = kClimbStart, speed = kLaunchSpeed, damage = 0;
    bool horizontalFlight = false;
    float ownerHealFraction = 0;
    std::unordered_set<sky::Ref<Mainbehavier>> healedTargets, Enemyname;
    sky::Ref<sky::Animator> anim;
    Attackdata data;
    sky::Vec2 moveVector;

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    static float ClampFlightAngle(float angle, float direction);
    void ClampRotation();
    void HealOwnerOnHit(Mainbehavier* target);
    void Destroy();

private:
    float Angle() const;
    void SetAngle(float degrees);
    bool Upright() const;
};
