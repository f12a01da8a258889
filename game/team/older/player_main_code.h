#pragma once
// The body of the older heroes: the combatant and its own controller in one
// component. It offers its behaviour as modes (movement, jump, jump attack,
// attack, skill, ultimate, walk, facing) that the hero built on it calls in
// its own order, keeps the two cool-downs with their HUD buttons, the lock-on
// marker and the one-way platform under it, and answers the game manager and
// the switch-out machinery. It receives no passive energy.
//
// In this family "skill" (`SkillMode`, `Skillcooldown`, the button tagged "Q")
// is the ultimate, and "ability" (`AbilityMode`, `abilitycooldown`, "E") the
// elemental skill.
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"
#include "game/team/player_script.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Image;
class ParticleSystem;
class SpriteRenderer;
}  // namespace sky
class attackarea;
struct CharacterData;
struct ItemData;

// One press (or one rise of the stick) remembered until a mode takes it: a
// press seen in a frame without a physics step waits for the next step, and
// the several steps of one frame take it once. A press no mode took within
// a short real time is dropped.
struct OlderPressLatch {
    static constexpr double kHoldSeconds = 0.1;
    int frame = -1;
    double time = 0;
    bool pending = false;
    void Note(bool down, int frameNow, double now);
    bool Take(double now);
    void Clear() { pending = false; }
};

class 玩家主要代码 : public Mainbehavier, public PlayerScript, public ISwitchOutAction {
    SKY_COMPONENT(玩家主要代码)
    SKY_METHODS();

public:
    // Animator parameters of the hero.
    static constexpr const char* kAttackCount = "attackcount";
    static constexpr const char* kAttackTrigger = "attack";
    static constexpr const char* kAbilityTrigger = "ability";
    static constexpr const char* kSkillTrigger = "Skill";
    static constexpr const char* kDashTrigger = "dash";
    static constexpr const char* kJumpAttackTrigger = "jumpingattack";
    static constexpr const char* kWalk = "walk";
    static constexpr const char* kRun = "run";
    static constexpr const char* kJumping = "jumping";
    static constexpr const char* kFalling = "falling";
    static constexpr const char* kJumpAttacking = "jumpattacking";
    // The rest states: a hero in one of them has nothing left to finish.
    static constexpr const char* kRestStates[] = {"待机", "Idle", "idle", "Move", "Walk", "Jump", "Fall", "NDash"};
    static constexpr const char* kIdleState = "待机";
    static constexpr const char* kCameraPointName = "CMP";
    static constexpr const char* kOneWayTag = "OneWay";
    static constexpr const char* kSetActiveFalse = "setactivefalse";
    static constexpr float kUltEnergyMaximum = 3000;
    // The body reads hits in the physics step after every writer of the step
    // before it; its drivers run just before it (see their headers).
    static constexpr int kExecutionOrder = -10;

    玩家主要代码();
    ~玩家主要代码() override;

    float Skillcooldown = 0, abilitycooldown = 0;
    float Skillcooldownnow = 0, abilitycooldownnow = 0;
    float soundcount = 0;
    int jumpcount = 0;
    bool Dashing = false, neutralDodgeActive = false;
    int MaxAttacknum = 0;
    sky::Ref<sky::Image> cdimage, abilitycdimage;
    // The class is ::OneWayPlatform: this field names the platform under the hero.
    sky::Ref<sky::SceneObject> OneWayPlatform;
    float HM = 0, HM2 = 0, VM = 0, lastVM = 0;
    bool vmJustWentAboveThreshold = false;
    float JAcd = 0;
    bool defaultsound = false, jumpattacking = false, mousedown = false, DashAble = false, JumpAttackable = false,
         Running = false;
    float DashTime = 0, jumpattacktime = 0, DashCD = 0;
    sky::Ref<sky::SceneObject> TargetLock;
    sky::Ref<sky::Image> EnergyBar;
    float energy = 0, ult_energy = 0;
    std::shared_ptr<CharacterData> cdata;
    std::shared_ptr<ItemData> Weapon;
    sky::Ref<sky::SceneObject> WeaponInst;
    sky::Ref<sky::ParticleSystem> running;
    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    std::vector<sky::Ref<::attackarea>> attackarea;  // the melee hit volumes, armed in list order

    int ExecutionOrder() const override { return kExecutionOrder; }
    void RemapRefs(sky::RefRemap& remap) override;

    // PlayerScript.
    sky::Ref<sky::SceneObject> playerController() const override { return m_playerController; }
    void SetplayerController(sky::Ref<sky::SceneObject> o) override { m_playerController = o; }
    sky::Ref<sky::SceneObject> CameraPoint() const override { return m_cameraPoint; }
    void SetCameraPoint(sky::Ref<sky::SceneObject> o) override { m_cameraPoint = o; }
    int InfoReadOrder() const override { return 2; }
    bool LeavesDashTrail() const override { return false; }
    void HoldMovementInput() override { HM = HM2 = VM = 0; }
    void ReleaseParryFlags() override { parrying = false; }
    void Initialize() override;
    void reset() override;
    void returntoIdle() override;
    void cdadjust(float time) override;

    // ISwitchOutAction.
    bool HasUnfinishedSwitchOutAction() const override;
    void ReleaseSwitchOutControl() override;
    void RetireSwitchOutAction(bool forced) override;
    void setactivefalse();

    // Engine steps.
    void FrameStep() override;
    void PhysicsStep() override;
    void AfterFrameStep() override;
    void CollisionEntered(const sky::Collision2D& c) override;
    void CollisionExited(const sky::Collision2D& c) override;
    void MouseUpAsButton() override;

    // Modes, called by the hero built on the body (player_main_code_moves.cpp).
    void movement();
    void JumpMode();
    virtual void JumpAttackMode();
    virtual bool AttackMode();
    void SkillMode();
    void AbilityMode();
    void StartAbility();
    void WalkMode();
    void FaceDirection();
    void FallingStatus();
    void usingskill();
    virtual void StartSkill();
    void Dash();
    virtual void DashMode();
    void resetJAcd();
    // The Attack action held, by the on-screen button or the key (see the .cpp).
    bool AttackHeld() const;

    // Hits, gravity and the lock-on marker (player_main_code_hits.cpp).
    using Mainbehavier::StartAttacking;
    void StartAttacking() override;
    void KeeepAttacking();
    void StopAttacking() override;
    void EnableEverything() override;
    void DisableEverything() override;
    using Mainbehavier::gethit2;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    void refreshTLUI();
    void resetGravity();

    // The HUD and the weapon (player_main_code_hits.cpp).
    void BindCombatUI();
    float TeamEnergyRatio() const;
    void ChangeWeapon(std::shared_ptr<ItemData> weapon);
    bool CanUpdateCombatUI() const;
    bool IsActiveHero() const;
    // Lowers a remaining fraction by elapsed / seconds; a cool-down of 0 or
    // less is none, and the fraction never becomes a value that is not a number.
    static void LowerCooldown(float& remaining, float elapsed, float seconds);

    bool BodyTouchesFloor() const;
    sky::Animator* Animator() const { return anim.Get(); }

private:
    sky::Ref<sky::SceneObject> m_playerController, m_cameraPoint, m_lastLockTarget;
    OlderPressLatch m_dashPress, m_jumpPress, m_stickRise;
    double m_dashClock = -1;  // the real time the running dash was last counted at

    void movementControl();
    void PollPresses();
    void CountDashTime();
    void EndDash(bool atEdge);
    void StartRunningTrail();
    void cdcount();
    void DrivePlatform();
    void LandIfOnFloor();
    void SetBoolParam(const char* name, bool value);
    void SetTriggerParam(const char* name);
    void SetIntParam(const char* name, int value);
    void ResetTriggerParam(const char* name);
    bool GetBoolParam(const char* name) const;
};
