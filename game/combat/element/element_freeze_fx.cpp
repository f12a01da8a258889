/*
 * Animates a shell of ice through growing, holding and breaking. CreationStep records the authored
 * look of each sprite, and later frames compute scale, colour and position from that record and an
 * age, so no error builds up from frame to frame. Bind ties the shell to a creature; until
 * release, each frame grows the sprites and then fits or moves the container to the body. Once
 * released, only Break runs, and it ends by destroying the effect.
 */
#include "game/combat/element/element_freeze_fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace {
float Smooth(float x) { return 3 * x * x - 2 * x * x * x; }
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
}  // namespace

void ElementFreezeFx::RemapRefs(sky::RefRemap& remap) {
    remap(owner, container);
    for (Renderers* list : {&crystals, &shells, &fragments})
        for (auto& r : *list) remap(r);
}

void ElementFreezeFx::CreationStep() {
    // Remember has to come first: Grow overwrites the scales and colours that Remember stores as
    // the resting state.
    Remember();
    Grow();
}

void ElementFreezeFx::Remember() {
    auto rest = [](const Renderers& list, std::vector<Rest>& out) {
        out.clear();
        for (auto& ref : list) {
            sky::SpriteRenderer* r = ref.Get();
            // A missing renderer still gets an entry, which keeps the rest lists index for index
            // with the renderer lists.
            out.push_back(r ? Rest{r->transform()->localScale(), r->transform()->localPosition(), r->color} : Rest{});
        }
    };
    rest(crystals, m_crystalRest);
    rest(shells, m_shellRest);
    rest(fragments, m_fragmentRest);
    for (auto& f : fragments)
        if (f) f->SetEnabled(false);
    // The box is measured in this transform's own space, so it does not change when Fit later
    // rescales or moves the shell. Fragments are left out; only crystals and shells define the
    // size.
    m_hasAuthoredBounds = false;
    for (const Renderers* list : {&crystals, &shells})
        for (auto& ref : *list) {
            sky::SpriteRenderer* r = ref.Get();
            if (!r || !r->sprite()) continue;
            sky::Bounds b = r->sprite()->bounds();
            // All four corners are transformed because a rotated sprite's extremes need not come
            // from its own minimum and maximum corners.
            for (float sx : {-1.0f, 1.0f})
                for (float sy : {-1.0f, 1.0f}) {
                    sky::Vec3 corner = b.center + sky::Vec3{b.extents.x * sx, b.extents.y * sy, 0};
                    sky::Vec3 p = transform()->InverseTransformPoint(r->transform()->TransformPoint(corner));
                    m_authoredMin = m_hasAuthoredBounds ? sky::Vec3{std::min(m_authoredMin.x, p.x), std::min(m_authoredMin.y, p.y), 0} : p;
                    m_authoredMax = m_hasAuthoredBounds ? sky::Vec3{std::max(m_authoredMax.x, p.x), std::max(m_authoredMax.y, p.y), 0} : p;
                    m_hasAuthoredBounds = true;
                }
        }
}

// Fit needs the box measured in CreationStep; if Bind runs earlier, Fit returns at once and the
// frame step fits the shell later. A null creature leaves the shell unbound, as a preview that
// ends by age.
void ElementFreezeFx::Bind(Mainbehavier* creature, sky::Transform* effectContainer) {
    owner = creature;
    container = effectContainer ? effectContainer->gameObject() : nullptr;
    bound = creature != nullptr;
    if (fitCreature && creature) Fit();
}

void ElementFreezeFx::Grow() {
    for (size_t i = 0; i < crystals.size() && i < m_crystalRest.size(); ++i) {
        sky::SpriteRenderer* r = crystals[i].Get();
        if (!r) continue;
        // Each crystal starts 0.025 s after the one before. With growDuration 0.32, crystal 2
        // starts at 0.05 s, and at age 0.21 it is halfway: (0.21 - 0.05) / 0.32 = 0.5, which
        // Smooth keeps at 0.5.
        float w = Smooth(Clamp01((age - 0.025f * i) / growDuration));
        sky::Vec3 s = m_crystalRest[i].scale;
        r->transform()->SetLocalScale({s.x, s.y * std::max(w, 0.01f), s.z});
        r->color = m_crystalRest[i].color;
        r->color.a *= w;
    }
    // Shells wait 0.12 s, then swell from 70% to 100% of their resting scale while fading in.
    float u = Smooth(Clamp01((age - 0.12f) / growDuration));
    for (size_t i = 0; i < shells.size() && i < m_shellRest.size(); ++i) {
        sky::SpriteRenderer* r = shells[i].Get();
        if (!r) continue;
        r->transform()->SetLocalScale(m_shellRest[i].scale * (0.7f + 0.3f * u));
        r->color = m_shellRest[i].color;
        r->color.a *= u;
    }
}

// Encloses all enabled solid colliders. Without any, the first enabled collider of usable height
// is taken, triggers included, and after that the creature's own sprite. On false, mn and mx hold
// nothing usable. The owner must exist, which Fit checks beforehand.
bool ElementFreezeFx::BodyRect(sky::Vec3& mn, sky::Vec3& mx) const {
    Mainbehavier* m = owner.Get();
    bool found = false;
    auto take = [&](const sky::Bounds2D& b) {
        mn = found ? sky::Vec3{std::min(mn.x, b.min().x), std::min(mn.y, b.min().y), 0} : b.min();
        mx = found ? sky::Vec3{std::max(mx.x, b.max().x), std::max(mx.y, b.max().y), 0} : b.max();
        found = true;
    };
    auto colliders = m->gameObject()->GetComponentsInChildren<sky::Collider2D>();
    for (sky::Collider2D* c : colliders)
        if (c->enabled() && !c->isTrigger() && c->bounds().extents.y > 0) take(c->bounds());
    for (sky::Collider2D* c : colliders)
        if (!found && c->enabled() && c->bounds().extents.y > 0) take(c->bounds());
    if (sky::SpriteRenderer* r = m->gameObject()->GetComponent<sky::SpriteRenderer>(); !found && r && r->sprite()) {
        sky::Bounds b = r->bounds();
        mn = b.min();
        mx = b.max();
        found = true;
    }
    return found;
}

void ElementFreezeFx::Fit() {
    sky::SceneObject* box = container.Get();
    if (!m_hasAuthoredBounds || !box || !owner) return;
    sky::Vec3 mn, mx;
    if (!BodyRect(mn, mx)) return;
    float authored = std::max(0.001f, std::max(m_authoredMax.x - m_authoredMin.x, m_authoredMax.y - m_authoredMin.y));
    // The larger side of the body is matched with the larger side of the shell, plus 5%. A body 3
    // units tall and a shell authored 2 units wide give 1.05 * 3 / 2 = 1.575.
    float factor = 1.05f * std::max(mx.x - mn.x, mx.y - mn.y) / authored;
    sky::Transform* parent = transform()->parent();
    sky::Vec3 ps = parent ? parent->lossyScale() : sky::Vec3{1, 1, 1};
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, the 1.575 becomes
    // 0.7875 locally.
    transform()->SetLocalScale({factor / std::max(0.001f, std::fabs(ps.x)), factor / std::max(0.001f, std::fabs(ps.y)), 1});
    // Read only after the new scale is set, since the scale shifts where the authored foot lands
    // in the world.
    sky::Vec3 authoredFoot = transform()->TransformPoint({(m_authoredMin.x + m_authoredMax.x) / 2, m_authoredMin.y, 0});
    sky::Vec3 bodyFoot{(mn.x + mx.x) / 2, mn.y, 0};
    box->transform()->SetPosition(box->transform()->position() + (bodyFoot - authoredFoot));
}

bool ElementFreezeFx::ShouldRelease() const {
    if (!bound) return age >= previewHoldDuration;
    Mainbehavier* m = owner.Get();
    return !m || m->health <= 0 || !m->gameObject()->activeInHierarchy() || !m->reactionFreezeApplied;
}

// Works once; later calls return early and cannot restart breakAge. Dropping the owner means the
// breaking shell no longer depends on the creature.
void ElementFreezeFx::Release() {
    if (m_released) return;
    m_released = true;
    breakAge = 0;
    owner = nullptr;
    for (auto& f : fragments)
        if (f) f->SetEnabled(true);
}

void ElementFreezeFx::FrameStep() {
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    float dt = sky::Time::DeltaTime();
    if (m_released) {
        Break(dt);
        return;
    }
    age += dt;
    if (ShouldRelease()) {
        Release();
        return;
    }
    // The owner is present here, because ShouldRelease answers true for a bound shell without one.
    if (bound && !fitCreature)
        if (sky::SceneObject* box = container.Get()) box->transform()->SetPosition(owner->transform()->position());
    Grow();
    if (bound && fitCreature) Fit();
}

void ElementFreezeFx::Break(float dt) {
    breakAge += dt;
    float f = 1 - Clamp01(breakAge / breakDuration);
    auto fade = [f](const Renderers& list, const std::vector<Rest>& rest) {
        for (size_t i = 0; i < list.size() && i < rest.size(); ++i)
            if (sky::SpriteRenderer* r = list[i].Get()) {
                r->color = rest[i].color;
                r->color.a *= f * f;
            }
    };
    fade(crystals, m_crystalRest);
    fade(shells, m_shellRest);
    for (size_t i = 0; i < fragments.size() && i < m_fragmentRest.size(); ++i) {
        sky::SpriteRenderer* r = fragments[i].Get();
        if (!r) continue;
        // Fragment directions step by 137.5 degrees: 25, 162.5, 300 and so on. The absolute sine
        // below turns downward directions upward, so 300 degrees still rises.
        float a = (137.5f * i + 25) * std::numbers::pi_v<float> / 180;
        sky::Vec3 fly{std::cos(a) * shardSpeed * breakAge, (std::fabs(std::sin(a)) * shardSpeed + 0.6f) * breakAge, 0};
        // With gravity 6, a fragment has dropped 0.75 units after 0.5 s, set against its upward
        // flight.
        sky::Vec3 fall{0, -gravity / 2 * breakAge * breakAge, 0};
        r->transform()->SetLocalPosition(m_fragmentRest[i].position + fly + fall);
        r->transform()->SetLocalEulerAngles({0, 0, (i % 2 ? -170.0f : 150.0f) * breakAge + 33.0f * i});
        r->color = m_fragmentRest[i].color;
        r->color.a *= f;
    }
    if (breakAge >= breakDuration) sky::Destroy(container ? container.Get() : gameObject());
}
