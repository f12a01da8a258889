#pragma once
// The pyro hero's kit on the kit base: star energy filled by landed combo hits
// and spent by a held charge, magic stacks that raise the ignition cap, a
// four-step ground combo and a three-step air combo that mark and build
// ignition, the normal skill and the two weapon-link follow-ups "Trace" and
// "Join", the dash and parry counters, a domain ultimate, per-enemy ignition
// that burns every 0.5 s, team-leader fire bonuses and the HUD star gauge.
// Actions play through the animator, or through the frame animator beside it
// when the animator has no controller; both reach the same strike routine.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"
#include "game/team/kit_base.h"

namespace sky {
class Animator;
class AudioSource;
class Image;
class RichLabel;
}  // namespace sky
class Controlable;
class SirinChargeField;
class 西琳帧动画;
class ISirinUltPresentation;

class 西琳 : public 角色基础代码 {
    SKY_COMPONENT(西琳)
    SKY_METHODS();

public:
    // Creatures one strike and its two waves share, so each is hit once.
    using HitSet = std::set<sky::Ref<Mainbehavier>>;
    using PercentFor = std::function<float(Mainbehavier&)>;

    struct EnemyStatus {
        bool Marked = false;
        float Buildup = 0;
        int IgnitionStacks = 0;
        float IgnitionTime = 0;
        float Tick = 0;
        float AttributionTime = 0;
        bool ExtraIgnitionStacksCleared = false;
    };

    static constexpr float ChargePulsePercent = 20;
    static constexpr int ChargePulseMax = 12;
    static constexpr float FirstEntryUltEnergy = 1200;
    static constexpr float AttackInputBufferDuration = 0.3f;
    static constexpr float DashAttackStarReward = 75;
    static constexpr int ParryAttackHitCount = 7;
    static constexpr float MagicTimeDuration = 15;
    static constexpr float IgnitionDuration = 10;
    static constexpr const char* kStarGaugeName = "SirinStarGauge";
    static constexpr const char* kStackBadgeSprite = "Sirin/StackBadge";
    static constexpr const char* kStackFont = "AaWeiWeiDianZhenTi-2 SDF";
    static constexpr const char* kPassiveDefense = "Sirin.PassiveDefense";
    static constexpr const char* kFireBonus = "Sirin.FireBonus";
    static constexpr const char* kChargeDefense = "Sirin.ChargeDefense";
    static constexpr int kChargeLoopSound = 7, kChargeRustleSound = 8, kFirstCueSound = 9, kSecondCueSound = 10;
    static constexpr int kShatterSound = 19;

    西琳();

    // Stars and magic.
    float starEnergy = 0, starEnergyMax = 600;
    float starPerHit1 = 150, starPerHit2 = 340, starPerHit3 = 150, starPerHit4 = 150;
    float chargeOneCost = 300, chargeTwoCost = 600;
    int magicStacks = 0, magicStackMax = 9, magicStacksOnEnter = 2;
    float magicStackTickInterval = 0.5f, magicTimeRemaining = 0;
    // Percentages.
    std::vector<float> normalAttackPercent{220, 940, 540, 250};
    float chargeOnePercent = 320, chargeTwoPercent = 1000, tracePercent = 50, joinPercent = 500, ultPercent = 1500;
    // Templates and sprites set on the object.
    sky::Ref<sky::SceneObject> traceBlackHolePrefab, traceEffectPrefab, chargeWavePrefab, starGaugePrefab;
    sky::SpritePtr chargeFieldSprite, chargeNeedleSprite;
    std::vector<sky::SpritePtr> hitSparkFrames, impactFrames, blastFrames, downStabFrames, magicCircleFrames;
    float chargeFieldHalfWidth = 4.5f, chargeFieldHeightScale = 1.6f;
    sky::Ref<SirinChargeField> chargeField;
    // Timing and links.
    float heldAttackThreshold = 0.35f, fullChargeDuration = 2, skillWindow = 0.7f, skillCooldown = 12;
    float chargeDamageMultiplier = 0.2f, ultEnergyPerNormalHit = 150;
    sky::Ref<西琳帧动画> frameAnim;
    float heldAttackTime = 0;
    float chargeTickTimer = 0, chargeDamageTimer = 0;
    int chargeHits = 0, chargeMagicStacks = 0;
    float chargeStartStars = 0, releasedChargeConsumption = 0;
    bool charging = false, chargeReleasing = false, chargeSecondStage = false;
    float skillWindowTimer = 0, skillTimer = 0, attackBufferRemaining = 0;
    bool traceReady = false, joinReady = false;
    int comboStep = 0, skillMode = 0, bufferedWeaponMode = -1;
    // Counters.
    float dashAttackHitPercent = 33, parryAttackTotalPercent = 320, parryIgnitionPerHit = 1;
    float parryAttackStarReward = 75, perfectDodgeAttackRemaining = 0;
    bool counterCanParry = false, counterStarsGranted = false, dashFollowUpBuffered = false;
    bool normalSkillActive = false, skillEnding = false;
    // Charge audio and the ultimate.
    sky::Ref<sky::AudioSource> chargeLoopAudio, chargeRustleAudio;
    bool chargeFirstCuePlayed = false, chargeSecondCuePlayed = false;
    bool ultDamageApplied = false, ultShatterSoundPlayed = false;
    // The air.
    bool aerialAttack = false, airComboUsed = false, airTraceOpened = false;
    bool airGravityHeld = false;
    float gravityBeforeAirAction = 0;
    sky::Ref<sky::Animator> weaponLinkHintAnimator;
    float restrictionBeforeCharge = 0;
    bool chargeParryLocked = false, canParryBeforeCharge = false, chargeProtection = false;
    bool firstEntryEnergyGranted = false;
    // The HUD widget.
    sky::Ref<sky::SceneObject> starGauge;
    sky::Ref<sky::Image> starFill;
    sky::Ref<sky::RichLabel> magicStackLabel;
    // Ignition.
    float ignitionThreshold = 2;
    std::map<sky::Ref<Mainbehavier>, EnemyStatus> enemyStatus;
    std::vector<sky::Ref<Mainbehavier>> statusTargets;

    // What the kit has done, for the run's report.
    struct Tally {
        float starsMax = 0;
        int magicStacksMax = 0, chargesFirstStage = 0, chargesSecondStage = 0, waves = 0, traceDetonations = 0;
        int burnTicks = 0, domainStrikes = 0, joinStrikes = 0;
    } tally;

    // Engine steps.
    void CreationStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Kit base slots, in the base's order.
    void OnDeferredSwitchOut() override;
    void FinishSwitchOutAction(bool forced) override;
    void onreset() override;
    void setactivefalse() override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    bool AnimaEnd(float offset) const override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    void ParryAttack(const Attackdata& data) override;
    void PlaySelfSound(int i) override;
    void PlayFx(int i) override;
    bool CheckDashWork() override;

    // Read by the combatant base.
    float IndependentFireMultiplier() const;
    float LeaderFireBonus() const;
    float LeaderIgnitionBonus() const;
    bool HasUpgrade(int level) const;
    static void InstallCombatHooks();

    // Clip events.
    void OnAnimationHit(std::string action);
    void PlayChargeAudioFrame();
    void PlayAttack3MagicCircle();
    void OnUltPresentation(std::string cue);

    // Queries and operations.
    bool IsParryCounter() const { return lastState == State::Parry; }
    const char* CounterAction() const { return IsParryCounter() ? "ParryAttack" : "DashAttack"; }
    bool IsUltimateReady() const;
    float StarEnergyRatio() const { return starEnergyMax > 0 ? starEnergy / starEnergyMax : 0; }
    int MagicStacks() const { return magicStacks; }
    float MagicTimeRatio() const;
    void ClearMagicTime();
    void AddStar(float amount);
    void AddMagicStacks(int amount);
    void BeginWeaponSkill(int mode);
    void OpenWeaponLink(bool join);
    void ResetComboState();
    void CloseNormalSkillLink();

    // Ignition, marks and the trace.
    EnemyStatus& GetStatus(Mainbehavier* target);
    const EnemyStatus* FindStatus(const Mainbehavier* target) const;
    void AddIgnition(Mainbehavier* target, float amount);
    void BindIgnitionSource(Mainbehavier* target);
    void TickIgnition(float deltaTime);
    void ApplyBurningAttribution();
    void ApplyNormalStatus(Mainbehavier* target, int step);
    void StrikeTrace();
    void ResolveTraceMark(Mainbehavier* target);
    static sky::Vec3 HitFxPosition(const Mainbehavier* target);

    // The charge.
    bool CanBeginCharge() const;
    void EnterCharge();
    void UpdateCharge();
    void ReleaseCharge();
    void EndChargeProtection();
    void RestoreChargeParry();
    void StrikeCharge();
    void StartChargeLoop(sky::Ref<sky::AudioSource>& source, int index);
    void RestoreTeamHealth(float amount);

    // The strike routine and the damage routine.
    void HandleHitFrame(const std::string& action, int frame);
    bool DealDamage(int areaIndex, float percent, float strength, float gauge,
                    const std::function<void(Mainbehavier&)>& onHit, bool queryCurrentOverlap,
                    Mainbehavier::Element element, const PercentFor& resolvePercent = nullptr);
    int ResolveUltAreaIndex() const;

    // Ultimate.
    void OnUltShatter();
    void ApplyUltDamageOnce();

    // Effects and the air.
    void PlayHitSpark(const Mainbehavier& target);
    void PlayMagicCircle(const sky::SceneObject& anchor);
    sky::Vec3 JoinEffectCenter() const;
    void PlayDownStabFx();
    void HoldAirGravity();
    void RestoreAirGravity();

    // HUD.
    void RefreshMagicTimeEnergyBar();
    void UpdateStarGauge();
    void UpdateWeaponLinkHint();
    void TickTimers(float deltaTime);

    // Actions through the animator or the frame animator.
    bool UseAnimationClips() const;
    void PlayAction(const std::string& name);
    bool IsActionComplete(const std::string& action) const;

private:
    sky::Ref<Controlable> m_body;  // the body the hooks were made on
    sky::Ref<西琳帧动画> m_hookedFrames;
    sky::Ref<sky::SceneObject> m_ultPresentationObject;  // the object the presentation was found on
    // The last charge strike's hit set, kept while its waves fly (until the next strike).
    std::shared_ptr<HitSet> m_waveHits;
    bool m_parryStartedCounter = false;
    int m_stateChanges = 0;

    Controlable* Body() const;
    ISirinUltPresentation* Presentation() const;
    bool Controllable() const;
    bool AttackHeld() const;
    float Facing() const;
    // The state table.
    void EnterAttack();
    void EnterAttackStep();
    void UpdateAttack();
    void EnterSkill();
    void UpdateSkill();
    void UpdateParryState();
    void EnterCounter();
    void UpdateCounterAttack();
    void EnterUlt();
    void UpdateUlt();
    void UpdateWalkState();
    void TrackHeldAttack();
    bool UseBufferedWeaponSkill();
    void StartSkillState(int mode);
    void CloseLinks();
    // Strikes.
    void StrikeNormal();
    void StrikeCounter();
    void StrikeWeapon();
    void StrikeJoin();
    void ChargePulse();
    void PulseEffects(Mainbehavier& target);
    void StrikeDomain();
    void TickChargeMagic(float deltaTime);
    void TickChargePulses(float deltaTime);
    // Switch-out and HUD.
    void ClearFieldResources();
    void DepartureBurst();
    void ApplyFireBonus();
    void BuildStackBadge(sky::SceneObject& gauge);
    void SpawnChargeWaves(HitSet& hits, float attack, float percent, bool upgraded);
    float ChargePercentFor(Mainbehavier& target, float percent, bool upgraded) const;
    void UpdateTally();
};
