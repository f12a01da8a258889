#pragma once
// The brain of a shielded caster beside its `Enemy`: keeps an elemental shield
// and its own aura, cannot be staggered while the shield holds, shoots
// elemental bolts or calls minions through its summoner, and raises a fresh
// shield when a stagger ends.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/combat/enemy_handlers.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Animator;
class RigidBody2D;
}  // namespace sky
class Enemy;
class Shield;
class Summor;

class AbyssMage : public sky::Behaviour, public IEnemyStaggerHandler {
    SKY_COMPONENT(AbyssMage)
    SKY_METHODS();

public:
    using Element = Mainbehavier::Element;

    static constexpr const char* kWalk = "walk";
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kAttackCount = "attackcount";
    static constexpr const char* kWeak = "isweak";
    static constexpr const char* kShieldFlash = "gethit";
    static constexpr int kShoot = 1, kSummon = 2;
    static constexpr float kShieldAmount = 6000, kShieldSeconds = 200;
    static constexpr float kShieldedRestriction = 100;
    static constexpr float kAuraSeconds = 10;
    static constexpr float kWalkStop = 2;
    static constexpr float kReach = 10;
    static constexpr float kBoltSpeed = 10, kBoltStrength = 5;
    static constexpr float kWeakGravity = 2, kShieldedGravity = 0.5f;
    static constexpr int kMinionsPerCall = 3;
    static constexpr float kMinionSpread = 1;

    sky::Ref<Enemy> maincode;
    bool turnaroundable = false;
    sky::Vec2 tp;
    int direction = 1;
    bool hasshield = false;
    std::shared_ptr<::Shield> SelfShield;
    sky::Ref<sky::SceneObject> Shield;  // the object showing the shield
    bool gethit = false;
    Element selfElement = Element::无;
    float attackCD = 0;
    int attackCDMax = 3;
    sky::Ref<sky::SceneObject> bullet;
    sky::SpritePtr BulletTexture;
    sky::Ref<Summor> SummorCode;
    sky::Ref<sky::SceneObject> SummonMonster;
    bool isflip = false;
    sky::Ref<sky::RigidBody2D> rb;
    sky::Ref<sky::Animator> anim;
    int AttackMaxNum = 0;

    void FirstFrameStep() override;
    void PhysicsStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    bool CanBeStaggered() const override;
    void OnEnemyStaggerStarted() override;
    void OnEnemyStaggerEnded() override;
    void StartsAttacking();
    // Clip events.
    void ShootBullet();
    void SummonQQ();
    void Move(float speed);

private:
    bool ShieldHolds() const;
    void RaiseShield(Enemy& body);
    void TintShield();
    void FlashShield(Enemy& body);
    void KeepAura(Enemy& body);
    void Steer(Enemy& body);
    void Decide(Enemy& body, float dx);
    bool CanSummon() const;
    sky::Vec3 Muzzle(Enemy& body);
};
