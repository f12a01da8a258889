#pragma once
// The body of the state-machine hero: the combatant and its own controller.
// It owns a machine with five states (idle, walk, ability, attack, dash) and
// keeps three resources: skill energy (0..100, refilled passively), ultimate
// energy (0..3000) and six pips spent by charged attacks. It parries hits that
// land while it attacks, opens a dodge-counter window after a perfect dodge or
// a parry, slows time for its ultimate and grows with upgrade levels 1 to 6.
// A benched hero deactivates its object.
#include <vector>

#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"
#include "game/combat/owned_copy.h"
#include "game/team/player_script.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Image;
class ParticleSystem;
}  // namespace sky
class attackarea;
class CombatAgent;
class PlayerAnimationEnum;
class PlayerStateMachine;
class PlayerState;
class PlayerIdleState;
class PlayerWalkState;
class PlayerAbilityState;
class PlayerAttackState;
class PlayerDashState;

class Player : public Mainbehavier, public PlayerScript, public ISwitchOutAction, public IPassiveEnergyRecovery {
    SKY_COMPONENT(Player)
    SKY_METHODS();

public:
    enum class AnimationTriggerType { Damaged = 0, StopAttacking = 1, Combo = 2 };

    static constexpr int kMaxResource = 6;
    static constexpr float kSkillCost = 30;
    static constexpr float kEnergyMaximum = 100;
    static constexpr float kUltEnergyMaximum = 3000;
    static constexpr float kReactionCooldown = 3;
    static constexpr float kJumpSpeed = 28;
    static constexpr float kParryGaugeNeeded = 10;
    static constexpr float kUltSlowScale = 0.2f;
    static constexpr float kUltSlowSeconds = 2;
    static constexpr float kUltAnimatorSpeed = 5;
    static constexpr float kGravityScale = 7, kWaterGravityScale = 13;
    static constexpr const char* kCameraPointName = "CMP";
    static constexpr const char* kResourceName = "Resource(Clone)";
    static constexpr const char* kUltimateBuffId = "Miyabi.UltimateUpgrade";

    Player();
    // A copy makes its own machine and states at its creation.
    Player(const Player& other);
    ~Player() override;

    // The machine and its states, made at creation and bound to this body.
    FreshPtr<PlayerStateMachine> StateMachine;
    FreshPtr<PlayerIdleState> IdleState;
    FreshPtr<PlayerWalkState> WalkState;
    FreshPtr<PlayerAbilityState> AbilityState;
    FreshPtr<PlayerAttackState> AttackState;
    FreshPtr<PlayerDashState> DashState;

    // The class is ::OneWayPlatform: this field names the platform under the hero.
    sky::Ref<sky::SceneObject> OneWayPlatform;
    float HM = 0, HM2 = 0, VM = 0;
    int jumpcount = 0, attackcountMax = 0, ability_count = 0;
    bool Walking = false, Running = false, Dashing = false, Falling = false;
    // The class is ::Controlable: this flag says the hero takes player input.
    bool Controlable = false;
    bool Jumpattacking = false, DashAble = false;
    float AttackHoldTime = 0;
    // 闪避特殊攻击: 成功闪避/弹反动作结束后，按普攻触发空中第四击的有效时间。
    float dodgeCounterWindow = 0.8f;
    float dodgeCounterRemaining = 0;
    bool successfulDodgePending = false, successfulParryPending = false;
    sky::Ref<sky::ParticleSystem> running;
    sky::Ref<sky::Image> EnergyBar;
    sky::Ref<sky::SceneObject> Resource;  // the pip widget under the HUD
    sky::Ref<sky::SceneObject> ResourcePrefab;
    sky::SpritePtr Resource1, Resource2;  // a filled and an empty pip
    sky::Ref<sky::Image> cdimage, abilitycdimage;
    float energy = 0, ult_energy = 0, required_energy = 0;
    int airAttackIndex = 0;
    bool nextSkillIsFree = false;
    int chargedAttackTier = 0;
    float reactionResourceCooldown = 0;
    sky::Ref<sky::SpriteRenderer> spriteRenderer;
    sky::Ref<PlayerAnimationEnum> playerAnimationEnum;
    sky::RoutineHandle dashTimerRoutine;
    bool ml_leftclick = false, ml_rightclick = false, ml_eclick = false, ml_qclick = false, ml_spaceclick = false;
    float dashcd = 0;
    std::vector<sky::Ref<::attackarea>> attackarea;  // the melee hit volumes, armed in list order

    // PlayerScript.
    sky::Ref<sky::SceneObject> playerController() const override { return m_playerController; }
    void SetplayerController(sky::Ref<sky::SceneObject> o) override { m_playerController = o; }
    sky::Ref<sky::SceneObject> CameraPoint() const override { return m_cameraPoint; }
    void SetCameraPoint(sky::Ref<sky::SceneObject> o) override { m_cameraPoint = o; }
    void Initialize() override;
    void reset() override;
    void returntoIdle() override;
    void cdadjust(float time) override {}
    int InfoReadOrder() const override { return 1; }
    // The agent's hero never takes player input, so the panel lock leaves it alone.
    bool* BodyControlFlag() override { return isagent ? nullptr : &Controlable; }
    void HoldMovementInput() override { HM = HM2 = VM = 0; }
    void ReleaseParryFlags() override { parrying = false; }

    // ISwitchOutAction and IPassiveEnergyRecovery.
    bool HasUnfinishedSwitchOutAction() const override;
    void ReleaseSwitchOutControl() override;
    void RetireSwitchOutAction(bool forced) override;
    void RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) override;
    void RecoverResourceFromReaction();

    // Engine steps.
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void DefaultAnimation(int layer) override {}

    // Resources and HUD (player_resources.cpp).
    bool Add_Resource(int v);
    void SpendSkillEnergy(float amount);
    void EnsureResourceUI();
    void setResourceUI();
    bool CanUpdateCombatUI() const;
    void BindCombatUI();

    // Input queries (player_input_queries.cpp).
    bool Attack() const;
    bool Ability() const;
    bool ULT() const;
    bool CheckDash() const;
    bool Dash();
    void Jump();
    void Walk();
    void FacetoDirection(float value);
    // A platform tagged "OneWay" is remembered while the body touches it.
    void CollisionEntered(const sky::Collision2D& c) override;
    void CollisionExited(const sky::Collision2D& c) override;

    // Actions (player_actions.cpp).
    using Mainbehavier::StartAttacking;
    void StartAttacking() override;
    void StartAbility(float type);
    void DoDamage();
    float UpgradeDamageMultiplier() const;
    void SetChargedAttackTier(int tier);
    void ClearChargedAttackTier() { chargedAttackTier = 0; }
    void StartUltimateDamageBuff();
    void AnimationTriggerEvent(int triggerType);
    void StopAttacking() override;
    void FlipDirection() override;
    void StartParry() override;
    void resetGravity();
    void DashTimmer(float t);
    void StartSlowTime();
    void setactivefalse();
    // Play by the name table, from the start, with RESET as the next request.
    void PlayTable(const char* name);
    // Play an animator state from its start, or only when not already playing.
    void PlayFromStart(const char* state);
    void PlayPlain(const char* state);
    // The current state of the machine; none while hurt.
    PlayerState* CurrentState() const;
    bool InState(const PlayerState* state) const;
    void ChangeState(PlayerState* state);

    // Hits and the dodge counter (player_hits.cpp).
    using Mainbehavier::gethit;
    void gethit(const Attackdata& hiterstatus) override;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    bool IsHostileIncomingAttack(const Attackdata* attack) const;
    void RegisterSuccessfulDodge();
    void CompleteDodgeCounterWindow();
    void CompleteParryCounterWindow();
    void OpenDodgeCounterWindow();
    void ClearDodgeCounterWindow();
    bool TryStartDodgeCounter();
    bool IsActiveHero() const;
    // The learning agent beside the body while it drives it; none otherwise.
    CombatAgent* DrivingAgent() const;

private:
    sky::Ref<sky::SceneObject> m_playerController, m_cameraPoint;
    bool m_slowTimePending = false;  // the ultimate's slow time still waits
    bool m_dashTimerPending = false;
    sky::Routine DashTimerRoutine(float t);
    sky::Routine SlowTimeRoutine();
    void FinishDash();
    void UndoPendingTimeEffects();
    void SetUltimateButton(bool ready);
    void RefreshSkillButton();
    void AddUltEnergy(float amount);
    void UpdateHud();
    void ReadInput();
    void ApplyForces();
    void TickLanding();
    void TickHurt();
    void TickDodgeWindow();
    void ShowResourceWidget(bool shown);
    void ShowOnHud();
};

// Fills the links that wait for the state-machine hero: the reaction pip and
// the combat buttons' icon rule for this body.
void RegisterPlayerLinks();
