/*
 * Stores no velocity: a point's speed is the gap between its position and prevPos. Each frame
 * Simulate moves the free points first and ApplyConstraints then corrects the distances; the
 * correction leaves prevPos alone, so it carries into the next frame's movement.
 */
#include "game/render/cloth/skirt_verlet.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void SkirtVerlet::FirstFrameStep() {
    lastRootPos = transform()->position();
    // With prevPos at the current position, the first step sees no earlier movement to continue.
    for (VerletPoint& p : points)
        if (sky::Transform* t = p.transform.Get()) p.prevPos = t->position();
}

bool SkirtVerlet::AllPresent() {
    for (const VerletPoint& p : points)
        if (!p.transform) {
            if (!m_warned) sky::Log::Warning("SkirtVerlet: a point of " + gameObject()->name() + " is gone", this);
            m_warned = true;
            return false;
        }
    return true;
}

void SkirtVerlet::FrameStep() {
    float dt = sky::Time::DeltaTime();
    // A pause keeps every point and its last movement, so the cloth resumes smoothly.
    if (dt <= 0 || !AllPresent()) return;
    Simulate(dt);
    ApplyConstraints();
}

void SkirtVerlet::Simulate(float dt) {
    sky::Vec3 root = transform()->position();
    float rootSpeed = dt > 0 ? (root.x - lastRootPos.x) / dt : 0;
    lastRootPos = root;
    for (VerletPoint& p : points) {
        sky::Transform* t = p.transform.Get();
        if (!t || p.locked) continue;
        sky::Vec3 pos = t->position();
        sky::Vec3 next = pos + (pos - p.prevPos) * damping + sky::Vec3{0, gravity * dt, 0};
        // A root moving right at 5 units per second pushes each free point 0.05 to the left per
        // step.
        next.x -= 0.01f * rootSpeed;
        p.prevPos = pos;
        t->SetPosition(next);
    }
}

void SkirtVerlet::ApplyConstraints() {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        sky::Transform* a = points[i].transform.Get();
        sky::Transform* b = points[i + 1].transform.Get();
        if (!a || !b) continue;
        sky::Vec3 d = b->position() - a->position();
        float length = d.Length();
        if (length <= 0) continue;
        // Each free end takes the stiffness share of the error: at length 0.3, rest length 0.2 and
        // stiffness 0.2, both move 0.02 and the gap becomes 0.26.
        sky::Vec3 shift = d * ((length - segmentLength) / length * stiffness);
        if (!points[i].locked) a->SetPosition(a->position() + shift);
        if (!points[i + 1].locked) b->SetPosition(b->position() - shift);
    }
}

void SkirtVerlet::RemapRefs(sky::RefRemap& remap) {
    for (VerletPoint& p : points) remap(p.transform);
}
