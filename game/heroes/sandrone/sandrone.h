#pragma once
// The cryo gunner's kit on the kit base: a three-swing combo whose second
// swing throws a sword that falls on the nearest foe, a held cryo gatling that
// builds heat and overheats at 100 for 6 s (firing slower meanwhile), a skill
// that lifts her into a 5 s flight and sends drones, and a 3000-energy
// ultimate whose clip commands a drone squadron. Switched out while firing or
// flying she stays where she stands and keeps firing at the nearest foe within
// 15 units until she overheats or dies: a background performer the game
// manager will not switch back in unless forced.
#include <cstdint>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/combat/attackdata.h"
#include "game/heroes/himeko/drone_squadron.h"
#include "game/team/kit_base.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Image;
class RigidBody2D;
}  // namespace sky
class BulletCode;
class Controlable;
class Mainbehavier;

class 桑多涅 : public 角色基础代码, public IBackgroundPerformer, public IDroneSquadronOwner {
    SKY_COMPONENT(桑多涅)
    SKY_METHODS();

public:
    static constexpr float SkillCooldown = 4;  // 3 with upgrade 3
    static constexpr float HeatPerSecond = 30;
    static constexpr float HeatPerSecondWithValve = 21;
    static constexpr int MaxWindingStacks = 10;
    static constexpr float WindingBonusPerStack = 0.03f;
    static constexpr float WindingDuration = 6;
    static constexpr const char* WindingBuffId = "Sandrone.Winding";
    static constexpr float FireInterval = 0.1f;
    static constexpr float OverheatFireInterval = 0.3f;
    static constexpr float OverclockFireInterval = 0.12f;
    static constexpr float DefaultBulletPercent = 0.2f;
    static constexpr float OverclockBulletPercent = 0.3f;
    static constexpr int EternalWindingCycles = 3;
    static constexpr float OverheatDuration = 6;
    static constexpr float SwordLaunchDelay = 0.5f;
    static constexpr float SwordGroundLinger = 0.5f;
    static constexpr float MaxHeat = 100;

    // Animator states (layer 0), exactly as the controller names them.
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kAttack = "Attack";  // + 1..3
    static constexpr const char* kParry = "Parry";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kDash = "Dash";
    static constexpr const char* kUlt = "Ult";
    static constexpr const char* kGatling = "Special_Attack";
    static constexpr const char* kGatlingOverheat = "Special_Attack_Overheat";
    static constexpr const char* kSkill = "Eskill";
    static constexpr int kGatlingSound = 5;

    桑多涅();

    float heat = 0;
    float overheatTimer = 0;
    float flyTimer = 0;
    float skillCD = 0;
    sky::Ref<sky::Image> abilityUIImage;
    bool abilityUIReady = false;
    bool abilityUIWasControlled = false;
    bool overheat = false;
    bool flyMode = false;
    // 0 the bullet (NormalBullet), 1 the sword (飞剑射弹), 2 the drone (Drown), 3 the laser (Laser).
    std::vector<sky::Ref<sky::SceneObject>> bladeScript;
    DroneSquadron squadron;  // its `Drawns` are the ultimate's squadron and the cycles' drones
    float offFieldTargetRange = 15;
    bool offFieldSupport = false;
    sky::Vec3 offFieldPosition;
    uint32_t savedSupportConstraints = 0;
    sky::AnimatorCullingMode savedSupportCulling = sky::AnimatorCullingMode::AlwaysAnimate;
    float savedSupportAnimationSpeed = 1;
    int windingStacks = 0;
    float windingRemaining = 0;
    int supportOverheatCount = 0;
    int ultHealTriggered = 0;

    // What the kit has done, for the trial's report (the drones: squadron.spawned).
    struct Tally {
        int overheats = 0, swords = 0, windingMax = 0, gearShots = 0;
        float heatMax = 0, offFieldSeconds = 0;
    } tally;

    // Engine steps.
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Kit base slots, in the base's order.
    void onreset() override;
    void ChangeState(State newState) override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    void setactivefalse() override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    void startAttacking() override;
    void ShootBullet(sky::Vec2 direction, sky::Vec2 offset, float damagepercent) override;
    // IBackgroundPerformer.
    bool IsBackgroundActive() const override { return offFieldSupport; }
    void ExitBackground() override { EndOffFieldSupport(true); }
    virtual void EnterULT();
    virtual void OnAnimationEnd();

    // Queries.
    bool IsOffFieldSupporting() const { return offFieldSupport; }
    bool HasUpgrade(int level) const;
    float UltDamageMultiplier() const;
    float HeatPerSecondNow() const;
    float FireIntervalNow() const;
    float BulletPercentNow() const;
    float SkillCooldownNow() const;
    int SkillDroneCount() const;
    int UltimateDroneCount() const;

    // Clip events.
    void Animtrigger(int state);
    void Skill3();
    void SendMultiDrawnToTarget();
    void ActivateDrawns();
    void CommandDrawnsToAttack();

    // Hits, winding and the ultimate heal.
    void OnHit(const Attackdata& a);
    void OnHit(Mainbehavier*) {}  // nothing: the record carries what the kit needs
    void AddWindingStack();
    void TickWinding();
    void ClearWinding();
    void TryUltHeal();

    // The gatling.
    bool TryEnterOverheat();
    void FireGearShot(const sky::SceneObject* target, float damagePercent);
    BulletCode* ShootLaser(sky::Vec2 direction, sky::Vec2 offset, float damagepercent, float cameraEffectLevel = 3);
    BulletCode* ShootSword(sky::Vec2 direction, sky::Vec2 offset);
    void Skill2();

    // Off-field support.
    void BeginOffFieldSupport();
    void StopSupportMotion();
    void TickOffFieldSupport();
    void EndOffFieldSupport(bool leaveField);
    bool EternalWindingCycle();
    sky::SceneObject* NearestOffFieldTarget() const;

    // The skill's drones.
    sky::Routine SendDrawnAndAttack(int count);

    // Status and HUD.
    void TickStatusTimers();
    void UpdateAbilityUI(bool force);

    // IDroneSquadronOwner.
    Controlable* SquadronBody() const override;
    sky::SceneObject* DroneTemplate() const override;
    void SquadronShootBullet(sky::Vec2 direction, sky::Vec2 offset, float fraction) override;
    void SquadronShootHomingBullet(sky::Vec2, float) override {}  // this kit has no homing shot
    void SquadronShootLaser(sky::Vec2 direction, sky::Vec2 offset, float fraction, float cameraEffect) override;
    void SquadronReturnToIdle() override { ReturnToIdle(); }

private:
    Controlable* Body() const;
    sky::RigidBody2D* Rigid() const;
    sky::SceneObject* Template(size_t index, const char* what) const;
    bool IsFieldPlayer() const;
    bool FiringOrFlying() const;
    void PlayFromStart(const char* state);
    void PlayPlain(const char* state);
    void SetGravityScale(float scale);
    void DampVertical(float factor);
    void FaceTarget(const sky::SceneObject* target);
    float Facing() const;
    void ArmShot(BulletCode& shot, float damage) const;
    void EnterIdle();
    void EnterAttack();
    void EnterSkill();
    void EnterSpecialAttack();
    void EnterDash();
    void UpdateIdle();
    void UpdateWalk();
    void UpdateAttackState();
    void UpdateSkillFlight();
    void UpdateGatling(bool onField);
    void ApplyAttackMoveDecay();
    float EnergyFill() const;
    void RefreshEnergyFill();
    void SetIdleDirectly();

    sky::Ref<Controlable> m_body;
    bool m_subscribed = false;
};
