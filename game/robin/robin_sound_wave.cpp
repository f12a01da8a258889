/*
 * Runs a damaging wave that slides along the floor in one direction until its lifetime ends. Both
 * launch calls fill in their own settings and meet in LaunchWave, which aims, grounds and starts
 * the wave and strikes what already stands in its box. After that PhysicsStep moves it and
 * searches for targets, with trigger contacts as a further source. All of these end in TryHit,
 * where `hitTargets` lets a creature be struck once. Movement, hits and particles stand still
 * while RobinEffectGate reports a freeze.
 */
#include "game/robin/robin_sound_wave.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_projectile_parts.h"
#include "game/team/controlable.h"

void RobinSoundWave::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(spectrumParticles, noteParticles, visual, body, hitbox);
    remap(effectParticles);
}

// --- launch -------------------------------------------------------------------

void RobinSoundWave::Launch(Controlable* source, float damageMultiplier, float facingOverride) {
    const float attack = source ? source->ATK() : 0.0f;
    LaunchWave(source, attack * damageMultiplier, facingOverride, false);
}

void RobinSoundWave::LaunchChargeWave(Controlable* source, float facing, std::set<sky::Ref<Mainbehavier>>& swingHits,
                                      ResolveDamage damageForTarget, sky::SceneObject* setKeeper) {
    hitTargets.Share(swingHits, setKeeper ? setKeeper : (source ? source->gameObject() : nullptr));
    // TryHit takes a set resolveDamage as the sign of a charge wave, so a missing callback becomes
    // one that returns 0 rather than staying empty.
    resolveDamage = damageForTarget ? std::move(damageForTarget) : ResolveDamage([](Mainbehavier&) { return 0.0f; });
    speed = kChargeSpeed;
    lifetime = kChargeLifetime;
    strength = kChargeStrength;
    // Added to the current value, so each call raises the wave further. It must precede
    // LaunchWave, which snaps the wave to the ground with it.
    groundClearance += kChargeLift;
    hitEffect = nullptr;
    LaunchWave(source, 0, facing, true);
}

void RobinSoundWave::TakeParts() {
    body = gameObject()->GetComponent<sky::RigidBody2D>();
    hitbox = gameObject()->GetComponent<sky::BoxCollider2D>();
    robin_projectile::MakeKinematicTrigger(body.Get(), hitbox.Get(), true);
    smallcircle = hitbox.Get();
    bulletCollider = hitbox.Get();
    if (!visual) visual = gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true);
}

namespace {
// Left for a negative override, or with none when the source faces left.
float WaveDirection(const Controlable* source, float facingOverride) {
    if (facingOverride != 0) return facingOverride < 0 ? -1.0f : 1.0f;
    return source && source->direction < 0 ? -1.0f : 1.0f;
}

std::string FoeTag(const Controlable* source) {
    if (!source) return "enemy";
    if (!source->Enemy.empty()) return source->Enemy;
    return source->gameObject()->CompareTag("Player") ? "enemy" : "Player";
}
}  // namespace

void RobinSoundWave::LaunchWave(Controlable* source, float baseDamage, float facingOverride, bool chargeWave) {
    TakeParts();
    const float dir = WaveDirection(source, facingOverride);
    direction = {dir, 0};
    transform()->SetLocalScale({dir, 1, 1});
    setattribute(baseDamage, FoeTag(source), source ? source->gameObject() : nullptr);
    data.Source = source;
    e = chargeWave ? Mainbehavier::Element::火 : Mainbehavier::Element::风;
    data.selfelement = e;
    data.selfdirection = dir;
    data.selfstrength = strength;
    if (chargeWave) {
        data.ElementGaugeUnits = kChargeGauge;
        data.selfstrengthy = source ? source->strengthy : 0.0f;
        // Comes before StartParticles, which collects only particles active in the hierarchy and
        // so passes over the notes object hidden here.
        HideChargeParts();
    }
    bulletGround = robin_projectile::FloorMask(source, {"Ground", "Building", "ground", "building"});
    targetFilter = sky::QueryFilter::All();
    launched = true;
    const sky::Vec3 at = transform()->position();
    const sky::Vec2 start = SnapToGround({at.x, at.y});
    if (body) body->SetPosition(start);
    else transform()->SetPosition({start.x, start.y, at.z});
    StartParticles(chargeWave);
    // Strikes creatures already inside the box without waiting for the first physics step. The box
    // is placed from `start`, so it does not matter whether the transform has caught up with the
    // body.
    const int n = sky::Physics2D::OverlapBox(BoxCentre(start), BoxSize(), 0, overlapHits, targetFilter);
    HitAll(n, false);
}

// The charge wave shows only its recoloured particles.
void RobinSoundWave::HideChargeParts() {
    if (sky::SpriteRenderer* sprite = visual.Get()) {
        // On the wave's own object just the renderer goes, as deactivating that object would stop
        // the wave itself.
        if (sprite->gameObject() == gameObject()) sprite->SetEnabled(false);
        else sprite->gameObject()->SetActive(false);
    }
    if (sky::ParticleSystem* notes = noteParticles.Get())
        if (notes->gameObject() != gameObject()) notes->gameObject()->SetActive(false);
}

namespace {
void Recolour(sky::ParticleSystem& system) {
    system.main.startColor = sky::MinMaxGradient(sky::Color::White());
    auto& over = system.colorOverLifetime;
    over.enabled = true;
    if (over.color.mode != sky::MinMaxGradient::Mode::Gradient) {
        over.color.mode = sky::MinMaxGradient::Mode::Gradient;
    }
    over.color.gradient.SetColorKeys({{{0.79f, 0.3f, 1, 1}, 0}, {{1, 0.4f, 0.83f, 1}, 0.3f}, {{0.6f, 0.18f, 0.73f, 1}, 1}});
}
}  // namespace

void RobinSoundWave::StartParticles(bool chargeWave) {
    effectParticles.clear();
    if (chargeWave) {
        for (sky::ParticleSystem* p : gameObject()->GetComponentsInChildren<sky::ParticleSystem>())
            if (p->gameObject()->activeInHierarchy()) effectParticles.emplace_back(p);
    } else {
        effectParticles = {spectrumParticles, noteParticles};
    }
    for (const auto& ref : effectParticles) {
        sky::ParticleSystem* p = ref.Get();
        if (!p) continue;
        p->Stop(false, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
        p->Clear(false);
        if (chargeWave) Recolour(*p);
        p->Play(false);
    }
}

// --- ground and box -------------------------------------------------------------

sky::Vec2 RobinSoundWave::SnapToGround(sky::Vec2 p) {
    // The ray starts above the point, so the wave can climb a rise of up to groundProbeUp as well
    // as follow a drop. Steep faces and creatures are passed over. With no floor left the point
    // comes back unchanged, and the wave goes on level over a gap. A floor at y 2 with a clearance
    // of 0.3 gives 2.3.
    const sky::Vec2 origin = p + sky::Vec2{0, groundProbeUp};
    const int n = sky::Physics2D::RaycastAll(origin, {0, -1}, castHits, groundProbeUp + groundProbeDown,
                                             sky::QueryFilter::SolidOnly(bulletGround));
    for (int i = 0; i < n; ++i) {
        const sky::RaycastHit2D& hit = castHits[static_cast<size_t>(i)];
        if (!hit.collider || hit.normal.y < kMinGroundNormalY) continue;
        if (robin_projectile::CreatureOf(*hit.collider)) continue;
        return {p.x, hit.point.y + groundClearance};
    }
    return p;
}

sky::Vec2 RobinSoundWave::BoxCentre(sky::Vec2 position) const {
    if (!hitbox) return position;
    const sky::Vec3 s = transform()->lossyScale();
    const sky::Vec2 offset = hitbox->offset();
    // The signed scale mirrors the offset with the wave: an offset of 0.5 at scale -1 puts the
    // centre 0.5 to the left. BoxSize drops the sign, as a width must not be negative.
    return position + sky::Vec2{offset.x * s.x, offset.y * s.y};
}

sky::Vec2 RobinSoundWave::BoxSize() const {
    if (!hitbox) return {0, 0};
    const sky::Vec3 s = transform()->lossyScale();
    const sky::Vec2 size = hitbox->size();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

// --- steps --------------------------------------------------------------------------

void RobinSoundWave::PhysicsStep() {
    if (!launched || RobinEffectGate::IsFrozen()) return;
    const float dt = sky::Time::FixedDeltaTime();
    // Age advances only in unfrozen steps, so a pause does not use up the lifetime.
    age += dt;
    if (age >= lifetime) {
        sky::Destroy(gameObject());
        return;
    }
    const sky::Vec2 position = body ? body->position() : sky::Vec2{transform()->position().x, transform()->position().y};
    const sky::Vec2 next = SnapToGround(position + direction * (speed * dt));
    const sky::Vec2 move = next - position;
    // The limit is on the squared length, so moves up to 0.001 skip the sweep and rely on the
    // overlap below. The sweep covers the stretch between the two positions, where a fast wave
    // could otherwise pass a thin target.
    if (move.SqrLength() > 1e-6f) {
        const float length = move.Length();
        const sky::Vec2 along = length < 0.00001f ? sky::Vec2{0, 0} : move / length;
        const int n =
            sky::Physics2D::BoxCastAll(BoxCentre(position), BoxSize(), 0, along, castHits, length, targetFilter);
        HitAll(n, true);
    }
    const int n = sky::Physics2D::OverlapBox(BoxCentre(next), BoxSize(), 0, overlapHits, targetFilter);
    HitAll(n, false);
    if (body) body->MovePosition(next);
    else transform()->SetPosition({next.x, next.y, transform()->position().z});
}

// `count` must come from the latest query into the chosen buffer. SnapToGround fills castHits too,
// so sweep results have to be used before the next snap.
void RobinSoundWave::HitAll(int count, bool fromCast) {
    for (int i = 0; i < count; ++i) {
        sky::Collider2D* c = fromCast ? castHits[static_cast<size_t>(i)].collider : overlapHits[static_cast<size_t>(i)];
        if (c) TryHit(*c);
    }
}

void RobinSoundWave::TryHit(sky::Collider2D& collider) {
    Mainbehavier* target = robin_projectile::CreatureOf(collider);
    if (!target || enemytag.empty() || !target->gameObject()->CompareTag(enemytag)) return;
    if (target->gameObject() == owner.Get() || target->health <= 0 || target->isInvincible) return;
    if (resolveDamage && target->HasHurtInvulnerability()) return;
    // Last of the checks, because Add records the target: a creature that is invincible now is not
    // used up and can still be struck in a later step. Sweep, overlap and trigger may all report
    // one creature, and this keeps it to one hit.
    if (!hitTargets.Add(target)) return;
    SpawnHitEffect(collider, *target);
    if (resolveDamage) data.selfdamage = resolveDamage(*target);
    attackTarget(target);
}

void RobinSoundWave::SpawnHitEffect(sky::Collider2D& collider, Mainbehavier& target) {
    if (!hitEffect) return;
    const sky::Vec3 at = transform()->position();
    const sky::Vec2 point = sky::Physics2D::ClosestPoint(BoxCentre({at.x, at.y}), collider);
    const float z = target.transform()->position().z + hitEffectOffset.z;
    robin_projectile::SpawnEffect(hitEffect.Get(), {point.x + hitEffectOffset.x, point.y + hitEffectOffset.y, z});
}

void RobinSoundWave::TriggerStayed(sky::Collider2D& other) {
    if (!launched || RobinEffectGate::IsFrozen()) return;
    TryHit(other);
}

void RobinSoundWave::FrameStep() {
    if (!launched || RobinEffectGate::IsFrozen()) return;
    BulletCode::FrameStep();
}

void RobinSoundWave::AfterFrameStep() {
    if (!launched) return;
    // The freeze does not end this step early, since this is where the particles get paused. Only
    // paused systems are started again, so one that has finished by itself is not replayed.
    const bool frozen = RobinEffectGate::IsFrozen();
    for (const auto& ref : effectParticles) {
        sky::ParticleSystem* p = ref.Get();
        if (!p) continue;
        if (frozen) p->Pause(false);
        else if (p->isPaused()) p->Play(false);
    }
}
