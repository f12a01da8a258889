// duz: the full skill (three dashes, the vanish and the clone volley), the
// counter stance used when skill energy is short, the dodge reward, the parry
// and the parry counter's approach to the front of the parried enemy.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/duz/duz.h"
#include "game/team/controlable.h"

namespace {
// Drives the hero's skill as coroutines that wait on animation progress. SkillRoutine spends
// energy on the dashes and the clone volley, or hands over to AlternativeSkillRoutine when energy
// is short. OnSkillHit talks to that stance only through member flags: it raises a flag and stores
// a position, and the stance loop reads them on a later frame. ParryAttack stores the attacker,
// which StartParryCounterApproach later takes to start the move to the enemy's front. The helpers
// at the end measure solid colliders so that such a move ends with the feet level and out of the
// floor.
constexpr float kPi = 3.14159265f;
constexpr float kTopCentreHeight = 1.5f;
// Negative because it is passed to moveforword, so the step goes against the facing.
constexpr float kCounterStepBack = -5;
// This value and the next two are fractions of a clip's length, compared through AnimaEnd;
// kShortWait is in seconds.
constexpr float kStanceBladeTime = 0.76f;
constexpr float kCounterEnd = 0.9f;
constexpr float kThrowGiveWay = 0.7f;
constexpr float kShortWait = 0.01f;
}  // namespace

sky::SceneObject* duz::NearestTarget() const {
    Controlable* body = Body();
    return body ? body->FindClosestTarget() : nullptr;
}

// The fraction is captured by value, so the condition stays valid while the routine is suspended.
sky::Routine duz::WaitForClip(float fraction) {
    co_await sky::Wait::Until([this, fraction] { return AnimaEnd(fraction); });
}

// --- the full skill ---

sky::Routine duz::SkillRoutine() {
    // Tracking opens before the energy check, so a hit can earn the dodge reward in the counter
    // stance as well as in the full skill.
    BeginNormalSkillDodgeTracking();
    Controlable* body = Body();
    // Energy equal to requiredSkillEnergy is enough for the full skill; a missing body also leads
    // to the stance.
    if (!body || body->energy < requiredSkillEnergy) {
        co_await AlternativeSkillRoutine(true);
        skillCoroutine = {};
        co_return;
    }
    ++tally.fullSkills;
    ChangeEnergy(-requiredSkillEnergy);
    IncreaseTransformCounter();
    CheckDashEffect();
    if (sky::Animator* anim = animator.Get()) anim->speed = 1.5f;
    const char* dashes[] = {kSkillDash1, kSkillDash2, kSkillDash1};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            // With a target, facetoneartarget sets the facing anew and the flip has no say.
            // Without one it returns early and the flip stands, so the hero dashes back the way he
            // came.
            if (Controlable* b = Body()) b->FlipDirection();
            facetoneartarget();
        }
        PlayState(dashes[i], true);
        if (Controlable* b = Body()) b->moveforword(skillDashDistance);
        // Play has only just been called; the pause keeps the first AnimaEnd query from reading
        // the progress of the clip that ran before.
        co_await sky::Wait::Seconds(kShortWait);
        co_await WaitForClip(dashDuration);
    }
    // The vanish: the hero hangs unseen above the field while the clones throw.
    SetCharacterVisible(false);
    SetGravity(0);
    // Speed 0 freezes the last dash clip while the hero is hidden; the throw sets a running speed
    // again before it plays.
    if (sky::Animator* anim = animator.Get()) anim->speed = 0;
    const sky::Vec3 here = transform()->position();
    const sky::Vec2 topCentre{here.x, here.y + kTopCentreHeight};
    if (sky::RigidBody2D* rb = gameObject()->GetComponent<sky::RigidBody2D>()) {
        // Body and transform are both moved so that they agree at once, and z is kept. With the
        // hero at height 0 and cloneRadius 2, he hangs at 1.5 + 0.3 * 2 = 2.1.
        rb->SetPosition({topCentre.x, topCentre.y + 0.3f * cloneRadius});
        transform()->SetPosition({topCentre.x, topCentre.y + 0.3f * cloneRadius, here.z});
    }
    for (int i = 0; i < cloneCount; ++i) {
        // Set again before each clone, so a gravity change made during the volley does not pull
        // the hero down for longer than one spawn delay.
        SetGravity(0);
        // Angles from 0 to pi have no negative sine, so clones appear on the upper half circle,
        // level with topCentre or above it. At pi / 2 and radius 2 the clone is 2 units straight
        // above it.
        const float angle = sky::Random::Range(0.0f, kPi);
        SpawnClone({topCentre.x + std::cos(angle) * cloneRadius, topCentre.y + std::sin(angle) * cloneRadius});
        co_await sky::Wait::Seconds(cloneSpawnDelay);
    }
    SetCharacterVisible(true);
    if (sky::Animator* anim = animator.Get()) anim->speed = 0.5f;
    PlayState(kSkillThrow, true);
    Skill3();
    sky::SceneObject* target = NearestTarget();
    // Without a target the blast lands on the hero's own position.
    const sky::Vec3 at = target ? target->transform()->position() : transform()->position();
    ShootAOE({at.x, at.y});
    co_await sky::Wait::Seconds(kShortWait);
    // The throw runs at half speed up to 70 percent of the clip; after that, normal speed and
    // gravity return and the remainder plays out.
    co_await WaitForClip(kThrowGiveWay);
    skillCoroutine = {};
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    ResetGravity();
    co_await WaitForClip(1);
    ChangeState(State::Idle);
}

// A clone is the hero's own template, made uncontrollable and invincible; it
// hangs where it appears, throws one sword and is gone after its lifetime.
void duz::SpawnClone(sky::Vec2 at) {
    // The copy gets its team, its enemies and its facing from the hero's body, so without a body
    // nothing is spawned.
    sky::SceneObject* source = TemplateOrLog(3, Cloneprefab, "Cloneprefab");
    Controlable* body = Body();
    if (!source || !body) return;
    sky::SceneObject* copy = sky::Instantiate(*source, sky::Vec3{at.x, at.y, 0}, transform()->rotation());
    if (!copy) return;
    ++tally.clonesSpawned;
    if (auto* cloneBody = copy->GetComponent<Controlable>()) {
        cloneBody->isInvincible = true;
        cloneBody->Initialize();
        cloneBody->team = body->team;
        cloneBody->Enemy = body->Enemy;
        if (sky::RigidBody2D* rb = copy->GetComponent<sky::RigidBody2D>()) {
            // Both settings are needed for the clone to hang: zero velocity stops any motion it
            // has, and zero gravity keeps it from starting to fall.
            rb->SetVelocity({0, 0});
            rb->SetGravityScale(0);
        }
        cloneBody->isControlable = false;
        cloneBody->direction = body->direction;
        cloneBody->FacetoDirection(body->direction);
    }
    if (auto* kit = copy->GetComponent<duz>()) {
        // Set before Skill3, so code reached from that call already sees a clone.
        // StartTransformBladeRain, for example, refuses to run for one.
        kit->isClone = true;
        kit->Skill3();
    }
    if (auto* anim = copy->GetComponent<sky::Animator>()) anim->Play(kSkillThrow, 0, 0);
    sky::Destroy(copy, cloneLifetime);
}

// --- the counter stance ---

sky::Routine duz::AlternativeSkillRoutine(bool isNormalLowEnergySkill) {
    // Flags left from an earlier stance are cleared before the first wait; an old hit would
    // otherwise end the loop at once and trigger the counter. The parameter decides whether this
    // stance throws a blade and answers a hit with a blast.
    hitDuringAlternativeSkill = false;
    alternativeSkillRoutineActive = true;
    alternativeSkillBladeFired = false;
    hasAlternativeSkillCounterPosition = false;
    normalLowEnergyAlternativeActive = isNormalLowEnergySkill;
    if (isNormalLowEnergySkill) ++tally.alternativeSkills;
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    // Gravity 1 applies even in air mode, where ResetGravity would give 0.
    SetGravity(1);
    PlayState(kCounterStance, true);
    co_await sky::Wait::Seconds(kShortWait);
    // The stance ends on whichever comes first, the end of the clip or a hit reported by
    // OnSkillHit. Both are polled once per frame.
    while (!AnimaEnd(1) && !hitDuringAlternativeSkill) {
        if (normalLowEnergyAlternativeActive && !alternativeSkillBladeFired && AnimaEnd(kStanceBladeTime)) ShootBlade();
        co_await sky::Wait::Frame();
    }
    if (!hitDuringAlternativeSkill) {
        // A long frame can jump from below 76 percent to the end of the clip, so the loop never
        // sees the blade's moment; the blade is then thrown here.
        if (normalLowEnergyAlternativeActive && !alternativeSkillBladeFired) ShootBlade();
        ResetGravity();
        ResetAlternativeSkillTracking();
        if (sky::Animator* anim = animator.Get()) anim->speed = 1;
        ChangeState(State::Idle);
        co_return;
    }
    // The counter: a blast on the attacker, a step back and the throw.
    if (normalLowEnergyAlternativeActive)
        ShootAOE(hasAlternativeSkillCounterPosition ? alternativeSkillCounterPosition
                                                    : GetAlternativeSkillFallbackTargetPosition());
    // Lowering alternativeSkillRoutineActive here makes OnSkillHit ignore hits during the throw,
    // so one stance gives one counter.
    ResetAlternativeSkillTracking();
    if (Controlable* body = Body()) body->moveforword(kCounterStepBack);
    PlayDashEffect();
    PlayState(kSkillThrow, true);
    co_await sky::Wait::Seconds(kShortWait);
    co_await WaitForClip(kCounterEnd);
    ResetGravity();
    hitDuringAlternativeSkill = false;
    if (sky::Animator* anim = animator.Get()) anim->speed = 1;
    if (isTransformed) {
        // When the transformation is already ending, the routine leaves the state alone and does
        // not queue a move over it.
        if (endingTransformation) co_return;
        // With transform counter left, the counter flows into a queued Ji through the Attack
        // state; at zero the hero goes to Idle.
        if (transformCounter > 0) {
            queuedMingxinMove = MingxinMove::Ji;
            ChangeState(State::Attack);
        } else {
            ChangeState(State::Idle);
        }
        co_return;
    }
    attackIndex = 0;
    ReturnToIdle();
}

// --- hits during the skill ---

void duz::OnSkillHit(const Attackdata& attackdata) {
    if (currentState != State::Skill) return;
    TryGrantNormalSkillDodgeReward();
    // The state is tested again because the reward call raises the transform counter and may have
    // moved the hero out of Skill.
    if (currentState != State::Skill || !alternativeSkillRoutineActive) return;
    hitDuringAlternativeSkill = true;
    if (const Mainbehavier* source = attackdata.Source.Get()) {
        // The position is copied now because the attacker may be gone by the time the stance
        // routine resumes.
        const sky::Vec3 p = source->transform()->position();
        alternativeSkillCounterPosition = {p.x, p.y};
    } else {
        alternativeSkillCounterPosition = GetAlternativeSkillFallbackTargetPosition();
    }
    hasAlternativeSkillCounterPosition = true;
}

// Pays at most once per skill, and only for a hit that meets an invincible, untransformed hero.
// The transformed test is repeated here because the hero's form can change after tracking began.
void duz::TryGrantNormalSkillDodgeReward() {
    Controlable* body = Body();
    if (!normalSkillDodgeTrackingActive || normalSkillDodgeRewardGranted || isTransformed || !body ||
        !body->isInvincible)
        return;
    normalSkillDodgeRewardGranted = true;
    IncreaseTransformCounter();
    if (body->HasUpgrade(4)) AddGuanzhi(1);
}

void duz::BeginNormalSkillDodgeTracking() {
    normalSkillDodgeTrackingActive = !isTransformed;
    normalSkillDodgeRewardGranted = false;
}

void duz::ResetNormalSkillDodgeTracking() { normalSkillDodgeTrackingActive = normalSkillDodgeRewardGranted = false; }

// Returns the stance to "not running". It is called by the stance itself, on leaving Skill and
// when the routines are stopped, so it has to be harmless when no stance is active.
void duz::ResetAlternativeSkillTracking() {
    hitDuringAlternativeSkill = alternativeSkillRoutineActive = normalLowEnergyAlternativeActive = false;
    alternativeSkillBladeFired = hasAlternativeSkillCounterPosition = false;
    alternativeSkillCounterPosition = {};
}

sky::Vec2 duz::GetAlternativeSkillFallbackTargetPosition() {
    sky::SceneObject* target = NearestTarget();
    const sky::Vec3 p = target ? target->transform()->position() : transform()->position();
    return {p.x, p.y};
}

// A stopped routine never reaches its own clean-up lines, so the handles and both sets of tracking
// flags are cleared here on its behalf.
void duz::StopActiveSkillCoroutines() {
    if (skillCoroutine.IsSet()) StopRoutine(skillCoroutine);
    if (mingxinSkillCoroutine.IsSet()) StopRoutine(mingxinSkillCoroutine);
    skillCoroutine = {};
    mingxinSkillCoroutine = {};
    ResetAlternativeSkillTracking();
    ResetNormalSkillDodgeTracking();
}

// Switches the renderers found in the whole hierarchy and remembers nothing: showing the hero also
// enables a renderer that was off before he was hidden.
void duz::SetCharacterVisible(bool visible) {
    for (auto* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true)) r->SetEnabled(visible);
    for (auto* r : gameObject()->GetComponentsInChildren<sky::LineRenderer>(true)) r->SetEnabled(visible);
}

void duz::facetoneartarget() {
    Controlable* body = Body();
    sky::SceneObject* target = NearestTarget();
    if (!body || !target) return;
    // Equal x counts as left. A hero at x 5 with a target at x 3 gets -1.
    body->direction = target->transform()->position().x > transform()->position().x ? 1.0f : -1.0f;
    body->FacetoDirection(body->direction);
}

// --- the parry and its counter ---

void duz::ParryAttack(const Attackdata& data) {
    // Stored before the state change because the source outlives the parry: leaving Parry sets
    // attackIndex to the counter, and the next EnterAttack uses this reference.
    parriedAttackSource = data.Source;
    Controlable* body = Body();
    if (body && body->HasUpgrade(4)) AddGuanzhi(1);
    ChangeState(State::Parry);
    const Mainbehavier* source = parriedAttackSource.Get();
    if (body && source)
        body->FacetoDirection(source->transform()->position().x > transform()->position().x ? 1.0f : -1.0f);
}

// Takes the stored attacker and clears it, so one parry feeds one approach. If the attacker is
// gone the counter still plays, but on the spot.
void duz::StartParryCounterApproach() {
    sky::Ref<Mainbehavier> source = parriedAttackSource;
    parriedAttackSource = nullptr;
    if (!source || !Body() || !gameObject()->GetComponent<sky::RigidBody2D>()) return;
    if (parryCounterMoveCoroutine.IsSet()) StopRoutine(parryCounterMoveCoroutine);
    parryCounterMoveCoroutine = StartRoutine(MoveToParriedEnemyFront(source));
}

// Eases from a fixed start towards a destination worked out anew each frame, so a moving enemy is
// still met. Unscaled time keeps the approach equally long when game time is slowed.
sky::Routine duz::MoveToParriedEnemyFront(sky::Ref<Mainbehavier> source) {
    sky::RigidBody2D* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    if (!rb) co_return;
    const sky::Vec2 start = rb->position();
    const float duration = std::max(parryCounterMoveDuration, 0.01f);
    float elapsed = 0;
    // The source test comes first because destination and place dereference it; both are called
    // only after this check has passed in the same frame.
    auto stillOn = [&] {
        return source && currentState == State::Attack && attackIndex == kParryCounterIndex;
    };
    auto destination = [&] {
        // The side the enemy faces is its front: an enemy at x 10 facing left, with a distance of
        // 1.5, gives 8.5. A negative distance counts as 0.
        const float x = source->transform()->position().x +
                        GetParriedEnemyFacing(source.Get()) * std::max(parryCounterTeleportDistance, 0.0f);
        return GetApproachDestination(source->transform(), x);
    };
    auto place = [&](sky::Vec2 at) {
        rb->SetPosition(at);
        rb->SetVelocity({0, 0});
        if (Controlable* body = Body())
            body->FacetoDirection(source->transform()->position().x > at.x ? 1.0f : -1.0f);
    };
    while (elapsed < duration && stillOn()) {
        const sky::Vec2 end = destination();
        elapsed += sky::Time::UnscaledDeltaTime();
        const float s = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way, half
        // the time covers 0.5.
        const float eased = s * s * (3 - 2 * s);
        // Start and end may both be clear while the straight line between them cuts through raised
        // ground, so each step is lifted separately.
        place(KeepApproachAboveGround(start + (end - start) * eased));
        co_await sky::Wait::Frame();
    }
    // The destination has already been lifted above ground by GetApproachDestination, so it is
    // used as it is.
    if (stillOn()) place(destination());
    parryCounterMoveCoroutine = {};
}

// Never returns 0: an enemy direction of 0 counts as right, and without an enemy the hero's own
// direction decides.
float duz::GetParriedEnemyFacing(const Mainbehavier* source) const {
    if (!source) {
        const Controlable* body = Body();
        return body && body->direction < 0 ? -1.0f : 1.0f;
    }
    return source->direction >= 0 ? 1.0f : -1.0f;
}

// --- placing the body beside a target ---

bool duz::TryGetApproachBodyBounds(sky::Transform* root, sky::Bounds2D& bounds) {
    bounds = {};
    if (!root) return false;
    sky::RigidBody2D* own = root->gameObject()->GetComponent<sky::RigidBody2D>();
    bool any = false;
    sky::Vec3 lo, hi;
    for (auto* c : root->gameObject()->GetComponentsInChildren<sky::Collider2D>()) {
        // Keeps solid, enabled colliders that belong to the root's own rigid body. Triggers and
        // parts with a body of their own would distort the size. A root without a rigid body
        // matches nothing, so the call returns false with empty bounds.
        if (!c->enabled() || c->isTrigger() || !own || c->attachedRigidbody() != own) continue;
        const sky::Bounds2D b = c->bounds();
        if (!any) {
            lo = b.min();
            hi = b.max();
            any = true;
        } else {
            lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), 0};
            hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), 0};
        }
    }
    if (!any) return false;
    // Corners are turned into centre and half size: x from 0 to 2 becomes centre 1, extent 1.
    bounds.center = (lo + hi) * 0.5f;
    bounds.extents = (hi - lo) * 0.5f;
    return true;
}

sky::Vec2 duz::GetApproachDestination(sky::Transform* target, float x) {
    sky::RigidBody2D* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    float y = rb ? rb->position().y : transform()->position().y;
    sky::Bounds2D mine, theirs;
    // The bracket is the height of the body's origin above its lowest point. An origin at 1 with
    // its bottom at 0.2 gives 0.8, so a target whose bottom is at 3 puts the origin at 3.8. If
    // either side has no bounds, the hero keeps his current height.
    if (TryGetApproachBodyBounds(transform(), mine) && TryGetApproachBodyBounds(target, theirs))
        y = theirs.min().y + (y - mine.min().y);  // feet level with the target's
    return KeepApproachAboveGround({x, y});
}

// A short box cast down through the spot: the hero never ends inside a floor.
// It looks at the body's ground layers; the combatant base keeps no separate
// building mask.
sky::Vec2 duz::KeepApproachAboveGround(sky::Vec2 position) {
    sky::Bounds2D mine;
    Controlable* body = Body();
    if (!body || !TryGetApproachBodyBounds(transform(), mine)) return position;
    sky::RigidBody2D* rb = gameObject()->GetComponent<sky::RigidBody2D>();
    const sky::Vec2 self = rb ? rb->position() : sky::Vec2(transform()->position());
    const float feet = self.y - mine.min().y;
    // The cast starts one body height above the feet at the new spot and ends 0.05 below them, so
    // a floor up to a body height too high is still found. Extents are half sizes, hence the
    // doubling.
    const float lift = std::max(2 * mine.extents.y, 0.1f);
    // Slightly narrower than the body, so a wall that only touches its side does not get in the
    // way of the cast.
    const sky::Vec2 size{std::max(2 * mine.extents.x - 0.04f, 0.01f), 0.02f};
    // Collider bounds are measured where the hero stands now; subtracting self carries the offset
    // of the box over to the new spot.
    const sky::Vec2 origin{position.x + mine.center.x - self.x, position.y - feet + lift};
    const int n = sky::Physics2D::BoxCastAll(origin, size, 0, {0, -1}, std::span(approachGroundHits), lift + 0.05f,
                                             sky::QueryFilter::SolidOnly(body->ground));
    for (int i = 0; i < n; ++i) {
        const sky::RaycastHit2D& hit = approachGroundHits[static_cast<size_t>(i)];
        // Only surfaces that face upwards count as floor; walls and undersides are skipped.
        if (hit.normal.y <= 0.1f || !hit.collider) continue;
        if (rb && hit.collider->attachedRigidbody() == rb) continue;
        // The highest floor wins, whatever the order of the hits, and the feet stay 0.02 above it.
        // With feet 0.8 and a floor at 2, y becomes at least 2.82; a position already higher is
        // left alone.
        position.y = std::max(position.y, hit.point.y + feet + 0.02f);
    }
    return position;
}
