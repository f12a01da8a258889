#pragma once
// The Robin kits' floor-hugging sound wave: it slides along its direction at a
// fixed height over the ground beneath it and strikes every foe it crosses
// once, anemo by default. Another hero's charged strike borrows it as a pyro
// wave with its own damage per target and a hit-once set shared with its
// sword swing (LaunchChargeWave). It stands still in a pause and behind an
// open panel, and ends by destroying its object at the end of its lifetime.
//
// Needs a 2D rigid body and a box collider on its object.
#include <array>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"
#include "game/combat/projectiles/bullet_code.h"
#include "game/robin/robin_hit_set.h"

class Controlable;
namespace sky {
class BoxCollider2D;
class ParticleSystem;
class RigidBody2D;
class SpriteRenderer;
}  // namespace sky

class RobinSoundWave : public BulletCode {
    SKY_COMPONENT(RobinSoundWave)

public:
    using ResolveDamage = std::function<float(Mainbehavier&)>;
    static constexpr int kQueryCapacity = 64;
    static constexpr float kChargeSpeed = 20;
    static constexpr float kChargeLifetime = 0.48f;
    static constexpr float kChargeStrength = 10;
    static constexpr float kChargeLift = 0.8f;
    static constexpr float kChargeGauge = 1.5f;
    static constexpr float kMinGroundNormalY = 0.25f;

    float speed = 12;
    float lifetime = 3;
    sky::Ref<sky::SceneObject> hitEffect;  // a RobinSoundWaveHitEffect template, spawned per target
    sky::Vec3 hitEffectOffset{0, 0, 0};
    sky::Ref<sky::ParticleSystem> spectrumParticles, noteParticles;
    std::vector<sky::Ref<sky::ParticleSystem>> effectParticles;  // the systems it pauses and resumes
    float groundClearance = 0.03f;
    float groundProbeUp = 2, groundProbeDown = 8;
    sky::Ref<sky::SpriteRenderer> visual;  // the first in its children when empty
    sky::Ref<sky::RigidBody2D> body;
    sky::Ref<sky::BoxCollider2D> hitbox;
    float age = 0;
    bool launched = false;
    RobinHitSet hitTargets;
    ResolveDamage resolveDamage;
    std::vector<sky::RaycastHit2D> castHits = std::vector<sky::RaycastHit2D>(kQueryCapacity);
    std::vector<sky::Collider2D*> overlapHits = std::vector<sky::Collider2D*>(kQueryCapacity);
    sky::QueryFilter targetFilter = sky::QueryFilter::All();

    // A wave of the source's attack x multiplier; facing 0 follows the source.
    void Launch(Controlable* source, float damageMultiplier, float facingOverride);
    // The pyro charge wave: damage per target from damageForTarget (0 without
    // it), each creature struck once across swingHits, which the caller's
    // swing also fills. The set must outlive the wave's flight (0.48 s) while
    // `setKeeper` lives; the source's object keeps it when none is given.
    void LaunchChargeWave(Controlable* source, float facing, std::set<sky::Ref<Mainbehavier>>& swingHits,
                          ResolveDamage damageForTarget, sky::SceneObject* setKeeper = nullptr);
    void LaunchWave(Controlable* source, float baseDamage, float facingOverride, bool chargeWave);
    sky::Vec2 SnapToGround(sky::Vec2 p);
    void TryHit(sky::Collider2D& collider);

    void PhysicsStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void TriggerStayed(sky::Collider2D& other) override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void TakeParts();
    void StartParticles(bool chargeWave);
    void HideChargeParts();
    sky::Vec2 BoxCentre(sky::Vec2 position) const;
    sky::Vec2 BoxSize() const;
    void HitAll(int count, bool fromCast);
    void SpawnHitEffect(sky::Collider2D& collider, Mainbehavier& target);
};
