#pragma once
// The brain of the flying dragon boss Dozezi, beside its `Enemy` body. It
// waits hidden and invincible until the hero on the field comes near, ambushes
// and then stays engaged: two stances (front and side) that alternate after a
// number of attacks, a beam, a hover strike, a wind rain, wind bullets, an
// ascent with a dive and a rush. Between attacks it flies toward a point above
// its target, never higher than a set height over the point where it was
// placed. The brain steers the rigid body and the transform every physics
// step and drives the animator by triggers; the clips call back by name.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"

namespace sky {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class LineRenderer;
class RigidBody2D;
}  // namespace sky
class Enemy;
class 射弹移动轨迹;

class Dozezi : public sky::Behaviour {
    SKY_COMPONENT(Dozezi)
    SKY_METHODS();

public:
    // Animator states and parameters the controller provides.
    static constexpr const char* kHideState = "Hide";
    static constexpr const char* kAttackTrigger = "attack";
    static constexpr const char* kAttackTypeParameter = "attacktype";
    static constexpr const char* kFrontTrigger = "front";
    static constexpr const char* kSideTrigger = "side";
    // Flight tags of the projectiles it fires.
    static constexpr const char* kRainFlight = "windrain";
    static constexpr const char* kBulletFlight = "ChargeWindBullet";
    // The beam material's angle value.
    static constexpr const char* kAngleProperty = "_Angle";

    static constexpr float kWakeDistance = 10;
    static constexpr float kCloseDistance = 6;    // idle time runs out at once this close
    static constexpr float kIdleAttackWait = 3;
    static constexpr float kHeldAnger = 10;
    static constexpr float kIdleHeight = 4;       // idle flight above the target between attacks
    static constexpr float kAttackHeight = 2;
    static constexpr int kStanceLength = 9;       // the stance counter that changes the stance
    static constexpr float kRainLength = 13;
    static constexpr float kRainEvery = 0.2f;
    static constexpr float kRainDamageShare = 0.59999996f;
    static constexpr float kBeamReach = 60;
    static constexpr float kBeamWidth = 3;
    static constexpr float kAscentTime = 3;

    // Scene references.
    sky::Ref<Enemy> maincode;
    sky::Ref<sky::Animator> anim;
    sky::Ref<sky::RigidBody2D> rb;
    sky::Ref<sky::CircleCollider2D> coll;
    sky::Ref<sky::SceneObject> head;
    sky::Ref<sky::BoxCollider2D> attackarea;  // the beam's box; its position is the beam's origin
    sky::Ref<sky::SceneObject> laser;         // the beam object with its line renderer
    sky::Ref<sky::SceneObject> shooteffect, shooteffectend;
    sky::Ref<sky::SceneObject> energyball;    // the projectile template of bolts and bullets
    sky::SpritePtr sprite;                    // the rain bolt
    sky::SpritePtr sprite2;                   // the wind bullet
    uint32_t ground = 0;                      // what beams and ground probes stop at
    sky::Ref<sky::SceneObject> mouse, collfront, collside;  // kept on the object, never used

    // State.
    sky::Ref<sky::SceneObject> target;
    float speed = 0, rushspeed = 0;
    float laserdirection = 0, laserdirectionextra = 0, initialrotation = 0;
    float attackcd = 0, attacktime = 0, attackduration = 0;
    int attacktype = 0, attackcount = 2;
    float count = 0;
    float raintime = 0, raincount = 0;
    bool rain = false;
    float targetheight = kIdleHeight;
    float direction = 1;
    sky::Vec3 scale{1, 1, 1}, selfscale{1, 1, 1};
    int mainrotation = 1;
    bool laserattack = false;
    sky::Quat rotation1;
    bool rotateable = true, side = false;
    sky::Vec2 targetposition;
    // 普通飞行相对出生高度允许上升的最大距离；上飞技能的升空阶段除外。
    float maximumHeightAboveSpawn = 6;
    float spawnHeight = 0;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    float FlightCeiling() const;
    bool IsAscendingAttack() const;

    void StartAttack(int a);
    void LocateTarget(float x, float y);
    void moveto(sky::Vec2 point, float speed1);
    void shotinglaser(float preparetime, float attackinterval, float offset);
    void EnforceFlightCeiling();
    void detectaction();
    void windrainfall();
    void windrain();
    void resetstatus();
    void changestate();
    void rotate();
    void playmusic();
    射弹移动轨迹* GenerationWindBullet(sky::Vec3 _position, const std::string& tag, float direction1, float speed1,
                                       float strength);

    // Clip events.
    void animStop();
    void enablelaser();
    void disablelaser();
    void caluc();
    void SummonWindBullet();
    void scream();

private:
    sky::Vec2 Position2() const;
    void PlaceAt(sky::Vec2 p);
    void MoveShare(sky::Vec2 goal, float share);
    void Trigger(const char* name);
    void TriggerAttack(int type);
    void DropAttack();
    void Face();
    void RunAttack();
    void RunFrontAttack();
    void RunSideAttack();
    void RunAscentAndDive();
    void Ambush();
    void DiveFollow();
    void Rush();
    void HoldFrontBeam();
    // Beam (dozezi_beam.cpp).
    float AimAngle(sky::Vec2 origin) const;
    void FireBeam(float aim, float attackinterval);
    void RestBeam();
    void DrawBeam(sky::Vec2 origin, sky::Vec2 end);
    void TurnHead(float offset);
    sky::LineRenderer* Line() const;
    射弹移动轨迹* CopyEnergyBall(sky::Vec3 at, const sky::SpritePtr& look);

    bool m_beamEffectsShown = false;
    bool m_warnedNoBolt = false;
};
