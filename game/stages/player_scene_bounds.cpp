/*
 * Checks the active hero after each frame step while the game is not paused. ProtectPlayer takes
 * one of two paths: a hero below minimumY is put back by Rescue, and otherwise KeepInside holds it
 * between the horizontal limits before RecordSafeSpot may store where it stands. The two paths
 * share lastSafePosition and hasSafePosition, which RecordSafeSpot writes and Rescue reads.
 */
#include "game/stages/player_scene_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/one_way_platform.h"
#include "game/team/gamemanager.h"

namespace {

sky::Collider2D* EnabledCollider(const sky::SceneObject& player) {
    auto* c = player.GetComponent<sky::Collider2D>();
    return c && c->enabled() ? c : nullptr;
}

}  // namespace

void PlayerSceneBounds::AfterFrameStep() {
    gamemanager* gm = gamemanager::instance.Get();
    if (gamemanager::IsGameplayPaused() || !gm) return;
    // Acts only while this object's own scene is the active one, as the limits belong to that
    // scene.
    if (gameObject()->scene() != &sky::Scenes::Active()) return;
    ProtectPlayer(gm->player.Get());
}

float PlayerSceneBounds::ClampX(float x, float lo, float hi) { return std::max(std::min(x, hi), lo); }

bool PlayerSceneBounds::BeyondTolerance(float x, float clamped) {
    // The tolerance grows with the coordinate, since float spacing does: at x = 100 it is 0.0001,
    // so being off by 0.00005 is ignored and by 0.01 is not. The tiny floor keeps it above zero at
    // x = 0.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(x), std::fabs(clamped)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(x - clamped) > tolerance;
}

// Body and transform are both set so that they agree at once; z goes to the transform alone, as
// the body is 2D. Either pointer may be null.
void PlayerSceneBounds::SetPosition(sky::SceneObject* player, sky::RigidBody2D* body, float x, float y, float z) {
    if (body) body->SetPosition({x, y});
    if (player) player->transform()->SetPosition({x, y, z});
}

void PlayerSceneBounds::ProtectPlayer(sky::SceneObject* player) {
    auto* body = player ? player->GetComponent<sky::RigidBody2D>() : nullptr;
    if (!body || !body->simulated()) return;
    if (player->transform()->position().y < minimumY) {
        // Returns before RecordSafeSpot, so a position below the floor is never stored as safe.
        Rescue(*player, *body);
        return;
    }
    const float x = KeepInside(*player, *body);
    RecordSafeSpot(*player, *body, x);
}

void PlayerSceneBounds::Rescue(sky::SceneObject& player, sky::RigidBody2D& body) {
    const sky::Vec3 to = hasSafePosition ? lastSafePosition : fallbackPosition;
    // Only x and y come from the stored spot; the hero keeps its present z.
    SetPosition(&player, &body, to.x, to.y, player.transform()->position().z);
    // Placing a body keeps its velocity: the fall must stop here.
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
    if (auto* hero = player.GetComponent<Mainbehavier>()) {
        hero->Move(0);
        hero->moveforword(0);
        hero->moveupword(0);
    }
}

// The hero's x after holding its collider between the limits.
float PlayerSceneBounds::KeepInside(sky::SceneObject& player, sky::RigidBody2D& body) {
    const sky::Vec3 p = player.transform()->position();
    float lo = horizontalLimits.x, hi = horizontalLimits.y;
    if (sky::Collider2D* c = EnabledCollider(player)) {
        const sky::Bounds2D b = c->bounds();
        // Each side is measured from the hero's position, so an off-centre collider works too.
        // With limits -100 to 100, a hero at 99.8 whose collider spans 99.3 to 100.3 gets hi =
        // 99.5 and is moved there.
        lo += p.x - b.min().x;
        hi -= b.max().x - p.x;
    }
    const float clamped = ClampX(p.x, lo, hi);
    if ((p.x < lo || p.x > hi) && BeyondTolerance(p.x, clamped)) {
        SetPosition(&player, &body, clamped, p.y, p.z);
        body.SetVelocityX(0);
        return clamped;
    }
    return p.x;
}

// Ground counts when it is solid, faces up, and lies under the feet: a ray
// that starts inside a collider, or a platform the hero is dropping through,
// is no place to come back to (the hero would fall through it again).
void PlayerSceneBounds::RecordSafeSpot(sky::SceneObject& player, sky::RigidBody2D& body, float x) {
    sky::Collider2D* c = EnabledCollider(player);
    // A hero moving up faster than the limit is in a jump, even with ground still close below.
    if (!c || body.velocity().y > kMaxRisingSpeed) return;
    const sky::Bounds2D b = c->bounds();
    // Starting 0.1 above the collider's bottom with a length of 0.35, the ray reaches 0.25 below
    // the feet.
    const sky::Vec2 origin{b.center.x, b.min().y + kRayLift};
    const sky::RaycastHit2D hit =
        sky::Physics2D::Raycast(origin, {0, -1}, kRayLength, sky::QueryFilter::Layers(groundLayers));
    // For a unit normal, y above 0.5 means ground sloping less than 60 degrees.
    if (!hit || hit.collider->isTrigger() || hit.normal.y <= kMinGroundNormalY) return;
    if (hit.distance <= 0) return;
    if (auto* platform = hit.collider->gameObject()->GetComponent<OneWayPlatform>(); platform && platform->Dropping())
        return;
    const sky::Vec3 p = player.transform()->position();
    // Takes the x that KeepInside returned, so a rescue puts the hero back within the limits.
    lastSafePosition = {x, p.y, p.z};
    hasSafePosition = true;
}
