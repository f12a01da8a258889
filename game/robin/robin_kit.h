/*
 * Keeps the tuning values, run-time state and operations of one hero together, for method bodies
 * spread over several sources. Each frame advances the performance, turns the keys into pressed
 * and held flags, and then takes a path chosen by selection, flight and whether input is allowed.
 * onreset brings her onto the field and setactivefalse takes her off; both ask IsPerforming,
 * because a running performance keeps its state across the switch while anything else is
 * forgotten. currentState means something only while stateInitialized is true, so code outside the
 * state machine tests that flag first.
 */
#pragma once
// 知更鸟: the singing support hero's kit beside her body. A three-step combo
// (a floor-hugging sound wave, two volleys of homing notes, the note laser
// with a last volley), a charged attack on a held Attack key (three pairs of
// waves sent both ways), birds summoned on skill energy while the skill key
// stays held, a switch-in dodge in place of every parry, named effects at the
// "Epivot" child, and the stage performance: the dance kept alive by an
// atmosphere value, and the airborne ultimate after which she hands the field
// to the next living hero herself and keeps performing above it.
//
// States: robin_kit_states.cpp; shots, the charge and the dash:
// robin_kit_attacks.cpp; birds, cameras, animation, ground and effects:
// robin_kit_support.cpp; the dance and the ultimate: robin_kit_performance.cpp.
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_types.h"
#include "game/robin/robin_kit_common.h"
#include "game/robin/robin_performer.h"
#include "game/team/kit_base.h"
#include "game/team/team_combat_context.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Collider2D;
class Transform;
}  // namespace sky
class Cameramain;
class RobinStageEffects;
class RobinSummonedBird;
class 知更鸟技能机制;

// Members here hide helpers of the same name in RobinKitCommon, such as IsSelected and
// ForgetState. The bodies therefore call those with the class name in front and pass the kit in;
// without the qualifier the lookup stops at this class.
class 知更鸟 : public 角色基础代码, public IBackgroundPerformer, public IRobinPerformer, public RobinKitCommon {
    SKY_COMPONENT(知更鸟)
    SKY_METHODS();

public:
    // Sizes birdTemplates and summonedBirds, but birdFollowOffsets lists its three entries by hand
    // and has to be extended along with it.
    static constexpr int kBirdSlots = 3;
    static constexpr int kContactCapacity = 16;
    static constexpr int kGroundHitCapacity = 64;
    // Serves as the maximum shown in the UI and as the threshold of the ultimate button, so a full
    // bar and a lit button coincide.
    static constexpr float kUltEnergyFull = 1000;
    static constexpr float kAllyAbilityEnergy = 60;
    // A quarter of the damage dealt: 4000 damage fills an empty bar with no other source.
    static constexpr float kHitEnergyShare = 0.25f;
    // At 1.5 a second, the skill cost of 20 is regained in about 13.3 s.
    static constexpr float kPassiveSkillEnergy = 1.5f;
    // Animator state names of the defaults below (beside the shared ones).
    static constexpr const char* kDanceState = "知更鸟跳舞";
    static constexpr const char* kSummonState = "知更鸟战技2";
    static constexpr const char* kThirdAttackState = "知更鸟普攻3";
    // About 1.13 s; it is the default of thirdAttackDuration and has to agree with the length of
    // the third attack's animation.
    static constexpr float kThirdAttackSeconds = 17.0f / 15;

    知更鸟();

    // Animator states.
    std::string idleAnimation = kIdleState;
    std::string walkAnimation = kWalkState;
    std::string jumpAnimation = kJumpState;
    float airAnimationTransitionDuration = 0.1f;
    std::string danceAnimation = kDanceState;
    std::string airborneIdleAnimation = kAirborneIdleState;
    std::string airborneMoveAnimation = kAirborneMoveState;
    std::string skillAnimation = kSkillState;
    std::string summonAnimation = kSummonState;
    std::string attackAnimation = kAttackState;
    std::string secondAttackAnimation = kSecondAttackState;
    std::string thirdAttackAnimation = kThirdAttackState;
    float summonAnimationDuration = 0.2f;

    // Normal attack.
    sky::Ref<sky::SceneObject> noteTemplate;       // a RobinBirdProjectile
    sky::Ref<sky::SceneObject> laserTemplate;      // a RobinNoteLaser
    sky::Ref<sky::SceneObject> soundWaveTemplate;  // a RobinSoundWave
    sky::Vec2 noteAttackSpawnOffset{0.8f, 1};
    float noteSpawnHeightAdjustment = -0.65f;
    sky::Vec2 laserAttackSpawnOffset{0.8f, 0.35f};
    float noteAndLaserHeightOffset = -0.25f;
    float normalAttackMultiplier = 1.2f;
    float secondAttackMultiplier = 0.6f;
    float thirdAttackMultiplier = 1.8f;
    float laserNoteMultiplier = 0.3f;
    int laserNoteCount = 3;
    float attackDuration = kAttackSeconds, secondAttackDuration = kSecondAttackSeconds,
          thirdAttackDuration = kThirdAttackSeconds;
    // About 0.13 s, well inside an attack's length; a release time beyond attackDuration would
    // leave the wave no moment to go out.
    float soundWaveReleaseTime = 2.0f / 15;
    float attackComboWindow = 1;
    sky::Vec2 soundWaveSpawnOffset{0.8f, 0};
    // 1.2 units in 0.15 s is an average of 8 units a second; shortening the duration alone makes
    // the slide faster, not shorter.
    float attackSlideDistance = 1.2f, attackSlideDuration = 0.15f;

    // Moves, skill and cameras.
    float jumpSpeed = 28;
    float dashSpeed = 28;
    // Compared with the body's energy, not with ult_energy: the two pools are separate.
    float skillEnergyCost = 20;
    float summonRepeatInterval = 0.2f;
    float skillCameraZoom = 1.35f, ultimateCameraZoom = 2;
    float skillCameraHoldDuration = 0.8f, ultimateCameraHoldDuration = 1.2f;
    float chargedAttackHoldDuration = 0.45f;
    // With three pairs, the last leaves 0.7 s after the first.
    float chargedWaveInterval = 0.35f;
    float chargedWaveMultiplier = 1.2f;

    // Performance.
    float skillAnimationDuration = kSkillSeconds;
    bool skillTogglesPerformance = true;
    bool ultimatePlaysConfetti = true;
    bool skillGrantsTeamAura = true;
    bool concertoBuffsTeam = true;
    // The atmosphere values work together: 16 on entry, falling by 1 a second, reaches the minimum
    // of 1 after 15 s. An ally ability used during the performance adds 1, one more second. From
    // the maximum of 50 the same fall takes 49 s.
    float atmosphereMaximum = 50;
    float atmosphereOnEntry = 16;
    float atmosphereDecayPerSecond = 1;
    float atmospherePerAllyAbility = 1;
    float danceMinimumAtmosphere = 1;
    float takeoffDuration = 0.6f;
    sky::Vec3 floatingOffset{0, 3, 0};
    float floatingFollowSpeed = 4;
    float floatingMaxSpeed = 10;
    float floatingBobHeight = 0.15f;
    float airborneMoveAnimationThreshold = 5;
    // The default accepts every layer as stage ground; narrow it where other colliders lie below
    // her.
    uint32_t stageGroundMask = sky::kAllLayers;
    float stageGroundProbeDistance = 200;

    // Birds, skill kit, designer callbacks and effects.
    std::vector<sky::Ref<sky::SceneObject>> birdTemplates = std::vector<sky::Ref<sky::SceneObject>>(kBirdSlots);
    // One place on either side of her and a higher one in the middle, in the order of the slots.
    std::vector<sky::Vec3> birdFollowOffsets{{-2, 0.8f, 0}, {2, 0.8f, 0}, {0, 2.4f, 0}};
    // A slot whose bird has been destroyed reads as empty, so it needs no clearing before reuse.
    std::array<sky::Ref<RobinSummonedBird>, kBirdSlots> summonedBirds{};
    // Each may be empty, and calling an empty std::function throws, so test it before the call.
    std::function<void()> attackRequested, skillRequested, ultimateRequested;
    sky::Ref<知更鸟技能机制> skillKit;
    sky::Ref<RobinStageEffects> stageEffects;
    sky::Ref<sky::Transform> effectPivot;
    std::vector<EffectEntry> effectDictionary;
    // Holds indices, not pointers, so growth of the dictionary does no harm, but removing,
    // reordering or renaming entries makes it stale; effectLookupDirty has to be set then.
    std::unordered_map<std::string, size_t> effectLookup;  // trimmed key -> index in the dictionary
    bool effectLookupDirty = true;

    // Run-time state.
    bool stateInitialized = false;
    // Where a state change is heading, for exit code to read; it has to be set before
    // WhileExitState is called.
    State destinationState = State::Idle;
    bool skillCastInvulnerable = false;
    bool soundWaveReleased = false, secondWaveReleased = false, laserReleased = false;
    // Both are cleared by OnDeferredSwitchOut, and queuedAttack again on switch-in, so a press
    // from one stay on the field cannot start an attack in the next.
    bool queuedAttack = false, attackPressed = false;
    // Minus infinity means no attack has ended yet: the time since then is infinite and outside
    // any combo window. Zero would look like a recent attack during the first second of play.
    float lastAttackEndTime = -std::numeric_limits<float>::infinity();
    int nextAttackIndex = 0;
    float attackSlideDirection = 0;
    // Returns to zero on release, off the field and while input is closed, so only an unbroken
    // hold adds up to chargedAttackHoldDuration.
    float attackHoldTime = 0;
    // Releasing Attack clears the preview and consumed flags for the next hold, but not
    // chargedAttack, which belongs to the attack already under way.
    bool chargePreviewPlayed = false, chargedAttack = false, chargedAttackConsumed = false;
    int chargedWaveCount = 0;
    sky::Ref<Cameramain> chargedAttackCamera;
    float chargedAttackCameraBaseSize = 0;
    int chargedAttackCameraPhase = 0;
    // Dropped when the key is released, the hero is off the field, input closes or a state that
    // allows no summoning begins.
    bool summonHeld = false;
    // Zeroed on release, so a new hold does not inherit the wait of the last one.
    float summonRepeatRemaining = 0;
    bool skillHeldLastFrame = false, ultimateHeldLastFrame = false, skillPressed = false, ultimatePressed = false;
    // The default lasts only until CreationStep, which replaces it with the value TakeBodyParts
    // returns.
    float savedGravity = kGravityScale;
    float dashDirection = 0;
    bool dashTurnaroundWasAllowed = true, dashWasDirectional = false;
    std::string desiredAnimation, lastMissingAnimation;
    std::vector<sky::Ref<sky::Collider2D>> bodyColliders;
    // A buffer that already has 16 entries at the start; its size says nothing about how many
    // contacts there are.
    std::vector<sky::ContactPoint2D> groundContacts = std::vector<sky::ContactPoint2D>(kContactCapacity);
    // Performance state.
    float atmosphere = 0;
    bool playingSkillIntro = false;
    float skillIntroTime = 0;
    bool enteringBackstageDance = false;
    bool airbornePerformance = false, switchedAfterTakeoff = false, airborneMoving = false;
    sky::Vec3 takeoffPosition{}, floatingAnchorPosition{};
    float flightTime = 0;
    float stagePivotHeight = 0, lastGroundHeight = 0;
    std::vector<sky::RaycastHit2D> groundHits = std::vector<sky::RaycastHit2D>(kGroundHitCapacity);

    // Kit base and interfaces.
    void OnDeferredSwitchOut() override;
    void CreationStep() override;
    void EnabledStep() override;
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
    // Leaves the field, not the scene: the frame step goes on afterwards and either keeps the
    // performance animated or parks her.
    void setactivefalse() override;
    void ReturnToIdle() override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    bool CheckJumping() override;
    bool CheckDash() override;
    void ParryAttack(const Attackdata& data) override;
    bool IsBackgroundActive() const override;
    void ExitBackground() override;
    bool IsPerforming() const override;
    bool SummonsBirds() const override { return true; }

    // Public operations.
    void StartSwitchDodge();
    // The operations named in SKY_DEFINE_METHODS in robin_kit.cpp have to be renamed there as
    // well.
    void FireSoundWave();
    void FireSecondSoundWave();
    void FireNoteLaser();
    void PlayEffectAtEpivot(std::string key);
    sky::SceneObject* SpawnEffectAtEpivot(const std::string& key);
    void OnAnimationEnd();
    void UseBirdSkill();
    // Only adds: zero and negative amounts are ignored.
    void GrantEnergy(float amount);
    void PlayConfetti();
    void StartPerformance();
    void StopPerformance();
    void AddAtmosphere(float amount);

    // Queries.
    Controlable* Character() const;
    bool IsSelectedCharacter() const;
    sky::SceneObject* SoundWaveTemplate() const { return soundWaveTemplate.Get(); }
    bool IsAirbornePerformance() const;
    // True for the flight alone; a dance on the ground does not block the switch.
    bool IsUnavailableForSwitch() const { return IsAirbornePerformance(); }
    float Atmosphere() const { return atmosphere; }
    bool HasAttackInput() const;

    // What a run counts of her kit, for the scene's report.
    struct Tally {
        std::array<int, 3> comboSteps{};
        int waves = 0, notes = 0, lasers = 0, chargedWaves = 0, birdsSummoned = 0, ultimates = 0, selfSwitches = 0;
        // damageDealt grows by the same clamped damage that feeds the energy, so it never falls.
        float performanceSeconds = 0, damageDealt = 0;
    } tally;

private:
    bool IsSelected() const;
    bool InputAllowed() const;
    bool CanResolveDeferredAction() const;
    sky::RigidBody2D* Rigidbody() const;
    void OnCombatHit(const Attackdata& data);
    void OnAllyAbilityUsed(Mainbehavier* source, TeamCombatContext::AbilityKind kind);

    // Frame step pieces.
    void SampleInput();
    // At most one of these three runs in a frame, after SampleInput, since they read the flags it
    // fills.
    void TickOffField();
    void TickAllowed();
    void TickNotAllowed();
    // TickAllowed runs this before the base step and TickSummoning after it, so summoning sees the
    // state the base step has just chosen.
    void TickCharge();
    void TickSummoning();
    void RefreshSkillReadiness();
    void MoveOffStageIfNeeded();
    void ForgetState();
    void ResetBodyForSwitchIn();

    // States.
    void StopHorizontalMotion();
    bool Moving() const;
    void Play(const std::string& state);
    void SetSkillCastInvulnerability(bool on);
    void EnterIdle();
    void EnterWalk();
    void UpdateGrounded();
    void EnterJumpOrFall(bool jump);
    void UpdateAirborne();
    void ExitJumpOrFall();
    void EnterParryState();
    void EnterSpecialAttack();
    void UpdateSpecialAttack();
    void ExitSpecialAttack();

    // Attacks.
    void BeginNormalAttack();
    void EnterAttack();
    void UpdateAttack();
    void ExitAttack();
    void UpdateSlide();
    float Facing() const;
    void SpawnAttackNote();
    sky::Vec3 NoteAttackPosition() const;
    void SpawnSoundWave(float multiplier, float facingOverride, float visualScale);
    float FootHeight() const;
    void BeginChargedAttack();
    void TickChargedAttack();
    void FireChargedPair(int k);
    void TickChargedCamera();
    void EndChargedCamera();

    // Dash.
    void EnterDashState();
    void UpdateDashState();
    void ExitDashState();

    // Birds, cameras, animation, ground and effects.
    void UseBirdSkill(bool repeat);
    bool AllBirdsAlive() const;
    int FirstFreeBirdSlot() const;
    bool SummonBird(int slot);
    void PlayBirdGatherFeedback();
    void PlaySkillCamera(float zoom);
    // Callers that run every frame pass false; a restart each frame would hold the animation at
    // its beginning.
    void EnsureAnimation(bool restart);
    bool IsAirAnimation(const std::string& name) const;
    void RefreshGroundContact();

    // Performance.
    void TickPerformance(float dt);
    void BeginPerformance(bool grantEntryAtmosphere);
    // DisabledStep calls this whether or not a performance is running, so it has to do no harm
    // when there is none.
    void EndPerformance();
    void EnterDance();
    void UpdateDance();
    void ExitDance();
    void EnterUlt();
    void ExitUlt();
    void TickAirbornePerformance(float dt);
    bool TakeOff();
    void FollowAnchor(float dt);
    void SetFloatingPosition(sky::Vec3 position);
    float FindStageGround(sky::Vec3 position, float fallback);
    // Called after every frame step, on or off the field, so it must cope with an uninitialised
    // state.
    void UpdateStageGroundAnchor();
    // Takes the place of the change to Idle when she is switched in while still performing.
    void ResumePerformanceLook();
    // It need not start anything; setactivefalse asks IsPerforming afterwards to learn the
    // outcome.
    void TryBackstageDance();
};
