/*
 * Keeps the hero's whole state and tuning in one component, so that the state table, the
 * long-running routines and the HUD code all work on the same fields. The engine and the kit base
 * drive it through the overrides, and isTransformed splits the behaviour behind them into the
 * ordinary kit and the Mingxin form. Landed hits come back through OnHit and OnAttackHit, which
 * fill the energies and settle the cost a move has left pending. Routines that may need stopping
 * have a handle beside their settings. A clone carries the same component with isClone set, and
 * the HUD code returns early for it.
 */
#pragma once
// The sword hero's kit on the kit base: a five-step combo (three cuts, a
// launcher and a plunge), the dash into the sword-case run, four resources
// (transform energy, sword-momentum pips, guanzhi stacks, Mingdeng wishes),
// a three-dash skill ending in a volley of sword-throwing clones, a counter
// stance when skill energy is short, a parry counter that carries the hero in
// front of the parried enemy, and the thrown swords, blades, blasts and
// sword-flow streams its clips call; and the 20-second Mingxin form: a
// hovering flying-sword stance with its own skin, named ground and air moves
// chained by follow-up windows, a held slash that spends the pips, sword
// rains and rings, an end sequence among afterimages and a three-phase
// ultimate with its camera work.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_types.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/team/kit_base.h"

namespace sky {
// Forward declarations are enough here because the header uses these types only through pointers,
// references and Ref. A source file that reaches into one of them must include its full header.
class CameraFraming;
class RigidBody2D;
class Slider;
class Transform;
struct Bounds2D;
}  // namespace sky
class CharacterAfterimagePool;
class Controlable;
class Cameramain;

class duz : public 角色基础代码 {
    SKY_COMPONENT(duz)
    SKY_METHODS();

public:
    // Animator states (layer 0).
    static constexpr const char* kIdle = "idle";
    // PlayState and InState take a state by its text, so a constant and the animator's own state
    // name must agree byte for byte, spaces and non-ASCII characters included. Changing one side
    // alone breaks the match.
    static constexpr const char* kWalk = "w";
    static constexpr const char* kCaseRun = "叶瞬光onswordcase";
    static constexpr const char* kJump = "j";
    static constexpr const char* kDash = "Dash";
    static constexpr const char* kParry = "p";
    static constexpr const char* kAttack1 = "a 1";
    static constexpr const char* kAttack2 = "a 2";
    static constexpr const char* kAttack3 = "a 3";
    static constexpr const char* kLiftUp = "LiftUp";
    static constexpr const char* kDrop = "drop";
    static constexpr const char* kSkillDash1 = "d 1";
    static constexpr const char* kSkillDash2 = "d 2";
    static constexpr const char* kSkillThrow = "s";
    static constexpr const char* kCounterStance = "parry2";
    static constexpr const char* kParryCounter = "叶瞬光specialattack1";
    static constexpr const char* kTransformedFall = "叶瞬光onsword";
    static constexpr const char* kFenShui1 = "叶瞬光a4";
    static constexpr const char* kFenShui3 = "叶瞬光a5";
    static constexpr const char* kAir1 = "air 1";
    static constexpr const char* kAir2 = "air 2";
    static constexpr const char* kJi = "badao";
    static constexpr const char* kFeiguangSlash = "叶瞬光变身斩击";
    static constexpr const char* kTransform = "transform";
    static constexpr const char* kUltTransform = "叶瞬光ulttransform";
    static constexpr const char* kTransformEnd = "叶瞬光transformend";
    static constexpr const char* kUlt1 = "叶瞬光ult";
    static constexpr const char* kUlt2 = "叶瞬光ult2";
    static constexpr const char* kUlt3 = "叶瞬光ult3";
    // Names of the resource widget and the kit's children.
    static constexpr const char* kResourceWidgetName = "Resource3(Clone)";
    static constexpr const char* kSwordPathChild = "Eposition";
    static constexpr const char* kUpperBodyChild = "上半身";
    static constexpr const char* kTransformBuffId = "YeShunguang.Transform";

    static constexpr int kParryCounterIndex = 10;
    // A zero-based position: the five combo steps are 0 to 4, so 4 is the plunge, played with
    // kDrop. Because these two indices are fixed numbers, inserting a step ahead of them means
    // changing them too.
    static constexpr int kDropIndex = 4;
    // The number of pips the HUD draws, separate from maxTransformCounter, which limits how many
    // can be held. Raising that limit to 8 would leave the last two pips held but not drawn.
    static constexpr int kPipSlots = 6;
    // One full bar buys one pip. In gains of kComboTransformEnergy it takes eight from empty, 8 *
    // 5 = 40.
    static constexpr float kTransformEnergyFull = 40;
    static constexpr float kComboSkillEnergy = 2, kComboTransformEnergy = 5;
    // Added for each call of OnHit outside the Mingxin form. At 0.1 a hit, the 30 points of
    // requiredSkillEnergy would take 300 hits with no other source.
    static constexpr float kHitSkillEnergy = 0.1f;
    // Factors on a hit's selfdamage. A hit worth 100 asks for 20 ultimate energy outside the form
    // and 3 inside it, so the form refills the ultimate far more slowly.
    static constexpr float kUltGainUntransformed = 0.2f, kUltGainTransformed = 0.03f;
    static constexpr float kSkillEnergyMaximum = 100;

    // None is zero and means that no move is running or queued, so it has to stay distinct from
    // every real move when the list grows.
    enum class MingxinMove { None = 0, FenShui1, FenShui2, FenShui3, FuYao, ZhanLiuGuang1, ZhanLiuGuang2, Mie, Ji, FeiGuang };
    enum class MingxinFollowup { None = 0, AfterMie, AfterJi };

    // Describes how a move is played: its clip, its successor and its handling of air and gravity.
    // It is a different type from the global Attackdata, spelt with a small d, which carries the
    // data of a hit into OnHit and ParryAttack.
    struct AttackData {
        std::string Animation;
        int NextAttack = 0;
        bool EnterAir = false, ExitAir = false;
        float Gravity = 0;
        bool Invincible = false, StickTarget = false;
    };

    duz();

    // --- states and combo ---
    float eKeyHoldTime = 0, leftMouseHoldTime = 0;
    // Both flags are cleared in onreset together with the two hold timers, so a press begun before
    // a reset cannot count towards a hold after it.
    bool transformHoldPending = false, attackHeldLastFrame = false;
    // One threshold in seconds serves both the skill key and the attack button. The test is
    // inclusive, so a hold of exactly 0.5 already counts.
    float holdThreshold = 0.5f;
    // isClone marks a copy of the hero: the pip, slider and ultimate button updates all return at
    // once for it, so a clone's own counters never overwrite the hero's display. isInAirMode
    // selects the air or ground mode reported by GetTransformInfo.
    bool isClone = false, isCharging = false, isInAirMode = false, onCase = false, forceLandingDuringSkill = false;
    float transformedAirVerticalMomentumDecay = 0.25f, transformedLandingSkillSpeed = 25;
    std::vector<AttackData> normal, transformGround, transformAir;

    // --- the Mingxin form (driven by the transformation) ---
    bool isTransformed = false;
    // The timer counts up towards the duration, so the time left is the difference: at 5 of 20
    // seconds, 15 remain and the energy bar stands at 0.75.
    float transformTimer = 0, transformDuration = 20;
    // endingTransformation covers the stretch in which isTransformed can still be true while the
    // form is closing. The HUD tests both, so the ultimate button goes dark as soon as the end
    // begins. transformedByUlt records how the form was entered, which decides whether that button
    // can light inside it.
    bool endingTransformation = false, atkTransformed = false, transformedByUlt = false,
         ultTransformAwaitingUltRelease = false;
    int ultSavedTransformCounter = 0;
    bool mingdengFinisherActive = false;
    // There is room for a single queued move beside the current one, so inputs do not pile up into
    // a longer chain.
    MingxinMove currentMingxinMove = MingxinMove::None, queuedMingxinMove = MingxinMove::None;
    MingxinFollowup mingxinFollowup = MingxinFollowup::None;
    // The time left for a follow-up belongs with mingxinFollowup: the two have to be set and
    // cleared together, or a stale follow-up could outlive its window.
    float mingxinFollowupTimer = 0, mingxinFollowupDuration = 0.8f;
    sky::RoutineHandle mingxinSkillCoroutine;
    float feiguangAnimationSpeed = 1.5f, feiguangSlashEndNormalizedTime = 0.55f, feiguangDashDistance = 1.5f;
    float fenShui3DamageNormalizedTime = 0.2f;
    // Remembers that the hit has been dealt. A clip's normalized time stays past 0.2 for many
    // frames, so the time test alone would be true again on each of them.
    bool fenShui3DamageTriggered = false;
    sky::Ref<sky::SceneObject> fenShui3Effect;
    float jiLiftUpCancelNormalizedTime = 0.65f;
    bool jiLiftUpRequested = false, enhancedMieActive = false;
    int ultAnimationPhase = 0;
    float ultCameraBaseSize = 0;
    sky::Ref<sky::CameraFraming> ultCameraTransposer;
    // The two ends divide the second clip by normalized time and must keep their order, slow
    // before burst. With these values the burst covers 0.15 to 0.25 at a rate of 30, twenty times
    // the slow rate of 1.5.
    float ultCameraOriginalMinimumOrthoSize = 0, ultCameraZoomRate = 5, ult1FinalCameraMultiplier = 0,
          ult2InitialCameraMultiplier = 1, ult2FinalCameraMultiplier = 2, ult2SlowZoomEnd = 0.15f,
          ult2BurstZoomEnd = 0.25f, ult2SlowZoomRate = 1.5f, ult2BurstZoomRate = 30,
          ultThirdPhaseCameraMultiplier = 1.1f;

    // --- sword rains, the ultimate's rings and the transformation's end ---
    int dropSwordCount = 10;
    float dropSwordInterval = 0.06f, dropSwordRainWidth = 8, dropSwordRainHeight = 1;
    // Factors on the plain sword rain's settings: with the defaults, 10 swords become 15 and a
    // width of 8 becomes 12.
    float enhancedMieSwordCountMultiplier = 1.5f, enhancedMieWidthMultiplier = 1.5f;
    sky::RoutineHandle dropSwordRainCoroutine;
    int transformBladeCount = 14;
    float transformBladeInterval = 0.05f, transformBladeRainWidth = 8, transformBladeRainHeight = 3,
          transformBladeDownwardSpread = 0.65f;
    sky::RoutineHandle transformBladeRainCoroutine;
    int ultTransformSwordsPerRing = 6;
    // One radius per ring, from the inside out. With six swords to a ring, the three defaults make
    // 18 swords, so adding a radius adds a whole ring.
    std::vector<float> ultTransformRingRadii{3, 5, 7};
    float ultTransformRingWidthMultiplier = 1.5f, ultTransformRingHeightStep = 0.8f,
          ultTransformSwordSpreadDuration = 0.18f;
    // A minimum and a maximum for a value that varies from sword to sword, as with the frequencies
    // below. Keep each minimum at or below its maximum.
    float ultTransformSwordHoverAmplitudeMin = 0.08f, ultTransformSwordHoverAmplitudeMax = 0.3f;
    float ultTransformSwordHoverFrequencyMin = 2, ultTransformSwordHoverFrequencyMax = 5;
    float ultTransformSwordFallRandomDelay = 0.35f, ultTransformSwordFallSpeed = 60,
          ultTransformSwordDamagePercent = 0.2f;
    int ultTransformRingIndex = 0;
    // Holds references across frames, from the spawning of the rings to their release or clearing.
    // A sword can disappear in between, so test what Get returns before using it.
    std::vector<sky::Ref<sky::SceneObject>> ultTransformSwords;
    int transformEndAfterimagePoolSize = 18;
    // Lifetime over interval gives the number of images alive together: 0.5 / 0.045 is about 11,
    // which fits the pool of 18. A longer lifetime or a shorter interval should be checked against
    // the pool size.
    float transformEndAfterimageInterval = 0.045f, transformEndAfterimageLifetime = 0.5f;
    sky::Color transformEndAfterimageColor{0.25f, 0.8f, 1, 0.55f};
    sky::Ref<CharacterAfterimagePool> afterimagePool;
    sky::Ref<sky::SceneObject> transformEndTarget;
    float transformEndTargetMoveDuration = 0.01f;
    sky::RoutineHandle transformEndTargetMoveCoroutine;
    sky::Ref<sky::SceneObject> transformEndSwordPrefab;
    int transformEndSwordCount = 12;
    float transformEndSwordMinHorizontalSpread = 1.2f, transformEndSwordMaxHorizontalSpread = 4,
          transformEndSwordVerticalSpread = 1.5f, transformEndSwordSpreadDuration = 0.45f,
          transformEndSwordAttachDuration = 0.2f, transformEndSwordUpperBodyRadiusX = 0.9f,
          transformEndSwordUpperBodyRadiusY = 0.65f;
    std::vector<sky::Ref<sky::SceneObject>> transformEndDisplaySwords;
    sky::RoutineHandle transformEndSwordSpreadCoroutine;

    // --- resources ---
    float transformEnergy = 0;
    // Pips stay between zero and the maximum: gains stop at the limit, and ConsumeSwordMomentum
    // refuses a cost it cannot cover in full.
    int transformCounter = 0, maxTransformCounter = 6;
    // The guanzhi limit is not fixed but comes from GuanzhiStackMaximum, 1 or 6 depending on an
    // upgrade. Wishes stop at 4 and are gained only with upgrade 6.
    int guanzhiStacks = 0, mingdengWishStacks = 0;
    // The cost of the move in progress, owed but not yet paid. OnAttackHit charges it on the first
    // landed hit and sets it back to zero, so zero means nothing is owed.
    int pendingSwordMomentumCost = 0;
    bool pendingGuanzhiOnHit = false;
    // ultTransformEnergyCost does double duty: it is the maximum given to the UI and the level at
    // which the ultimate button lights outside the form, so changing it moves both.
    float requiredSkillEnergy = 30, ultTransformEnergyCost = 3000;
    // The last readiness shown on the ultimate button, kept so that its animation is played on a
    // change and not on every frame.
    bool ultUIReady = false;
    sky::Ref<sky::SceneObject> ResourcePrefab;
    sky::Ref<sky::Slider> ResourceSlider;
    // The sprites for a held pip and an empty one, in that order.
    sky::SpritePtr Resource1, Resource2;
    float upgradeTrackingBladeDamagePercent = 0.3f, upgradeTrackingBladeInterval = 0.08f,
          upgradeTrackingBladeTurnRate = 720, upgradeFinisherDamagePercent = 15;

    // --- skill and parry counter ---
    float skillDashDistance = 2, dashDuration = 0.2f;
    int cloneCount = 5;
    float cloneRadius = 2, cloneSpawnDelay = 0.15f, cloneLifetime = 2;
    sky::Ref<sky::SceneObject> Cloneprefab;
    sky::RoutineHandle skillCoroutine;
    // The position that follows needs its own flag, hasAlternativeSkillCounterPosition, because
    // every Vec2, zero included, is a possible place and none can stand for "not set".
    bool hitDuringAlternativeSkill = false, alternativeSkillRoutineActive = false,
         normalLowEnergyAlternativeActive = false, alternativeSkillBladeFired = false,
         hasAlternativeSkillCounterPosition = false;
    sky::Vec2 alternativeSkillCounterPosition;
    bool normalSkillDodgeTrackingActive = false, normalSkillDodgeRewardGranted = false;
    float parryCounterTeleportDistance = 2, parryCounterMoveDuration = 0.12f;
    sky::Ref<Mainbehavier> parriedAttackSource;
    sky::RoutineHandle parryCounterMoveCoroutine;
    // A fixed buffer kept in the component, so that ground checks need no allocation. It has room
    // for eight results.
    std::array<sky::RaycastHit2D, 8> approachGroundHits{};

    // --- swords and effects ---
    std::vector<sky::Ref<sky::SceneObject>> bladeScript;  // [0] the blast, [1] the flying sword
    sky::Ref<sky::SceneObject> blade;
    sky::SpritePtr bladesprite;
    sky::MaterialPtr swordTrailMaterial;
    float swordTrailTime = 0.14f, swordTrailWidth = 0.35f;
    sky::Ref<sky::Transform> Eposition;
    int skill1SwordCount = 8;
    float skill1SwordSpawnInterval = 0.05f, skill1SwordHoldDuration = 0.2f, skill1SwordBackDistance = 2.5f;
    sky::Vec2 skill1SwordVerticalRange{-2, 4};
    sky::RoutineHandle skill1SwordVolleyCoroutine;
    float upSwordSpawnInterval = 0.2f, upSwordSpawnSpeed = 6;
    sky::RoutineHandle upSwordSpawnCoroutine;
    sky::Ref<sky::Transform> upperBody;  // "上半身", the rig bone the transformation's end follows

    // What the kit has done, for the run's report.
    struct Tally {
        // Figures for the report only. Nothing in the resource rules reads them, so they must not
        // be used to decide what the hero can do.
        int pipsMax = 0, guanzhiMax = 0, fullSkills = 0, alternativeSkills = 0, parryCounters = 0, clonesSpawned = 0,
            swordsSpawned = 0;
        int transformations = 0, ultPhasesCompleted = 0, endSequences = 0, ringSwords = 0, rainSwords = 0;
    } tally;

    // Engine steps.
    void CreationStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void PhysicsStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Kit base slots, in the base's order.
    float UltEnergyMaximumForUI() const override { return ultTransformEnergyCost; }
    float PassiveEnergyRecoveryPerSecond() const override { return 1; }
    void onreset() override;
    void ChangeState(State newState) override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    // Forwards unchanged to the base, as SkillBehavior does, so the behaviour in both cases is the
    // base's alone.
    void StateAnimTrigger() override { 角色基础代码::StateAnimTrigger(); }
    void ChangeEnergy(float amount) override;
    void WhileUpdate(State state) override;
    void SkillBehavior() override { 角色基础代码::SkillBehavior(); }
    void ResetGravity() override;
    void setactivefalse() override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    bool CheckJumping() override;
    void setResourceUI() override;
    void ParryAttack(const Attackdata& data) override;
    void PlayFx(int i) override;
    virtual void setResourceSliderUI();

    // The combo and the attack hold.
    void PlayAttackData(const AttackData& attack);
    bool CanBufferTransformHold() const;
    bool TryConsumeTransformHold();
    bool IsAbilityPressedThisFrame() const;
    bool IsAbilityHeld() const;
    // Only reads the timer and does not use the hold up, so it stays true for as long as the timer
    // remains at or above the threshold.
    bool IsHoldingE() const { return eKeyHoldTime >= holdThreshold; }
    bool IsHoldingLeftMouse() const { return leftMouseHoldTime >= holdThreshold; }

    // The Mingxin form.
    void EnterTransformState(bool fromUltimate);
    void ExitTransformState();
    void FinishTransformEndState();
    void HandleTransformInput();
    void PlayMieBeforeSwitchOut();
    void QueueMingxinAttack(MingxinMove move);
    void PlayMingxinMove(MingxinMove move);
    void BeginDropLanding();
    void TryTriggerFenShui3Damage();
    void DestroyFenShui3Effect();
    sky::Routine MingxinSkillInputRoutine();
    sky::Routine FeiguangContinuousRoutine();
    sky::Routine FeiguangSingleFollowupRoutine(MingxinFollowup followup);
    sky::Routine PlayFeiguangSlash(int slashIndex);
    // Afterimages shown since the hero first ended a transformation.
    int AfterimagesEmitted() const;

    // Sword rains, the ultimate's rings and the end sequence.
    void Skill2();
    sky::Routine DropSwordRainRoutine();
    void StartTransformBladeRain();
    sky::Routine TransformBladeRainRoutine();
    void SpawnUltTransformSwordRing();
    void ReleaseUltTransformSwords();
    void ClearUltTransformSwords();
    void StartTransformEndAfterimages();
    sky::Routine MoveToTransformEndTarget();
    void StartMoveToTransformEndTarget();  // the clip event: the move, kept in its handle
    void FaceTransformEndTarget();
    void SpreadTransformEndSwords();
    void PrepareTransformEndDisplaySword(sky::SceneObject& sword);
    // The destinations are taken by value because a routine runs on after the call that started
    // it. A reference to the caller's vector would dangle once that caller returned.
    sky::Routine SpreadTransformEndSwordsRoutine(sky::Vec3 origin, std::vector<sky::Vec3> destinations);
    void FollowTransformEndSwordsToUpperBody();
    sky::Transform* FindTransformEndUpperBody();
    // The parameter hides the field of the same name, so inside this routine the bone is the one
    // passed in, even if the field changes while it runs.
    sky::Routine AttachTransformEndSwordsToUpperBodyRoutine(sky::Ref<sky::Transform> upperBody,
                                                           std::vector<sky::Vec3> upperBodyLocalPositions);
    void DeleteTransformEndSwords();
    void SpawnTransformEndBladeAtTarget();
    void ApplyTransformFinisherBonusDamage(sky::Vec2 position);

    // Resources.
    void changeTransformEnergy(float amount);
    void IncreaseTransformCounter();
    bool HasSwordMomentum(int amount) const;
    // Matches a price of one with guanzhi allowed in ConsumeSwordMomentum: no pips and one stack
    // is enough, and the stack is spent first.
    bool CanUseFeiguang() const { return transformCounter > 0 || guanzhiStacks > 0; }
    int GetTransformCounter() const { return transformCounter; }
    // A snapshot by value for readers outside the kit. It does not follow later changes, so ask
    // for a new one each time.
    struct TransformInfo {
        int pips = 0, maximum = 0;
        bool transformed = false;
        float secondsLeft = 0;
        std::string mode;
    };
    TransformInfo GetTransformInfo() const;
    int GuanzhiStackMaximum() const;
    void AddGuanzhi(int amount);
    // Returns whether the cost was met. On false nothing has been taken, so the caller can drop
    // the move without refunding anything.
    bool ConsumeSwordMomentum(int amount, bool allowGuanzhi);
    void AddMingdengWish(int amount);
    bool ShouldUseMingdengFinisher();
    void OnAttackHit(const Attackdata& attackData);
    void OnHit(const Attackdata& a);
    void UpdateUltButtonUI(bool force);
    sky::Routine SpawnUpgradeTrackingBlades(int bladeCount);

    // Skill, counter stance and parry counter.
    sky::Routine SkillRoutine();
    sky::Routine AlternativeSkillRoutine(bool isNormalLowEnergySkill);
    void OnSkillHit(const Attackdata& attackdata);
    void TryGrantNormalSkillDodgeReward();
    void BeginNormalSkillDodgeTracking();
    void ResetNormalSkillDodgeTracking();
    void ResetAlternativeSkillTracking();
    sky::Vec2 GetAlternativeSkillFallbackTargetPosition();
    void StopActiveSkillCoroutines();
    void SetCharacterVisible(bool visible);
    void facetoneartarget();
    void StartParryCounterApproach();
    sky::Routine MoveToParriedEnemyFront(sky::Ref<Mainbehavier> source);
    float GetParriedEnemyFacing(const Mainbehavier* source) const;
    // Static, so it relies on no kit state and works for any root, the hero's or an enemy's. Use
    // bounds only when it returns true.
    static bool TryGetApproachBodyBounds(sky::Transform* root, sky::Bounds2D& bounds);
    sky::Vec2 GetApproachDestination(sky::Transform* target, float x);
    sky::Vec2 KeepApproachAboveGround(sky::Vec2 position);

    // Swords, blades and effects.
    void ShootAOE(sky::Vec2 position);
    void ShootAOE(sky::Vec2 position, float damageMultiplier, Mainbehavier::Element element);
    void Skill3();
    void ShootSwordAtTarget(sky::Vec2 targetPosition, sky::Vec2 position, float followDuration);
    sky::SceneObject* ShootSword(sky::Vec2 direction, sky::Vec2 position, float followDuration);
    void SpawnSwordAboveTarget();
    void SpawnSwordAboveTargetAndStab(sky::Transform* target, float height, float speed);
    void ShootBlade();
    void Blade(sky::Vec2 direction, float speed, float size, sky::Vec2 spawnOffset);
    sky::SceneObject* SpawnBladeProjectile(sky::Vec2 direction, float speed, float size, sky::Vec2 spawnOffset,
                                           float damageMultiplier, sky::Transform* homingTarget);
    void ConfigureSwordTrail(sky::SceneObject& sword);
    void Skill1();
    sky::Routine Skill1SwordVolleyRoutine();
    void StartSpawningUpSwords();
    void StartSpawningUpSwords2(float interval, float speed);
    void StopSpawningUpSwords();
    sky::Routine SpawnUpSwordsRoutine(sky::Vec2 position, float interval, float speed);
    void SummonSwordFlow(int i);
    // Takes a Ref and not a plain pointer, since the effect may be destroyed by something else
    // during the wait or the fade.
    sky::Routine FadeOutParticles(sky::Ref<sky::SceneObject> fx, float waitTime, float fadeDuration);
    void PlaySound2(int i);

private:
    // Kept beside the subscription number because that number means something only to the body
    // that issued it. Unsubscribing must go to this body, even if Body() would return another by
    // then.
    sky::Ref<Controlable> m_body;  // the body whose events the kit subscribed to
    int m_attackHitSubscription = 0;
    bool m_loggedMissing[4] = {};  // blast, flying sword, blade, clone templates

    // State table pieces.
    void EnterIdle();
    void EnterWalk();
    void EnterAttack();
    void EnterSkill();
    void EnterDashRun();
    // The Mingxin form's pieces of the state table.
    void TransformFrameStep();
    void TransformPhysicsStep(sky::RigidBody2D& rb);
    void EnterMingxinAttack();
    void EnterTransform();
    void UpdateTransform();
    void EnterEndTransform();
    void UpdateEndTransform();
    void ExitEndTransform();
    void ExitTransformedJump();
    void ExitTransformedSkill();
    // Two results: the return value is the answer to the check, and handled travels separately
    // through the reference, so the caller must look at both.
    bool MingxinCheckAtacking(bool& handled);
    bool MingxinCheckAbility(bool& handled);
    void QueueMingxinFromSkill(MingxinMove move);
    void BeginFeiguang();
    void EndFeiguangAnimation();
    void SetSwitchingAllowed(bool allowed);
    void HoldStillForFinisher();
    void ApplyTransformBuff(bool on);
    // The ultimate's three phases and its camera.
    void EnterUlt();
    void UpdateUlt();
    void ExitUlt();
    void ZoomUltCamera(Cameramain& camera);
    // Gives back two values, the camera target as the result and the rate through the reference,
    // so rate has to be a variable the caller reads afterwards.
    float UltPhaseTarget(float& rate) const;
    void OnUltPhaseEnd();
    void RestoreUltCameraFraming();
    void UpdateAttackState();
    void UpdateSkillState();
    void UpdateDashRun();
    void ExitAttack();
    void ExitSkill();
    void PlayState(const char* state, bool fromStart);
    void SetGravity(float scale);
    void StopBody();
    float NormalizedTime() const;
    bool InState(const char* state) const;
    // May return null, and the resource code tests it before asking about upgrades or energy.
    // Without a body, upgrades count as not owned.
    Controlable* Body() const;
    sky::SceneObject* NearestTarget() const;
    sky::SceneObject* NearestFacedTarget() const;
    void TallyResources();
    // Projectile helpers.
    float ProjectileDamage(float multiplier) const;
    sky::SceneObject* TemplateOrLog(int slot, const sky::Ref<sky::SceneObject>& source, const char* field);
    void ArmProjectile(sky::SceneObject& copy, float damage);
    sky::Routine WaitForClip(float fraction);
    void SpawnClone(sky::Vec2 at);
    // `Blade` as a clip event: a blade along the direction at speed 1 and size 1.
    void BladeEvent(sky::Vec2 direction) { Blade(direction, 1, 1, {}); }
};
