/*
 * Takes a thrown clump from its warning shadow through the fall to the fading chips, driven by
 * FrameStep. `age` times the delay and the fall; once `impactAge` is no longer negative, only the
 * debris is updated. HitTest and Impact call each other: a hit in the air brings on the impact,
 * and an impact without a hit tries one last test, with `hit` and `impactAge` keeping either from
 * repeating. Delivering a hit may destroy the clump, so a reference to itself is checked before
 * its members are used again.
 */
#include "game/enemies/composite/composite_dirt_clump.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/render/attack_sense.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr const char* kEntity = "Entity";
constexpr int kBodyOrder = 30, kShadowOrder = 4, kDebrisOrder = 31;
constexpr sky::Color kShadowTint{0.15f, 0.05f, 0.02f, 1};
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A static inside a function is created on the first call, and both the getter and the reset reach
// the same one through here.
sky::SpritePtr& ShadowCache() {
    static sky::SpritePtr shadow;
    return shadow;
}

// The brain's flag says a clump's hit is being delivered, however the hit ends.
class ResolvingClumpHit {
public:
    explicit ResolvingClumpHit(CompositeMonsterBoss* brain) : m_brain(brain) {
        // The brain may be null when the owner has no such component; then no flag is set.
        if (CompositeMonsterBoss* b = m_brain.Get()) b->ResolvingProjectileHit = true;
    }
    ~ResolvingClumpHit() {
        // The reference is read again because the hit itself may have removed the boss.
        if (CompositeMonsterBoss* b = m_brain.Get()) b->ResolvingProjectileHit = false;
    }
    // A copy would clear the flag in its own destructor while the hit is still running.
    ResolvingClumpHit(const ResolvingClumpHit&) = delete;
    ResolvingClumpHit& operator=(const ResolvingClumpHit&) = delete;

private:
    sky::Ref<CompositeMonsterBoss> m_brain;
};

sky::SpriteRenderer* Picture(const char* name, sky::Transform* parent, const sky::SpritePtr& sprite, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name, parent);
    auto* sr = o->AddComponent<sky::SpriteRenderer>();
    sr->SetSprite(sprite);
    // All pictures share one sorting layer, so the order number alone stacks them: shadow 4, body
    // 30, chips 31.
    sr->SetSortingLayerName(kEntity);
    sr->sortingOrder = order;
    return sr;
}
}  // namespace

// --- the shadow ---------------------------------------------------------------------------

const sky::SpritePtr& CompositeDirtClump::ShadowSprite() {
    sky::SpritePtr& cached = ShadowCache();
    if (cached) return cached;
    constexpr int kW = 16, kH = 5;
    sky::TexturePtr t = sky::Texture::Create(kW, kH, "CompositeDirtShadow");
    t->filterMode = sky::FilterMode::Point;
    t->wrapMode = sky::WrapMode::Clamp;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Pixel centres are scaled to between -1 and 1 on both axes, which turns the 16 by 5
            // texture into an ellipse. Pixel (8, 2) gives e of about 0.004 and is opaque; the
            // corner (0, 0) gives u = -0.8, v = -0.9375 and e of about 1.52, so it is clear.
            // Between 0.45 and 1 lies a ring of alpha 0.55.
            const float u = (static_cast<float>(y) + 0.5f - 2.5f) / 2.5f;
            const float v = (static_cast<float>(x) + 0.5f - 8) * 0.125f;
            const float e = u * u + v * v;
            const float a = e < 0.45f ? 1.0f : e < 1 ? 0.55f : 0.0f;
            t->SetPixel(x, y, {0, 0, 0, a});
        }
    t->Apply();
    cached = sky::Sprite::CreateNormalized(t, {0, 0, kW, kH}, {0.5f, 0.5f}, 16, "CompositeDirtShadow");
    return cached;
}

// Only the cache is dropped; the next ShadowSprite call draws a new one.
void CompositeDirtClump::ResetShadowSprite() { ShadowCache().reset(); }

// --- making one -----------------------------------------------------------------------------

CompositeDirtClump* CompositeDirtClump::Spawn(Enemy* owner, const sky::SpritePtr& sprite,
                                              const sky::SpritePtr& debrisSprite, sky::Vec2 landPoint, float delay,
                                              float fallTime, float radius, float damageMultiplier, float scale) {
    sky::SceneObject* root = sky::SceneObject::Create(kRootName);
    auto* clump = root->AddComponent<CompositeDirtClump>();
    clump->owner = owner;
    clump->landPoint = landPoint;
    clump->radius = radius;
    clump->damageMultiplier = damageMultiplier;
    clump->delay = delay;
    // FrameStep divides by the fall time, so it must stay above zero.
    clump->fallTime = std::max(fallTime, 0.1f);
    clump->debrisSprite = debrisSprite;
    // A turn rate per second, whose sign decides the direction.
    clump->spin = sky::Random::Range(-260.0f, 260.0f);
    sky::SpriteRenderer* picture = Picture(kBodyName, root->transform(), sprite, kBodyOrder);
    picture->flipX = sky::Random::Value() < 0.5f;
    picture->transform()->SetLocalScale({scale, scale, scale});
    // The body stays hidden until the delay is over; until then only the shadow announces it.
    picture->SetEnabled(false);
    clump->body = picture;
    sky::SpriteRenderer* shade = Picture(kShadowName, root->transform(), ShadowSprite(), kShadowOrder);
    shade->color = {0, 0, 0, 0};
    clump->shadow = shade;
    // The root stays at the landing point. The fall is purely the local height of the body, so the
    // shadow on the root does not move.
    root->transform()->SetPosition({landPoint.x, landPoint.y, 0});
    return clump;
}

void CompositeDirtClump::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(owner, body, shadow, debris);
}

// --- every frame ------------------------------------------------------------------------------

void CompositeDirtClump::FrameStep() {
    // Neither clock advances during a pause, so a clump hangs in the air and resumes where it was.
    if (gamemanager::IsGameplayPaused() || GameplayPanelInputLock::IsLocked()) return;
    const float dt = sky::Time::DeltaTime();
    if (impactAge >= 0) {
        TickDebris(dt);
        return;
    }
    age += dt;
    // `grown` spans the delay and the fall, `t` only the fall. With a delay of 1, a fall of 0.5
    // and an age of 1.25, they are about 0.83 and 0.5.
    const float grown = std::clamp(age / (delay + fallTime), 0.0f, 1.0f);
    const float t = std::clamp((age - delay) / fallTime, 0.0f, 1.0f);
    if (sky::SpriteRenderer* s = shadow.Get()) {
        // The width goes from 35 percent to the full diameter: 0.7 to 2 for a radius of 1.
        const float w = 2 * radius * (0.35f + 0.65f * grown);
        s->transform()->SetLocalScale({w, 0.9f * w, 1});
        s->color = {kShadowTint.r, kShadowTint.g, kShadowTint.b, 0.15f + 0.4f * grown};
    }
    if (age < delay) return;
    // The square makes the fall speed up: halfway through, the clump is still at 10.5 of 14, and
    // it drops below the danger height of 6 at t of about 0.76.
    const float h = FallHeight * (1 - t * t);
    if (sky::SpriteRenderer* b = body.Get()) {
        b->SetEnabled(true);
        b->transform()->SetLocalPosition({0, h + 0.6f * radius, 0});
        b->transform()->Rotate(spin * dt);
    }
    // Taken before the test, because the hit in it may destroy this clump.
    sky::Ref<CompositeDirtClump> self(this);
    if (h < kDangerHeight && !hit)
        if (sky::SpriteRenderer* b = body.Get()) {
            const sky::Vec3 p = b->transform()->position();
            // In the air the circle is little more than half the radius, while the landing test
            // uses the full radius.
            HitTest({p.x, p.y}, 0.55f * radius);
        }
    if (self && t >= 1) Impact();
}

bool CompositeDirtClump::HitTest(sky::Vec2 center, float hitRadius) {
    Enemy* source = owner.Get();
    if (!source || source->health <= 0) {
        // Setting this ends further tests, yet the clump still lands and bursts. An owner that is
        // gone counts as fallen.
        hit = true;  // a fallen boss's dirt falls harmlessly
        return false;
    }
    std::array<sky::Collider2D*, 64> found{};
    const int n = sky::Physics2D::OverlapCircle(center, hitRadius, found, sky::QueryFilter::All());
    // The class prefix is needed: on an Enemy pointer the bare name would find the class Enemy
    // itself, not this string member.
    const std::string& foe = source->Mainbehavier::Enemy;
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->isTrigger()) continue;
        auto* target = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!target || target == source || target->isdead || target->health <= 0) continue;
        // The foe tag may sit on the creature or on the object that holds the collider; either is
        // enough.
        if (!target->gameObject()->CompareTag(foe) && !c->gameObject()->CompareTag(foe)) continue;
        Attackdata a;
        // The side points from the circle's centre to the target: -1 when it stands to the left,
        // otherwise 1, also when both are level.
        const float side = target->transform()->position().x < center.x ? -1.0f : 1.0f;
        a.setdata(source->ATK() * damageMultiplier, 3, 1, side, false, Mainbehavier::hitmode::q轻击,
                  Mainbehavier::Element::无);
        a.Source = source;
        a.ApplicationTag = kTag;
        TeamCombatContext::ReportAttackTarget(source, target);
        sky::Ref<CompositeDirtClump> self(this);
        {
            // The inner block limits the flag to gethit, so it is cleared before Impact runs.
            const ResolvingClumpHit resolving(source->gameObject()->GetComponent<CompositeMonsterBoss>());
            target->gethit(a);
        }
        // If the hit destroyed the clump, no member may be touched any more, but the caller still
        // learns that something was hit.
        if (!self) return true;
        // This has to be set before Impact, which would otherwise run its own landing test and
        // could hit again.
        hit = true;
        if (impactAge < 0) Impact();
        return true;
    }
    return false;
}

void CompositeDirtClump::Impact() {
    if (impactAge >= 0) return;
    // A hit at the landing brings its own impact: that one is the only one.
    if (!hit && HitTest({landPoint.x, landPoint.y + radius / 2}, radius)) return;
    // From the next frame on, this sends FrameStep to the debris and stops later calls of Impact.
    impactAge = 0;
    if (sky::SpriteRenderer* b = body.Get()) b->SetEnabled(false);
    if (AttackSense* sense = AttackSense::Instance()) sense->camerashake(0.06f, 0.05f);
    Burst();
}

// Seven chips fan out upward, one per seventh of the fan from 20 to 160 degrees.
void CompositeDirtClump::Burst() {
    const sky::SpriteRenderer* own = body.Get();
    // Without a debris picture the chips borrow the body's own, shrunk to 0.4: scales of 0.14 to
    // 0.28 instead of 0.35 to 0.7.
    const bool ownPicture = !debrisSprite;
    const sky::SpritePtr picture = ownPicture && own ? own->sprite() : debrisSprite;
    debris.clear();
    debrisVelocity.clear();
    for (int k = 0; k < kDebrisCount; ++k) {
        sky::SpriteRenderer* chip = Picture(kDebrisName, transform(), picture, kDebrisOrder);
        sky::Transform* t = chip->transform();
        t->SetLocalPosition({sky::Random::Range(-0.3f, 0.3f), 0.3f * radius, 0});
        const float s = sky::Random::Range(0.35f, 0.7f) * (ownPicture ? 0.4f : 1.0f);
        t->SetLocalScale({s, s, s});
        t->SetLocalEulerAngles({0, 0, sky::Random::Range(0.0f, 360.0f)});
        // k = 0 falls between 20 and 40 degrees, k = 3 between 80 and 100, k = 6 between 140 and
        // 160; the random part only moves a chip inside its slice.
        const float angle =
            20 + 140 * std::clamp((static_cast<float>(k) + sky::Random::Range(0.0f, 1.0f)) / kDebrisCount, 0.0f, 1.0f);
        const float speed = sky::Random::Range(3.0f, 7.0f);
        // Both lists grow together, because TickDebris pairs a chip with its velocity by index.
        debris.emplace_back(t);
        debrisVelocity.push_back({speed * std::cos(angle * kDegToRad), speed * std::sin(angle * kDegToRad)});
    }
}

void CompositeDirtClump::TickDebris(float dt) {
    impactAge += dt;
    // Full for 0.25 seconds, half at 0.425 and zero at 0.6, which is kDebrisLife, so the chips are
    // invisible by the time the object is destroyed.
    const float fade = 1 - std::clamp((impactAge - 0.25f) / 0.35f, 0.0f, 1.0f);
    // 0.55 is the alpha the shadow has when fully grown (0.15 + 0.4), so the fade starts without a
    // jump.
    if (sky::SpriteRenderer* s = shadow.Get()) s->color = {kShadowTint.r, kShadowTint.g, kShadowTint.b, 0.55f * fade};
    for (size_t i = 0; i < debris.size(); ++i) {
        sky::Transform* t = debris[i].Get();
        if (!t) continue;
        sky::Vec2& v = debrisVelocity[i];
        v.y -= 28 * dt;
        sky::Vec3 p = t->localPosition() + sky::Vec3{v.x * dt, v.y * dt, 0};
        // Local height 0 is the landing point's level. A chip below it is put back there with 30
        // percent of its velocity; the vertical part is not reversed, so chips settle and do not
        // bounce.
        if (p.y < 0) {
            p = {p.x, 0, 0};
            v = v * 0.3f;
        }
        t->SetLocalPosition(p);
        t->Rotate(400 * dt);
        if (auto* sr = t->gameObject()->GetComponent<sky::SpriteRenderer>()) sr->color = {1, 1, 1, fade};
    }
    if (impactAge > kDebrisLife) sky::Destroy(gameObject());
}
