/*
 * Declares one component whose runtime state is mostly public, because the fight's other objects
 * read it and call its services directly. A cast works on a row of the skill table held by value
 * in current, with m_stage as its step and m_castId as its number. Objects that keep that number
 * ask IsCastValid whether their cast still stands, while HazardsCanRun tells them whether time may
 * pass for them. Hazards, effects and stages are held through handles, so each has to be checked
 * before use.
 */
#pragma once
// The brain of the Ronova boss beside its `Enemy` body. It chooses skills in
// a fixed rotation, casts them through a stage machine (wind-up, active,
// recovery), owns the hazards and effects of the running cast, hovers and
// drifts the body itself, enters phase two at half health with a scripted
// opening, and answers the body's stagger and parry reports. One class split
// by responsibility over the ronova_boss_*.cpp files (see README.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_text.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/combat/enemy_handlers.h"
#include "game/combat/mainbehavier.h"
#include "game/enemies/ronova/ronova_effect.h"

namespace sky {
// Names are enough here, since the class holds these types only through handles, shared pointers
// and raw pointers. A source file that uses a member of one must include its header.
class AnimationClip;
class AudioClip;
class AudioSource;
class Animator;
class AnimatorController;
class Camera;
class RigidBody2D;
class SceneObject;
class Sprite;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace sky
// RonovaBoss has a method called Enemy that hides this name inside the class, so the type is
// written ::Enemy there.
class Enemy;
class RonovaDefeatStage;
class RonovaDomainBurst;
class RonovaHazard;
class RonovaJudgmentStage;
class RonovaLancePickup;
class RonovaPhaseCircle;
class RonovaTornado;
class Mainbehavier;

class RonovaBoss : public sky::Behaviour, public IEnemyStaggerHandler, public IEnemyParryHandler {
    SKY_COMPONENT(RonovaBoss)
    SKY_METHODS();

public:
    // The enumerator names matter beyond this type: Move::StateName turns them into text, so
    // renaming one changes the state name. The number in a name is not its value, as R05Domain is
    // 4 and R09Dash is 9.
    enum class Skill {
        R01Crystal = 0, R02Feathers = 1, R03Cross = 2, R04Wheels = 3, R05Domain = 4, R06Sphere = 5,
        R07Judgment = 6, R08Birds = 7, R09Pillar = 8, R09Dash = 9, R10Teleport = 10, R11SwordStorm = 11,
        R12Orb = 12, R13Crows = 13, R14GiantCrow = 14
    };
    // A cast passes IsCastValid in Windup, Active and Recovery as long as its number matches;
    // Staggered and Dead both end it.
    enum class Stage { Idle = 0, Windup = 1, Active = 2, Recovery = 3, Staggered = 4, Dead = 5 };
    // Kept apart from the phase-two flag: PhaseTwo() can already be true while the opening is
    // still at Teleport or Judgment. Only Complete satisfies PhaseTwoReady.
    enum class PhaseOpening { None = 0, Teleport = 1, Judgment = 2, Complete = 3 };

    // One row of the skill table.
    struct Move {
        Skill skill = Skill::R01Crystal;
        // The default table clears this for R06Sphere alone.
        bool inRotation = true;
        int phase = 1;
        float windup = 1;
        float active = 1;
        float recovery = 1;
        // Zero is a valid value: the default rows of R06Sphere and R10Teleport carry it.
        float damagePercent = 75;
        float range = 2;
        float height = 3;
        int count = 3;
        // CreateDefaultMoves sets neither this nor clip, so both stay at 0 and null unless they
        // are filled in later.
        float repeatInterval = 0;
        std::shared_ptr<sky::AnimationClip> clip;
        // Gives the enumerator's own text, so a row for R03Cross yields "R03Cross".
        std::string StateName() const;
    };

    using Clip = std::shared_ptr<sky::AudioClip>;

    static constexpr const char* StaggerState = "Stagger";
    static constexpr const char* kIdleState = "Idle";
    static constexpr const char* kStandUpState = "Ronova_v2_StandUp";
    static constexpr const char* kHazardPrefix = "dav判定_";
    static constexpr const char* kTagPrefix = "Ronova_";
    static constexpr float PhaseMusicFadeDuration = 1.5f;
    // The text names the two things the staged defeat needs, a lance sprite and an orthographic
    // battle camera, and says that the ordinary death flow is used without them.
    static constexpr const char* kDefeatFallbackWarning =
        "dav死亡演出缺少雷枪 Sprite 或正交战斗相机，使用普通死亡流程。";

    // Fills moves at construction, so FindMove already has rows before any engine step runs.
    RonovaBoss();

    // The skill table and the rotation order.
    std::vector<Move> moves;
    // The boss's hits and the arena.
    Mainbehavier::Element attackElement = Mainbehavier::Element::无;
    bool attachElement = false;
    // A share of the health and not an amount of points.
    float phaseTwoHealth = 0.5f;
    // Measured to one side, so 20 describes an arena 40 wide.
    float arenaHalfWidth = 20;
    float engagementDistance = 18;
    float hoverHeight = 1.5f;
    float idleInterval = 0.5f;
    float driftSpeed = 2;
    bool autoEngage = true;
    // 二阶段动画
    std::string phaseTwoIdleState = "Phase2Idle";
    std::string phaseTwoCastState = "Ronova_v2_StandCast2";
    // Left at 0, it is replaced in CreationStep by the Ground, Building and OneWay layers.
    uint32_t floorMask = 0;
    // castPoint is optional: CastPosition falls back to the body's own position without it. When
    // set, its height is used as it is, but its horizontal side is decided by the way the body
    // faces.
    sky::Ref<sky::Transform> castPoint, eyeWings, featherBlades;
    // A clip may stay empty, because PlayEffectSound returns without a sound for it.
    Clip featherLaunchSound, crystalRiseSound, birdGatherSound, eyeChargeSound, eyeReleaseSound,
        featherImpactSound, judgmentPillarSound, judgmentFlashSound, dashSound, spikeBreakSound;
    // Multiplied by the strength of each sound: a feather impact at 0.7 plays at 0.175.
    float effectsVolume = 0.25f;
    // Multiplies the strength of each shake; 0 or less turns shaking off.
    float screenShakeScale = 0.5f;
    // 二阶段机动与新招式
    float phaseTwoReposition = 6;
    float repositionDuration = 0.65f;
    float judgmentCooldown = 30;
    // 二阶段龙卷风
    bool tornadoEnabled = true;
    std::shared_ptr<sky::AnimatorController> tornadoController;
    sky::Color tornadoTint{1, 0.32f, 0.38f, 0.9f};
    sky::Vec2 tornadoSize{2.8f, 11};
    float tornadoSpeed = 1.6f;
    float tornadoActiveTime = 6;
    sky::Vec2 tornadoHiddenTime{2.5f, 4.5f};
    float tornadoFirstDelay = 2;
    float tornadoMinPlayerDistance = 4;
    float tornadoDamage = 15;
    float tornadoTickInterval = 0.5f;
    // Ground spikes, the cast skirt and the skill textures.
    float groundSpikeScale = 4;
    float groundSpikeDamageWindow = 0.25f;
    float castSkirtScale = 1.35f;
    sky::Ref<RonovaDomainBurst> domainBurstPrefab;
    std::shared_ptr<sky::Texture> featherMistTexture, featherTrailTexture;
    // R02 追踪羽刃
    float featherSpeed = 16;
    float featherBaseLean = 25;
    float featherSpreadAngle = 18;
    float featherTurnRate = 480;
    float featherStopDistance = 1.5f;
    float featherLifetime = 3;
    // R12Orb.
    float orbDrainRange = 18;
    float orbSpawnInterval = 0.1f;
    // R07 巨眼裁决（程序化像素演出）
    float judgmentOpen = 7.5f, judgmentCharge = 2.5f, judgmentPillar = 1.3f, judgmentFlash = 0.7f,
          judgmentRestore = 0.5f;
    int judgmentSpikeCount = 7, judgmentNearSpikeCount = 5;
    float judgmentNearSpikeRange = 3, judgmentResidualClearance = 1.5f, judgmentSpikeWarning = 0.5f,
          judgmentSpikeDamage = 60;
    int judgmentSpikeHits = 4;
    float judgmentSpikeEffectWidth = 2, judgmentSpikeEffectHeight = 1.8f, judgmentPillarBaseWidth = 2.2f,
          judgmentPillarBaseHeight = 1.6f, judgmentPillarTickInterval = 0.25f, judgmentPillarTickDamage = 20,
          judgmentSafeWidth = 3, judgmentPixelsPerUnit = 10;
    // R09 巨型刃柱
    float pillarWaveInterval = 0.7f;
    float pillarWaveWarning = 0.45f;
    float pillarWaveActive = 0.6f;
    float pillarFirstScale = 0.5f;
    float pillarGap = 1.5f;
    // R08 鸟群红域
    int birdDashCount = 3;
    float birdDashDuration = 0.45f, birdDashPause = 0.12f, birdDashDistance = 8;
    float birdSpikeInterval = 0.15f, birdSpikeDelay = 0.55f, birdSpikeActive = 0.3f;
    float birdFinalCharge = 0.8f, birdFinalBurst = 0.35f, birdFinalScale = 2.2f;
    // R09 掠行
    float dashOvershoot = 7;
    float dashAcceleration = 2.2f;
    // R13Crows and R14GiantCrow.
    float crowReleaseInterval = 3;
    float crowSpeed = 13;
    float giantCrowTravel = 0.6f;
    // 入场
    std::string standingCastClip = "Ronova_v2_StandCast";
    // While the game is playing, this also makes FirstFrameStep hide the boss's sprite renderers,
    // so something has to reveal them again. DisabledStep calls RevealIntro for the case that the
    // intro is cut short.
    bool openWithDomain = true;
    std::string introStandState = "R01StandIdle";
    std::string introSitState = "SitDownTransition";
    float introStandTime = 0.8f;
    float introSitTime = 0.5f;
    float introCameraSize = 5.5f;
    float judgmentCameraSize = 15;
    float judgmentCameraDrop = 0.4f;
    Clip phaseOneMusic, phaseTwoMusic;
    float phaseMusicVolume = 0.5f;
    std::shared_ptr<sky::Sprite> defeatLance;
    std::vector<std::shared_ptr<sky::Sprite>> defeatImpactFrames;
    sky::Ref<sky::Transform> phaseCircleBackdrop;

    // Engine steps.
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Clip events, also run by time.
    void AnimationRelease();
    void AnimationRecovery();
    void AnimationFinish();

    // The body's handlers, in their slot order.
    bool CanBeStaggered() const override;
    void OnEnemyStaggerStarted() override;
    void OnEnemyStaggerEnded() override;
    void OnAttackParried(bool wasTelegraphed) override;

    // Queries.
    Stage CurrentStage() const { return m_stage; }
    // Writes the field and nothing else: no timer is reset and no hazard or effect is cleared, so
    // the caller must do what the change of stage calls for.
    void SetCurrentStage(Stage s) { m_stage = s; }
    ::Enemy* Enemy() const;
    bool PhaseTwo() const { return m_phaseTwo; }
    // Sets only the flag and leaves phaseOpening alone. The damage factor hook reads the flag on
    // each call, so the halving starts with the next query.
    void SetPhaseTwo(bool v) { m_phaseTwo = v; }
    int CastId() const { return m_castId; }
    // A changed number makes IsCastValid fail for every holder of the old one, even if current
    // itself stays the same.
    void SetCastId(int v) { m_castId = v; }
    int ReleasedCount() const { return m_releasedCount; }
    void SetReleasedCount(int v) { m_releasedCount = v; }
    Skill CurrentSkill() const;
    bool CanAdvance() const;
    bool HazardsCanRun() const;
    bool CanKeepDetachedHazards() const;
    bool IsCastValid(int generation) const;
    int LiveHazards() const;
    int LiveDetachedHazards() const;
    // Looks at phaseOpening alone and does not ask for the phase-two flag.
    bool PhaseTwoReady() const { return phaseOpening == PhaseOpening::Complete; }
    sky::Vec2 CastPosition() const;
    // The reference is valid only while the boss lives; a user that may outlast it should copy the
    // vector, which shares the sprites.
    const std::vector<std::shared_ptr<sky::Sprite>>& DefeatImpactFrames() const { return defeatImpactFrames; }

    // Services for the fight's other objects.
    sky::Vec2 GroundAt(sky::Vec2 point) const;
    void PlayEffectSound(const Clip& clip, float strength) const;
    void Shake(float duration, float strength) const;
    void AdoptEffect(RonovaEffect* fx);
    // Being static, it cannot take the effect out of effects. The handle stays in that list, so
    // readers have to expect one that no longer leads to an object.
    static void DisposeEffect(RonovaEffect* fx);
    void ReportFeatherImpact();
    void NotifyLancePickup();

    // The death hook and the battle camera.
    bool TryPlayDefeat();
    bool DefeatPlaying() const;
    static sky::Camera* FindBattleCamera();
    // Fills the combatant hooks through which a dying body reaches its brain.
    static void RegisterHooks();

    // Casting and the rotation.
    bool TryCast(Skill skill);
    void ChooseMove();
    void Interrupt(bool preserveSitDown);
    float ActiveDuration(const Move* move) const;
    std::string CastStateName(const Move& move) const;
    std::string IdleStateName() const;
    bool HasAnimatorState(const std::string& state) const;
    // Builds a new vector on each call, so a boss can change its own rows without affecting
    // another.
    static std::vector<Move> CreateDefaultMoves();

    // Movement and reactions.
    sky::SceneObject* FindTarget() const;
    void UpdateFacing();
    void RepositionPhaseTwo();
    sky::Vec2 ArenaCenterGround() const;
    void ClearHazards(bool fade);
    // Detached hazards sit in a list of their own, so DestroyedStep calls this as well as
    // ClearHazards.
    void CancelDetachedHazards();
    void KeepReleasedHazards();
    void RestoreBirdBody();
    void SetBirdBodyHidden(bool hidden);

    // Skill factories and geometry.
    RonovaEffect* Decoration(RonovaEffect::Shape shape, sky::Vec2 position, sky::Vec2 size);
    RonovaHazard* Hazard(RonovaEffect::Shape shape, sky::Vec2 position, sky::Vec2 size, sky::Vec2 velocity,
                         float warning, float duration, float percent, float repeat);
    sky::Vec2 GroundCenter(float x, float height) const;
    void GroundSpikeArray(const Move& move, RonovaEffect::Shape shape, float gap, float warning, float active);
    float ClampX(float x) const;
    sky::Vec2 CastSkirtPosition() const;
    sky::Vec2 CastSkirtSize() const;
    sky::Vec2 CastSkirtBaseSize() const;
    sky::Vec2 CastSymbolPosition() const;
    void Prepare(const Move& move);
    void TickOrb(float progress);
    void TickPillar(float time);
    void ReleaseOrb();
    sky::Vec2 PillarSize(int wave, int waves) const;
    float PillarDistance(int wave, int waves) const;

    // Intro, sit-down and the intro camera.
    void RevealIntro();
    void TickIntroOutro();
    bool PlayIntroState(const std::string& state);
    void BeginIntroCamera();
    void EndIntroCamera();
    void BeginSitAfterCast();
    bool CastUsedStandingClip() const;
    void TickSitDown();

    // The bird skills and the crows (ronova_boss_birds.cpp).
    void PrepareBirdSkill(const Move& move, float warning, float duration);
    void ReleaseBirdSkill();
    void TickBirds(float time);
    void TickTeleport(float progress);
    void TickGiantCrowRise(float progress);
    void TickGiantCrow(float progress);
    void TickCrowSwarm();
    void BeginCrowSwarm();
    void EndCrowSwarm();
    sky::Vec2 OrbitPoint(int index, int total, float time) const;
    void ReleaseCrow(int index);
    void ReleaseGiantCrow();
    void AimGiantCrow();
    sky::Vec2 FindTeleportDestination(float distance) const;
    void ForgetBirdSkillState();
    void CreateTornado();
    void DisposeTornado();
    // The judgment (ronova_boss_judgment.cpp).
    void PrepareJudgment(const Move& move, float warning);
    void TickJudgment();
    bool SpawnJudgmentSpike(float x, float w);
    void DisposeJudgmentStage();
    void ReleaseJudgmentCamera();
    void PushJudgmentCamera();
    std::vector<sky::Vec2> PrepareJudgmentLanes(const Move& move, float warning);
    bool JudgmentFloorUnder(float x) const;
    void JudgmentCues(float t);
    // Phase music, the phase circle, the lance pickups and the defeat stage
    // (ronova_boss_presentation.cpp).
    void UpdatePhaseMusic();
    void StopPhaseMusic();
    std::shared_ptr<RonovaPhaseCircle> GetPhaseCircle();
    void DrawPhaseCircle();
    void TickLancePickup();
    void DestroyPresentation();
    bool PlayDefeatStage(sky::Camera* camera);
    void FreezeForDefeat();

    // Runtime state, public for the fight's other objects and the tests.
    Move current;
    // Must be checked before current is read: without a cast, current may still hold a default or
    // earlier row that looks like a real one.
    bool hasCurrent = false;
    // This handle and the next two are looked up once in CreationStep among the components beside
    // the brain. One that is absent gives null, so users test it first.
    sky::Ref<sky::Animator> animator;
    sky::Ref<sky::RigidBody2D> body;
    sky::Ref<sky::SpriteRenderer> sprite;
    PhaseOpening phaseOpening = PhaseOpening::None;
    // The first list belongs to the running cast, the second to hazards allowed to go on after it.
    // CanKeepDetachedHazards therefore ignores the cast number. Both may contain handles whose
    // object is gone.
    std::vector<sky::Ref<RonovaHazard>> hazards, detachedHazards;
    // AdoptEffect adds to this and skips null and duplicates. The handles do not keep an effect
    // alive.
    std::vector<sky::Ref<RonovaEffect>> effects;
    sky::Vec2 home, lockedGround, dashStart, dashEnd;
    // The ground height below home, taken once in the first frame; it does not follow the body.
    float groundY = 0;
    float elapsed = 0, idle = 0, clipSpeed = 1;
    int rotation = 0;
    // Starts at -1, which matches no Skill, since the lowest value is 0.
    int lastCast = -1;
    float judgmentReadyTime = 0;
    // ready turns true in FirstFrameStep, after home and groundY have been set; before that, both
    // hold only their initial values.
    bool released = false, finished = false, ready = false;
    bool repositioning = false;
    sky::Vec2 repositionFrom, repositionTo;
    float repositionTimer = 0;
    sky::Ref<RonovaTornado> tornado;
    float judgmentLift = 1.8f, judgmentX = 0;
    sky::Ref<RonovaEffect> castSkirt, castSymbol, birdEffect;
    float birdLerp = 0;
    std::vector<sky::Ref<sky::SpriteRenderer>> birdBody;
    std::vector<bool> birdBodyEnabled;
    // The bird skills.
    sky::Ref<RonovaEffect> birdGather, teleportArrival, giantFx;
    int birdSegment = -1;
    float nextBirdSpike = 0, birdDashY = 0;
    bool birdFinalStarted = false, birdBurstReleased = false;
    bool teleportMoved = false, teleportRevealed = false;
    std::vector<sky::Ref<RonovaEffect>> crowOrbit;
    int crowsTotal = 0, crowSwarmReleased = 0;
    bool crowSwarmActive = false;
    float crowSwarmTimer = 0;
    sky::Vec2 giantStart, giantLand;
    bool giantLanded = false;
    // R12Orb and R09Pillar.
    sky::Ref<RonovaEffect> orbFx;
    std::vector<sky::Ref<RonovaEffect>> orbTrail;
    std::vector<float> orbTrailAge;
    float orbSpawnTimer = 0;
    int pillarWavesSpawned = 0, pillarWavesReleased = 0;
    float pillarCenterX = 0;
    // Starts far enough in the past that an impact at game time 0 still sounds: 0 - (-10) is well
    // above the 0.08 gap.
    float lastImpactSound = -10;
    // The judgment.
    sky::Ref<RonovaJudgmentStage> judgmentStage;
    float judgmentCenter = 0, judgmentHalf = 0, judgmentSafeCenter = 0;
    int judgmentSpikesSpawned = 0, judgmentNearSpawned = 0, judgmentCue = 0;
    std::vector<float> judgmentSpikeXs;
    // Intro, sit-down and cameras.
    bool openedWithDomain = false, introCastPending = false, introCast = false;
    int introOutro = 0;
    float introOutroTimer = 0;
    // Runs in step with introHiddenEnabled, where the same index holds whether the renderer was on
    // before. Both must grow, shrink and be cleared together.
    std::vector<sky::Ref<sky::SpriteRenderer>> introHidden;
    std::vector<bool> introHiddenEnabled;
    float sitDownTimer = 0;
    bool introCameraPushed = false;
    float introPushedSize = 0;
    sky::Ref<sky::Transform> judgmentCameraAnchor;
    bool judgmentCameraSizePushed = false, judgmentCameraTargetPushed = false;
    float judgmentPushedSize = 0;
    // Music, pickups, the defeat.
    Clip activePhaseMusic;
    float previousBgmVolume = 1;
    sky::Ref<sky::AudioSource> fadingPhaseMusic;
    float phaseMusicFadeElapsed = 0, phaseMusicFadeVolume = 0;
    // A point in game time and not a countdown: a pickup reported at 42 sets it to 52, and a
    // further report before then moves it on again.
    float nextLancePickup = 0;
    sky::Ref<RonovaLancePickup> lancePickup;
    sky::Ref<RonovaDefeatStage> defeatStage;
    std::shared_ptr<RonovaPhaseCircle> phaseCircle;

    // Whether a handle's object still lives, for handles to classes this
    // file only names.
    template <class T>
    static bool Exists(const sky::Ref<T>& r) {
        // Asks the object table by slot and id and never touches a member of T, so it works where
        // T is only declared. It tells about existence alone; a deactivated object may still
        // count, unlike in LiveHazards.
        return sky::ObjectTable::Find(r.RawSlot(), r.Id()) != nullptr;
    }

private:
    void CastTimeline(float deltaTime);
    void RunSkillTicks(float dt, float w, float d);
    void AdvanceEffects(float deltaTime, bool charging);
    bool StepDeath();
    void StepPhaseTwo();
    bool StepIdle(float deltaTime);
    void ReleaseSkill();
    void PrepareSkill(const Move& move, float warning, float duration);
    void PrepareFeathers(const Move& move, float warning);
    void ReleaseFeathers();
    void PrepareDomain(const Move& move, float warning, float duration);
    void PrepareSwordStorm(const Move& move, float warning, float duration);
    void CollectBirdBody();
    void PrepareDash(const Move& move, float warning, float duration);
    void BeginBirdDash(int k, float s0);
    void BeginBirdBurst();
    void SpawnPillarWave(int wave, int waves, float time);
    void AdvanceMotes(float dt, sky::Vec2 orb);
    bool Glide(float deltaTime);
    bool Dash();
    void Hover();
    void FollowWithCamera(sky::Transform* target) const;
    void PlaceBody(sky::Vec2 p);
    void Face(float dx);
    // Drops z, so a caller that writes the position back has to supply the depth itself.
    sky::Vec2 Position2() const;
    const Move* FindMove(Skill skill) const;
    void RemoveDeadEntries();

    // Idle is also the value before the first frame; ready tells a boss that has started from one
    // that has not.
    Stage m_stage = Stage::Idle;
    bool m_phaseTwo = false;
    // Compared for equality only in IsCastValid, so a number that is used again would make a stale
    // holder valid.
    int m_castId = 0;
    int m_releasedCount = 0;
    // Reached through Enemy(), which gives null when no body was found or it is gone; the state
    // queries then answer false.
    sky::Ref<::Enemy> m_enemy;
};

// These lists repeat the enumerators by name, so a new or renamed one has to be changed here too.
// For Skill the text also serves as the state name of a move.
SKY_ENUM_TEXT(RonovaBoss::Skill, R01Crystal, R02Feathers, R03Cross, R04Wheels, R05Domain, R06Sphere, R07Judgment,
              R08Birds, R09Pillar, R09Dash, R10Teleport, R11SwordStorm, R12Orb, R13Crows, R14GiantCrow)
SKY_ENUM_TEXT(RonovaBoss::Stage, Idle, Windup, Active, Recovery, Staggered, Dead)
SKY_ENUM_TEXT(RonovaBoss::PhaseOpening, None, Teleport, Judgment, Complete)
