/*
 * Builds one crack between two points, shows it growing, then damages enemies along it and removes
 * itself. Configure must come first: it stores the ends, picks the sorting layer, and creates the
 * line, the crack points and the sprites that the later calls use. Reveal then redraws trail and
 * sprite for a progress from 0 to 1, and TranslateSweep may shift the whole crack between those
 * calls. Explode sets the exploded flag, which turns later Reveal, TranslateSweep and Explode
 * calls into no-ops, and starts the routine that fades the sprites and destroys the object.
 */
#include "game/heroes/himeko/himeko_rift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/heroes/himeko/owner_strike.h"
#include "game/team/controlable.h"

namespace {
// Size of the fixed buffer for the damage query; colliders that do not fit in it are not struck.
constexpr int kOverlapCapacity = 128;
// Progress from here on counts as finished, so a sum that rounds to just under 1 still hides the
// trail.
constexpr float kClear = 0.999f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// The eight Ref fields of the class are passed here; a new Ref field belongs in this list too.
void HimekoRift::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(explosionParticlePrefab, compositeExplosionPrefab, owner, line, riftVisualRoot, explosionVisualRoot,
          riftRenderer, explosionRenderer);
}

void HimekoRift::DestroyedStep() {
    // The line goes with the object; the material it drew with goes with it.
    if (sky::LineRenderer* l = line.Get()) l->SetSharedMaterial(nullptr);
    runtimeMaterial.reset();
}

// The order matters. The sorting layer is read by the line and the sprites, the width by the
// explosion sprite, and Reveal returns early until the line and its points exist. The timed
// destroy at the end removes a crack that is never exploded.
void HimekoRift::Configure(Controlable* source, sky::Vec2 crackStart, sky::Vec2 crackEnd,
                           float linkedExplosionDamageMultiplier, float width) {
    owner = source;
    start = crackStart;
    end = crackEnd;
    explosionDamageMultiplier = linkedExplosionDamageMultiplier;
    explosionWidth = width;
    ResolveEffectSortingLayer();
    InitializeLine();
    BuildCrackPoints();
    InitializeSpriteVisuals();
    Reveal(0);
    sky::Destroy(gameObject(), kSafetyLifetime);
}

// The first renderer of the particle prefab decides the layer, then the owner's sprite, and layer
// 0 is left if neither is there. The line, both sprites and the composite explosion share the
// result.
void HimekoRift::ResolveEffectSortingLayer() {
    effectSortingLayerID = 0;
    if (sky::SceneObject* prefab = explosionParticlePrefab.Get()) {
        auto renderers = prefab->GetComponentsInChildren<sky::Renderer>(true);
        if (!renderers.empty()) {
            effectSortingLayerID = renderers.front()->sortingLayerID();
            return;
        }
    }
    if (Controlable* body = owner.Get())
        if (auto* look = body->gameObject()->GetComponent<sky::SpriteRenderer>())
            effectSortingLayerID = look->sortingLayerID();
}

void HimekoRift::InitializeLine() {
    sky::LineRenderer* l = gameObject()->GetOrAddComponent<sky::LineRenderer>();
    line = l;
    runtimeMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, "HimekoRift.Trail");
    l->SetSharedMaterial(runtimeMaterial);
    // Crack points are stored in world coordinates, so the line must not apply the object's
    // transform to them.
    l->useWorldSpace = true;
    l->SetPositionCount(PointCount);
    // Position 0 is the tail and position 10 the tip, so the trail runs from thin and faint to
    // thick and bright.
    l->SetWidth(0.04f, 0.18f);
    l->startColor = {1, 0.18f, 0.02f, 0.05f};
    l->endColor = {1, 0.65f, 0.1f, 0.95f};
    l->numCapVertices = 2;
    l->SetSortingLayerID(effectSortingLayerID);
    l->sortingOrder = RiftTrailSortingOrder;
}

// The jag of each point depends on the start point only, so two cracks from
// one start look alike.
void HimekoRift::BuildCrackPoints() {
    const sky::Vec2 d = end - start;
    // Unit normal of the crack, along which the points are pushed. Ends that nearly coincide give
    // no usable direction, so straight up is taken instead.
    const sky::Vec2 n = d.SqrLength() > 0.001f ? sky::Vec2{-d.y, d.x}.Normalized() : sky::Vec2{0, 1};
    for (int i = 0; i < PointCount; ++i) {
        const float fi = static_cast<float>(i);
        // Both end points stay exactly on start and end; the others move by at most kJag. With
        // start (0, 0), point 1 gets sin(12.9898) * 0.28, about 0.115.
        const float offset = i == 0 || i == PointCount - 1
                                 ? 0.0f
                                 : std::sin(12.9898f * fi + 4.13f * start.x + 7.17f * start.y) * kJag;
        const sky::Vec2 p = start + d * (fi / 10) + n * offset;
        crackPoints[static_cast<size_t>(i)] = {p.x, p.y, 0};
    }
    hasPoints = true;
}

// Linear blend between the two neighbouring points: p = 0.37 gives f = 3.7, so 70 % of the way
// from point 3 to point 4. At p = 1 the index would be 10 with no point after it, hence the early
// return of the last point.
sky::Vec3 HimekoRift::EvaluateCrackPoint(float p) const {
    const float f = Clamp01(p) * 10;
    const int k = static_cast<int>(std::floor(f));
    if (k > 9) return crackPoints.back();
    const sky::Vec3 a = crackPoints[static_cast<size_t>(k)], b = crackPoints[static_cast<size_t>(k + 1)];
    return a + (b - a) * Clamp01(f - static_cast<float>(k));
}

float HimekoRift::CrackLength() const { return (end - start).Length(); }

// The sprite sits on a child shifted by minus its centre, so the returned root turns and scales
// about the middle of the picture wherever the sprite's pivot is. The sprite must not be null;
// both callers test it first.
sky::Transform* HimekoRift::MakeVisual(const char* name, const sky::SpritePtr& sprite, int order,
                                       sky::Ref<sky::SpriteRenderer>& renderer) {
    sky::SceneObject* root = sky::SceneObject::Create(name, transform());
    sky::SceneObject* child = sky::SceneObject::Create("Sprite", root->transform());
    const sky::Vec3 centre = sprite->bounds().center;
    child->transform()->SetLocalPosition({-centre.x, -centre.y, 0});
    auto* look = child->AddComponent<sky::SpriteRenderer>();
    look->SetSprite(sprite);
    look->SetSortingLayerID(effectSortingLayerID);
    look->sortingOrder = order;
    renderer = look;
    return root->transform();
}

void HimekoRift::InitializeSpriteVisuals() {
    const sky::Vec2 d = end - start;
    // Also the angle of the damage capsule, so it is set even when no texture is given.
    pathAngle = std::atan2(d.y, d.x) * sky::kRad2Deg;
    const float length = std::max(d.Length(), 0.01f);
    if (riftTexture) {
        sky::Transform* root = MakeVisual("RiftTexture_Frame5", riftTexture, RiftTextureSortingOrder, riftRenderer);
        riftVisualRoot = root;
        // Scale that stretches the sprite over the full crack: a length of 6 and a sprite 2 wide
        // give 3. The 0.01 floors keep the division valid for a tiny sprite.
        riftVisualScaleX = length / std::max(riftTexture->bounds().size().x, 0.01f);
        root->SetEulerAngles({0, 0, pathAngle});
        root->SetLocalScale({0, 1, 1});
    }
    if (explosionTexture) {
        sky::Transform* root =
            MakeVisual("RiftTexture_Frame6", explosionTexture, ExplosionVisualSortingOrder, explosionRenderer);
        explosionVisualRoot = root;
        const sky::Vec3 size = explosionTexture->bounds().size();
        explosionVisualScaleX = length / std::max(size.x, 0.01f);
        explosionVisualScaleY = explosionWidth / std::max(size.y, 0.01f);
        const sky::Vec2 mid = Center();
        root->SetPosition({mid.x, mid.y, 0});
        root->SetEulerAngles({0, 0, pathAngle});
        root->SetLocalScale({explosionVisualScaleX, explosionVisualScaleY, 1});
        // Kept inactive until Explode, already placed and scaled.
        root->gameObject()->SetActive(false);
    }
}

void HimekoRift::Reveal(float progress) {
    sky::LineRenderer* l = line.Get();
    if (!l || !hasPoints || exploded) return;
    // The trail covers the last trailLength of progress: at p = 0.5 with 0.22 it runs from 0.28 to
    // 0.5, and the 11 line positions are spread evenly over that span.
    const float p = Clamp01(progress), tail = std::max(p - trailLength, 0.0f);
    for (int i = 0; i < PointCount; ++i)
        l->SetPosition(i, EvaluateCrackPoint(tail + (p - tail) * static_cast<float>(i) / 10));
    l->SetEnabled(p < kClear);
    if (sky::Transform* root = riftVisualRoot.Get()) {
        // The sprite scales about its middle, so its centre goes to half the progress to keep one
        // edge on start. For a crack 10 long at p = 0.5 the centre is at 2.5 and the width 5,
        // which spans 0 to 5.
        const sky::Vec2 at = start + (end - start) * Clamp01(p * 0.5f);
        root->SetPosition({at.x, at.y, 0});
        root->SetEulerAngles({0, 0, pathAngle});
        root->SetLocalScale({p * riftVisualScaleX, 1, 1});
        root->gameObject()->SetActive(true);
    }
}

// Moves the stored geometry and the explosion sprite. The trail and the rift sprite follow at the
// next Reveal, which places them anew from start, end and crackPoints.
void HimekoRift::TranslateSweep(sky::Vec2 offset) {
    if (exploded || offset.SqrLength() < 1e-6f) return;
    start += offset;
    end += offset;
    for (sky::Vec3& p : crackPoints) p += sky::Vec3{offset.x, offset.y, 0};
    if (sky::Transform* root = explosionVisualRoot.Get())
        root->SetPosition(root->position() + sky::Vec3{offset.x, offset.y, 0});
}

void HimekoRift::Explode() {
    if (exploded) return;
    exploded = true;
    if (sky::LineRenderer* l = line.Get()) l->SetEnabled(false);
    DamageTargets();
    SpawnExplosionParticleChain();
    SpawnCompositeExplosion();
    if (sky::Transform* root = explosionVisualRoot.Get()) root->gameObject()->SetActive(true);
    StartRoutine(ExplosionVisual());
}

// One capsule as long as the crack and explosionWidth across, turned to pathAngle, finds the
// colliders. Without a living owner no damage is dealt.
void HimekoRift::DamageTargets() {
    Controlable* source = owner.Get();
    if (!source) return;
    std::array<sky::Collider2D*, kOverlapCapacity> found{};
    const int n = sky::Physics2D::OverlapCapsule(Center(), {CrackLength(), explosionWidth},
                                                 sky::CapsuleDirection2D::Horizontal, pathAngle, found,
                                                 sky::QueryFilter::All());
    // A creature can own several colliders; its instance ID lets only the first of them lead to a
    // strike.
    std::unordered_set<int> struck;
    const gunner::OwnerStrike strike{explosionDamageMultiplier, 8, 4, Mainbehavier::hitmode::z重击};
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->IsDestroyed() || !c->gameObject()->CompareTag(source->Enemy)) continue;
        Mainbehavier* creature = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!creature || !struck.insert(creature->GetInstanceID()).second) continue;
        gunner::StrikeForOwner(*source, *creature, strike);
        // The strike may have consequences for the owner, so the reference is resolved again
        // before the next pass uses it.
        source = owner.Get();
        if (!source) return;
    }
}

void HimekoRift::SpawnExplosionParticleChain() {
    sky::SceneObject* prefab = explosionParticlePrefab.Get();
    if (!prefab || !hasPoints) return;
    const float spacing = std::max(explosionParticleSpacing, 0.1f);
    // Enough copies that the gaps do not exceed the spacing: length 10 at 1.5 gives ceil(6.67) + 1
    // = 8 copies. The minimum of 2 also keeps n - 1 from being zero in the division below.
    const int n = std::max(2, static_cast<int>(std::ceil(CrackLength() / spacing)) + 1);
    for (int i = 0; i < n; ++i) {
        sky::SceneObject* copy =
            sky::Instantiate(*prefab, EvaluateCrackPoint(static_cast<float>(i) / static_cast<float>(n - 1)));
        if (!copy) continue;
        copy->transform()->SetLocalScale(copy->transform()->localScale() * explosionParticleScale);
        // The copies have their own lifetime, since the rift is destroyed long before their
        // default 2 s are over.
        sky::Destroy(copy, explosionParticleLifetime);
    }
}

void HimekoRift::SpawnCompositeExplosion() {
    sky::SceneObject* prefab = compositeExplosionPrefab.Get();
    if (!prefab) return;
    const sky::Vec2 mid = Center();
    sky::SceneObject* copy = sky::Instantiate(*prefab, sky::Vec3{mid.x, mid.y, 0});
    if (!copy) return;
    copy->transform()->SetLocalScale(copy->transform()->localScale() * compositeExplosionScale);
    for (sky::Renderer* r : copy->GetComponentsInChildren<sky::Renderer>(true)) {
        r->SetSortingLayerID(effectSortingLayerID);
        // Adding instead of assigning keeps the order among the effect's own renderers.
        r->sortingOrder += 10;
    }
    sky::Destroy(copy, compositeExplosionLifetime);
}

// Fades both sprites linearly while the explosion sprite swells and shrinks back: the factor is
// 1.3 at half time, 0.14 s, and 1 again at the end. The references are resolved anew in each frame
// because the objects may go between two of them.
sky::Routine HimekoRift::ExplosionVisual() {
    float elapsed = 0;
    while (elapsed < kExplosionVisualSeconds) {
        elapsed += sky::Time::DeltaTime();
        const float t = Clamp01(elapsed / kExplosionVisualSeconds);
        const float s = std::sin(sky::kPi * t);
        if (sky::SpriteRenderer* r = riftRenderer.Get()) r->color = {1, 1, 1, 1 - t};
        if (sky::SpriteRenderer* r = explosionRenderer.Get()) r->color = {1, 1, 1, 1 - t};
        if (sky::Transform* root = explosionVisualRoot.Get())
            root->SetLocalScale(sky::Vec3{explosionVisualScaleX, explosionVisualScaleY, 1} * (1 + 0.3f * s));
        co_await sky::Wait::Frame();
    }
    sky::Destroy(gameObject());
}
