/*
 * Guides the stiletto to one fixed target and lets it strike there. The target is chosen once in
 * the first frame step, so direction must be set before then. Each physics step flies until the
 * strike and afterwards pushes the stiletto up out of the ground, even once it has struck.
 */
#include "game/team/older/leiqi.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "game/team/gamemanager.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr int kRays = 10;
constexpr float kRayStep = -20, kRayLength = 1;
}  // namespace

void leiqi::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(coll);
}

// The nearest foe closer than 50, at most 5 below and in front; else a point 20 ahead.
void leiqi::FirstFrameStep() {
    coll = gameObject()->GetComponent<sky::BoxCollider2D>();
    // Entry 2 serves as the ground mask only if none was set; a mask of 0 turns the ground test
    // off.
    if (gamemanager* gm = gamemanager::instance.Get(); gm && bulletGround == 0 && gm->colliders.size() > 2)
        bulletGround = gm->colliders[2];
    const sky::Vec3 here = transform()->position();
    targetposition = {here.x + direction.x * kReach, here.y};
    float best = kSearch;
    for (sky::SceneObject* o : sky::FindAllWithTag("enemy")) {
        const sky::Vec3 p = o->transform()->position();
        const bool ahead = direction.x > 0 ? p.x > here.x : p.x < here.x;
        const float d = std::hypot(p.x - here.x, p.y - here.y);
        // Seen from {0, 0} facing right, a foe at {6, 8} is 10 away and becomes the target; one at
        // {6, -6} is too low and is skipped.
        if (!ahead || p.y < here.y - kBelow || d >= best) continue;
        best = d;
        targetposition = {p.x, p.y};
    }
    istouching = false;
}

void leiqi::PhysicsStep() {
    if (!istouching) Fly();
    LiftOutOfGround();
}

// It waits at its target for a foe to touch it, then strikes once.
void leiqi::Fly() {
    const sky::Vec3 here = transform()->position();
    const sky::Vec2 to{targetposition.x - here.x, targetposition.y - here.y};
    const float d = std::hypot(to.x, to.y);
    // Snapping over the last stretch prevents overshoot and also keeps a zero distance out of the
    // division below.
    if (d < kStep)
        transform()->SetPosition({targetposition.x, targetposition.y, here.z});
    else
        transform()->Translate({to.x / d * kStep, to.y / d * kStep, 0});
    ++Count;
    const sky::Vec3 now = transform()->position();
    const bool arrived = std::hypot(targetposition.x - now.x, targetposition.y - now.y) < kArrive;
    // From the 81st step on it may strike wherever it is, but a foe must still be touching it.
    if (!(arrived || Count > kMaxSteps) || touching <= 0) return;
    startattacking(damage, kStrikeKnockback, Mainbehavier::Element::雷);
    istouching = true;
    transform()->Translate({direction.x, direction.y, 0});
}

void leiqi::LiftOutOfGround() {
    // At most 50 lifts of 0.1, or 5 units, in one physics step, so deep ground cannot loop
    // forever.
    for (int i = 0; i < kMaxLifts && GroundBelow(); ++i) transform()->Translate({0, kLift, 0});
}

bool leiqi::GroundBelow() const {
    if (bulletGround == 0) return false;
    const sky::Vec3 p = transform()->position();
    for (int i = 0; i < kRays; ++i) {
        // Ten rays from 0 to -180 degrees sweep the lower half circle, from right through down to
        // left.
        const float a = i * kRayStep * kDegToRad;
        if (sky::Physics2D::Raycast({p.x, p.y}, {std::cos(a), std::sin(a)}, kRayLength,
                                    sky::QueryFilter::Layers(bulletGround)))
            return true;
    }
    return false;
}
