#pragma once
// The gunner's kit on the kit base: a two-shot fire combo, a skill of two
// homing shots with a flat attack buff, assist charges spent by the crossing
// drone strike (a held attack) and by the entry attack on a switch-in, and a
// 120-energy ultimate, filled by the damage of its own hits, that turns the
// hero into a mech: six melee attacks, enhancement points spent on homing
// missiles, and a closing end skill of three sweeping lasers whose fire rifts
// explode together under slow motion and a full-screen impact.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/combat/attackdata.h"
#include "game/heroes/himeko/drone_squadron.h"
#include "game/team/kit_base.h"

namespace sky {
class Slider;
class Transform;
}  // namespace sky
class BulletCode;
class Controlable;
class HimekoRift;
class HimekoSweepLaser;
class Mainbehavier;

class 姬子启行 : public 角色基础代码, public IDroneSquadronOwner {
    SKY_COMPONENT(姬子启行)
    SKY_METHODS();

public:
    static constexpr float SkillCooldown = 5;
    static constexpr float MaxUltEnergy = 120;
    static constexpr float UltEnergyFromDamage = 0.015f;
    static constexpr int MaxAssistCharges = 3;
    static constexpr int MaxEnhancementPoints = 3;
    static constexpr int MaxMechAttacks = 6;
    static constexpr float DamageBuffAmount = 30;
    static constexpr float DamageBuffDuration = 10;
    static constexpr float MechDamageTakenMultiplier = 0.1f;
    static constexpr float MechKnockbackResistanceBonus = 9;

    // Animator states (layer 0).
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kJump = "Jump";
    static constexpr const char* kDash = "Dash";
    static constexpr const char* kParry = "Parry";
    static constexpr const char* kDroneStrike = "Skill3";
    static constexpr const char* kSkill = "Skill4";
    static constexpr const char* kAssistEntry = "Skill5";
    static constexpr const char* kTransform = "Skill";
    static constexpr const char* kTransformed = "Skill2";
    static constexpr const char* kMechIdle = "机甲idle";
    static constexpr const char* kMechWalk = "机甲walk";
    static constexpr const char* kMechJump = "机甲jump";
    static constexpr const char* kMechAerial = "机甲attack";
    static constexpr const char* kMechMissiles = "机甲attack2";
    static constexpr const char* kMechMelee = "机甲melee";  // + 1..3
    static constexpr const char* kMechSkill = "机甲skill1";
    static constexpr const char* kEndSkill = "机甲skill2";
    static constexpr const char* kAttackBuff = "Himeko.Attack";
    static constexpr const char* kMechDefenseBuff = "Himeko.MechDefense";
    static constexpr const char* kWidgetName = "HimekoSkillCooldownUI";
    static constexpr const char* kUltLabelFormat = "000";

    // The global shader values of the end skill's ink fallback, looked up once.
    static const int MangaImpactStrength, MangaImpactInkStrength, MangaImpactRadialBlur, MangaImpactThreshold,
        MangaImpactBlackFrame, MangaImpactWhiteFrame, MangaImpactCenter;

    姬子启行();

    float skillCD = 0;
    int assistCharges = 3;
    int enhancementPoints = 0;
    sky::Ref<sky::SceneObject> SkillCooldownUIPrefab;
    sky::Ref<sky::SceneObject> EndSkillLaserPrefab;  // carries a HimekoSweepLaser
    sky::Ref<sky::SceneObject> EndSkillRiftPrefab;   // carries a HimekoRift
    float EndSkillLaserSweepLength = 18;
    float FirstEndSkillLaserSweepDuration = 0.45f;
    float EndSkillExplosionTimeScale = 0.12f;
    float EndSkillExplosionTimeRecoverDuration = 0.7f;
    float EndSkillMangaThreshold = 0.48f;
    float EndSkillMangaRadialBlur = 0.18f;
    float EndSkillMangaInkStrength = 1;
    float EndSkillMangaHoldDuration = 0.08f;
    float EndSkillMangaFadeDuration = 0.12f;
    int mechAttackCount = 0;
    int mechComboIndex = 0;
    float normalSpeed = 0;
    bool enteringAssist = false, assistEntryPending = false;
    float assistEntryWaitTime = 0;
    bool dashRunActive = false;
    bool finishAfterEnhancedAttack = false;
    bool aerialMechAttack = false;
    bool mechCameraActive = false;
    float mechCameraSize = 0;
    sky::Ref<sky::Slider> skillCooldownSlider;
    sky::Ref<sky::SceneObject> skillCooldownUI;
    bool ultUIReady = false, abilityUIReady = false;
    float healthBeforeTransformation = 0;
    bool canParryBeforeTransformation = true;
    float restrictionBeforeTransformation = 0;
    float lastShotSoundTime = -1;
    std::vector<sky::Ref<sky::SceneObject>> bullets;  // 0 NormalBullet, 1 HomingBullet, 2 Laser, 3 HimikoDrown
    DroneSquadron squadron;                           // its `Drawns` are the live drones
    std::vector<sky::Ref<HimekoRift>> endSkillRifts;
    bool endSkillRiftsExploded = false;
    int endSkillLaserMask = 0;
    sky::RoutineHandle endSkillFlashRoutine;
    sky::Ref<sky::Transform> Attackpivot;

    // What the kit has done, for the trial's report (the drones: squadron.spawned).
    struct Tally {
        int normalShots = 0, homingShots = 0, lasers = 0, transformations = 0, mechMelee = 0,
            endSkillLasers = 0, riftsExploded = 0;
        std::string impactPath;
    } tally;

    // Engine steps.
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Kit base slots, in the base's order.
    float UltEnergyMaximumForUI() const override { return MaxUltEnergy; }
    void OnDeferredSwitchOut() override;
    void FinishSwitchOutAction(bool forced) override;
    void onreset() override;
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    void setactivefalse() override;
    void ReturnToIdle() override;
    bool CheckAtacking() override;
    bool CheckAbility() override;
    bool CheckUlting() override;
    void PlaySelfSound(int i) override;
    void ShootBullet(sky::Vec2 direction, sky::Vec2 offset, float damagepercent) override;
    virtual void EnterULT();
    virtual void OnAnimationEnd();

    // Energy; the kit's own calls take this one (label "000", the button).
    void ChangeUltEnergy(float amount);
    void OnHit(const Attackdata& a);

    // Clip events.
    void Animtrigger(int state);
    void Skill3();
    void TriggerAssistEntry();
    void FinishAssistEntry();
    void ResetMechCombo() { mechComboIndex = 0; }
    void SendMultiDrawnToTarget();
    void HimikoUlt();

    // Sounds and HUD.
    void PlayHimekoSfx(int index, float volume, float pitch);
    void PlayShotSound();
    void UpdateUltUI(bool force);
    void UpdateAbilityUI(bool force);
    void UpdateResourceSliderUI();
    void InitializeSkillCooldownUI();

    // Shots.
    BulletCode* ShootHomingBullet(sky::Vec2 offset, float damagepercent);
    BulletCode* ShootLaser(sky::Vec2 direction, sky::Vec2 offset, float damagepercent, float cameraEffectLevel);
    sky::Vec2 MuzzleOffset() const;

    // The mech and the end skill.
    void EnableMechCamera();
    void DisableMechCamera();
    void EndTransformation();
    void FireEndSkillLaser(int pattern);
    void ExplodeEndSkillRifts();
    void ClearEndSkillRifts();
    void CleanupEndSkillFlash();
    sky::Routine FireEnhancementMissiles(int count);
    sky::Routine PlayEndSkillChargeEffectNextFrame();
    sky::Routine EndSkillMangaImpact(sky::Vec3 impactPosition);
    void TriggerEndSkillCameraEffects(sky::Vec3 impactPosition);
    void HimikoSendDrawn();

    // IDroneSquadronOwner.
    Controlable* SquadronBody() const override;
    sky::SceneObject* DroneTemplate() const override;
    void SquadronShootBullet(sky::Vec2 direction, sky::Vec2 offset, float fraction) override;
    void SquadronShootHomingBullet(sky::Vec2 offset, float fraction) override;
    void SquadronShootLaser(sky::Vec2 direction, sky::Vec2 offset, float fraction, float cameraEffect) override;
    void SquadronReturnToIdle() override { ReturnToIdle(); }

private:
    Controlable* Body() const;
    sky::SceneObject* Template(size_t index, const char* what) const;
    void PlayFromStart(const char* state);
    void PlayPlain(const char* state);
    bool InAnimatorState(const char* state) const;
    void SetVelocity(sky::Vec2 v);
    void SetGravityScale(float scale);
    void FaceTarget(const sky::SceneObject* target);
    float Facing() const;
    void PlayEffect(const char* name, sky::Vec3 at) const;
    sky::Vec3 MuzzlePosition() const;
    void ArmShot(BulletCode& shot, float damagepercent) const;
    bool UpdateFramePreamble();
    void EnterAttack();
    void EnterSkill();
    void EnterSpecialAttack();
    void EnterIdle();
    void EnterWalk();
    void EnterDash();
    void EnterEndSkill();
    void UpdateWalkState();
    void UpdateAttackState();
    void UpdateSpecialAttack();
    void UpdateTransform();
    void UpdateEndSkill();
    void UpdateJumpOrFall(State state);
    void Hover();
    void CompleteTransformation();
    void RestoreFromMech();
    float EnergyFill() const;
    void RefreshEnergyFill();
    void HideWidget();
    Mainbehavier* EndSkillTarget(int pattern) const;

    sky::Ref<Controlable> m_body;
    bool m_subscribed = false;
};
