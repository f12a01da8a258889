/*
 * Keeps the state that both hit paths share: the armed record, the hit-once set and the contact
 * list. The application fields are settings that reach the record through ConfigureApplication,
 * which setDamageData calls, so a change to them waits for the next such call.
 */
#pragma once
// The melee hit volume on a child of a combatant: armed with a hit record, it
// strikes every foe inside its hit circle once, or, while attacking, hits each
// foe that touches it once until its hit-once set is cleared.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/attackdata.h"
#include "game/combat/mainbehavier.h"

class Controlable;

class attackarea : public sky::Behaviour {
    SKY_COMPONENT(attackarea)

public:
    using ResolveDamage = std::function<float(Mainbehavier&)>;

    // Number of tagged colliders in contact, which can exceed the size of TouchinhEnemy.
    int touching = 0;
    bool attacking = false;
    // Copied into the record at arming, so turning afterwards does not change a hit that is
    // already armed.
    float dirction = 1;
    // Written by setdata; setDamageData updates the record and leaves these two as they were.
    float damage = 0, strength = 0;
    std::set<sky::Ref<Mainbehavier>> Enemyname;
    std::vector<sky::Ref<sky::SceneObject>> TouchinhEnemy;
    // The first bounds the pull of gather, the second decides what a strike or contact touches.
    // Without the second no foe is struck.
    sky::Ref<sky::Collider2D> bigcircle, smallcircle;
    std::string enemytag;
    bool hitenemy = false;
    sky::Ref<sky::SceneObject> owner;
    Attackdata data;
    Mainbehavier::Element Aelement = Mainbehavier::Element::无;
    // 元素附着
    float elementalGauge = 1;
    std::string applicationGroup = "NormalAttack";
    float applicationCooldown = 2.5f;
    int applicationHitRule = 3;
    bool bypassApplicationCooldown = false;
    bool bluntAttack = false;

    void FirstFrameStep() override;
    void FrameStep() override;
    void TriggerEntered(sky::Collider2D& other) override;
    void TriggerStayed(sky::Collider2D& other) override;
    void TriggerExited(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

    void setDamageData(float damage, float strength, float strengthy, Mainbehavier::Element element,
                       Mainbehavier::hitmode hm, Mainbehavier::AttackType at);
    void setDamageData(float damage, float strength, Mainbehavier::Element element);
    void ConfigureApplication();
    void setdata(float dam, float str);
    // Strikes the tagged foes the hit circle is touching, with the armed damage for all of them.
    bool attack() { return Attack(false, nullptr); }
    bool Attack(bool queryCurrentOverlap, const ResolveDamage& resolveDamage);
    void HitTarget(Mainbehavier& target, const ResolveDamage& resolveDamage);
    void clearid() { Enemyname.clear(); }
    void gather(float damage, float strength);
    void getelement();

private:
    Mainbehavier* OwnerCreature() const;
    Controlable* OwnerHeroBody() const;
    float OwnerModifiedDamage(float dam) const;
    // An empty tag matches nothing, so strikes, contacts and pulls then find no foe.
    bool Carries(const sky::SceneObject& o) const { return !enemytag.empty() && o.CompareTag(enemytag); }
    bool HitCircleTouches(const sky::Collider2D& c) const;
    void StrikeOverlapping(const ResolveDamage& resolveDamage);
    void StrikeTagged(const ResolveDamage& resolveDamage);
};
