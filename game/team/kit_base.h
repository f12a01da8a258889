#pragma once
// The base of the hero kits: a component beside the hero body `Controlable`.
// It owns the hero's state machine, the ultimate energy with its HUD counter,
// the shared behaviour of the common states (idle, walk, attack, skill, parry,
// jump, fall, dash), the input checks between them, the dash on the team's
// shared dodge charges with the perfect-dodge test, the parry reaction, the
// switch-out answers and the passive energy recovery. A hero off the field
// stays active, parked 100 units above the hero on the field with its body out
// of the simulation, so nothing on the field touches it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/sprite_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "game/combat/attackdata.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Animator;
}
class Controlable;

class 角色基础代码 : public sky::Behaviour, public IPassiveEnergyRecovery, public ICharacterActionState {
    SKY_COMPONENT(角色基础代码)
    SKY_METHODS();

public:
    enum class State {
        Idle = 0, Walk = 1, Attack = 2, Skill = 3, Parry = 4, Jump = 5, Fall = 6, JumpAttack = 7,
        Dash = 8, Transform = 9, EndTransform = 10, ULT = 11, SpecialAttack = 12, Hover = 13,
        CounterAttack = 14,
    };
    static const char* StateName(State state);

    static constexpr float kParkHeight = 100;        // a benched hero waits this far above the field hero
    static constexpr float kPerfectDodgeRange = 8;   // an attacker this close makes a dash perfect
    static constexpr float kPerfectDodgeEnergy = 5;  // skill energy for a perfect dodge
    static constexpr float kSkillEnergyMaximum = 100;
    static constexpr float kUltEnergyMaximum = 3000;
    static constexpr float kGravityScale = 7;
    static constexpr float kJumpSpeed = 28;
    static constexpr float kAttackChainPoint = 0.75f;  // an attack may chain from this clip fraction
    static constexpr float kParryInvincibleSeconds = 0.2f;
    static constexpr float kParrySeconds = 0.8f;
    static constexpr float kParryCameraDivisor = 2.5f;
    static constexpr float kParryCameraEffect = 20;
    static constexpr float kEffectLifetime = 3;  // seconds a PlayFx copy lives
    static constexpr const char* kUltLabelFormat = "0000";

    // Links to HUD services that live elsewhere; empty reads as "no HUD".
    // The HUD's widget for a kit: one per name, parented in the HUD.
    static inline sky::LinkSlot<sky::SceneObject*(sky::SceneObject* widgetTemplate, const std::string& name)>
        GetOrCreateCharacterResource{"角色基础代码.GetOrCreateCharacterResource"};
    static inline sky::LinkSlot<bool(sky::SceneObject* widget)> OwnsUIObject{"角色基础代码.OwnsUIObject"};
    // The HUD's energy-bar sprite by index: shown, and looked up.
    static inline sky::LinkSlot<void(int index)> SetEbar{"角色基础代码.SetEbar"};
    static inline sky::LinkSlot<sky::SpritePtr(int index)> GetEbarSprite{"角色基础代码.GetEbarSprite"};
    // The HUD's portrait by index.
    static inline sky::LinkSlot<void(int index)> SetPortrait{"角色基础代码.SetPortrait"};
    static void ResetLinks();

    角色基础代码();

    // Set up at creation from the hero's object.
    sky::Ref<sky::Animator> animator;
    sky::Ref<Controlable> maincode;
    // Set on the template to the widget template; replaced at creation by the HUD's copy.
    sky::Ref<sky::SceneObject> Resource;

    int attackIndex = 0, skillIndex = 0;
    float comboTimer = 0, comboResetTime = 3.2f;
    float timer = 0;  // seconds in the current state
    float charge = 0, count = 0;
    float dashtimer = 0;  // counts down every frame while above 0
    bool neutralDash = false;
    float dashElapsed = 0;  // unscaled seconds into the current dash
    bool transformed = false;
    bool trigger = false;  // a per-state flag for kits, cleared on leaving every state
    bool oncontrol = false;
    float ult_energy = 0;
    sky::Ref<sky::SpriteLibrary> spriteLibrary;
    sky::SpriteLibraryAssetPtr Normal, Transformation;
    State currentState = State::Idle, lastState = State::Idle;
    std::vector<sky::AudioClipPtr> SoundEffects;
    std::vector<sky::Ref<sky::SceneObject>> Effects;  // effect templates

    // Interfaces.
    void RecoverPassiveEnergy(float deltaTime, float recoveryMultiplier) override;
    bool HasUnfinishedSwitchOutAction() const override;
    void OnDeferredSwitchOut() override {}
    void FinishSwitchOutAction(bool forced) override;

    // Engine steps.
    void CreationStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void PhysicsStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Energy.
    virtual float UltEnergyMaximumForUI() const { return kUltEnergyMaximum; }
    virtual float CurrentUltEnergyForUI() const { return ult_energy; }
    virtual float PassiveEnergyRecoveryPerSecond() const { return 0; }
    virtual void ChangeEnergy(float amount);
    void ChangeUltEnergy(float amount);
    void ChangeText(float value);
    static std::string FormatUltLabel(float value);

    // The switch and the field.
    virtual void onreset();
    virtual void setactivefalse();
    bool CanUpdateCombatUI() const;
    // The HUD's copy of the widget template (the base's own template when none is
    // given), named after the template unless a name is given.
    void EnsureResourceUI(sky::SceneObject* widgetTemplate = nullptr, const std::string& name = {});

    // The state machine.
    virtual void ChangeState(State newState);
    virtual void WhileEnterState(State state);
    virtual void WhileExitState(State state);
    virtual void WhileUpdate(State state);
    virtual void SkillBehavior();
    virtual void StateAnimTrigger() {}
    virtual void ResetGravity();
    virtual bool AnimaEnd(float offset) const;
    virtual void ReturnToIdle();
    virtual void HandleAttack(float offset);

    // Checks; each answers whether it changed the state.
    virtual bool CheckAtacking();
    virtual bool CheckAbility();
    virtual bool CheckUlting();
    virtual bool CheckJumping();
    virtual bool CheckDash();

    virtual void Walk();
    virtual bool Add_Resource(int v);
    virtual void setResourceUI() {}
    virtual void startAttacking();
    virtual void startAbility();
    virtual bool ShouldInterruptOnParry() const { return true; }
    virtual void ParryAttack(const Attackdata& data);
    virtual void PlaySelfSound(int i);
    virtual void UpdateComboTimer();
    virtual void PlayFx(int i);
    virtual bool CheckDashWork();
    virtual void ShootBullet(sky::Vec2 direction, sky::Vec2 position, float damagepercent) {}

    void BeginDashMovement();
    void ResetAttackCombo();
    void CheckDashEffect();
    void PlayDashEffect();
    void FaceToClosestTarget();
    // Swaps the hero's skin: the transformed or the normal sprite library asset.
    void ApplySkin(bool transformedSkin);

protected:
    // One update per common state of the base machine.
    void UpdateIdle();
    void UpdateWalk();
    void UpdateAttack();
    void UpdateParry();
    void UpdateJump();
    void UpdateFall();
    void UpdateDash();
    void EnterParry();
    void EnterDash();
    void ExitDash();
    // The rigid body's simulation and the parked position off the field.
    void SetSimulated(bool simulated);
    void ParkAboveFieldHero();
    bool AttackerWithinPerfectDodgeRange() const;
    void PlayBulletTimeOnHero();
    static void EndSlowMotion();

private:
    sky::Ref<sky::SceneObject> m_resourceTemplate;
    int m_stateChanges = 0;  // counts ChangeState calls, so an update sees a change made under it
};
