/*
 * Declares one hero's kit as a state machine over the base class: the Enter, Update and Exit
 * pieces each handle one state, and most of what they share lives in public flags and timers on
 * the component. Hit hooks and clip events don't switch moves themselves; they set pending flags
 * such as fourthAttackJumpPending, which the update pieces or a later clip event consume. The fire
 * infusion (flametime) cuts across the states: it pays for the held slash, colours the weapon and
 * takes over the energy bar. A counter is configured through flags before its state is entered, so
 * those flags must be written first.
 */
#pragma once
// The pyro swordsman's kit on the kit base: a four-step ground combo with an
// upward launcher, a three-step skill chain that infuses the blade with fire,
// a held slash paid by the infusion or by skill energy, a three-step air
// combo and a plunge, the dodge counter after a perfect dodge and the parry
// counter, an ultimate that infuses the blade and releases a firebird, and
// the six upgrade levels (flame blades, ember charges, a pyro buff, a
// stronger ultimate, flame-edge stacks that end the held slash in a short
// burst).
#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "game/combat/attackdata.h"
#include "game/team/kit_base.h"

class Controlable;
class Mainbehavier;

class 迪卢克 : public 角色基础代码 {
    SKY_COMPONENT(迪卢克)
    SKY_METHODS();

public:
    // Animator states (layer 0).
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "W";
    static constexpr const char* kRun = "R";
    static constexpr const char* kJump = "J";
    static constexpr const char* kFall = "F";
    static constexpr const char* kDash = "D";
    static constexpr const char* kParry = "P";
    static constexpr const char* kLauncher = "JA2";
    static constexpr const char* kHeldAttack = "HeldAttack";
    static constexpr const char* kUlt = "ULT";
    static constexpr const char* kShortBurst = "短大招";
    static constexpr const char* kPlunge = "JA";
    static constexpr const char* kPlungeLanding = "JA1";
    static constexpr const char* kFourthSwing = "A 3";
    static constexpr const char* kBurstTag = "DilucBurst";
    static constexpr const char* kFlameBladeTag = "DilucFlameBlade";
    static constexpr const char* kSkillPyroBuff = "Diluc.SkillPyro";
    // Indexed by airComboStep, 0 to 2. The last entry is the same clip as kPlunge, so the clip
    // alone doesn't tell a third air step from a plunge; the step number does.
    static inline std::array<std::string, 3> AirComboAnimations{"AirComboFirst", "JA3", "JA"};

    static constexpr float kSkillCost = 20, kHeldStartEnergy = 5;
    static constexpr float kSkillInfusion = 3, kUltInfusion = 12, kUltInfusionUpgraded = 15;
    // kCounterEnergy is paid for a perfect dodge at the moment of the dodge, and for a parry when
    // it turns into the counter.
    static constexpr float kComboEnergy = 3, kJumpAttackEnergy = 5, kCounterEnergy = 10;
    static constexpr float kFlameEdgeSeconds = 5;
    static constexpr int kMaxBackfire = 10, kBackfirePerHit = 5, kMaxEmbers = 3, kMaxFlameEdge = 3;
    static constexpr float kLightOn = 0.9f;

    迪卢克();

    // Voice and parry.
    float attackVoiceCooldown = 1, nextAttackVoiceTime = 0;
    sky::Ref<sky::SceneObject> parryEffectPrefab;
    // Fire infusion.
    float flametime = 0;
    sky::SpritePtr fireInfusionSkillIcon;
    // The value flametime reached at the last top-up, used as the full mark of the fire bar.
    // Adding 3 seconds to 2 remaining makes it 5, so the bar reads half at 2.5.
    float fireInfusionDuration = 0;
    sky::SpritePtr normalEnergySprite;
    // True while the fire look is on the bar. It keeps the saved normal settings below from being
    // overwritten with the fire ones on the next refresh.
    bool fireBarShown = false;
    sky::ImageType normalBarType = sky::ImageType::Simple;
    sky::FillMethod normalBarFillMethod = sky::FillMethod::Horizontal;
    int normalBarFillOrigin = 0;
    // The first flag asks for a protected plunge and is used up by PlungeSetup. The second records
    // that this plunge made the body invincible, so the protection is taken back only by the move
    // that gave it.
    bool airSkillPlunge = false, airSkillPlungeInvincible = false;
    sky::Ref<sky::SceneObject> flame, firebird;
    // Fourth hit.
    sky::Ref<sky::SceneObject> fourthAttackEffectPrefab;
    float fourthAttackPlungeLockDuration = 0.1f, fourthAttackPlungeUnlockTime = 0;
    // fourthAttackActive is armed for a swing and dropped by its first counted hit, which then
    // sets fourthAttackJumpPending. fourthAttackEffectPlayed limits the effect to one per swing or
    // held beat.
    bool fourthAttackEffectPlayed = false, fourthAttackActive = false, fourthAttackJumpPending = false;
    // Held slash.
    float heldAttackThreshold = 0.35f, heldAttackForwardSpeed = 0.15f, heldAttackEnergyPerSecond = 10;
    float heldAttackTime = 0;
    // Energy and blades.
    float ultEnergyPerHit = 50;
    sky::Ref<sky::SceneObject> flameBladePrefab;
    sky::SpritePtr flameBladeSprite;
    // Charges and stacks.
    int backfireCharges = 0;
    // Latch for the skill's upgrade rewards: while it is set, further hits of the skill grant
    // nothing.
    bool skillHitGranted = false;
    int emberCharges = 0;
    // normalHitGranted is the same kind of latch for ember charges. emberReleasePending is armed
    // at the start of a finisher or landing and spent by the clip event that throws the blades.
    bool normalHitGranted = false, emberReleasePending = false;
    int flameEdgeStacks = 0;
    float flameEdgeRemaining = 0;
    sky::Ref<sky::SceneObject> flameEdgeIndicator;
    bool shortBurst = false, flameEdgeBirdPending = false;
    // Counters.
    bool dodgeCounterPending = false, counterLanded = false, counterFinishing = false, counterOpeningFinished = false,
         counterAttackBuffered = false;
    float dodgeCounterRemaining = 0;
    bool dodgeAttackBuffered = false, dodgeCounterAttack = false;
    // Air combo.
    float airComboHitLiftSpeed = 8;
    // Minus one means no air combo, and the jump attack state then runs as a plunge. Otherwise it
    // is an index into AirComboAnimations.
    int airComboStep = -1;
    bool airComboBuffered = false, airComboHitLifted = false;
    // Holds the body's canParry from before the counter, because a dodge counter switches it off
    // and ExitCounter has to put the old value back.
    bool counterCanParry = false;
    float counterJumpSpeed = 11, counterJumpLateralSpeed = 8, counterFinisherWindow = 0.8f;

    // What the kit has done, for the run's report.
    struct Tally {
        float infusionMax = 0, heldSlashSeconds = 0;
        int firebirds = 0, flameBlades = 0, airComboSteps = 0, dodgeCounters = 0, parryCounters = 0, shortBursts = 0;
    } tally;

    // Engine steps.
    void CreationStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Kit base slots, in the base's order.
    void RecoverPassiveEnergy(float deltaTime, float multiplier) override;
    float PassiveEnergyRecoveryPerSecond() const override { return 2; }
    void onreset() override;
    void ChangeState(State newState) override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void ChangeEnergy(float amount) override;
    void WhileUpdate(State state) override;
    void ReturnToIdle() override;
    void HandleAttack(float offset) override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    bool CheckJumping() override;
    // False just for the held slash, in step with ParryAttack, which leaves that state running.
    bool ShouldInterruptOnParry() const override { return currentState != State::SpecialAttack; }
    void ParryAttack(const Attackdata& data) override;
    void PlaySelfSound(int i) override;
    void UpdateComboTimer() override { 角色基础代码::UpdateComboTimer(); }
    bool CheckDashWork() override;
    // Added after the base's slots.
    virtual void EnterJumpAttack();
    virtual void EnterULT();
    virtual void OnAnimationEnd() { ReturnToIdle(); }

    // Clip events.
    void BeginHeldAttackBeat(int index);
    void CompleteHeldAttackCycle();
    void ReleaseEmberBlades();
    void PlayFourthAttackEffect();
    sky::Vec2 releasfirebird();
    sky::Vec2 releasfirebird360(sky::Vec3 target);
    void ReleaseFlameEdgeBird();
    void EndAirSkillPlungeProtection();
    void StartDodgeCounter();
    void animcontroller() { RefreshFireInfusionVisuals(); }

    // Queries.
    bool IsFireInfused() const { return flametime > 0; }
    bool CanUseElementalSkill() const;
    bool CanSustainHeldAttack() const;
    bool CanStartHeldAttack() const;
    float UltimateDamageMultiplier() const;
    // Depends on dodgeCounterAttack, so that flag has to keep its value until the finisher is
    // over; UpdateCounter asks again each frame whether this clip has ended.
    const char* CounterFinisherAnimation() const { return dodgeCounterAttack ? kPlungeLanding : kFourthSwing; }
    bool IsParryFinisher() const;

    // Hooks on the body.
    void OnFourthAttackHit(const Attackdata& data, Mainbehavier* target);
    void RecoverUltEnergyOnHit(const Attackdata& data, Mainbehavier* target);
    void OnSkillHit(const Attackdata& data, Mainbehavier* target);
    void OnAttackSwing(Mainbehavier* attacker);
    float ModifyUltimateMeleeDamage(float damage) const;

    // Infusion and its presentation.
    void AddFireInfusion(float seconds);
    void RestorePhysicalDamage();
    void RefreshFireInfusionVisuals();
    void RefreshInfusionEnergyBar();
    void ClearFlameEdge();

    // Moves.
    bool TryUseSkill();
    bool TryStartBufferedHeldAttack();
    void TickHeldInput(float deltaTime);
    bool TryFourthAttackJump();
    void EnterPlungeLanding();
    void UpdateAirCombo();
    sky::SceneObject* CreateFourthAttackEffect(sky::Transform* parent);
    sky::Vec2 SpawnFirebird(sky::Vec3 target, float damageMultiplier, bool horizontalFlight);
    bool SpawnFlameBlade(int direction);

private:
    sky::Ref<Controlable> m_body;  // the body the hooks were made on
    int m_damageModifierToken = 0;
    // Keeps a missing firebird template from being logged again on each release.
    bool m_loggedNoFirebird = false;

    Controlable* Body() const;
    // Shared by the state table.
    void PlayState(const char* state, bool fromStart);
    bool InState(const char* state) const;
    bool ClipEnded(const char* state) const;
    float NormalizedTime() const;
    void SetGravity(float scale);
    sky::Vec2 Velocity() const;
    void SetVelocity(sky::Vec2 v);
    void SetVerticalSpeed(float y);
    void DisarmAttack();
    void ClearFourthHitFlags();
    bool IsFieldHero() const;
    bool IsOwnMeleeHitOnFoe(const Attackdata& data, const Mainbehavier* target) const;
    bool IsOwnHitOnFoe(const Attackdata& data, const Mainbehavier* target) const;
    bool ShortBurstDue(State newState) const;
    void StartCounter(bool dodge);
    void FaceAttacker(const Attackdata& data);
    // One piece per state.
    void EnterIdle();
    void EnterWalk();
    void EnterAttack();
    void EnterSkill();
    void EnterSkillState();
    void EnterHeldAttack();
    void EnterUltState();
    void EnterCounter();
    void EnterDodgeCounter();
    void EnterParryCounter();
    void PlungeSetup();
    void UpdateIdleState();
    void UpdateWalkState();
    void UpdateAttackState();
    void UpdateSkillState();
    void UpdateParryState();
    void UpdateJumpAttack();
    void UpdatePlunge();
    void UpdateDashState();
    void UpdateHeldAttack();
    void UpdateUlt();
    void UpdateCounter();
    void StartCounterFinisher();
    void UpdateCounterWaiting();
    void ExitAttack();
    void ExitHeldAttack();
    void ExitUlt();
    void ExitJumpAttack();
    void ExitCounter();
    void RememberBarSettings(sky::Image& bar);
};
