/*
 * Turns the body's velocity into two bools and a direction for the animator each frame, then
 * corrects the scale of the mirrored parts. CreationStep caches the animator and body that
 * FrameStep reads; a missing or inactive animator skips the feed, while a missing body counts as
 * standing still. AfterFrameStep works on the listed parts with or without an animator.
 */
#include "game/enemies/composite/composite_monster_animation.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body_2d.h"

const int CompositeMonsterAnimation::Walking = sky::StringToHash("PuppetWalking");
const int CompositeMonsterAnimation::Falling = sky::StringToHash("PuppetFalling");
const int CompositeMonsterAnimation::MoveDirection = sky::StringToHash("PuppetMoveDirection");

namespace {
// The object itself first, then its descendants depth first, inactive ones included.
sky::Transform* FindNamed(sky::Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t;
    for (int i = 0; i < t->childCount(); ++i)
        if (sky::Transform* found = FindNamed(t->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void CompositeMonsterAnimation::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(animator, body, mirroredParts);
}

void CompositeMonsterAnimation::CreationStep() {
    animator = gameObject()->GetComponent<sky::Animator>();
    body = gameObject()->GetComponent<sky::RigidBody2D>();
    // Parts already listed are kept; the search by name runs only for an empty list and adds at
    // most one.
    if (!mirroredParts.empty()) return;
    if (sky::Transform* part = FindNamed(transform(), kMirroredPartName)) mirroredParts.emplace_back(part);
}

void CompositeMonsterAnimation::FrameStep() {
    sky::Animator* a = animator.Get();
    if (!a || !a->isActiveAndEnabled()) return;
    const sky::RigidBody2D* rb = body.Get();
    const sky::Vec2 v = rb ? rb->velocity() : sky::Vec2{};
    a->SetBool(Falling, ForcedFall || v.y < -kFallingSpeed);
    const bool walking = std::fabs(v.x) > kWalkingSpeed;
    a->SetBool(Walking, walking);
    // Written only while walking, so the last direction stays once the monster stops.
    if (walking) a->SetFloat(MoveDirection, v.x >= 0 ? 1.0f : -1.0f);
}

void CompositeMonsterAnimation::AfterFrameStep() {
    for (const sky::Ref<sky::Transform>& ref : mirroredParts) {
        sky::Transform* part = ref.Get();
        if (!part) continue;
        sky::Vec3 s = part->localScale();
        // Snaps by sign: -0.4 becomes -1, while 0.3 and 0 become 1. Larger scales stay as they
        // are.
        if (std::fabs(s.x) >= 0.999f) continue;
        s.x = s.x < 0 ? -1.0f : 1.0f;
        part->SetLocalScale(s);
    }
}
