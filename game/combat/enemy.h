#pragma once
// The combatant body of every enemy and boss: chooses a target while angry,
// hits its foes inside a circle or a beam, opens parry windows with a warning,
// scales a boss's health and difficulty, and hands stagger and parry decisions
// to the brain beside it.
#include <string>
#include <vector>

#include "game/combat/mainbehavier.h"

namespace sky {
class Collider2D;
}
class IEnemyParryHandler;
class IEnemyStaggerHandler;
class attackarea;

class Enemy : public Mainbehavier {
    SKY_COMPONENT(Enemy)
    SKY_METHODS();

public:
    enum class EnemyType { Normal = 0, Boss = 1 };

    static constexpr float kBossHealthFactor = 20;
    static constexpr float kBeamMinimumLength = 0.01f;
    static constexpr float kDefaultWarning = 0.3f;
    static constexpr int kWarningReady = 6, kWarningShort = 7;  // effect ids by parry gauge
    static constexpr float kParryGaugeNeeded = 10;
    static constexpr float kHeldAttackStrength = 25;  // knockback of a re-armed held attack

    float AttackRangeMultiplier = 1, AttackRateMultiplier = 1, AdvanceMultiplier = 1;
    bool PrioritizeControlledCharacter = false;
    EnemyType enemyType = EnemyType::Normal;
    float freezeImmunityDuration = 8;  // bosses only; 0 = none
    // The brain on this same object, looked up again on each use (a copy finds its own).
    IEnemyStaggerHandler* staggerHandler = nullptr;
    bool currentAttackWasTelegraphed = false, currentAttackParried = false, pendingTelegraphedAttack = false;
    sky::Ref<sky::SceneObject> Target;
    sky::Vec2 home, tp;
    bool peace = true;
    // The melee hit volumes: children carrying an `attackarea`.
    std::vector<sky::Ref<sky::SceneObject>> attackarea;

    bool CanReceiveStagger() const override;
    float DamageTakenMultiplier() const override;
    void FirstFrameStep() override;
    void CreationStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
    void StartAttacking() override;
    void gethit2(float dam, float direction, float strength, Element element, hitmode hm, float stry,
                 bool Elementattach, const Attackdata* from) override;
    void OnStaggerStarted() override;
    void OnStaggerEnded() override;
    void PhysicsStep() override;
    void moveforword(float speed1) override;
    void StopAttacking() override;
    void ReceiveSuccessfulParry() override;
    virtual void ParryWarning(float time);

    bool HasAggressiveCombat() const { return AttackRateMultiplier > 1; }
    IEnemyStaggerHandler* StaggerHandler();
    sky::SceneObject* FindNearestTarget() const;
    bool BeginAttack();
    void ClearParryWarning();
    bool AttackInRadius(float radius, float damage, float horizontalStrength, float verticalStrength);
    bool AttackInCircle(sky::Vec2 center, float radius, float damage, float horizontalStrength,
                        float verticalStrength, const std::string& applicationTag,
                        const Element* element = nullptr, bool continuous = false);
    bool AttackOverlaps(const std::vector<sky::Collider2D*>& colliders, float damage, float horizontalStrength,
                        float verticalStrength, const std::string& applicationTag, const Element* element,
                        bool continuous);
    bool AttackInBeam(sky::Vec2 origin, sky::Vec2 end, float width, float damage,
                      const std::string& applicationTag);
    void KeeepAttacking();
    sky::SceneObject* SpawnParryWarning(float time, sky::SceneObject* anchor);

    bool IsBoss() const { return enemyType == EnemyType::Boss; }
    // Registers the enemy-body tests with the combatant hooks.
    static void RegisterHooks();

private:
    IEnemyParryHandler* ParryHandler() const;
    bool ParryWindowIsMine() const;
    void ApplyBossRules();
    void ChooseHostileTag();
    void ChooseTarget();
    void AskBossBarToTrack();
    std::vector<::attackarea*> HitVolumes() const;
    sky::Vec2 Position2() const;
};
