/*
 * Arms a projectile, picks the foes it touches and applies its hit record to them. The
 * setattribute and startattacking overloads write the projectile's fields and the record together,
 * after which attack, AOEattack or lasting trigger contact choose targets. All three pass through
 * TryRegisterProjectileHit, which keeps a creature from being hit twice. The two explicit attacks
 * then go through attackTarget and spend the hitnum budget, while the contact path calls gethit
 * directly and leaves the budget alone. FrameStep keeps copying facing and strength into the
 * record, and visualOnly shuts off all of these hits.
 */
#include "game/combat/projectiles/bullet_code.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/projectiles/boss_leg_hooks.h"
#include "game/combat/projectiles/projectile_visuals.h"
#include "game/combat/projectiles/pull_touching.h"
#include "game/render/attack_sense.h"
#include "game/team/controlable.h"
#include "game/team/gamemanager.h"
#include "game/team/team_combat_context.h"

// startattacking is overloaded, so the listed signature selects the version without arguments.
SKY_DEFINE_METHODS(BulletCode, sky::Behaviour, SKY_METHOD(BulletCode, Destroy),
                   SKY_METHOD_AS(BulletCode, startattacking, bool (BulletCode::*)()),
                   SKY_METHOD(BulletCode, startparticle));

namespace {
// Removes each copy marker, so Arrow(Clone)(Clone) becomes Arrow and copies of copies end up with
// the same name.
std::string WithoutClone(std::string name) {
    static const std::string kClone = "(Clone)";
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    return name;
}
}  // namespace

void BulletCode::CreationStep() {
    data.setdata(damage, strength, 1, direction.x, true, Mainbehavier::hitmode::q轻击, e);
}

void BulletCode::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(bigcircle, smallcircle, owner, bulletCollider);
    projectile_visuals::RemapParticle(remap, particle);
    remap(TouchinhEnemy);
}

// Direction and strength may be changed directly and reach the record on the next frame. Damage is
// not copied here, so it has to go through setattribute or startattacking to affect a hit.
void BulletCode::FrameStep() {
    data.selfdirection = direction.x;
    data.selfstrength = strength;
}

sky::Collider2D* BulletCode::HitArea() const {
    if (smallcircle) return smallcircle.Get();
    return gameObject()->GetComponent<sky::Collider2D>();
}

sky::Vec2 BulletCode::Position2() const {
    sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

// A missing or disabled hit area touches nothing.
bool BulletCode::TouchesHitArea(const sky::Collider2D& c) const {
    sky::Collider2D* area = HitArea();
    return area && area->enabled() && sky::Physics2D::IsTouching(*area, c);
}

// --- arming ---------------------------------------------------------------

void BulletCode::setattribute(float dam, const std::string& ename, const std::string&, sky::SceneObject* o) {
    setattribute(dam, ename, o);
    // The shooter is entered as already hit, so its own projectile passes it by. The overload
    // without the extra name does not do this.
    if (o)
        if (auto* shooter = o->GetComponentInParent<Mainbehavier>(true)) Enemyname.insert(shooter);
}

void BulletCode::setattribute(float dam, const std::string& ename, const std::string& name, sky::SceneObject* o,
                              float str, Mainbehavier::hitmode hm) {
    setattribute(dam, ename, name, o);
    // The field must change along with the record, because FrameStep would otherwise write the old
    // strength back.
    strength = str;
    data.selfstrength = str;
    data.selfhm = hm;
}

void BulletCode::setattribute(float dam, const std::string& ename, sky::SceneObject* o) {
    damage = dam;
    data.selfdamage = dam;
    enemytag = ename;
    owner = o;
    // Copies the application fields as they stand now, so set the gauge, group and cooldown before
    // this call or call ConfigureElementApplication again afterwards.
    ConfigureElementApplication(o);
}

// Rearms damage, strength and element while the tag, owner and application settings stay as they
// were.
void BulletCode::setattribute(float dam, float str, Mainbehavier::Element element) {
    damage = dam;
    strength = str;
    e = element;
    data.selfdamage = dam;
    data.selfstrength = str;
    data.selfelement = element;
}

void BulletCode::ConfigureElementApplication(sky::SceneObject* source) {
    data.Source = source ? source->GetComponent<Mainbehavier>() : nullptr;
    data.ElementGaugeUnits = std::max(0.0f, elementalGauge);
    // Without a group, the tag is built from the type and the cleaned object name: type name
    // BulletCode on Arrow(Clone) gives Projectile:BulletCode:Arrow, the same for all copies of
    // that template.
    data.ApplicationTag = !applicationGroup.empty()
                              ? applicationGroup
                              : std::string("Projectile:") + TypeName() + ":" + WithoutClone(gameObject()->name());
    data.ApplicationCooldown = std::max(0.0f, applicationCooldown);
    data.ApplicationHitRule = applicationHitRule < 2 ? 1 : applicationHitRule;
    data.BypassApplicationCooldown = bypassApplicationCooldown;
    data.IsBlunt = bluntAttack;
}

namespace {
// The game manager's projectile sprite of each element; -1 keeps the sprite.
int ElementSpriteIndex(Mainbehavier::Element element) {
    using E = Mainbehavier::Element;
    switch (element) {
        case E::火: case E::燃烧: return 3;
        case E::冰: return 0;
        case E::雷: return 5;
        case E::水: return 2;
        case E::风: return 6;
        case E::岩: return 1;
        case E::草: return 4;
        default: return -1;
    }
}
}  // namespace

// Changes the look alone; the element that a hit carries lives in the record and is set elsewhere.
// The tint is applied first, so it holds even when no matching sprite is found.
void BulletCode::changeelement(Mainbehavier::Element element) {
    auto* sprite = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = Mainbehavier::getcolorcode(element);
    const int index = ElementSpriteIndex(element);
    if (index < 0) return;
    sky::SceneObject* controller = sky::FindWithTag("GameController");
    gamemanager* gm = controller ? controller->GetComponent<gamemanager>() : nullptr;
    if (!gm) return;
    // A short table keeps the sprite: the tint still shows the element.
    if (index >= static_cast<int>(gm->elementsprite.size()) || !gm->elementsprite[static_cast<size_t>(index)]) {
        sky::Log::WarningOnce("BulletCode.elementsprite." + std::to_string(index),
                              "BulletCode: the game manager has no element sprite " + std::to_string(index) +
                                  "; the projectile keeps its sprite");
        return;
    }
    sprite->SetSprite(gm->elementsprite[static_cast<size_t>(index)]);
}

void BulletCode::gather(float, float str) {
    const sky::Collider2D* pull = bigcircle.Get();
    if (visualOnly || !pull) return;
    PullTouchingFoes(TouchinhEnemy, *pull, transform()->position(), enemytag, str, PullCreature::InParents);
}

// Turns the projectile into a harmless picture, with no call here to turn it back. The strength
// field is zeroed along with the record because FrameStep copies that field over the record each
// frame.
void BulletCode::MakeVisualOnly() {
    visualOnly = true;
    attacking = false;
    damage = strength = 0;
    hitnum = 0;
    data.selfdamage = data.selfstrength = data.selfstrengthy = 0;
    data.ElementGaugeUnits = 0;
    data.selfElementattach = false;
    data.IsReactionDamage = true;
}

// --- hitting ----------------------------------------------------------------

bool BulletCode::startattacking(float dam, float str, Mainbehavier::Element element) {
    // The overloads form a chain: each stores its own argument in both field and record, then
    // hands the rest to the shorter one. The result tells whether a foe was hit.
    e = element;
    data.selfelement = element;
    return startattacking(dam, str);
}
bool BulletCode::startattacking(float dam, float str) {
    strength = str;
    data.selfstrength = str;
    return startattacking(dam);
}
bool BulletCode::startattacking(float dam) {
    damage = dam;
    data.selfdamage = dam;
    return attack();
}
bool BulletCode::startattacking() { return attack(); }

// Returns true the first time a target is seen and false afterwards, so callers must apply the hit
// when it returns true.
bool BulletCode::TryRegisterProjectileHit(Mainbehavier* target) {
    if (visualOnly || !target) return false;
    if (BossLegHooks::Leg(*target)) {
        if (!BossLegHooks::CanReceiveProjectile || !BossLegHooks::CanReceiveProjectile(*target)) return false;
        Mainbehavier* body = BossLegHooks::DamageOwner ? BossLegHooks::DamageOwner(*target) : nullptr;
        // A leg without a boss stands for itself.
        return Enemyname.insert(body ? body : target).second;
    }
    return Enemyname.insert(target).second;
}

Mainbehavier* BulletCode::ResolveTouchedProjectileTarget(sky::Collider2D& collision, sky::Collider2D* projectile) {
    auto* target = collision.gameObject()->GetComponentInParent<Mainbehavier>();
    // A collider belonging to the boss body is redirected to the leg that the projectile touches,
    // so the leg takes the hit first.
    if (target && BossLegHooks::FindTouchedLeg && projectile)
        if (Mainbehavier* leg = BossLegHooks::FindTouchedLeg(*target, *projectile)) return leg;
    return target;
}

void BulletCode::attackTarget(Mainbehavier* target) {
    if (visualOnly || !target) return;
    // A live owner decides the source, even when it has no creature; the record's source is used
    // when there is no owner.
    Mainbehavier* source = owner ? owner->GetComponent<Mainbehavier>() : data.Source.Get();
    TeamCombatContext::ReportAttackTarget(source, target);
    sky::Ref<Mainbehavier> hit = target;
    target->gethit(data);
    // The handle shows whether the target outlived the hit before it is used again. A leg passes
    // the same record on to its boss body, so a record of 40 damage is handed to both, unless the
    // body is inactive or out of health.
    if (hit && BossLegHooks::Leg(*target) && BossLegHooks::DamageOwner) {
        Mainbehavier* body = BossLegHooks::DamageOwner(*target);
        if (body && body->gameObject()->activeInHierarchy() && body->health > 0) body->gethit(data);
    }
    // A hero's own shot tells its body, which fills its kit's energy from it.
    if (sky::SceneObject* o = owner.Get())
        if (auto* hero = o->GetComponent<Controlable>()) {
            hero->OnHitEnemy(data);
            hero->OnProjectileHitEnemy(this, target);
        }
}

// Sorts the given list in place, nearest first, and returns it. The swaps do not keep the order of
// ties: distances 5a, 5b, 2 come out as 2, 5b, 5a. This is why attack treats equal distances
// separately.
std::vector<sky::SceneObject*>& BulletCode::CompareDistance(std::vector<sky::SceneObject*>& x) const {
    sky::Vec2 here = Position2();
    auto dist = [&](sky::SceneObject* o) {
        sky::Vec3 p = o->transform()->position();
        return sky::Vec2::Distance(here, {p.x, p.y});
    };
    for (size_t i = 0; i < x.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < x.size(); ++j)
            if (dist(x[j]) < dist(x[best])) best = j;
        std::swap(x[i], x[best]);
    }
    return x;
}

namespace {
// The foes (tagged, alive, active) with a collider of their own touching the
// hit area, from the area's contacts rather than a look at every foe.
std::vector<sky::SceneObject*> TouchingFoes(const sky::Collider2D* area, const std::string& tag) {
    std::vector<sky::SceneObject*> out;
    if (!area || !area->enabled()) return out;
    // A completely filled buffer may have cut contacts off, so the query repeats with 128, then
    // 512 and so on until there is room to spare.
    std::vector<sky::ContactPoint2D> contacts(32);
    int n = 0;
    while ((n = area->GetContacts(contacts)) == static_cast<int>(contacts.size())) contacts.resize(contacts.size() * 4);
    for (int i = 0; i < n; ++i) {
        const sky::Collider2D* c = contacts[static_cast<size_t>(i)].otherCollider;
        if (!c || c->IsDestroyed()) continue;
        sky::SceneObject* o = c->gameObject();
        if (!o || o->IsDestroyed() || o->IsTemplate() || !o->activeInHierarchy() || !o->CompareTag(tag)) continue;
        // An object touching with several colliders is listed once.
        if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
    }
    return out;
}

bool HasEqualDistances(const std::vector<sky::SceneObject*>& x, sky::Vec2 here) {
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = i + 1; j < x.size(); ++j) {
            const sky::Vec3 a = x[i]->transform()->position(), b = x[j]->transform()->position();
            // Exact comparison is intended: the sort compares the same distances, so nothing but
            // an exact tie can make its result depend on the starting order.
            if (sky::Vec2::Distance(here, {a.x, a.y}) == sky::Vec2::Distance(here, {b.x, b.y})) return true;
        }
    return false;
}
}  // namespace

// Returns the nearest object strictly ahead and closer than the limit, or null. Facing -1 from x =
// 0 with a limit of 5, a foe at x = -3 on the same height is chosen and one at x = 2 is skipped. A
// horizontal direction of 0 finds nobody.
sky::SceneObject* BulletCode::ReturnNearestFacingTarget(std::vector<sky::SceneObject*> x, float distance) const {
    sky::Vec2 here = Position2();
    sky::SceneObject* best = nullptr;
    float bestDistance = distance;
    for (sky::SceneObject* o : x) {
        sky::Vec3 p = o->transform()->position();
        if (direction.x * (p.x - here.x) <= 0) continue;
        float d = sky::Vec2::Distance(here, {p.x, p.y});
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

// Runs before HitCreatures so that a touched leg claims the boss's shared entry before the body
// can. Trigger colliders count for legs here.
bool BulletCode::HitLegsFirst(const std::vector<sky::SceneObject*>& foes) {
    bool any = false;
    for (sky::SceneObject* o : foes) {
        if (hitnum <= 0) break;
        auto* leg = o->GetComponent<Mainbehavier>();
        if (!leg || !BossLegHooks::Leg(*leg)) continue;
        bool touched = false;
        for (auto* c : o->GetComponents<sky::Collider2D>()) touched = touched || TouchesHitArea(*c);
        if (touched && TryRegisterProjectileHit(leg)) {
            attackTarget(leg);
            --hitnum;
            any = true;
        }
    }
    return any;
}

bool BulletCode::HitCreatures(const std::vector<sky::SceneObject*>& foes) {
    bool any = false;
    for (sky::SceneObject* o : foes) {
        if (hitnum <= 0) break;
        sky::Ref<Mainbehavier> creature = o->GetComponentInParent<Mainbehavier>();
        if (!creature || Enemyname.count(creature)) continue;
        for (auto* c : o->GetComponents<sky::Collider2D>()) {
            // Trigger colliders do not make a creature hittable in this pass; it takes a solid
            // collider touching the hit area.
            if (c->isTrigger() || !TouchesHitArea(*c)) continue;
            if (TryRegisterProjectileHit(creature.Get())) {
                attackTarget(creature.Get());
                --hitnum;
                any = true;
            }
            break;  // the first touched body collider decides for the object
        }
    }
    return any;
}

bool BulletCode::attack() {
    if (visualOnly || enemytag.empty()) return false;
    // Only foes touching the hit area can be struck. Ordered alone by distance
    // they keep the order the whole list would give them, unless two of them
    // are equally far: then the whole list is ordered, as it always was.
    std::vector<sky::SceneObject*> foes = TouchingFoes(HitArea(), enemytag);
    if (HasEqualDistances(foes, Position2())) {
        foes = sky::FindAllWithTag(enemytag);
        CompareDistance(foes);
    } else {
        CompareDistance(foes);
    }
    // Both passes are run before their results are combined, since writing the calls inside the ||
    // would skip the creatures whenever a leg was hit.
    bool legs = HitLegsFirst(foes);
    bool creatures = HitCreatures(foes);
    return legs || creatures;
}

// Strikes around the projectile by layer instead of by tag, and does not look at the hit area.
// Hit-once and the remaining budget still apply.
bool BulletCode::AOEattack() {
    if (visualOnly) return false;
    int layer = sky::Layers::NameToLayer("Enemy");
    // An unknown layer name gives a negative index, which must not reach the shift below. A valid
    // index of 8 would give the mask 256.
    if (layer < 0) return false;
    std::array<sky::Collider2D*, 256> found{};
    int n = sky::Physics2D::OverlapCircle(Position2(), kAreaRadius, found, sky::QueryFilter::Layers(1u << layer));
    bool any = false;
    for (int i = 0; i < n && hitnum > 0; ++i) {
        auto* creature = found[i]->gameObject()->GetComponentInParent<Mainbehavier>();
        // Colliders without a creature give null, which the registration refuses, so they cost no
        // budget.
        if (TryRegisterProjectileHit(creature)) {
            attackTarget(creature);
            --hitnum;
            any = true;
        }
    }
    return any;
}

// --- contacts -----------------------------------------------------------------

void BulletCode::TriggerEntered(sky::Collider2D& other) {
    if (enemytag.empty() || !other.gameObject()->CompareTag(enemytag)) return;
    ++touching;
    // Holds one entry per collider, so a foe with two colliders in contact is listed twice and
    // each exit removes one entry.
    TouchinhEnemy.push_back(other.gameObject());
}

void BulletCode::TriggerExited(sky::Collider2D& other) {
    if (enemytag.empty() || !other.gameObject()->CompareTag(enemytag)) return;
    touching = std::max(0, touching - 1);
    auto it = std::find(TouchinhEnemy.begin(), TouchinhEnemy.end(), sky::Ref<sky::SceneObject>(other.gameObject()));
    if (it != TouchinhEnemy.end()) TouchinhEnemy.erase(it);
}

void BulletCode::TriggerStayed(sky::Collider2D& other) {
    if (visualOnly || !attacking || enemytag.empty()) return;
    if (!other.gameObject()->CompareTag(enemytag)) return;
    Mainbehavier* target = ResolveTouchedProjectileTarget(other, HitArea());
    // Contact is checked before registering: the other way round, a foe outside the hit area would
    // be marked as hit without taking damage.
    if (!target || !TouchesHitArea(other) || !TryRegisterProjectileHit(target)) return;
    direction.x = other.transform()->position().x > transform()->position().x ? 1.0f : -1.0f;
    target->gethit(data);
}

// --- feedback and end -------------------------------------------------------------

void BulletCode::camerashake(int level) {
    // Level 2 passes 0.14 and 0.25. Without an AttackSense instance nothing shakes.
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.08f + 0.03f * level, 0.05f + 0.1f * level);
}

void BulletCode::camerashake() {
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.11f, 0.1f);
}

// Removes the whole game object, not just this component.
void BulletCode::Destroy() { sky::Destroy(gameObject()); }

void BulletCode::startparticle() {
    projectile_visuals::PlayParticle(particle);
}
