#pragma once
// 知更鸟原: the singer's second kit beside her body. She walks, jumps and
// glides on open wings (hover), fights with volleys of doves (two alternating
// ground attacks, a volley every attack length in the air), casts a skill that
// lays out the stage domain and starts the team's skill aura, dashes on the
// team's shared dodge charges and turns every parry into that dash. Her
// ultimate energy fills to 1000 from a quarter of her hits and her allies'
// abilities; the ultimate freezes every enemy for its intro, then she hands the
// field to the next living hero and performs the concerto floating behind it,
// a background performer until the music ends.
//
// Lifecycle, the frame step and energy: robin_original_kit.cpp; the state
// machine, the checks and the dash: robin_original_kit_states.cpp; attacks
// and doves: robin_original_kit_attacks.cpp; hover and glide:
// robin_original_kit_hover.cpp; the skill, the camera, the domain sync, the
// animation check and the named effects: robin_original_kit_skill.cpp; the
// ultimate (the cast, the frozen intro, the hand-over and the airborne
// concerto) and the stage ground: robin_original_kit_ultimate.cpp.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_types.h"
#include "game/robin/robin_origin_kit.h"
#include "game/robin/robin_kit_common.h"
#include "game/team/kit_base.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Collider2D;
class RigidBody2D;
class Transform;
}  // namespace sky
class CreatureIntroPause;
class RobinCurtain;
class RobinPixelConcerto;
class RobinRecordedAudio;
class RobinStageEffects;
class 知更鸟技能机制;
class 知更鸟舞台领域;

class 知更鸟原 : public 角色基础代码, public IBackgroundPerformer, public IRobinOriginKit, public RobinKitCommon {
    SKY_COMPONENT(知更鸟原)
    SKY_METHODS();

public:
    static constexpr int kContactCapacity = 16;
    static constexpr int kGroundHitCapacity = 64;
    static constexpr float kUltimateVolleyMultiplier = 1.5f;
    static constexpr float kUltimateBurstScale = 1.6f;
    static constexpr float kUltEnergyFull = 1000;
    static constexpr float kHitEnergyShare = 0.25f;
    static constexpr float kPassiveSkillEnergy = 1.5f;
    static constexpr float kCueIntro = 2.05f;
    static constexpr float kDoveStack = 0.12f;
    static constexpr const char* kImpactKey = "冲击2";
    static constexpr const char* kMissingDomainMessage = "知更鸟本体：未找到舞台领域组件，已自动创建。";
    // Animator state names of the defaults below (beside the shared ones).
    static constexpr const char* kUltimateState = "原装知更鸟大招";
    static constexpr const char* kHoverOpenState = "原装知更鸟展开羽翼";
    static constexpr const char* kHoverLoopState = "原装知更鸟扇动羽翼";
    static constexpr float kHoverOpenSeconds = 0.9f;

    // The ultimate's creature freeze. A copy of the kit starts without one, and
    // dropping the slot releases the freeze.
    class IntroPauseSlot {
    public:
        IntroPauseSlot();
        IntroPauseSlot(const IntroPauseSlot&);
        IntroPauseSlot& operator=(const IntroPauseSlot&);
        ~IntroPauseSlot();
        CreatureIntroPause* Get() const { return m_pause.get(); }
        void Start(Mainbehavier* caster);
        void Release();

    private:
        std::unique_ptr<CreatureIntroPause> m_pause;
    };

    知更鸟原();

    // 现有动画
    std::string idleAnimation = kIdleState;
    std::string walkAnimation = kWalkState;
    std::string jumpAnimation = kJumpState;
    float airAnimationTransitionDuration = 0.1f;
    std::string airborneIdleAnimation = kAirborneIdleState;
    std::string airborneMoveAnimation = kAirborneMoveState;
    std::string skillAnimation = kSkillState;
    std::string ultimateAnimation = kUltimateState;
    float ultimateAnimationDuration = 0, ultimateAuraScale = 1.5f;
    float skillAnimationDuration = kSkillSeconds;
    // 战技表现
    float skillEffectDelay = 0.36f;
    float skillAuraRevealDelay = 0.8f;
    std::string attackAnimation = kAttackState;
    std::string secondAttackAnimation = kSecondAttackState;
    // 普攻音浪
    sky::Ref<sky::SceneObject> soundWaveTemplate;  // a RobinSoundWave, for the skill kit's resonance beam
    sky::Ref<sky::SceneObject> doveBulletTemplate;  // a 飞鸽子弹
    int doveCount = 3;
    float doveSpread = 24;
    float doveAimRange = 22;
    sky::Vec2 doveSpawnOffset{0.6f, 1.5f};
    float doveDamageMultiplier = 1;
    float normalAttackMultiplier = 1.2f;
    float secondAttackMultiplier = 0.6f;
    float secondAttackDuration = kSecondAttackSeconds;
    float attackComboWindow = 1;
    float soundWaveReleaseTime = 2.0f / 15;
    float attackDuration = kAttackSeconds;
    // 基础操作
    float jumpSpeed = 28;
    // 技能消耗与镜头
    float skillEnergyCost = 20;
    float skillCameraZoom = 1.35f, ultimateCameraZoom = 1.6f;
    float skillCameraHoldDuration = 0.8f, ultimateCameraHoldDuration = 1.2f;
    float ultimatePullbackDelay = 1.2f, ultimatePullbackScale = 1.8f;
    // 舞台演出
    sky::Ref<RobinStageEffects> stageEffects;
    bool useLegacyStageEffects = false;
    bool ultimatePlaysConfetti = true;
    sky::Ref<知更鸟舞台领域> stageDomain;
    // 技能接口
    std::function<void()> attackRequested, skillRequested, ultimateRequested;
    sky::Ref<知更鸟技能机制> skillKit;
    bool skillGrantsTeamAura = true;
    // 大招舞台帷幕
    sky::Ref<RobinCurtain> ultimateCurtain;
    // Epivot 特效字典
    sky::Ref<sky::Transform> effectPivot;
    std::vector<EffectEntry> effectDictionary;
    // 手动缓降
    float hoverMoveSpeed = 12;
    float glideFallSpeed = 2.5f;
    float glideSpeedRecoveryDuration = 1.2f;
    std::string hoverOpenAnimation = kHoverOpenState;
    std::string hoverLoopAnimation = kHoverLoopState;
    // The ultimate's take-off and floating.
    float takeoffDuration = 0.6f;
    sky::Vec3 floatingOffset{-1.8f, 3, 0};
    float floatingFollowSpeed = 4, floatingMaxSpeed = 10, floatingBobHeight = 0.15f;
    float airborneMoveAnimationThreshold = 5;
    uint32_t stageGroundMask = sky::kAllLayers;
    float stageGroundProbeDistance = 200;

    // Run-time state.
    bool attackPressed = false, skillPressed = false, ultimatePressed = false;
    bool skillHeldLastFrame = false, ultimateHeldLastFrame = false, jumpHeldLastFrame = false;
    bool joystickHoverConsumed = false;
    bool soundWaveReleased = false, secondWaveReleased = false, queuedAttack = false;
    float lastAttackEndTime = -std::numeric_limits<float>::infinity();
    float nextAirAttackTime = -std::numeric_limits<float>::infinity();
    int nextAttackIndex = 0;
    bool playingSkillIntro = false, skillWingsPlayed = false, skillCastInvulnerable = false;
    bool skillGravitySuspended = false;
    float skillIntroTime = 0, gravityBeforeSkill = kGravityScale;
    float startingGravity = kGravityScale;
    float dashSpeed = 28, dashDirection = 0;
    bool dashTurnaroundWasAllowed = true;
    bool hovering = false;
    float hoverEntryVerticalSpeed = 0, hoverElapsed = 0, hoverOpenDuration = kHoverOpenSeconds;
    std::string desiredAnimation, lastMissingAnimation;
    bool stateInitialized = false;
    sky::Ref<RobinRecordedAudio> recordedAudio;
    sky::Ref<RobinPixelConcerto> pixelConcerto;
    std::unordered_map<std::string, size_t> effectLookup;  // trimmed key -> index in the dictionary
    bool effectLookupDirty = true;
    std::vector<sky::Ref<sky::Collider2D>> bodyColliders;
    std::vector<sky::ContactPoint2D> groundContacts = std::vector<sky::ContactPoint2D>(kContactCapacity);
    // The ultimate.
    bool playingUltimateIntro = false, ultimateCameraPulledBack = false;
    float ultimateIntroTime = 0, ultimateIntroLength = 0, ultimatePauseRefreshTimer = 0;
    IntroPauseSlot ultimateCreaturePause;
    bool airbornePerformance = false, airborneMoving = false;
    sky::Vec3 takeoffPosition{}, floatingAnchorPosition{}, floatingFollowVelocity{};
    float flightTime = 0, stagePivotHeight = 0;
    // The stage-ground probe writes these even from its const reads.
    mutable float lastGroundHeight = 0;
    mutable std::vector<sky::RaycastHit2D> groundHits = std::vector<sky::RaycastHit2D>(kGroundHitCapacity);

    // What a run counts of her kit, for the scene's report.
    struct Tally {
        int firstAttacks = 0, secondAttacks = 0, airVolleys = 0, volleys = 0, doves = 0, skills = 0, hovers = 0,
            dashes = 0, ultimates = 0, selfSwitches = 0, concertoDoves = 0;
        float damageDealt = 0;
        float concertoStartedAt = -1, concertoSeconds = 0;  // real time
    } tally;

    // Kit base and interfaces.
    void OnDeferredSwitchOut() override;
    void CreationStep() override;
    void DisabledStep() override;
    void FirstFrameStep() override;
    void DestroyedStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    float UltEnergyMaximumForUI() const override { return kUltEnergyFull; }
    float PassiveEnergyRecoveryPerSecond() const override { return kPassiveSkillEnergy; }
    void onreset() override;
    void ChangeState(State newState) override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    void ResetGravity() override;
    void setactivefalse() override;
    void ReturnToIdle() override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    bool CheckJumping() override;
    bool CheckDash() override;
    void ParryAttack(const Attackdata& data) override;
    bool IsBackgroundActive() const override { return IsPerforming(); }
    void ExitBackground() override { StopPerformance(); }
    bool IsPerforming() const override;
    Controlable* Body() const override { return Character(); }
    bool AirbornePerformance() const override { return airbornePerformance; }
    sky::SceneObject* SoundWaveTemplate() const override { return soundWaveTemplate.Get(); }
    void ChangeUltEnergy(float amount) override { 角色基础代码::ChangeUltEnergy(amount); }
    void FireConcertoDove(Mainbehavier* target, float multiplier) override;
    bool IsSelectedCharacter() const override;
    sky::Vec3 StageGroundPosition() const override;
    bool PlayingSkillIntro() const override { return playingSkillIntro; }
    float SkillIntroTime() const override { return skillIntroTime; }
    float SkillAuraRevealDelay() const override { return skillAuraRevealDelay; }

    // Operations.
    void StartSwitchDodge();
    void GrantEnergy(float amount);
    void SetAnimation(std::string stateName);
    void FireSoundWave();
    void FireSecondSoundWave();
    void PlayEffectAtEpivot(std::string key);
    sky::SceneObject* SpawnEffectAtEpivot(const std::string& key);
    void OnAnimationEnd();
    void PlayConfetti();
    void StartPerformance();
    void StopPerformance();
    void UseBirdSkill();
    bool TryToggleHover();
    void SpawnDoveBullet(float facing, float multiplier, bool concertoStrike);

    // Queries.
    bool IsSelected() const;
    bool InputAllowed() const;
    bool CanResolveDeferredAction() const;
    bool IsSkillIntroActive() const;
    bool IsHovering() const { return hovering; }
    bool IsAirbornePerformance() const { return airbornePerformance && IsPerforming(); }
    bool IsUltimateIntroPlaying() const { return playingUltimateIntro; }
    bool IsUltimateSkillLocked() const;
    bool HideAuraUntilRevealTime() const { return playingSkillIntro && skillIntroTime < skillAuraRevealDelay; }
    Controlable* Character() const;
    bool HasMoveInput() const;
    static bool JoystickHeldUp();
    sky::SceneObject* ResolveImpactEffect() const;
    // The height of the stage floor below the position (fallback: none found).
    float FindStageGround(sky::Vec3 position, float fallback) const;
    // The glide's vertical speed at the hover's current time.
    float GlideSpeed() const;

private:
    sky::RigidBody2D* Rigidbody() const;
    float Facing() const;
    void OnCombatHit(const Attackdata& data);

    // Frame step pieces.
    void SampleInput(bool& jumpPressed);
    void TickOffField();
    void TickAllowed(bool jumpPressed);
    void TickNotAllowed();
    void RefreshButtons();
    void MoveOffStageIfNeeded();
    void ForgetState();
    void ResetBodyForSwitchIn();

    // States.
    void StopHorizontalMotion();
    void Play(const std::string& state);
    void SetSkillCastInvulnerability(bool on);
    void EnterIdle();
    void EnterWalk();
    void UpdateGrounded();
    void EnterJumpOrFall(bool jump);
    void UpdateAirborne();
    void ExitJumpOrFall();
    void EnterHover();
    void UpdateHover();
    void EnterDashState();
    void UpdateDashState();
    void ExitDashState();

    // Attacks.
    void BeginNormalAttack();
    void EnterAttack();
    void UpdateAttack();
    void ReleaseVolley();
    void PlayAttackSound();

    // Hover.
    void TryStartJoystickHover();
    void TickHover();
    void MoveHovering();
    void ExitHover(bool changeState);

    // Skill, camera, domain, animation, ground and effects.
    void EnterSkill();
    void UpdateSkill();
    void ExitSkill();
    void TickSkillIntro(float dt);
    void FinishSkillIntro();
    void SuspendGravityForSkill();
    void RestoreSkillGravity();
    void SyncDomain();
    知更鸟舞台领域* ResolveDomain();
    void EndDomainUnlessAura();
    void PlaySkillCamera(float zoom);
    float ResolveUltimateIntroLength() const;
    void EnsureAnimation(bool restart);
    void RefreshGroundContact();
    RobinRecordedAudio* CuePlayer();

    // The ultimate (robin_original_kit_ultimate.cpp).
    void TickPerformance(float dt);
    void EnterUlt();
    void ExitUlt();
    void BeginStage();
    void TakeOff();
    void RaiseCurtainAndConcerto();
    void FreezeCreatures();
    void TickUltimateIntro(float dt);
    void PullCameraBack();
    void CompleteUltimateIntro();
    void StartConcerto();
    void FollowAirborne(float dt);
    void SetFloatingPosition(sky::Vec3 position);
    void EndPerformance();
    void EndStageDomain();
    void LandAfterPerformance();
    void UpdateStageGroundAnchor();
};
