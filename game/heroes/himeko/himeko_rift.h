#pragma once
// A jagged fire crack of the gunner's end skill: hidden when made, drawn by
// its sweeping laser as a short trail running along the crack while the crack
// sprite grows behind the tip, then exploded once by the kit along its whole
// length, and gone 0.28 s after (8 s after it was made at the latest).
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"

namespace sky {
class LineRenderer;
class Material;
class SceneObject;
class SpriteRenderer;
class Transform;
}  // namespace sky
class Controlable;

class HimekoRift : public sky::Behaviour {
    SKY_COMPONENT(HimekoRift)

public:
    static constexpr int PointCount = 11;
    static constexpr int ExplosionVisualSortingOrder = 20;
    static constexpr int RiftTextureSortingOrder = 60;
    static constexpr int RiftTrailSortingOrder = 61;
    static constexpr float kSafetyLifetime = 8;
    static constexpr float kExplosionVisualSeconds = 0.28f;
    static constexpr float kJag = 0.28f;

    // Rift Textures
    sky::SpritePtr riftTexture, explosionTexture;
    float trailLength = 0.22f;
    // Explosion Particle Chain
    sky::Ref<sky::SceneObject> explosionParticlePrefab;
    float explosionParticleSpacing = 1.5f, explosionParticleLifetime = 2, explosionParticleScale = 1;
    // Composite Explosion
    sky::Ref<sky::SceneObject> compositeExplosionPrefab;
    float compositeExplosionLifetime = 3, compositeExplosionScale = 0.7f;

    sky::Ref<Controlable> owner;
    sky::Ref<sky::LineRenderer> line;
    std::shared_ptr<sky::Material> runtimeMaterial;
    std::array<sky::Vec3, PointCount> crackPoints{};
    bool hasPoints = false;
    sky::Ref<sky::Transform> riftVisualRoot, explosionVisualRoot;
    sky::Ref<sky::SpriteRenderer> riftRenderer, explosionRenderer;
    sky::Vec2 start, end;
    float riftVisualScaleX = 1, explosionVisualScaleX = 1, explosionVisualScaleY = 1;
    float pathAngle = 0;
    float explosionDamageMultiplier = 0, explosionWidth = 0;
    bool exploded = false;
    int effectSortingLayerID = 0;

    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void Configure(Controlable* source, sky::Vec2 crackStart, sky::Vec2 crackEnd, float linkedExplosionDamageMultiplier,
                   float width);
    sky::Vec2 Center() const { return (start + end) * 0.5f; }
    void TranslateSweep(sky::Vec2 offset);
    void Reveal(float progress);
    void Explode();
    sky::Vec3 EvaluateCrackPoint(float p) const;

private:
    void ResolveEffectSortingLayer();
    void InitializeLine();
    void BuildCrackPoints();
    void InitializeSpriteVisuals();
    sky::Transform* MakeVisual(const char* name, const sky::SpritePtr& sprite, int order,
                               sky::Ref<sky::SpriteRenderer>& renderer);
    void DamageTargets();
    void SpawnExplosionParticleChain();
    void SpawnCompositeExplosion();
    sky::Routine ExplosionVisual();
    float CrackLength() const;
};
