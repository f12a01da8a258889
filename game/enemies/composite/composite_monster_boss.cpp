// The composite monster's tables, its set-up, the brain's tick in its order,
// the two phase ticks, stagger and parry, and the brain switched off.
#include "game/enemies/composite/composite_monster_boss.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_animation.h"
#include "game/enemies/composite/composite_monster_leg.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

// Makes the clip event handlers callable by name; CollectWarningDurations matches two of these
// names as strings, so a rename must change both places.
SKY_DEFINE_METHODS(CompositeMonsterBoss, sky::Behaviour, SKY_METHOD(CompositeMonsterBoss, Attack),
                   SKY_METHOD(CompositeMonsterBoss, ContinuousAttack),
                   SKY_METHOD(CompositeMonsterBoss, StopContinuousAttack))

const std::array<CompositeMonsterBoss::AttackState, 6> CompositeMonsterBoss::Attacks = {
    AttackState("PuppetStompLeft", "左腿踩踏", 0),      AttackState("PuppetStompRight", "右腿踩踏", 0),
    AttackState("PuppetDrillGround", "右臂钻地", 2),    AttackState("PuppetAttack", "上身挥击", 2),
    AttackState("PuppetTailDig", "扎地扬土", 0),        AttackState("PuppetTailLaser", "尾部追踪激光", 2),
};
const int CompositeMonsterBoss::Idle = sky::StringToHash("待机");
const int CompositeMonsterBoss::Ready = sky::StringToHash("待命");
const int CompositeMonsterBoss::Collapse = sky::StringToHash("断腿瘫痪");
const int CompositeMonsterBoss::Falling = sky::StringToHash("掉落");
const int CompositeMonsterBoss::Takeoff = sky::StringToHash("跃起");
const int CompositeMonsterBoss::Landing = sky::StringToHash("跳跃落地");

CompositeMonsterBoss::AttackState::AttackState(std::string_view trigger, std::string_view state, int layer)
    : Trigger(sky::StringToHash(trigger)), State(sky::StringToHash(state)), Layer(layer) {}

sky::Vec2 CompositeMonsterBoss::Hitbox::Center() const {
    const sky::CircleCollider2D* c = collider.Get();
    if (!c) return {};
    // The offset goes through the transform, so the circle follows the puppet's animated position,
    // rotation and mirroring.
    const sky::Vec3 p = c->transform()->TransformPoint({c->offset().x, c->offset().y, 0});
    return {p.x, p.y};
}

float CompositeMonsterBoss::Hitbox::Radius() const {
    const sky::CircleCollider2D* c = collider.Get();
    if (!c) return 0;
    const sky::Vec3 s = c->transform()->lossyScale();
    // The larger axis decides, and the absolute value keeps a mirrored part's radius positive:
    // radius 0.5 under scale (-2, 1) gives 1.
    return c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
}

const char* CompositeMonsterBoss::MoveName(Move m) {
    switch (m) {
        case Move::LeftStomp: return "LeftStomp";
        case Move::RightStomp: return "RightStomp";
        case Move::Drill: return "Drill";
        case Move::Scrape: return "Scrape";
        case Move::TailDig: return "TailDig";
        case Move::TailLaser: return "TailLaser";
    }
    return "";
}

CompositeMonsterBoss::CompositeMonsterBoss() = default;

void CompositeMonsterBoss::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(leftStompHitbox.collider, rightStompHitbox.collider, drillHitbox.collider, scrapeHitbox.collider,
          tailDigHitbox.collider, landingHitbox.collider);
    remap(tailLaser, tailLaserImpact, collapseSparks, leftLeg, rightLeg);
    remap(enemy, animator, body, hull, animationDriver, attackWarning, upperWarning, entranceRenderers);
}

sky::Vec2 CompositeMonsterBoss::Position2() const {
    const sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

bool CompositeMonsterBoss::AnimatorActive() const {
    const sky::Animator* a = animator.Get();
    return a && a->isActiveAndEnabled();
}

bool CompositeMonsterBoss::BodyAlive() const {
    const Enemy* e = enemy.Get();
    return e && e->health > 0;
}

bool CompositeMonsterBoss::PhaseTwo() const {
    const Enemy* e = enemy.Get();
    // Computed afresh at each call, so a healed boss returns to phase one. Exactly the set
    // fraction already counts as phase two, and a MaxHealth of zero never reaches the division.
    return e && e->MaxHealth > 0 && e->health / e->MaxHealth <= phaseTwoHealth;
}

// --- creation --------------------------------------------------------------------

void CompositeMonsterBoss::CreationStep() {
    CompositeMonsterLeg::RegisterHooksIfEmpty();
    sky::SceneObject* self = gameObject();
    enemy = self->GetComponent<Enemy>();
    animator = self->GetComponent<sky::Animator>();
    body = self->GetComponent<sky::RigidBody2D>();
    hull = self->GetComponent<sky::Collider2D>();
    animationDriver = self->GetComponent<CompositeMonsterAnimation>();
    CollectWarningDurations();
    entrancePending = dropEntrance;
    // Comes after the component lookups because it moves and freezes the body found there.
    if (entrancePending) HideForEntrance();
}

// A move's warning lasts until its first hit: the first hit event of the clip
// named like its state.
void CompositeMonsterBoss::CollectWarningDurations() {
    warningDurations.clear();
    const sky::Animator* a = animator.Get();
    if (!a || !a->runtimeAnimatorController()) return;
    for (const sky::AnimationClipPtr& clip : a->runtimeAnimatorController()->AnimationClips()) {
        if (!clip) continue;
        for (const sky::AnimationEvent& e : clip->events())
            if (e.functionName == "Attack" || e.functionName == "ContinuousAttack") {
                // Keyed by the clip name's hash, which equals AttackState::State when clip and
                // state share a name. The break keeps the first matching event in the clip's list;
                // later hits don't change the warning.
                warningDurations[sky::StringToHash(clip->name())] = e.time;
                break;
            }
    }
}

void CompositeMonsterBoss::HideForEntrance() {
    // The place must be saved before the boss is lifted, since it is the goal of the later drop:
    // from y = 2 the boss waits at y = 39.
    entranceLanding = Position2();
    const sky::Vec2 up{entranceLanding.x, entranceLanding.y + kEntranceHeight};
    transform()->SetPosition({up.x, up.y, transform()->position().z});
    entranceRenderers.clear();
    for (sky::SpriteRenderer* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        r->forceRenderingOff = true;
        entranceRenderers.emplace_back(r);
    }
    if (sky::RigidBody2D* rb = body.Get()) {
        rb->SetPosition(up);
        // Without simulation the body can't fall while it waits; RunEntrance switches it on again.
        rb->SetSimulated(false);
    }
}

// --- the tick ------------------------------------------------------------------------

std::optional<CompositeMonsterBoss::HeroView> CompositeMonsterBoss::FindHero() const {
    // A hero who is absent, inactive or dead gives an empty view, which makes the tick stop both
    // halves. The view holds a raw pointer, so it is fetched anew each tick and not stored.
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* o = manager ? manager->player.Get() : nullptr;
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    auto* hero = o->GetComponent<Mainbehavier>();
    if (!hero || !hero->isActiveAndEnabled() || hero->isdead || hero->health <= 0) return std::nullopt;
    const sky::Vec3 p = o->transform()->position();
    return HeroView{hero, {p.x, p.y}};
}

void CompositeMonsterBoss::StopEverything() {
    StopLower(true);
    StopUpper(true);
}

void CompositeMonsterBoss::AfterFrameStep() {
    const float dt = sky::Time::DeltaTime();
    Enemy* e = enemy.Get();
    // Returns before any timer of this tick is advanced, so waits, repairs and the collapse stand
    // still during a pause.
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) {
        HideLaser();
        if (e) e->WalkForce = 0;
        return;
    }
    UpdateCollapseSparks(dt);
    CarryOutPendingReset();
    TickContinuous(dt);
    // Leg repair and collapse come before the CanRunAI check, so they go on while the brain itself
    // may not act. A collapse for which TickCollapse returns true ends the tick here.
    if (BodyAlive()) {
        TickLegRepair(leftLeg.Get(), leftRepair, dt);
        TickLegRepair(rightLeg.Get(), rightRepair, dt);
        if (collapseRemaining > 0 && TickCollapse(dt)) return;
    }
    if (!e || !e->CanRunAI() || !AnimatorActive()) {
        // A reaction freeze breaks off a flight or landing. The reset can't be done during the
        // freeze, so it is left pending for CarryOutPendingReset.
        if (e && e->IsReactionFrozen() && (airborne || landing)) {
            CancelFlight(false);
            landing = false;
            resetPending = true;
        }
        StopEverything();
        return;
    }
    const std::optional<HeroView> hero = FindHero();
    if (!hero) {
        StopEverything();
        return;
    }
    // Aims one unit above the hero's position: a hero at (4, 1) is tracked at (4, 2). It runs
    // before the entrance, flight and landing returns, so none of them holds the laser up.
    TickLaser({hero->position.x, hero->position.y + 1}, dt);
    if (entrancePending) {
        RunEntrance();
        return;
    }
    // The boss bar follows an engaged boss: it stays engaged while the hero is in sight.
    if (sky::Vec2::Distance(hero->position, Position2()) <= detectionRange) e->anger = std::max(e->anger, 1.0f);
    // The flight itself is advanced in the physics step; here the boss only must not walk or
    // choose a move.
    if (airborne) {
        e->WalkForce = 0;
        return;
    }
    if (landing) {
        RunLanding();
        return;
    }
    const bool grounded = IsGrounded();
    if (PhaseTwo())
        PhaseTwoTick(grounded, *hero, dt);
    else
        PhaseOneTick(grounded, *hero, dt);
}

void CompositeMonsterBoss::CarryOutPendingReset() {
    const Enemy* e = enemy.Get();
    // BodyAlive also guards the use of e after it: with no enemy the condition returns before
    // IsReactionFrozen is called.
    if (!resetPending || !AnimatorActive() || staggerCollapse || !BodyAlive() || e->IsReactionFrozen()) return;
    // Resets only the half that has no move running. In phase one activeMove may hold an
    // upper-body move: with Drill active and upperMove empty, lower is true and upper false; with
    // LeftStomp it is the other way round.
    const bool lower = !(activeMove && !IsUpperBody(*activeMove));
    const bool upper = !upperMove && !(activeMove && IsUpperBody(*activeMove));
    ResetAnimation(lower, upper);
}

// Waits hidden until play has started, then drops onto its place.
bool CompositeMonsterBoss::RunEntrance() {
    gamemanager* manager = gamemanager::instance.Get();
    // entrancePending stays set, so the next tick asks again.
    if (!manager || !manager->gamestart) return false;
    entrancePending = false;
    // The body must be simulated again before the flight to the saved place begins.
    if (sky::RigidBody2D* rb = body.Get()) rb->SetSimulated(true);
    for (const sky::Ref<sky::SpriteRenderer>& r : entranceRenderers)
        if (sky::SpriteRenderer* sr = r.Get()) sr->forceRenderingOff = false;
    entranceRenderers.clear();
    StartFlight(entranceLanding, kEntranceDuration, 0);
    return true;
}

bool CompositeMonsterBoss::RunLanding() {
    // The enemy and animator are used unchecked because AfterFrameStep has already returned if
    // either is missing.
    enemy->WalkForce = 0;
    const sky::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Waits for 98% of the landing clip. If layer 0 shows another state, the landing counts as
    // over, so an interrupted clip can't hold the boss here.
    if (info.shortNameHash == Landing && info.normalizedTime < 0.98f) return false;
    landing = false;
    ClearMainWarning();
    ResetAnimation(true, true);
    return true;
}

void CompositeMonsterBoss::WalkToward(sky::Vec2 d) {
    Enemy* e = enemy.Get();
    // A hero straight above or below, at d.x = 0, counts as to the right. The ledge is tested on
    // the side of the walk only.
    const float s = d.x >= 0 ? 1.0f : -1.0f;
    e->WalkForce = AtLedge(s) ? 0 : s * approachSpeed * e->AdvanceMultiplier;
}

bool CompositeMonsterBoss::TryJump(sky::Vec2 d, sky::Vec2 heroAt) {
    const float ax = std::fabs(d.x);
    // The hero must be more than 7 and less than 24 away sideways, with both waits run out. A
    // missing leg forbids the jump just as a broken one does. True means a flight has started and
    // the caller must choose nothing more this tick.
    if (wait > 0 || ax <= 7 || ax >= 24 || jumpWait > 0) return false;
    const CompositeMonsterLeg* l = leftLeg.Get();
    const CompositeMonsterLeg* r = rightLeg.Get();
    if (!l || !r || l->IsBroken() || r->IsBroken()) return false;
    sky::Vec2 destination;
    if (!TryGetLanding(heroAt, destination)) return false;
    StartFlight(destination, kJumpDuration, kJumpHeight);
    return true;
}

void CompositeMonsterBoss::PhaseOneTick(bool grounded, const HeroView& hero, float dt) {
    // An upper-body move left over from phase two has no one to follow it here.
    if (upperMove) StopUpper(true);
    // The return keeps both waits from running down during a move. In phase two jumpWait runs on
    // through moves, and only the wait of the busy half stands still.
    if (activeMove) {
        if (grounded)
            Follow(*activeMove, entered, entryTime, false, dt);
        else
            StopEverything();
        return;
    }
    wait = std::max(0.0f, wait - dt);
    jumpWait = std::max(0.0f, jumpWait - dt);
    enemy->WalkForce = 0;
    const sky::Vec2 d = hero.position - Position2();
    if (!grounded || d.Length() > detectionRange) return;
    // The jump is tried before walking or attacking, so at d = (10, 0) with all waits over it
    // takes precedence over a move that is also in reach.
    if (TryJump(d, hero.position)) return;
    if (std::fabs(d.x) > 8) WalkToward(d);
    // Reach is a box, not a circle: (12, 12) is inside although it is about 17 away. The detection
    // range above is a true distance.
    if (std::fabs(d.y) <= kReach && std::fabs(d.x) <= kReach && wait <= 0)
        BeginAttack(ChoosePhaseOne(Look(d), [] { return sky::Random::Value(); }));
}

void CompositeMonsterBoss::PhaseTwoTick(bool grounded, const HeroView& hero, float dt) {
    jumpWait = std::max(0.0f, jumpWait - dt);
    // The upper body's wait starts to count only once its move is gone.
    if (!upperMove)
        upperWait = std::max(0.0f, upperWait - dt);
    else if (grounded)
        Follow(*upperMove, upperEntered, upperEntryTime, true, dt);
    else
        StopUpper(true);
    enemy->WalkForce = 0;
    const sky::Vec2 d = hero.position - Position2();
    const bool within = d.Length() <= detectionRange;
    // This can still be an upper-body move begun in phase one; it is followed to its end as the
    // main move.
    if (activeMove) {
        if (grounded)
            Follow(*activeMove, entered, entryTime, false, dt);
        else
            StopEverything();
    } else {
        wait = std::max(0.0f, wait - dt);
        if (within && grounded) {
            // A jump takes the whole body, so it has to wait until the upper half is free.
            if (!upperMove && TryJump(d, hero.position)) return;
            PhaseTwoLower(d);
        }
    }
    // Read after the lower half has chosen, because BeginAttack may just have changed activeMove.
    // An upper-body move in the main slot keeps the second slot empty, so the two can't compete
    // for the same half.
    const bool mainIsUpper = activeMove && IsUpperBody(*activeMove);
    if (grounded && within && !upperMove && upperWait <= 0 && std::fabs(d.y) <= kReach &&
        std::fabs(d.x) <= kReach && collapseRemaining <= 0 && !mainIsUpper)
        BeginUpper(ChooseUpper(Look(d), [] { return sky::Random::Value(); }));
}

void CompositeMonsterBoss::PhaseTwoLower(sky::Vec2 d) {
    if (std::fabs(d.x) > phaseTwoStompRange) WalkToward(d);
    if (std::fabs(d.y) > kReach || std::fabs(d.x) > kReach || wait > 0) return;
    // No move leaves the wait at zero, so the choice is made again next tick.
    if (const OptionalMove m = ChooseLower(Look(d), [] { return sky::Random::Value(); })) BeginAttack(*m);
}

// --- stagger, parry, switched off ---------------------------------------------------------

bool CompositeMonsterBoss::CanBeStaggered() const { return collapseRemaining <= 0; }

void CompositeMonsterBoss::OnEnemyStaggerStarted() {
    // Flight and landing are cleared first, so neither resumes after the stagger. An older pending
    // reset is dropped too, and staggerCollapse blocks new ones until the stagger ends.
    CancelFlight(false);
    landing = false;
    StopEverything();
    staggerCollapse = true;
    resetPending = false;
    if (AnimatorActive()) PlayCollapse();
}

void CompositeMonsterBoss::OnEnemyStaggerEnded() {
    wait = upperWait = recoveryTime;
    staggerCollapse = false;
    // While a collapse is still running, the stagger's end leaves the animation alone.
    if (collapseRemaining > 0) return;
    const Enemy* e = enemy.Get();
    if (AnimatorActive() && BodyAlive() && !e->IsReactionFrozen())
        ResetAnimation(true, true);
    else
        resetPending = true;
}

// Only a parried swipe throws the upper body back; every other parry, and a
// parried dirt clump, leaves the brain as it is.
void CompositeMonsterBoss::OnAttackParried(bool) {
    // An empty resolvingMove also differs from Scrape, so a parry outside a swipe's hit returns
    // here.
    if (ResolvingProjectileHit || resolvingMove != Move::Scrape) return;
    if (upperMove == Move::Scrape) {
        StopUpper(true);
        // Raises the wait to at least one second but never shortens a longer one: 0.65 becomes 1,
        // 1.5 stays.
        upperWait = std::max(upperWait, 1.0f);
    } else if (activeMove == Move::Scrape) {
        StopLower(true);
        wait = std::max(wait, 1.0f);
    }
}

void CompositeMonsterBoss::DisabledStep() {
    staggerCollapse = false;
    // Laser and sparks are cleared even without an enemy; the flight and the moves are stopped
    // only when there is one.
    StopLaser();
    for (const sky::Ref<sky::SpriteRenderer>& r : collapseSparks)
        if (sky::SpriteRenderer* sr = r.Get()) sr->SetSprite(nullptr);
    if (!enemy.Get()) return;
    CancelFlight(false);
    landing = false;
    StopEverything();
}
