/*
 * Resolves melee hits from a trigger volume in two ways that share one hit record and one hit-once
 * set. A caller arms the record with setDamageData or setdata, then either calls Attack for a
 * single strike or sets attacking so that TriggerStayed hits foes while contact lasts. Attack
 * empties the hit-once set itself; the contact path needs clearid before it can hit the same foe
 * again. Enter and exit events maintain the list that gather pulls from, and FrameStep refreshes
 * the facing that the next arming copies into the record.
 */
#include "game/combat/projectiles/attackarea.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace {
// The most colliders one overlap query can return to StrikeOverlapping.
constexpr int kOverlapBuffer = 64;
}

void attackarea::RemapRefs(sky::RefRemap& remap) {
    remap(bigcircle, smallcircle, owner);
    for (auto& o : TouchinhEnemy) remap(o);
}

Mainbehavier* attackarea::OwnerCreature() const {
    sky::SceneObject* o = owner.Get();
    return o ? o->GetComponent<Mainbehavier>() : nullptr;
}

Controlable* attackarea::OwnerHeroBody() const {
    sky::SceneObject* o = owner.Get();
    return o ? o->GetComponent<Controlable>() : nullptr;
}

// A hero's kit may reshape its melee damage; every arming passes through it once.
float attackarea::OwnerModifiedDamage(float dam) const {
    Controlable* body = OwnerHeroBody();
    return body ? body->ModifyOutgoingMeleeDamage(dam) : dam;
}

void attackarea::FirstFrameStep() {
    // An owner assigned before the first frame is kept; otherwise the parent object becomes the
    // owner.
    if (!owner)
        if (sky::Transform* parent = transform()->parent()) owner = parent->gameObject();
    data.setdata();
    Aelement = Mainbehavier::Element::无;
}

void attackarea::FrameStep() {
    // Facing comes from the owner's creature when there is one. The fallback takes the parent's x
    // scale as it is, so a mirrored parent at -1 gives -1; with neither, the last value stays.
    if (Mainbehavier* m = OwnerCreature())
        dirction = m->direction;
    else if (sky::Transform* parent = transform()->parent())
        dirction = parent->localScale().x;
}

void attackarea::setDamageData(float dam, float str, float stry, Mainbehavier::Element element,
                               Mainbehavier::hitmode hm, Mainbehavier::AttackType at) {
    data.setdata(OwnerModifiedDamage(dam), str, stry, dirction, true, hm, element, at);
    // An owner without a creature component leaves the record with a null source.
    data.Source = OwnerCreature();
    ConfigureApplication();
}

void attackarea::setDamageData(float dam, float str, Mainbehavier::Element element) {
    // Passes the raw damage on, because the longer overload already applies the owner's modifier.
    // Applying it here as well would turn a doubling of 10 into 40 instead of 20.
    setDamageData(dam, str, 1, element, Mainbehavier::hitmode::q轻击, Mainbehavier::AttackType::Normal);
}

void attackarea::ConfigureApplication() {
    data.ElementGaugeUnits = std::max(0.0f, elementalGauge);
    data.ApplicationTag = applicationGroup;
    data.ApplicationCooldown = std::max(0.0f, applicationCooldown);
    // Rules below 2 become 1, so 0 and -4 both give 1 while the default 3 stays 3.
    data.ApplicationHitRule = applicationHitRule < 2 ? 1 : applicationHitRule;
    data.BypassApplicationCooldown = bypassApplicationCooldown;
    data.IsBlunt = bluntAttack;
}

// Changes damage and strength alone: the element, facing, source and application settings of the
// last arming remain in the record.
void attackarea::setdata(float dam, float str) {
    dam = OwnerModifiedDamage(dam);
    damage = dam;
    strength = str;
    data.selfdamage = dam;
    data.selfstrength = str;
}

bool attackarea::HitCircleTouches(const sky::Collider2D& c) const {
    const sky::Collider2D* circle = smallcircle.Get();
    return circle && circle->IsTouching(c);
}

bool attackarea::Attack(bool queryCurrentOverlap, const ResolveDamage& resolveDamage) {
    ElementBloomCore::ReactOverlapping(smallcircle.Get(), &data);  // dendro cores in the swing react first
    // Cleared before the strike so that the return value speaks for this call and not for an
    // earlier one.
    hitenemy = false;
    Enemyname.clear();  // every strike can hit every foe again
    if (queryCurrentOverlap)
        StrikeOverlapping(resolveDamage);
    else
        StrikeTagged(resolveDamage);
    return hitenemy;
}

void attackarea::StrikeOverlapping(const ResolveDamage& resolveDamage) {
    const sky::Collider2D* circle = smallcircle.Get();
    if (!circle || !circle->InWorld()) return;
    const sky::Bounds2D b = circle->bounds();
    std::array<sky::Collider2D*, kOverlapBuffer> found{};
    const auto filter = sky::QueryFilter::All(sky::TriggerPolicy::Include);
    const sky::Vec2 center{b.center.x, b.center.y};
    // A circle is queried with its larger half extent as radius, other shapes as an unrotated box.
    // Extents of 2 by 0.5 become a box of 4 by 1, since the query takes full sizes.
    const int n = dynamic_cast<const sky::CircleCollider2D*>(circle)
                      ? sky::Physics2D::OverlapCircle(center, std::max(b.extents.x, b.extents.y), found, filter)
                      : sky::Physics2D::OverlapBox(center, {b.extents.x * 2, b.extents.y * 2}, 0, found, filter);
    // Gather first: a hit may move or destroy colliders.
    std::vector<sky::Ref<Mainbehavier>> targets;
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c == circle) continue;
        Mainbehavier* m = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!m || m->health <= 0) continue;
        // The tag may sit on the creature or on the collider's own object, so an untagged limb of
        // a tagged body still counts.
        if (!Carries(*m->gameObject()) && !Carries(*c->gameObject())) continue;
        // A creature with several colliders can be listed more than once; after HitTarget has
        // recorded a hit on it, the repeats are skipped.
        targets.emplace_back(m);
    }
    // The handle is looked up again for each target because an earlier hit may have destroyed it.
    for (auto& t : targets)
        if (Mainbehavier* m = t.Get()) HitTarget(*m, resolveDamage);
}

// Here the tag and the collider must be on the same object, with the creature on that object or
// above it. Contact is judged by the hit circle's IsTouching, not by a new overlap query.
void attackarea::StrikeTagged(const ResolveDamage& resolveDamage) {
    if (enemytag.empty()) return;
    std::vector<sky::Ref<Mainbehavier>> targets;
    for (sky::SceneObject* o : sky::Engine::Current().FindAllWithTag(enemytag)) {
        Mainbehavier* m = o->GetComponentInParent<Mainbehavier>();
        sky::Collider2D* c = o->GetComponent<sky::Collider2D>();
        if (m && c && HitCircleTouches(*c)) targets.emplace_back(m);
    }
    for (auto& t : targets)
        if (Mainbehavier* m = t.Get()) HitTarget(*m, resolveDamage);
}

void attackarea::HitTarget(Mainbehavier& target, const ResolveDamage& resolveDamage) {
    sky::Ref<Mainbehavier> key(&target);
    if (Enemyname.count(key)) return;
    TeamCombatContext::ReportAttackTarget(data.Source.Get(), &target);
    const float armed = data.selfdamage;
    if (resolveDamage) {
        // The armed damage comes back even when the hit throws.
        struct Restore {
            Attackdata& d;
            float v;
            ~Restore() { d.selfdamage = v; }
        } restore{data, armed};
        // The resolver runs while the record still holds the armed value. With 50 armed and 80
        // resolved, gethit sees 80; the guard puts 50 back at the end of this block, so OnHitEnemy
        // below reads 50.
        data.selfdamage = resolveDamage(target);
        target.gethit(data);
    } else {
        target.gethit(data);
    }
    // The handle is tested first because the target reference is no longer valid once the hit has
    // destroyed the creature. Destroyed and invincible targets are not recorded, do not set
    // hitenemy and do not reach the hero's hook.
    if (!key || target.isInvincible) return;
    Enemyname.insert(key);
    hitenemy = true;
    if (Controlable* body = OwnerHeroBody()) body->OnHitEnemy(data, &target);
}

void attackarea::TriggerEntered(sky::Collider2D& other) {
    if (!Carries(*other.gameObject())) return;
    // Counts colliders, while the list below holds an object once: a foe entering with two
    // colliders adds 2 here and one entry there.
    ++touching;
    sky::Ref<sky::SceneObject> o(other.gameObject());
    if (std::find(TouchinhEnemy.begin(), TouchinhEnemy.end(), o) == TouchinhEnemy.end()) TouchinhEnemy.push_back(o);
}

void attackarea::TriggerExited(sky::Collider2D& other) {
    if (!Carries(*other.gameObject())) return;
    touching = std::max(0, touching - 1);
    sky::Ref<sky::SceneObject> o(other.gameObject());
    auto it = std::find(TouchinhEnemy.begin(), TouchinhEnemy.end(), o);
    if (it != TouchinhEnemy.end()) TouchinhEnemy.erase(it);
}

void attackarea::TriggerStayed(sky::Collider2D& other) {
    if (!attacking || !Carries(*other.gameObject()) || !HitCircleTouches(other)) return;
    Mainbehavier* target = other.gameObject()->GetComponentInParent<Mainbehavier>();
    if (!target) return;
    sky::Ref<Mainbehavier> key(target);
    if (Enemyname.count(key)) return;
    // Recorded before the hit, unlike in HitTarget, so an invincible foe is also used up until the
    // set is cleared.
    Enemyname.insert(key);
    TeamCombatContext::ReportAttackTarget(data.Source.Get(), target);
    target->gethit(data);
    sky::SceneObject* o = owner.Get();
    if (o && o->CompareTag("Player") && key && !target->isInvincible)
        if (Mainbehavier* m = o->GetComponent<Mainbehavier>()) m->CameraEffect();
}

void attackarea::gather(float, float str) {
    const sky::Collider2D* pull = bigcircle.Get();
    if (!pull) return;
    const sky::Vec3 here = transform()->position();
    std::vector<sky::Ref<sky::SceneObject>> touched = TouchinhEnemy;  // a pull may end contacts
    for (auto& ref : touched) {
        sky::SceneObject* o = ref.Get();
        if (!o || !Carries(*o)) continue;
        Mainbehavier* m = o->GetComponentInParent<Mainbehavier>();
        sky::Collider2D* c = o->GetComponent<sky::Collider2D>();
        if (!m || !c || !pull->IsTouching(*c)) continue;
        // The angle points from the foe to this volume, in radians: a foe 3 units to the right
        // gives d = (-3, 0) and an angle of pi.
        const sky::Vec3 d = here - o->transform()->position();
        m->getgather(std::atan2(d.y, d.x), str);
    }
}

// Picks up an element once, from the first touching foe whose leading element is set, and tints
// the sprite to match. Later calls return at once while Aelement holds an element.
void attackarea::getelement() {
    if (Aelement != Mainbehavier::Element::无 || enemytag.empty()) return;
    for (sky::SceneObject* o : sky::Engine::Current().FindAllWithTag(enemytag)) {
        Mainbehavier* m = o->GetComponentInParent<Mainbehavier>();
        sky::Collider2D* c = o->GetComponent<sky::Collider2D>();
        if (!m || !c || !HitCircleTouches(*c) || m->Elist.empty() || m->Elist[0] == Mainbehavier::Element::无)
            continue;
        Aelement = Mainbehavier::elementtransform(m->Elist[0]);
        if (auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>())
            sprite->color = Mainbehavier::getcolorcode(Aelement);
        return;
    }
}
