#pragma once
// The wind swordsman's kit: a five-hit combo, a jump attack, a held skill that
// keeps conjuring wind swords while the skill key is held (pulling foes in and
// taking up an element into the hero's first hit volume), and an ultimate that
// releases a tornado. Ultimate energy fills by a fixed amount for every foe the
// hero's own melee hits strike; the tornado's hits never count.
#include <string>

#include "engine/core/methods.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/attackdata.h"
#include "game/team/kit_base.h"

class attackarea;
class Mainbehavier;

class 旅行者 : public 角色基础代码 {
    SKY_COMPONENT(旅行者)
    SKY_METHODS();

public:
    // Animator states (layer 0).
    static constexpr const char* kIdleState = "待机";
    static constexpr const char* kWalkState = "走路";
    static constexpr const char* kAttackStatePrefix = "攻击";  // "攻击1" .. "攻击5"
    static constexpr const char* kSkillWindUpState = "技能前摇";
    static constexpr const char* kSkillChargeState = "技能";
    static constexpr const char* kSkillReleaseState = "技能后摇";
    static constexpr const char* kParryState = "Parry";
    static constexpr const char* kJumpState = "跳跃";
    static constexpr const char* kFallState = "落下";
    static constexpr const char* kJumpAttackState = "旅行者跳劈";
    static constexpr const char* kDashState = "旅行者闪避";
    static constexpr const char* kUltState = "大招";
    // Clip events.
    static constexpr const char* kWindSwordEvent = "WindSword";
    static constexpr const char* kWindSwordReleaseEvent = "WindSwordrelease";
    static constexpr const char* kReleaseTornadoEvent = "ReleaseTornado";
    // The application tag of the tornado's hits.
    static constexpr const char* kBurstTag = "TravelerBurst";

    static constexpr int kComboLength = 5;
    static constexpr float kComboResetTime = 3.2f;
    static constexpr float kPassiveEnergyPerSecond = 2;
    static constexpr float kJumpAttackFloatTime = 0.15f;  // the chop hangs in the air this long
    static constexpr float kJumpAttackLandingTime = 0.25f;
    static constexpr float kJumpAttackLongest = 1.2f;
    static constexpr float kSkillLongest = 2;  // a release that never ends is cut off after this
    static constexpr float kWindSwordKnockback = 0.1f;
    static constexpr float kReleaseKnockback = 12;
    static constexpr float kTornadoAhead = 1.5f, kTornadoBelow = 2;
    static constexpr float kDiagnosticInterval = 1;

    旅行者();

    sky::Ref<sky::SceneObject> windsword;  // template conjured during the skill
    sky::Ref<sky::SceneObject> tornado;    // template released by the ultimate
    float skillCooldown = 1;
    float maxChargeTime = 2;
    float windSwordInterval = 0.02f;
    float ultEnergyPerHit = 50;
    sky::Ref<sky::SceneObject> tornado2;  // the last tornado released
    bool touchelement = false;
    bool charging = false;
    float cooldownRemaining = 0;
    float windSwordTimer = 0;
    float diagTimer = 0;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    float PassiveEnergyRecoveryPerSecond() const override { return kPassiveEnergyPerSecond; }
    void WhileEnterState(State state) override;
    void WhileExitState(State state) override;
    void WhileUpdate(State state) override;
    void SkillBehavior() override;
    bool CheckAtacking() override;
    bool CheckUlting() override;

    void OnHitTarget(const Attackdata& attack, Mainbehavier* target);

    // Clip events.
    void WindSword();
    void WindSwordrelease();
    void ReleaseTornado();

    // The attackarea on the first entry of the body's hit-volume list, or none.
    attackarea* FirstAttackArea() const;
    void SpawnWindSword();
    void ApplyElementToHitbox(attackarea& area);
    void ReleaseHitboxElement();
    void TickDiagnostics();
    std::string DiagnosticLine() const;

private:
    sky::Ref<Controlable> m_hitTargetBody;
    int m_hitTargetSubscription = 0;
    float m_releaseStartTime = 0;  // the state time at which the release began

    void PlayState(const std::string& state, bool fromStart);
    bool InAnimatorState(const char* state) const;
    bool UltReady() const;
    void EnterAttack();
    void EnterSkill();
    void EnterJumpAttack();
    void EnterUlt();
    void UpdateJumpAttack();
    void UpdateSkillCharge();
    void StrikeWithWindSword(float knockback, bool takeElement);
};
