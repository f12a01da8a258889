/*
 * Simulates the hanging chain as damped springs. InitializeSkirt has to run first: it copies the
 * object's own sprite into the segments and hides the original, and UpdatePhysics then walks that
 * list from the top down every frame. Each segment's new position is the anchor for the next one,
 * so the order of the list is the order of the cloth.
 */
#include "game/render/cloth/skirt_physics.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"

void SkirtPhysics::FirstFrameStep() {
    InitializeSkirt();
    lastPosition = transform()->position();
}

void SkirtPhysics::FrameStep() { UpdatePhysics(); }

void SkirtPhysics::InitializeSkirt() {
    auto* own = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (!own) {
        sky::Log::Warning("SkirtPhysics: " + gameObject()->name() + " has no sprite renderer to copy", this);
        return;
    }
    float height = own->bounds().size().y;
    sky::Vec3 p = transform()->position(), up = transform()->up();
    segments.clear();
    for (int i = 0; i < segmentCount; ++i) {
        // Runs from 0 at the top to 1 at the bottom; a single segment takes 0, which avoids
        // dividing by zero. With the default trailWidth, alpha falls from 0.6 to 0.3 and width
        // from 1 to 0.8.
        float t = segmentCount > 1 ? static_cast<float>(i) / static_cast<float>(segmentCount - 1) : 0.0f;
        sky::SceneObject* o = sky::SceneObject::Create("SkirtSegment_" + std::to_string(i), transform());
        o->transform()->SetPosition(p - up * (height * t));
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(own->sprite());
        r->SetSortingLayerName(own->sortingLayerName());
        r->sortingOrder = own->sortingOrder;
        sky::Color c = own->color;
        c.a = 0.6f - 0.3f * t;
        r->color = c;
        float width = 1 + (trailWidth - 1) * t;
        o->transform()->SetLocalScale({width, 1, 1});
        segments.push_back({o->transform(), {}, width});
    }
    own->SetEnabled(false);
}

sky::Vec3 SkirtPhysics::SnapToPixelGrid(sky::Vec3 p) const { return sky::SnapToPixelGrid(p, pixelSize); }

void SkirtPhysics::UpdatePhysics() {
    lastPosition = transform()->position();
    float dt = sky::Time::DeltaTime();
    sky::Vec3 up = transform()->up();
    const auto n = static_cast<float>(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        SkirtSegment& seg = segments[i];
        sky::Transform* t = seg.transform.Get();
        sky::Transform* above = i > 0 ? segments[i - 1].transform.Get() : nullptr;
        if (!t || (i > 0 && !above)) {
            if (!m_warned) sky::Log::Warning("SkirtPhysics: a segment of " + gameObject()->name() + " is gone", this);
            m_warned = true;
            continue;
        }
        const auto fi = static_cast<float>(i);
        // The wanted gap widens down the chain: with 8 segments at 0.1 spacing, segment 4 aims for
        // 0.2 below segment 3, and segment 7 for 0.275 below segment 6.
        sky::Vec3 target = i == 0 ? lastPosition : above->position() - up * (segmentSpacing * (1 + 2 * fi / n));
        sky::Vec3 pos = t->position();
        sky::Vec3 force = (target - pos) * stiffness - seg.velocity * damping +
                          sky::Vec3{0, -1, 0} * (gravity * (0.5f + 0.1f * fi)) +
                          sky::Vec3{2 * std::sin(0.3f * fi + sky::Time::GameTime()), 0, 0};
        // The new velocity moves the position in the same step, which keeps a stiff spring
        // steadier than using the old one.
        seg.velocity = seg.velocity + force * dt;
        pos = pos + seg.velocity * dt;
        if (snapToPixelGrid) pos = SnapToPixelGrid(pos);
        t->SetPosition(pos);
        if (i > 0 && seg.velocity.Length() > 0.1f) {
            sky::Vec3 d = above->position() - pos;
            float angle = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
            // A copy straight above gives an angle of 90, so subtracting 90 leaves a hanging
            // segment upright.
            t->SetRotation(sky::Quat::Euler(0, 0, angle - 90));
        }
    }
}

void SkirtPhysics::RemapRefs(sky::RefRemap& remap) {
    for (SkirtSegment& s : segments) remap(s.transform);
}
