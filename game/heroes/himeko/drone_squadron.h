#pragma once
// The drone squadron both gunner kits command. Drones are copies of the kit's
// drone template that fly Bezier paths (`Drown`); they never hit by contact:
// every shot is fired by the kit from a drone's position. The squadron keeps
// the live drones in `Drawns`, and its routines (the crossing pair's volleys,
// the burst, the whole volley) run on the kit that owns it.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

class Controlable;
class Drown;

// What a squadron asks of the kit that commands it.
class IDroneSquadronOwner {
public:
    virtual ~IDroneSquadronOwner() = default;
    virtual Controlable* SquadronBody() const = 0;
    virtual sky::SceneObject* DroneTemplate() const = 0;
    // The kit's shots, fired from the hero's position plus offset.
    virtual void SquadronShootBullet(sky::Vec2 direction, sky::Vec2 offset, float damageFraction) = 0;
    virtual void SquadronShootHomingBullet(sky::Vec2 offset, float damageFraction) = 0;
    virtual void SquadronShootLaser(sky::Vec2 direction, sky::Vec2 offset, float damageFraction,
                                    float cameraEffect) = 0;
    virtual void SquadronReturnToIdle() = 0;
};

class DroneSquadron {
public:
    static constexpr float kCrossingHeight = 10, kCrossingReach = 15;
    static constexpr int kCrossingVolleys = 20;
    static constexpr float kBurstSeconds = 0.3f;
    static constexpr float kBulletFraction = 0.2f, kLaserFraction = 4.6f, kLaserCameraEffect = 5;
    static constexpr float kSpreadX = 4, kSpreadLow = 2, kSpreadHigh = 4;  // where drones gather round the hero
    static constexpr float kCrossingBulletFraction = 1.2f, kCrossingHomingFraction = 0.2f;
    static constexpr float kEffectSeconds = 3, kGearEffectSeconds = 1;

    // How one kit's squadron differs from the other's.
    struct Rules {
        std::string laserEffect = "发射";   // played at a drone that fires its laser
        bool armingPercentDivided = true;   // drone damage ATK x ATKpercent / 100, else ATK x ATKpercent
        bool closingFallbackToDrone = true;  // the closing effect at a live drone's aim without a target
        int volleyDroneCount = 7;
        float laserCameraEffect = kLaserCameraEffect;  // of a drone's laser
    };

    Rules rules;
    std::vector<sky::Ref<sky::SceneObject>> Drawns;
    int spawned = 0;  // drones sent out so far

    sky::SceneObject* SendDrawn(IDroneSquadronOwner& kit, sky::Vec2 position, sky::Vec2 aim);
    // Two drones crossing over the hero at height 10, each firing 20 volleys.
    void HimikoSendDrawn(IDroneSquadronOwner& kit, sky::Behaviour& runner);
    sky::Routine DrawnAttack(IDroneSquadronOwner& kit, float time, sky::Ref<sky::SceneObject> drone);
    // Drones around the hero aimed at the nearest target; none without a target.
    int SendMultiDrawnToTarget(IDroneSquadronOwner& kit, int count);
    // One such drone, not listed; none without a target.
    sky::SceneObject* SendDrawnToTarget(IDroneSquadronOwner& kit);
    // Every live drone flies on to a point above its aim.
    void ActivateDrawns() { ActivateDrawns(Drawns); }
    static void ActivateDrawns(const std::vector<sky::Ref<sky::SceneObject>>& drones);
    void CommandDrawnsToAttack(IDroneSquadronOwner& kit, sky::Behaviour& runner);
    sky::Routine DrawnsShootBullet(IDroneSquadronOwner& kit, float time);
    void CommandDrawnToAttack(IDroneSquadronOwner& kit, sky::SceneObject* drone);
    void CommandDrawnToLaser(IDroneSquadronOwner& kit, sky::SceneObject* drone);
    void KillDrawns() { KillDrawns(Drawns); }
    static void KillDrawns(std::vector<sky::Ref<sky::SceneObject>>& drones);
    // The whole volley: drones out, up over the target, the burst, back to idle.
    sky::Routine HimikoUlt(IDroneSquadronOwner& kit, sky::Behaviour& runner);

    // The live drones, in list order.
    std::vector<sky::SceneObject*> LiveDrawns() const;
    void RemapRefs(sky::RefRemap& remap) { remap(Drawns); }

private:
    sky::Vec2 AimOf(IDroneSquadronOwner& kit, sky::SceneObject& drone) const;
    sky::SceneObject* RandomDrawn() const;
};
