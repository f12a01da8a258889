/*
 * Drives a caster from the physics step: shield upkeep comes first, then facing, walking and the
 * choice of an attack. `Decide` just sets the animator going; the bolt or the minions come later,
 * when the clip's events call `ShootBullet` or `SummonQQ`. `SelfShield` links the two halves of
 * the fight: while it holds, `CanBeStaggered` refuses, and once it is broken a stagger can start,
 * whose end raises a new shield through `RaiseShield`. Most methods work on the `Enemy` found in
 * `FirstFrameStep` and do nothing without it.
 */
#include "game/enemies/small/abyss_mage.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/combat/shield.h"
#include "game/enemies/small/small_enemy_moves.h"
#include "game/enemies/small/summor.h"

SKY_DEFINE_METHODS(AbyssMage, sky::Behaviour, SKY_METHOD(AbyssMage, ShootBullet), SKY_METHOD(AbyssMage, SummonQQ),
                   SKY_METHOD(AbyssMage, Move));

namespace {
// The shield's colour for a mage of no element.
constexpr sky::Color kPlainShieldColour{1, 0.635f, 0, 1};
}  // namespace

void AbyssMage::RemapRefs(sky::RefRemap& remap) { remap(maincode, Shield, bullet, SummorCode, SummonMonster, rb, anim); }

// --- the shield ------------------------------------------------------------------

// A shield whose time ran out absorbs nothing any more; it counts as broken.
bool AbyssMage::ShieldHolds() const { return SelfShield && SelfShield->shieldAmount > 0 && SelfShield->duration > 0; }

// False as well before the first shield exists; a stagger needs a shield that was raised and then
// broke or ran out.
bool AbyssMage::CanBeStaggered() const { return SelfShield && !ShieldHolds(); }

// Used at the start and after each stagger, so whatever a new shield needs reset belongs here.
void AbyssMage::RaiseShield(Enemy& body) {
    SelfShield = body.addShield(kShieldAmount, selfElement, kShieldSeconds);
    hasshield = true;
    if (sky::SceneObject* shown = Shield.Get()) shown->SetActive(true);
    // This restriction lasts as long as the shield; `PhysicsStep` clears it when the shield
    // breaks, and so does the start of a stagger.
    body.restriction = kShieldedRestriction;
    body.toughness = 0;
    // Both aura slots must exist before the first is written. Writing the element straight into it
    // means `KeepAura` finds it present and need not apply it by a hit.
    if (body.Elist.size() < 2) body.Elist.resize(2, Element::无);
    body.Elist[0] = selfElement;
}

void AbyssMage::TintShield() {
    sky::SceneObject* shown = Shield.Get();
    if (!shown) {
        sky::Log::WarningOnce("AbyssMage.Shield", "AbyssMage: no shield object; the shield works unseen", this);
        return;
    }
    auto* sprite = shown->GetComponent<sky::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = Mainbehavier::getcolorcode(selfElement);
    // The sprite and its material are tinted separately; a mage of no element differs in the
    // material alone, which gets the plain shield colour.
    const sky::Color colour = selfElement == Element::无 ? kPlainShieldColour : Mainbehavier::getcolorcode(selfElement);
    if (const sky::MaterialPtr& material = sprite->material()) material->SetColor("_Color", colour);
}

void AbyssMage::FirstFrameStep() {
    Enemy* body = gameObject()->GetComponent<Enemy>();
    maincode = body;
    // `maincode` stays empty here, which is what makes the later steps and events return early.
    if (!body) {
        sky::Log::WarningOnce("AbyssMage.body", "AbyssMage: no enemy body beside it; the mage does nothing", this);
        return;
    }
    body->Initialize();
    anim = gameObject()->GetComponent<sky::Animator>();
    rb = gameObject()->GetComponent<sky::RigidBody2D>();
    // Far above the length of one step, so `FlashShield` does not take the start for a fresh hit.
    body->gethitcount = 10;
    attackCD = 0;
    RaiseShield(*body);
    gethit = false;
    TintShield();
}

// --- every physics step -------------------------------------------------------------

void AbyssMage::PhysicsStep() {
    Enemy* body = maincode.Get();
    if (!body) return;
    FlashShield(*body);
    if (ShieldHolds()) {
        body->toughness = 0;
        KeepAura(*body);
    }
    // `hasshield` makes this run once per broken shield. Without it the restriction would be
    // forced to 0 on every unshielded step, over any value set elsewhere.
    if (!ShieldHolds() && hasshield) {
        if (sky::SceneObject* shown = Shield.Get()) shown->SetActive(false);
        hasshield = false;
        body->restriction = 0;
    }
    if (!body->CanRunAI()) {
        // Clears the last walking force, or the mage would keep sliding while it may not act. The
        // attack cooldown stands still too.
        body->WalkForce = 0;
        return;
    }
    // Clamped to exactly 0 because `Decide` compares it with 0.
    attackCD = std::max(0.0f, attackCD - sky::Time::DeltaTime());
    turnaroundable = body->turnaroundable;
    tp = body->tp;
    int facing = SmallEnemyMoves::Face(*body, turnaroundable, tp.x, SmallEnemyMoves::AbyssMage(isflip));
    // A result of 0 means no new facing, so the old direction stays.
    if (facing != 0) direction = facing;
    Steer(*body);
}

// The flash follows every hit, the mage's own aura refresh included, but at
// most every other step.
void AbyssMage::FlashShield(Enemy& body) {
    // A count no longer than one step marks a hit that has just landed. If it stays that low for
    // three steps, the first and third flash, as `gethit` blocks the second.
    if (!gethit && body.gethitcount <= sky::Time::DeltaTime()) {
        if (sky::SceneObject* shown = Shield.Get())
            if (auto* shieldAnimator = shown->GetComponent<sky::Animator>()) shieldAnimator->SetTrigger(kShieldFlash);
        gethit = true;
    } else {
        gethit = false;
    }
}

// If either slot holds the mage's element, compared after `elementtransform`, a slot's timer is
// just set back to 10 seconds. Otherwise the element is put on again.
void AbyssMage::KeepAura(Enemy& body) {
    if (body.Elist.size() < 2) body.Elist.resize(2, Element::无);
    const Element own = Mainbehavier::elementtransform(selfElement);
    const bool first = Mainbehavier::elementtransform(body.Elist[0]) == own;
    const bool second = Mainbehavier::elementtransform(body.Elist[1]) == own;
    if (first || second) {
        if (body.Elist[0] == selfElement) {
            body.Ecd1 = kAuraSeconds;
        } else {
            body.Ecd2 = kAuraSeconds;
        }
        return;
    }
    // The aura goes on as a hit of zero damage by the mage on itself, so it takes the same path as
    // any other element.
    body.gethit(0, body.direction, 0, selfElement, Mainbehavier::hitmode::q轻击, 0, true);
}

// Distance is measured along x alone. At peace the mage walks to its goal point and returns before
// any attack can be chosen.
void AbyssMage::Steer(Enemy& body) {
    sky::Animator* animator = anim.Get();
    const float dx = std::fabs(tp.x - body.transform()->position().x);
    if (body.peace) {
        const bool far = dx > kWalkStop;
        if (animator) animator->SetBool(kWalk, far);
        if (far) SmallEnemyMoves::Walk(body, body.speed);
        return;
    }
    const bool chasing = body.walkable && body.Target;
    if (animator) animator->SetBool(kWalk, chasing);
    if (chasing && dx > kWalkStop) SmallEnemyMoves::Walk(body, body.speed);
    // Comes last because an attack started here clears the walk flag set above.
    Decide(body, dx);
}

// Without a summoner the answer is no, so `Decide` leaves the call out instead of starting a cast
// that brings nothing.
bool AbyssMage::CanSummon() const {
    const Summor* summoner = SummorCode.Get();
    return summoner && static_cast<int>(summoner->Summon.size()) < summoner->maxcount;
}

void AbyssMage::Decide(Enemy& body, float dx) {
    // A multiplier of 1.2 stretches the reach from 10 to 12.
    if (!body.Target || !body.attackable || !(dx < kReach * body.AttackRangeMultiplier) || attackCD != 0) return;
    const bool canSummon = CanSummon();
    int act = 0;
    // An aggressive mage with no room for minions shoots at once. In the other cases an even roll
    // picks the bolt or the call.
    if (body.HasAggressiveCombat() && !canSummon) {
        act = kShoot;
    } else if (sky::Random::RangeInclusive(0, 1) == 0) {
        act = kShoot;
    } else if (canSummon) {
        act = kSummon;
    }
    // The roll fell on a call that is not possible. The cooldown is untouched, so the next step
    // rolls again.
    if (act == 0) return;
    // Rates below 1 count as 1, so they cannot lengthen the wait: 3 at a rate of 1.5 gives 2
    // seconds.
    attackCD = static_cast<float>(attackCDMax) / std::max(body.AttackRateMultiplier, 1.0f);
    if (sky::Animator* animator = anim.Get()) {
        animator->SetTrigger(kAttack);
        animator->SetInteger(kAttackCount, act);
    }
    StartsAttacking();
}

void AbyssMage::StartsAttacking() {
    Enemy* body = maincode.Get();
    if (!body) return;
    if (sky::Animator* animator = anim.Get()) animator->SetBool(kWalk, false);
    SmallEnemyMoves::StartAttack(*body, "");
    turnaroundable = false;
}

// --- stagger ------------------------------------------------------------------------

void AbyssMage::OnEnemyStaggerStarted() {
    Enemy* body = maincode.Get();
    if (sky::Animator* animator = anim.Get()) {
        animator->SetBool(kWeak, true);
        animator->SetBool(kWalk, false);
        animator->ResetTrigger(kAttack);
    }
    if (sky::RigidBody2D* physics = rb.Get()) physics->SetGravityScale(kWeakGravity);
    if (body) body->restriction = 0;
    // Leaves a second of active time before the next attack; it counts down just while the AI may
    // run.
    attackCD = 1;
}

void AbyssMage::OnEnemyStaggerEnded() {
    Enemy* body = maincode.Get();
    // A mage that died while staggered gets no new shield.
    if (!body || body->health <= 0) return;
    RaiseShield(*body);
    if (sky::Animator* animator = anim.Get()) animator->SetBool(kWeak, false);
    if (sky::RigidBody2D* physics = rb.Get()) physics->SetGravityScale(kShieldedGravity);
}

// --- clip events ----------------------------------------------------------------------

sky::Vec3 AbyssMage::Muzzle(Enemy& body) {
    // The first hit volume that still exists marks where bolts leave.
    for (const sky::Ref<sky::SceneObject>& volume : body.attackarea)
        if (sky::SceneObject* o = volume.Get()) return o->transform()->position();
    sky::Log::WarningOnce("AbyssMage.muzzle", "AbyssMage: the body has no hit volume; bolts leave from its centre",
                          this);
    return body.transform()->position();
}

void AbyssMage::ShootBullet() {
    Enemy* body = maincode.Get();
    sky::SceneObject* bolt = bullet.Get();
    if (!body) return;
    if (!bolt) {
        sky::Log::WarningOnce("AbyssMage.bullet", "AbyssMage: no bolt template; the cast fires nothing", this);
        return;
    }
    sky::SceneObject* copy = sky::Instantiate(*bolt, Muzzle(*body));
    auto* shot = copy ? copy->GetComponent<射弹移动轨迹>() : nullptr;
    if (!shot) {
        sky::Log::WarningOnce("AbyssMage.bullet.flight", "AbyssMage: the bolt template carries no moving projectile",
                              this);
        return;
    }
    // `ATKpercent` is a percentage: 200 attack at 150 gives 300.
    shot->setattribute(body->ATK() * body->ATKpercent / 100, body->Mainbehavier::Enemy, gameObject()->name(),
                       body->gameObject());
    shot->setstatus("MagicBullet", kBoltSpeed, kBoltStrength, body->direction, selfElement);
    // The aim is taken when the clip fires the bolt, not when the attack was chosen, so movement
    // during the wind-up counts.
    shot->angle = body->directionfacetotarget(body->Target.Get());
    if (auto* sprite = copy->GetComponent<sky::SpriteRenderer>()) {
        sprite->color = Mainbehavier::getcolorcode(selfElement);
        if (BulletTexture) sprite->SetSprite(BulletTexture);
    }
}

void AbyssMage::SummonQQ() {
    Summor* summoner = SummorCode.Get();
    if (!summoner) {
        sky::Log::WarningOnce("AbyssMage.SummorCode", "AbyssMage: no summoner; the call brings no minions", this);
        return;
    }
    // The template is handed over before each call, so the summoner brings this mage's minions.
    summoner->SetMonster(SummonMonster.Get());
    summoner->SummonChild(kMinionsPerCall, kMinionSpread);
}

// The clip sets the walking force directly, which lets an attack animation carry the mage along; a
// speed of 0 stops it.
void AbyssMage::Move(float speed) {
    if (Enemy* body = maincode.Get()) body->WalkForce = speed;
}
