// The composite monster's body mechanics: its legs, the collapse when one
// breaks and their repair, the sparks of a collapse, the flights of a jump or
// of the drop entrance, and the ground and ledge tests.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_animation.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace {
constexpr float kLandingRay = 24;
constexpr float kLandingLift = 0.04f;
constexpr float kGroundProbe = 0.22f;
constexpr float kLedgeReach = 0.6f, kLedgeLift = 0.55f, kLedgeRay = 1.55f;
constexpr float kSparkRate = 24;
constexpr int kSparkBlank = 5, kSparkLead = 11;
constexpr float kGroundedSpeed = 1;
}  // namespace

// --- legs --------------------------------------------------------------------------------

CompositeMonsterLeg* CompositeMonsterBoss::FindTouchedLeg(sky::Collider2D& projectile) const {
    // The left leg is asked first, so a projectile touching both legs at once hits the left one.
    for (const sky::Ref<CompositeMonsterLeg>* leg : {&leftLeg, &rightLeg})
        if (CompositeMonsterLeg* l = leg->Get(); l && l->IsTouchedBy(projectile)) return l;
    return nullptr;
}

bool CompositeMonsterBoss::CanDamageLeg() const {
    return isActiveAndEnabled() && BodyAlive() && !gamemanager::IsGameplayPaused() &&
           !GameplayPanelInputLock::IsLocked();
}

// Called by a leg whose health has run out; a leg that is neither of the two changes nothing. The
// repair timer runs apart from the collapse, so the two end independently. A second leg breaking
// during a collapse starts it over.
void CompositeMonsterBoss::BreakLeg(CompositeMonsterLeg& leg) {
    if (&leg == leftLeg.Get())
        leftRepair = LegRepairDuration;
    else if (&leg == rightLeg.Get())
        rightRepair = LegRepairDuration;
    else
        return;
    // The flight and the landing end before StopUpper, which leaves `attacking` set while either
    // of them runs.
    CancelFlight(false);
    landing = false;
    StopLower(true);
    StopUpper(true);
    if (Enemy* e = enemy.Get()) e->Force = e->WalkForce = 0;
    if (sky::RigidBody2D* rb = body.Get()) rb->SetVelocityX(0);
    collapseRemaining = CollapseDuration;
    enteredCollapse = false;
}

bool CompositeMonsterBoss::TickCollapse(float dt) {
    if (Enemy* e = enemy.Get()) e->WalkForce = 0;
    // The clip starts once, and only when the animator can run; until then each tick tries again.
    // A stagger collapse skips this, and its flag holds the boss down even with the timer at 0.
    if (!enteredCollapse && AnimatorActive() && !staggerCollapse) {
        PlayCollapse();
        enteredCollapse = true;
    }
    collapseRemaining = std::max(0.0f, collapseRemaining - dt);
    if (collapseRemaining > 0 || staggerCollapse) return true;
    if (AnimatorActive())
        ResetAnimation(true, true);
    else
        resetPending = true;
    wait = recoveryTime;
    return true;
}

// Restores the leg once, on the tick where the timer reaches 0; after that the timer rests until
// BreakLeg sets it again.
void CompositeMonsterBoss::TickLegRepair(CompositeMonsterLeg* leg, float& timer, float dt) {
    if (timer <= 0) return;
    timer = std::max(0.0f, timer - dt);
    if (timer <= 0 && leg) leg->Restore();
}

void CompositeMonsterBoss::PlayCollapse() {
    sky::Animator* a = animator.Get();
    if (!a) return;
    a->Play(Ready, 2, 0);
    a->Play(Collapse, 0, 0);
}

void CompositeMonsterBoss::UpdateCollapseSparks(float dt) {
    if (collapseSparks.empty() || collapseSparkFrames.empty()) return;
    const bool on = BodyAlive() && (collapseRemaining > 0 || staggerCollapse);
    sparkTime = on ? sparkTime + dt : 0;
    const int frames = static_cast<int>(collapseSparkFrames.size());
    for (size_t k = 0; k < collapseSparks.size(); ++k) {
        sky::SpriteRenderer* sr = collapseSparks[k].Get();
        if (!sr) continue;
        if (!on) {
            sr->SetSprite(nullptr);
            continue;
        }
        // With 8 frames the cycle is 8 + 5 = 13 steps. At time 0 the first spark shows frame 0,
        // while the second is at step 11, blank, and reaches frame 0 two steps later, when (2 +
        // 11) % 13 is 0.
        const int n = (static_cast<int>(std::floor(sparkTime * kSparkRate)) + kSparkLead * static_cast<int>(k)) %
                      (frames + kSparkBlank);
        sr->SetSprite(n < frames ? collapseSparkFrames[static_cast<size_t>(n)] : nullptr);
    }
}

// --- flights ------------------------------------------------------------------------------

float CompositeMonsterBoss::HullBottomOffset() const {
    // Measures from the body's position to the hull's lowest point, negative when that lies below:
    // body at y 3, hull bottom at 1.8, offset -1.2. Without a hull it is 0.
    const sky::Collider2D* h = hull.Get();
    if (!h) return 0;
    const sky::RigidBody2D* rb = body.Get();
    const float y = rb ? rb->position().y : transform()->position().y;
    return h->bounds().min().y - y;
}

bool CompositeMonsterBoss::ForcedFall() const {
    const CompositeMonsterAnimation* driver = animationDriver.Get();
    return driver ? driver->ForcedFall : m_forcedFall;
}

void CompositeMonsterBoss::SetForcedFall(bool on) {
    m_forcedFall = on;
    if (CompositeMonsterAnimation* driver = animationDriver.Get()) driver->ForcedFall = on;
    if (sky::Animator* a = animator.Get()) a->SetBool(CompositeMonsterAnimation::Falling, on);
}

// Height 0 means the drop, which plays Falling from the start; a jump begins with Takeoff. From
// here PhysicsStep moves the body until AdvanceFlight arrives or CancelFlight breaks it off.
void CompositeMonsterBoss::StartFlight(sky::Vec2 destination, float duration, float height) {
    airborne = true;
    continuousAttack.Stop();
    sky::RigidBody2D* rb = body.Get();
    flightStart = rb ? rb->position() : Position2();
    flightEnd = destination;
    flightTime = 0;
    flightDuration = duration;
    flightHeight = height;
    if (rb) {
        // Kept for CancelFlight to put back. A flight started during another would save the 0 set
        // below, so the earlier one has to be cancelled first.
        savedGravity = rb->gravityScale();
        rb->SetGravityScale(0);
        rb->SetVelocity({0, 0});
    }
    if (Enemy* e = enemy.Get()) {
        e->Force = e->WalkForce = 0;
        e->attacking = true;
    }
    if (sky::Animator* a = animator.Get()) a->Play(Ready, 2, 0);
    SetForcedFall(height == 0);
    if (sky::Animator* a = animator.Get()) a->Play(height == 0 ? Falling : Takeoff, 0, 0);
    // The warning marks where the feet will come down.
    const sky::CircleCollider2D* c = landingHitbox.collider.Get();
    ShowMainWarning(duration, c ? c->gameObject() : nullptr);
    if (sky::SceneObject* w = attackWarning.Get()) {
        // Detached from the hitbox, which moves with the body, so that it stays at the landing
        // point during the flight.
        w->transform()->SetParent(nullptr, true);
        const float z = w->transform()->position().z;
        w->transform()->SetPosition({destination.x, destination.y + HullBottomOffset(), z});
    }
}

// Ends a flight, whether it arrived or was broken off, and does nothing when none runs. Arrival
// passes true, which leaves the warning up for the landing's hit event to clear.
void CompositeMonsterBoss::CancelFlight(bool keepWarning) {
    if (!airborne) return;
    airborne = false;
    if (!keepWarning) ClearMainWarning();
    SetForcedFall(false);
    if (sky::RigidBody2D* rb = body.Get()) rb->SetGravityScale(savedGravity);
    if (Enemy* e = enemy.Get()) e->attacking = false;
    jumpWait = kJumpRest;
    wait = recoveryTime;
}

void CompositeMonsterBoss::PhysicsStep() {
    if (!airborne || gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    const Enemy* e = enemy.Get();
    if (!e || !e->CanRunAI()) {
        CancelFlight(false);
        resetPending = true;
        return;
    }
    AdvanceFlight(sky::Time::FixedDeltaTime());
}

// A jump rises in a parabola of its height over the straight line; the drop
// accelerates straight down.
void CompositeMonsterBoss::AdvanceFlight(float step) {
    flightTime += step;
    const float t = flightDuration > 0 ? std::clamp(flightTime / flightDuration, 0.0f, 1.0f) : 1.0f;
    // Halfway through, a jump switches to the falling clip; ForcedFall is set from then on, so
    // this happens once per flight.
    if (t >= 0.5f && flightHeight > 0 && !ForcedFall()) {
        SetForcedFall(true);
        if (sky::Animator* a = animator.Get()) a->Play(Falling, 0, 0);
    }
    // Half the time covers only a quarter of the drop. A jump from y 0 to y 2 with height 4 is at
    // 1 + 4 = 5 halfway, since 4 * t * (1 - t) is 1 there and 0 at both ends.
    const float s = flightHeight == 0 ? t * t : t;
    const sky::Vec2 at{flightStart.x + t * (flightEnd.x - flightStart.x),
                       flightStart.y + s * (flightEnd.y - flightStart.y) + 4 * flightHeight * t * (1 - t)};
    transform()->SetPosition({at.x, at.y, transform()->position().z});
    if (sky::RigidBody2D* rb = body.Get()) {
        rb->SetPosition(at);
        rb->SetVelocity({0, 0});
    }
    if (t < 1) return;
    CancelFlight(true);
    // Set only after CancelFlight has closed the flight; from now on it lets the landing clip's
    // events through CanReleaseAttack.
    landing = true;
    if (sky::Animator* a = animator.Get()) {
        a->Play(Landing, 0, 0);
        a->Update(0);
    }
}

bool CompositeMonsterBoss::TryGetLanding(sky::Vec2 target, sky::Vec2& destination) const {
    // The ray starts 1 above the target and reaches 23 below it; without ground there,
    // `destination` is left alone. Ground at y 2 and a hull offset of -1.2 give 2 + 1.2 + 0.04 =
    // 3.24, the body height that leaves the hull just above the ground.
    const sky::RaycastHit2D hit = sky::Physics2D::Raycast({target.x, target.y + 1}, {0, -1}, kLandingRay,
                                                          sky::QueryFilter::Layers(groundLayers));
    if (!hit) return false;
    destination = {target.x, hit.point.y - HullBottomOffset() + kLandingLift};
    return true;
}

// --- ground --------------------------------------------------------------------------------

bool CompositeMonsterBoss::IsGrounded() const {
    const sky::Collider2D* h = hull.Get();
    if (!h) return false;
    // Moving up or down faster than 1 is not grounded, even while the hull touches ground in
    // passing.
    if (const sky::RigidBody2D* rb = body.Get(); rb && std::fabs(rb->velocity().y) > kGroundedSpeed) return false;
    if (h->IsTouchingLayers(groundLayers)) return true;
    // Being just short of contact still counts: a box of 96% of the hull's size is swept 0.22
    // down.
    const sky::Bounds2D b = h->bounds();
    const sky::Vec3 size = b.size() * 0.96f;
    return static_cast<bool>(sky::Physics2D::BoxCast({b.center.x, b.center.y}, {size.x, size.y}, 0, {0, -1},
                                                     kGroundProbe, sky::QueryFilter::Layers(groundLayers)));
}

bool CompositeMonsterBoss::AtLedge(float s) const {
    const sky::Collider2D* h = hull.Get();
    if (!h) return false;
    const sky::Bounds2D b = h->bounds();
    // `s` picks the side, -1 for left and 1 for right. The ray starts 0.6 beyond the hull's edge
    // and 0.55 above its bottom and is 1.55 long, so ground up to 1 below the feet is still no
    // ledge.
    const sky::Vec2 from{b.center.x + (b.extents.x + kLedgeReach) * s, b.min().y + kLedgeLift};
    return !sky::Physics2D::Raycast(from, {0, -1}, kLedgeRay, sky::QueryFilter::Layers(groundLayers));
}
