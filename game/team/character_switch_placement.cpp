/*
 * Lines up two heroes by their feet rather than by their positions, which may sit at different
 * heights in each. GetFootOffset measures one hero through LowestPoint, and Place combines the
 * incoming hero's offset with the outgoing hero's, which the caller measures beforehand.
 */
#include "game/team/character_switch_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"

namespace {

// The absolute values keep the radius positive for a hero mirrored by a negative scale; with
// unequal axes the larger one counts.
float ScaleFactor(const sky::Transform& t) {
    sky::Vec3 s = t.lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// The lowest world height of one solid collider; none when it does not count.
std::optional<float> LowestPoint(const sky::Collider2D& c) {
    const sky::Transform& t = *c.gameObject()->transform();
    sky::Vec2 o = c.offset();
    // Circles and boxes are worked out from their shape and transform, so they count even while
    // the collider or its object is off. Other shapes have only their bounds to go by, and those
    // are used only while the collider is live.
    if (auto* circle = dynamic_cast<const sky::CircleCollider2D*>(&c))
        return t.TransformPoint({o.x, o.y, 0}).y - circle->radius() * ScaleFactor(t);
    if (auto* box = dynamic_cast<const sky::BoxCollider2D*>(&c)) {
        sky::Vec2 h = box->size() * 0.5f;
        // Any of the four corners can be the lowest once the box is rotated or flipped, so all are
        // tried.
        float lowest = INFINITY;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                lowest = std::min(lowest, t.TransformPoint({o.x + sx * h.x, o.y + sy * h.y, 0}).y);
        return lowest - box->edgeRadius() * ScaleFactor(t);
    }
    if (c.enabled() && c.gameObject()->activeInHierarchy()) return c.bounds().min().y;
    return std::nullopt;
}

}  // namespace

std::optional<float> CharacterSwitchPlacement::GetFootOffset(sky::SceneObject* actor) {
    if (!actor) return std::nullopt;
    sky::RigidBody2D* body = actor->GetComponent<sky::RigidBody2D>();
    std::optional<float> lowest;
    for (sky::Collider2D* c : actor->GetComponentsInChildren<sky::Collider2D>(true)) {
        // Triggers are not solid, and a collider attached to another body does not carry this
        // hero.
        if (c->isTrigger() || c->attachedRigidbody() != body) continue;
        std::optional<float> y = LowestPoint(*c);
        if (y && std::isfinite(*y) && (!lowest || *y < *lowest)) lowest = y;
    }
    if (!lowest) return std::nullopt;
    // Taken relative to the position, so the result is negative for feet below it and does not
    // depend on where the hero stands.
    return *lowest - actor->transform()->position().y;
}

void CharacterSwitchPlacement::Place(sky::SceneObject* actor, sky::Vec3 sourcePosition,
                                     std::optional<float> sourceFootOffset) {
    if (!actor) return;
    float y = sourcePosition.y;
    std::optional<float> own = GetFootOffset(actor);
    // With the source at 2, its foot offset -1 and the own offset -1.5, y becomes 2 - 1 + 1.5 =
    // 2.5, and both pairs of feet are at 1. If either offset is missing, the source height is used
    // as it is.
    if (sourceFootOffset && own) y = sourcePosition.y + *sourceFootOffset - *own;
    if (auto* rb = actor->GetComponent<sky::RigidBody2D>()) {
        // Body and transform get the same place so that they agree; the depth goes through the
        // transform alone.
        rb->SetPosition({sourcePosition.x, y});
        rb->SetVelocity({0, 0});
        rb->SetAngularVelocity(0);
    }
    actor->transform()->SetPosition({sourcePosition.x, y, sourcePosition.z});
}
