#pragma once
// The combatant body of the newest hero generation. It turns input into the
// values its kit reads, keeps the hold timers, arms its melee hit volumes,
// decides whether an incoming hit is parried or dodged, keeps the hero's skill
// energy and answers the game manager's switch calls. Everything particular
// to a hero lives in its kit, a component on the same object.
#include <functional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"
#include "game/team/player_script.h"
#include "game/team/team_interfaces.h"

namespace sky {
class Image;
}

class attackarea;
class BulletCode;

class Controlable : public Mainbehavier, public PlayerScript, public ISwitchOutAction {
    SKY_COMPONENT(Controlable)
    SKY_METHODS();

public:
    static constexpr float kRecentAttackWindow = 0.5f;  // a press this recent still parries
    static constexpr float kParryGaugeNeeded = 10;
    static constexpr float kStickDeadZone = 0.2f;
    static constexpr float kStickVerticalThreshold = 0.3f;
    static constexpr const char* kCameraPointName = "CMP";

    Controlable();

    // Input values the kit reads.
    float HM = 0, HM2 = 0, VM = 0;
    bool Walking = false, Running = false, Dashing = false, Jumpattacking = false, Falling = false;
    bool OnGround = false;
    bool isControlable = false;
    bool isParrying = false;
    bool canParry = true;
    float incomingDamageMultiplier = 1;
    float holdThreshold = 0.6f;
    float eHoldTime = 0, attackHoldTime = 0, spaceHoldTime = 0;
    sky::Ref<sky::SceneObject> OneWayPlatform;
    // Set by the kit while the hero waits off the field; hits are ignored then.
    bool parkedOffField = false;
    // The body's melee hit volumes, armed in list order by its attack clips.
    std::vector<sky::Ref<::attackarea>> attackarea;
    float scale = 1;

    sky::Event<const Attackdata&> OnGethit, OnParry, OnHit;
    sky::Event<const Attackdata&, Mainbehavier*> OnHitTarget;
    sky::Event<BulletCode*, Mainbehavier*> OnProjectileHit;
    sky::Event<> OnReset;
    std::function<bool()> ShouldConsumeParryCharge;
    // Kits join their damage reshaping here; each removes only its own.
    sky::Delegate<float(float)> OutgoingMeleeDamageModifier;

    sky::Ref<sky::SceneObject> Resource;  // the kit's own HUD widget
    sky::Ref<sky::Image> abilitycdimage, cdimage, EnergyBar;
    float energy = 0;
    float teamEnergyMaximum = 100;

    // PlayerScript.
    sky::Ref<sky::SceneObject> playerController() const override { return m_playerController; }
    void SetplayerController(sky::Ref<sky::SceneObject> o) override { m_playerController = o; }
    sky::Ref<sky::SceneObject> CameraPoint() const override { return m_cameraPoint; }
    void SetCameraPoint(sky::Ref<sky::SceneObject> o) override { m_cameraPoint = o; }
    void Initialize() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void reset() override;
    void returntoIdle() override;
    bool* BodyControlFlag() override { return &isControlable; }
    void HoldMovementInput() override { HM = HM2 = VM = 0; }
    void ReleaseParryFlags() override { isParrying = false; parrying = false; }

    // ISwitchOutAction.
    bool HasUnfinishedSwitchOutAction() const override;
    void ReleaseSwitchOutControl() override;
    void RetireSwitchOutAction(bool forced) override;
    void setactivefalse() { isControlable = false; }

    // Incoming hits: parry, dodge or hurt.
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;

    // Outgoing hits.
    void StartAttacking() override;
    void StartAttacking(float extraDamagepercent, float extraStrength) override;
    void StopAttacking() override;
    virtual bool DoDamage(float extraDamagepercent, float extraStrength);
    void KeeepAttacking();
    void PlayShockWave();
    float ModifyOutgoingMeleeDamage(float damage) const;
    void OnHitEnemy(const Attackdata& data);
    void OnHitEnemy(const Attackdata& data, Mainbehavier* target);
    void OnProjectileHitEnemy(BulletCode* bullet, Mainbehavier* target);

    // Facing.
    void FacetoDirection(float direction);
    void FacetoToInput() { FacetoDirection(HM2); }
    void ApplyFacingScale();
    void NormalizeScaleMagnitude();
    static bool IsValidScaleMagnitude(float magnitude);

    // Input queries (all false while the body is not controllable).
    bool IsAttacking() const;
    bool IsJumping() const;
    bool IsPressingJumping() const;
    bool IsPressingDown() const;
    bool IsDashing() const;
    bool IsHoldingDashing() const;
    bool IsHoldingAbility() const;
    bool IsHoldingAttack() const;
    bool IsHoldingJump() const;
    bool IsAbility() const;
    bool IsULT() const;
    void UpdateHoldTimers();

    // Skill energy.
    void ChangeEnergy(float amount, float fullamount);
    float TeamEnergyRatio() const;
    bool CanUpdateCombatUI() const;
    // The element colour the combat HUD takes for this hero.
    // Element 0's colour on a hero that also carries an older body.
    sky::Color CombatUIColor() const;
    void BindCombatUI();
    void SetUltimateButtonReady(bool ready);
    void SetAbilityButtonReady(bool ready);

    // Touch stick, one-way platforms, HUD icons
    static constexpr float kStickDownThreshold = -0.3f;  // the stick pushed down drops through
    // Frame step: the pressed on-screen stick joins the keys' values.
    void ReadStickInput();
    // Frame step: dropping through the registered platform and standing on it.
    void UpdateOneWayPlatform();
    // A platform tagged "OneWay" is registered while the body touches it.
    void CollisionEntered(const sky::Collision2D& c) override;
    void CollisionExited(const sky::Collision2D& c) override;
    // The hero's own skill-button icon while it drives the combat HUD; none clears it.
    void SetAbilityButtonIcon(sky::SpritePtr sprite);
    // The HUD binder's energy fill of the hero on the field, none without a binder.
    sky::Image* HudEnergyBar() const;
    // Energy change: takes the HUD's bar when unset and reports the ratio to the team frames.
    void SyncEnergyWithHud();
    // Taking the field: the HUD binder shows this hero.
    void ShowOnHud();
    // A body driven by the learning agent adds its own rewards; nothing otherwise.
    void AddAgentReward(float amount);

private:
    sky::Ref<sky::SceneObject> m_playerController, m_cameraPoint;
    ICharacterActionState* Kit() const;
    void ApplyMovement();
    void PlayButtonState(sky::Image* image, bool ready);
    void ReadMovementInput();
};
