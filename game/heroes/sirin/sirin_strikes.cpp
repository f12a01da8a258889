// 西琳: the strike routine of the hit frames, the damage routine over the
// body's hit volumes, each strike of the table, and the effect positions.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_pixel_fx.h"
#include "game/team/controlable.h"

namespace {
using State = 角色基础代码::State;
using Element = Mainbehavier::Element;

// Turns the hit frames of her clips into damage and effects. HandleHitFrame picks a strike by
// action name, and the strikes in these lines go through DealDamage, which loads one hit area of
// the body, runs its attack and hands each struck target to the strike's callback for marks,
// burns, sparks or healing. Rewards paid once per attack hang on its return value instead. The
// effect helpers take their positions from collider bounds, with transform positions as fallback,
// and the last two methods switch the body's gravity off and back on.
constexpr float kSparkScale = 0.55f, kEffectOrder = 38;
constexpr float kWeaponPercent = 100, kWeaponKnockback = 8, kJoinKnockback = 12, kJoinGauge = 2;
constexpr float kJoinIgnition = 8, kJoinHeal = 300, kJoinImpactScale = 1.1f;
constexpr float kNormalKnockback = 6, kCounterKnockback = 6, kDomainKnockback = 20, kDomainGauge = 2;
constexpr float kMagicCircleScale = 1.05f;
constexpr int kMagicCircleOrder = -4;

// The removal of a temporary handler, also when the attack throws.
struct ConnectionGuard {
    // Held by reference, so a guard must not outlive the object that owns the event.
    sky::Event<const Attackdata&, Mainbehavier*>& event;
    sky::EventToken token;
    ~ConnectionGuard() { event.Disconnect(token); }
};

// Keeps the anchor's x and z and takes y from the lower edge of the collider's bounds; without a
// collider the transform's own position serves.
sky::Vec3 ColliderBottom(const sky::SceneObject& anchor) {
    const sky::Vec3 p = anchor.transform()->position();
    const auto* c = anchor.GetComponent<sky::Collider2D>();
    return c ? sky::Vec3{p.x, c->bounds().min().y, p.z} : p;
}
}  // namespace

void 西琳::HandleHitFrame(const std::string& action, int) {
    if (action.empty()) return;
    if (action == "Attack1" || action == "Attack2" || action == "Attack3" || action == "Attack4")
        StrikeNormal();
    else if (action == "ParryAttack" || action == "DashAttack") {
        // Both tests are needed: a counter clip's hit frame that arrives after the state has
        // changed, or that belongs to the other counter, strikes nothing.
        if (currentState == State::CounterAttack && action == CounterAction()) StrikeCounter();
    } else if (action == "ChargeEnd")
        StrikeCharge();
    else if (action == "Trace")
        StrikeTrace();
    else if (action == "Join")
        StrikeJoin();
    else if (action == "Skill")
        StrikeWeapon();
}

// Returns true when the area's attack reports a hit. The percentage is a share of ATK: with ATK
// 200 and percent 150 the area is loaded with 300. A missing body, an empty area list or a dead
// area reference returns false before anything is changed.
bool 西琳::DealDamage(int areaIndex, float percent, float strength, float gauge,
                      const std::function<void(Mainbehavier&)>& onHit, bool queryCurrentOverlap, Element element,
                      const PercentFor& resolvePercent) {
    Controlable* body = Body();
    if (!body || body->attackarea.empty()) return false;
    // The empty check above keeps this at 0 or more, so the clamp has a valid range. With two
    // areas, index 5 lands on area 1 and index -1 on area 0.
    const int last = static_cast<int>(body->attackarea.size()) - 1;
    ::attackarea* area = body->attackarea[static_cast<size_t>(std::clamp(areaIndex, 0, last))].Get();
    if (!area) return false;
    const float attack = body->ATK();
    area->elementalGauge = gauge;
    // A strength of zero also sends zero in place of the body's strengthy value.
    area->setDamageData(attack * percent / 100, strength, strength > 0 ? body->strengthy : 0, element,
                        Mainbehavier::hitmode::q轻击, Mainbehavier::AttackType::Normal);
    const Attackdata* record = &area->data;
    // The handler lives for this call only. Comparing the address of the attack data keeps out
    // hits that other attacks report through the same event meanwhile. Capturing onHit by
    // reference holds because the guard is destroyed before the caller's function object.
    ConnectionGuard guard{body->OnHitTarget,
                          body->OnHitTarget.Connect([record, &onHit](const Attackdata& d, Mainbehavier* target) {
                              if (&d == record && target && onHit) onHit(*target);
                          })};
    ::attackarea::ResolveDamage resolve;
    // Uses the ATK read before the attack, so a callback that changes ATK does not alter the
    // damage of targets resolved later in the same strike.
    if (resolvePercent) resolve = [attack, &resolvePercent](Mainbehavier& t) { return attack * resolvePercent(t) / 100; };
    const bool hit = area->Attack(queryCurrentOverlap, resolve);
    if (!hit) return false;
    // From here on things happen once per attack, however many targets were struck; per-target
    // work belongs in onHit.
    body->OnHitEnemy(area->data);
    body->CameraEffect();
    return true;
}

int 西琳::ResolveUltAreaIndex() const {
    // Picks the last area once there are two or more: three areas give index 2, one area gives 0.
    // A missing body also gives 0, which DealDamage then turns down itself.
    const Controlable* body = Body();
    return body && body->attackarea.size() >= 2 ? static_cast<int>(body->attackarea.size()) - 1 : 0;
}

// An empty percentage table strikes nothing and grants nothing.
void 西琳::StrikeNormal() {
    // The cap of 4 matches the four star rewards below. A table with three entries makes combo
    // step 4 reuse the third percentage and the third reward, and a step of 0 counts as 1.
    const int steps = std::min(4, static_cast<int>(normalAttackPercent.size()));
    if (steps <= 0) return;
    const int step = std::clamp(comboStep, 1, steps);
    const bool hit = DealDamage(0, normalAttackPercent[static_cast<size_t>(step - 1)], kNormalKnockback, 1,
                                [this, step](Mainbehavier& t) { ApplyNormalStatus(&t, step); }, false, Element::火);
    if (!hit) return;
    const float stars[] = {starPerHit1, starPerHit2, starPerHit3, starPerHit4};
    AddStar(stars[step - 1]);
    ChangeUltEnergy(ultEnergyPerNormalHit);
}

void 西琳::StrikeCounter() {
    const bool parry = IsParryCounter();
    // The parry percentage is a total shared out over its hits: 300 over 3 hits would be 100 each.
    // The dash percentage is already per hit.
    const float percent = parry ? parryAttackTotalPercent / ParryAttackHitCount : dashAttackHitPercent;
    const bool hit = DealDamage(0, percent, kCounterKnockback, 1,
                                [this, parry](Mainbehavier& t) {
                                    PlayHitSpark(t);
                                    if (parry) AddIgnition(&t, parryIgnitionPerHit);
                                },
                                true, Element::火);
    // Stars come with the first hit that connects. Later hits still deal damage, and still ignite
    // on a parry, but grant none while the flag is set.
    if (!hit || counterStarsGranted) return;
    counterStarsGranted = true;
    AddStar(parry ? parryAttackStarReward : DashAttackStarReward);
}

void 西琳::StrikeWeapon() {
    // The mark is a flag, not a count, so striking a marked target again changes nothing about it.
    DealDamage(0, kWeaponPercent, kWeaponKnockback, 1, [this](Mainbehavier& t) { GetStatus(&t).Marked = true; },
               false, Element::火);
}

void 西琳::StrikeJoin() {
    // The effects and the tally come before the damage and do not depend on it, so a strike that
    // misses still shows.
    if (!UseAnimationClips()) PlayDownStabFx();
    SirinPixelFx::Spawn(impactFrames, JoinEffectCenter(), kJoinImpactScale, kEffectOrder, false, false, 0);
    ++tally.joinStrikes;
    DealDamage(0, joinPercent, kJoinKnockback, kJoinGauge,
               [this](Mainbehavier& t) {
                   AddIgnition(&t, kJoinIgnition);
                   // Runs for each struck target, so three enemies ask for 3 * 300 = 900 health.
                   if (Controlable* body = Body()) body->RestoreHealth(kJoinHeal);
               },
               false, Element::火);
}

// The domain strike consumes the burn: a burning target takes half her
// attack per stack, then burns on with one stack, capped until the next
// attribution.
void 西琳::StrikeDomain() {
    ++tally.domainStrikes;
    const Element element = HasUpgrade(1) ? Element::点燃 : Element::火;
    DealDamage(ResolveUltAreaIndex(), ultPercent, kDomainKnockback, kDomainGauge,
               [this](Mainbehavier& t) {
                   // A lookup by find creates no entry, so targets without a status stay out of
                   // the map.
                   auto it = enemyStatus.find(sky::Ref<Mainbehavier>(&t));
                   Controlable* body = Body();
                   if (it == enemyStatus.end() || it->second.IgnitionTime <= 0 || !body) return;
                   EnemyStatus& s = it->second;
                   // Must come before the stacks are reset, since the amount is read from them.
                   // With ATK 200 and 20 stacks the cap gives 200 * 0.5 * 15 = 1500.
                   t.ApplyReactionDamage(body->ATK() * 0.5f * static_cast<float>(std::min(s.IgnitionStacks, 15)),
                                         Element::点燃, body, "西琳必杀点燃");
                   s.ExtraIgnitionStacksCleared = true;
                   if (s.IgnitionStacks > 0) s.IgnitionStacks = 1;
               },
               true, element);
}

// --- effect positions ---

sky::Vec3 西琳::HitFxPosition(const Mainbehavier* target) {
    if (!target) return {};
    if (const auto* c = target->gameObject()->GetComponent<sky::Collider2D>()) return c->bounds().center;
    return target->transform()->position();
}

void 西琳::PlayHitSpark(const Mainbehavier& target) {
    SirinPixelFx::Spawn(hitSparkFrames, HitFxPosition(&target), kSparkScale, kEffectOrder, Facing() < 0, false, 0);
}

void 西琳::PlayMagicCircle(const sky::SceneObject& anchor) {
    SirinPixelFx::Spawn(magicCircleFrames, ColliderBottom(anchor), kMagicCircleScale, kMagicCircleOrder, false, true, 0);
}

sky::Vec3 西琳::JoinEffectCenter() const {
    const Controlable* body = Body();
    // The first area is the one StrikeJoin attacks with, so effect and hit volume share a centre.
    // Without its circle the effect goes 1.25 units ahead of her.
    if (body && !body->attackarea.empty())
        if (const ::attackarea* area = body->attackarea.front().Get())
            if (const sky::Collider2D* c = area->smallcircle.Get()) return c->bounds().center;
    return transform()->position() + sky::Vec3{Facing() * 1.25f, 0, 0};
}

void 西琳::PlayDownStabFx() {
    struct Stab {
        float along, up, scale;
        int order;
        float delay;
    };
    // One stab at the centre, then pairs further out with later delays, smaller scales and lower
    // orders. The along value is multiplied by the facing, so at -1 the 0.9 entry lands at -0.9
    // and the sequence is mirrored.
    static constexpr Stab kStabs[] = {
        {0, 0, 0.85f, 41, 0},          {-0.9f, 0, 0.76f, 40, 0.07f},     {0.9f, 0, 0.76f, 40, 0.1f},
        {-1.8f, -0.25f, 0.7f, 39, 0.14f}, {1.8f, 0.2f, 0.7f, 39, 0.17f}, {-2.7f, 0.15f, 0.62f, 39, 0.21f},
        {2.7f, -0.15f, 0.62f, 39, 0.24f},
    };
    const sky::Vec3 c = JoinEffectCenter();
    const float f = Facing();
    for (const Stab& s : kStabs)
        SirinPixelFx::Spawn(downStabFrames, c + sky::Vec3{s.along * f, s.up, 0}, s.scale, s.order, false, false,
                            s.delay);
}

// --- air gravity ---

void 西琳::HoldAirGravity() {
    auto* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    // A second call while gravity is held must stop here; it would otherwise save the zero scale
    // as the value to restore.
    if (!rb || airGravityHeld) return;
    gravityBeforeAirAction = rb->gravityScale();
    rb->SetGravityScale(0);
    rb->SetVelocityY(0);
    if (Controlable* body = Body()) body->WalkForce = 0;
    airGravityHeld = true;
}

void 西琳::RestoreAirGravity() {
    if (!airGravityHeld) return;
    // Cleared before the lookup, so one hold is answered by one restore attempt even if the rigid
    // body is gone. Velocity and WalkForce are not put back.
    airGravityHeld = false;
    auto* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (rb && Body()) rb->SetGravityScale(gravityBeforeAirAction);
}
