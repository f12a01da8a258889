#pragma once
// The kit of the sword hero who transforms for 30 s. It sits beside the hero
// body and runs its own state machine: a six-step ground combo with a stab
// counter after a parry, air spins and smashes, a skill that adds Ember, a dodge
// and a parry. Transformed, the dash key raises a guard that gathers parry
// charges and counters on release, the skill rains meteors while skill energy
// lasts, jumps hover and the air attack slams down. Enemies stand frozen while
// the transformation plays. Off the field it parks 200 units above the hero on
// the field, out of the simulation, while its clocks keep running.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/sprite_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/attackdata.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Animator;
class Behaviour;
class ParticleSystem;
class RigidBody2D;
}  // namespace sky
class BulletCode;
class Cameramain;
class Controlable;
class Mainbehavier;
class 射弹移动轨迹;

class 白厄 : public sky::Behaviour, public IPassiveEnergyRecovery, public ICharacterActionState {
    SKY_COMPONENT(白厄)
    SKY_METHODS();

public:
    enum class State {
        Idle = 0,
        Walk = 1,
        Attack = 2,
        Skill = 3,
        Parry = 4,
        Jump = 5,
        Fall = 6,
        JumpAttack = 7,
        Dash = 8,
        Transform = 9,
        EndTransform = 10
    };

    static constexpr float SwitchParryWindowDuration = 1.0f;
    static constexpr int kEmberToTransform = 12;
    static constexpr int kEmberLimit = 15;
    static constexpr int kEmberPips = 12;
    static constexpr float kTransformSeconds = 30;
    static constexpr float kNormalEnergyMaximum = 100;
    static constexpr float kTransformedEnergyMaximum = 7;
    static constexpr float kParkHeight = 200;
    static constexpr const char* kParryChargeBuff = "Phainon.ParryCharge";
    static constexpr const char* kPipState = "白厄大招ui";
    static const std::array<const char*, 9> TransformationEffectPaths;

    // Animator states, exactly as the controller names them.
    static constexpr const char* kIdle = "白厄";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kAttack2 = "白厄Attack2";
    static constexpr const char* kAttack3 = "白厄Attack3";
    static constexpr const char* kStab = "白厄Stab";
    static constexpr const char* kSmash = "白厄Smash";
    static constexpr const char* kSpin = "白厄SpinAttack";
    static constexpr const char* kSpin2 = "白厄SpinAttack2";
    static constexpr const char* kAirSpin = "白厄AirSpinAttack";
    static constexpr const char* kSkill = "白厄Attack";
    static constexpr const char* kParry = "白厄Parry";
    static constexpr const char* kJump = "白厄Jump";
    static constexpr const char* kLand = "白厄Land";
    static constexpr const char* kDash = "白厄Dash";
    static constexpr const char* kTransform = "白厄变身";
    static constexpr const char* kEndTransform = "白厄结束变身";
    static constexpr const char* kEndTransform2 = "白厄结束变身2";
    static constexpr const char* kGodIdle = "神厄IDLE";
    static constexpr const char* kGodWalk = "神厄Walk";
    static constexpr const char* kGodAttack = "神厄Attack";
    static constexpr const char* kGodAttack2 = "神厄Attack2";
    static constexpr const char* kGodAttack3 = "神厄Attack3";
    static constexpr const char* kGodAbility = "神厄Ability";
    static constexpr const char* kGodAbility2 = "神厄Ability2";
    static constexpr const char* kGodAbility3 = "神厄Ability3";
    static constexpr const char* kGodParry = "神厄Parry";
    static constexpr const char* kGodParryAttack = "神厄ParryAttack";
    static constexpr const char* kGodJump = "神厄Jump";
    static constexpr const char* kGodAirAttack = "神厄AirAttack";
    static constexpr const char* kGodAirAttack2 = "神厄AirAttack2";
    static constexpr const char* kGodEntrance = "神厄入场";

    // The HUD's portrait by index; empty: no portrait is switched. The widget copy
    // and the energy-bar sprite go through the kit base's HUD links.
    static inline sky::LinkSlot<void(int)> SetPortrait{"白厄.SetPortrait"};

    白厄() = default;
    白厄(const 白厄& other);

    // Set on the object.
    sky::Ref<sky::Animator> animator;
    sky::Ref<Controlable> maincode;
    sky::Ref<sky::SceneObject> Resource, resourcePrefab;  // the Ember widget (12 pips) and its template
    sky::Ref<sky::SpriteLibrary> spriteLibrary;
    sky::SpriteLibraryAssetPtr Normal, Transformation;
    std::vector<sky::AudioClipPtr> SoundEffects;             // [0] the parry sound
    std::vector<sky::Ref<sky::ParticleSystem>> Effects;      // [7] the guard-hit effect
    sky::Ref<射弹移动轨迹> Meteorite, HugeMateorite;
    sky::SpritePtr Resource1, Resource2;
    int maxTransformedParryCharge = 3;
    float transformedAttackSpeedMultiplier = 1.2f;
    float meteorDamageBonusPerDestruction = 0.15f;
    float switchParryCounterDamageMultiplier = 1.5f;
    float vulnerabilityBonus = 0.2f;
    float vulnerabilityDuration = 8;
    float ultParryDamageMultiplier = 1.2f;

    // Runtime state.
    int attacktype = 0;    // the next ground or air attack
    int abilitycount = 0;  // transformed skill: 0 held, 1 released, 2 rain fired
    int Ember = 0;
    float timer = 0, charge = 0, count = 0, dashtimer = 0, ulttimer = 0, dashElapsed = 0;
    bool transformed = false, trigger = false, oncontrol = false;
    float destructionSpentThisTransform = 0;
    int ultParryCount = 0;
    bool ultParryFinisherApplied = false, stabCounterPending = false, switchParryCounterBoosted = false,
         waiveNextParryCharge = false, switchParryPending = false;
    float switchParryExpireTime = 0;
    std::unordered_map<sky::Ref<sky::Behaviour>, bool> transformationBehaviours;
    std::unordered_map<sky::Ref<sky::RigidBody2D>, bool> transformationBodies;
    sky::Ref<Cameramain> transformationCamera;
    int transformationCameraBaseCount = 0;
    bool transformationCameraActive = false;
    State currentState = State::Idle;

    void CreationStep() override;
    void FrameStep() override;
    void PhysicsStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Called from outside the kit.
    void StartSwitchParry();
    void RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) override;
    bool HasUnfinishedSwitchOutAction() const override;
    void OnDeferredSwitchOut() override {}
    void FinishSwitchOutAction(bool forced) override;

    // Clip events.
    void StartStabCounterAttack();
    void SummonHugelMeteorite();
    void AddCameraSize(float size);
    void ChangeCameraSize(float size);
    void PlaySound(int i);
    void PlaySelfEffect(int i);
    void ApplySwitchParryCounterBoost() { switchParryCounterBoosted = true; }
    void RestoreSwitchParryCounterBoost() { switchParryCounterBoosted = false; }
    void ClearAttackParryWindow();

    // Resources.
    bool Add_Resource(int v);
    void ChangeEnergy(float amount);
    void setResourceUI();
    void setResourceUIforUlt();
    void onreset();
    void SwitchCustume();
    bool CanUpdateCombatUI() const;

    // Body hooks.
    void ParryAttack(const Attackdata& data);
    bool ShouldConsumeParryCharge();
    void onGetHitHandler(const Attackdata& a);
    float ModifyOutgoingMeleeDamage(float damage) const;
    void HandleMeleeHitTarget(const Attackdata& data, Mainbehavier* target);
    void HandleProjectileHitTarget(BulletCode* bullet, Mainbehavier* target);

    // State machine.
    void ChangeState(State next);
    bool CheckUlting();
    bool CheckAtacking();
    bool CheckDash();
    bool CheckJumping();
    void ReturnToIdle();
    void HandleAttack();
    void Walk();
    void SettleAfterMove();
    void ResetGravity();
    void setactivefalse();
    void ClearSwitchParryWindow();

    // Transformation.
    void PauseEnemiesForTransformation();
    void RestoreEnemiesAfterTransformation();
    void BeginTransformationCamera(float size);
    void ReleaseTransformationCamera();
    void ClearTransformationEffects();
    void ApplyUltParryFinisherDamage();

    // Meteors.
    void SummonMeteorite();
    void SummonSmallMeteorite();
    void SummonStrightMeteorite(sky::Vec2 pos);
    sky::Routine MateoriteRain(float i);

private:
    using Step = void (白厄::*)();
    struct StateSteps {
        Step enter, frame, exit;
    };
    static const StateSteps& StepsOf(State s);

    void EnterIdle();
    void FrameIdle();
    void EnterWalk();
    void FrameWalk();
    void EnterAttack();
    void EnterTransformedAttack();
    void EnterNormalAttack();
    void FrameAttack();
    void ExitAttack();
    void EnterSkill();
    void FrameSkill();
    void FrameTransformedSkill();
    void ExitSkill();
    void EnterParry();
    void FrameParry();
    void FrameGuard();
    void ExitParry();
    void EnterJump();
    void FrameJump();
    void ExitJump();
    void EnterFall();
    void FrameFall();
    void ExitFall();
    void EnterJumpAttack();
    void EnterNormalJumpAttack();
    void FrameJumpAttack();
    void ExitJumpAttack();
    void EnterDash();
    void EnterDodge();
    void EnterGuardCounter();
    void FrameDash();
    void ExitDash();
    void EnterTransform();
    void FrameTransform();
    void ExitTransform();
    void EnterEndTransform();
    void FrameEndTransform();
    void ExitEndTransform();
    void TransformationTail(float size, const char* state);
    void Nothing() {}

    // Helpers shared by the states.
    Controlable* Body() const;
    sky::RigidBody2D* BodyRb() const;
    void Play(const char* state);
    void Restart(const char* state);
    bool ClipEnded() const;
    bool InTransition() const;
    void ClearAttackFlags();
    void SetGravity(float scale);
    void SetVelocity(sky::Vec2 v);
    float VerticalSpeed() const;
    void FaceInput();
    void FaceClosestFoe();
    bool AnotherHeroHasTheField() const;
    bool IsCurrentPlayer() const;
    void ApplyTransformedAttackSpeed();
    void RemoveParryChargeBuff();
    void RefreshUltLabel();
    void RefreshButtons();
    void ShowPips(float shown);
    void EnsureResourceWidget();
    sky::SceneObject* SummonOne(射弹移动轨迹* tpl, sky::Vec3 at, float damage, const std::string& tag,
                                float speed, float strength, int element, float angle, float gravity);

    // Camera size list helpers.
    Cameramain* Camera() const;
    float FrontSize() const;
    void PushSize(float size);
    void RemoveFrontSize();
    void SetFrontSize(float size);
    void ZoomTo(float size);

    sky::EventToken m_getHitToken = 0;
    bool m_hooked = false;
    int m_damageModifierToken = 0;  // its own handler on the body's damage modifier
};
