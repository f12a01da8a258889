#pragma once
// The base of every projectile and projectile-like hit volume: one hit record,
// the set of creatures already hit, a hit budget, and hits resolved against the
// creatures that carry the hostile tag.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"

namespace sky {
class Collider2D;
class ParticleSystem;
}  // namespace sky

class BulletCode : public sky::Behaviour {
    SKY_COMPONENT(BulletCode)
    SKY_METHODS();

public:
    int hitnum = 10;
    std::string Enemy;
    int touching = 0;
    bool attacking = false;
    float damage = 0, strength = 0;
    sky::Vec2 direction;
    std::unordered_set<sky::Ref<Mainbehavier>> Enemyname;  // hit once
    std::vector<sky::Ref<sky::SceneObject>> TouchinhEnemy;
    sky::Ref<sky::Collider2D> bigcircle, smallcircle;  // pull area, hit area
    std::string enemytag;
    Mainbehavier::Element e = Mainbehavier::Element::无;
    sky::Ref<sky::SceneObject> owner;
    sky::Ref<sky::ParticleSystem> particle;
    std::string tags;
    Attackdata data;
    bool visualOnly = false;
    // Element application.
    float elementalGauge = 1;
    std::string applicationGroup;
    float applicationCooldown = 2.5f;
    int applicationHitRule = 3;
    bool bypassApplicationCooldown = false, bluntAttack = false;
    uint32_t bulletGround = 0;
    sky::Ref<sky::Collider2D> bulletCollider;

    void CreationStep() override;
    void FrameStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void setattribute(float dam, const std::string& ename, const std::string& name, sky::SceneObject* o);
    void setattribute(float dam, const std::string& ename, const std::string& name, sky::SceneObject* o, float str,
                      Mainbehavier::hitmode hm);
    void setattribute(float dam, const std::string& ename, sky::SceneObject* o);
    void setattribute(float dam, float str, Mainbehavier::Element element);
    void SetElement(Mainbehavier::Element E) { data.selfelement = E; }
    void changeelement(Mainbehavier::Element element);
    // Pulls the touching foes toward the projectile (damage is not used).
    void gather(float damage, float strength);
    void MakeVisualOnly();
    bool IsVisualOnly() const { return visualOnly; }
    void ConfigureElementApplication(sky::SceneObject* source);

    bool startattacking(float dam, float str, Mainbehavier::Element element);
    bool startattacking(float dam, float str);
    bool startattacking(float dam);
    bool startattacking();
    bool attack();
    bool AOEattack();
    void attackTarget(Mainbehavier* target);
    bool TryRegisterProjectileHit(Mainbehavier* target);
    Mainbehavier* ResolveTouchedProjectileTarget(sky::Collider2D& collision, sky::Collider2D* projectile);
    sky::SceneObject* ReturnNearestFacingTarget(std::vector<sky::SceneObject*> x, float distance) const;
    std::vector<sky::SceneObject*>& CompareDistance(std::vector<sky::SceneObject*>& x) const;
    void camerashake(int level);
    void camerashake();
    void Destroy();
    void setdirection(sky::Vec2 direction2) { direction = direction2; }
    virtual void startparticle();

    static constexpr float kAreaRadius = 30;  // the area hit's reach on the layer "Enemy"

protected:
    // The hit area, or the projectile's own collider when the template names none.
    sky::Collider2D* HitArea() const;
    sky::Vec2 Position2() const;
    bool TouchesHitArea(const sky::Collider2D& c) const;

private:
    bool HitLegsFirst(const std::vector<sky::SceneObject*>& foes);
    bool HitCreatures(const std::vector<sky::SceneObject*>& foes);
};
