/*
 * Launches a note, steers it and settles what it strikes. Launch and FireVolley both end in
 * LaunchDirection, which binds the physics parts, works out the wall mask and fallback point and
 * sets the damage before `launched` lets PhysicsStep run. From then on a physics step ages the
 * note, ends it when its time or its owner is gone, and either homes, sweeps and moves it or grows
 * the drum ring. Both paths deal damage through DamageOnce, whose `damaged` set lasts as long as
 * the note. The queries share the buffers `hits` and `overlaps`, so a nested query overwrites
 * earlier results.
 */
#include "game/robin/robin_bird_projectile.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_drum_wave_visual.h"
#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_projectile_parts.h"
#include "game/robin/robin_sound_wave_hit_effect.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

sky::Vec2 Planar(sky::Vec3 p) { return {p.x, p.y}; }
sky::Vec2 FromAngle(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)}; }
float AngleOf(sky::Vec2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }
}  // namespace

// drumVisual depends on this most: LaunchDirection fetches body and hitbox afresh, but keeps a
// drumVisual that is already set.
void RobinBirdProjectile::RemapRefs(sky::RefRemap& remap) {
    BulletCode::RemapRefs(remap);
    remap(drumVisual, body, hitbox);
}

// --- launch -------------------------------------------------------------------

void RobinBirdProjectile::FireVolley(const RobinBirdProjectile* note, sky::Vec3 position, Mainbehavier* summoner,
                                     Mainbehavier* player, sky::Vec2 initialDirection, float multiplier, int count,
                                     Mainbehavier* target) {
    if (!note || !summoner || !player) return;
    // The copies share one direction, yet homing notes fan out because LaunchDirection turns each
    // by its own random spread. A count of zero or less fires nothing.
    for (int i = 0; i < count; ++i) {
        sky::SceneObject* copy = sky::Instantiate(*note->gameObject(), position);
        if (auto* launched = copy ? copy->GetComponent<RobinBirdProjectile>() : nullptr)
            launched->LaunchDirection(summoner, player, initialDirection, multiplier, target);
    }
}

void RobinBirdProjectile::Launch(Mainbehavier* summoner, Mainbehavier* player, Mainbehavier* target,
                                 float multiplier) {
    // Stays zero without a target, or when the note already sits on the aim point; LaunchDirection
    // then falls back to flying right.
    sky::Vec2 towards;
    if (target) {
        const sky::Vec2 to = Planar(TeamCombatContext::AimPosition(target)) - Position();
        if (to.Length() >= 0.00001f) towards = to.Normalized();
    }
    LaunchDirection(summoner, player, towards, multiplier, target);
}

// A null summoner is tolerated: its attack counts as 0, its facing as right, and the note's own x
// stands in for the summoner's.
void RobinBirdProjectile::LaunchDirection(Mainbehavier* summoner, Mainbehavier* player, sky::Vec2 travelDirection,
                                          float multiplier, Mainbehavier* target) {
    body = gameObject()->GetComponent<sky::RigidBody2D>();
    hitbox = gameObject()->GetComponent<sky::CircleCollider2D>();
    robin_projectile::MakeKinematicTrigger(body.Get(), hitbox.Get(), false);
    smallcircle = hitbox.Get();
    bulletCollider = hitbox.Get();
    followedPlayer = player;
    // Layers set by hand win over the named ones. If the result is still 0, IsWall judges by body
    // type instead of by layer.
    resolvedWallLayers = wallLayers != 0 ? wallLayers
                                         : robin_projectile::FloorMask(summoner, {"Ground", "Building", "ground",
                                                                                  "building", "Wall", "wall"});
    const float facing = summoner && summoner->direction < 0 ? -1.0f : 1.0f;
    const float summonerX = summoner ? summoner->transform()->position().x : Position().x;
    // Measured from the summoner but at the note's height: a summoner at x = 5 facing left, with
    // the default distance of 30, gives x = -25.
    fallbackTargetPosition = {summonerX + fallbackForwardDistance * facing, Position().y};
    if (radialPulse) {
        // The ring finds its foes by overlap queries in TickRadialPulse, so the circle collider is
        // switched off.
        if (hitbox) hitbox->SetEnabled(false);
        if (!drumVisual) drumVisual = gameObject()->GetComponentInChildren<RobinDrumWaveVisual>(true);
        if (RobinDrumWaveVisual* drum = drumVisual.Get()) drum->Draw(kDrumStartRadius, 0);
    }
    const float length = travelDirection.Length();
    direction = length < 0.00001f ? sky::Vec2{0, 0} : travelDirection / length;
    // Direction must be a unit vector, because the step length is speed * dt and Sweep casts along
    // it. A zero input therefore becomes straight right, whichever way the summoner faces.
    if (direction.SqrLength() < 0.001f) direction = {1, 0};
    if (!radialPulse) {
        // A given target is kept only if it is an enemy of the player; otherwise one is searched
        // for at once. The spread then bends the start, by up to 45 degrees either way by default,
        // and homing pulls the note back in.
        homingTarget = TeamCombatContext::IsEnemy(player, target) ? target : FindHomingTarget();
        direction = FromAngle(AngleOf(direction) + sky::Random::Range(-initialAngleSpread, initialAngleSpread));
    }
    const std::string& foeTag = player && !player->Enemy.empty() ? player->Enemy : std::string("enemy");
    setattribute((summoner ? summoner->ATK() : 0.0f) * multiplier, foeTag, summoner ? summoner->gameObject() : nullptr);
    data.Source = summoner;
    e = Mainbehavier::Element::风;
    data.selfelement = e;
    data.selfstrength = 1;
    data.selfstrengthy = 0;
    data.selfdirection = direction.x < 0 ? -1.0f : 1.0f;
    launched = true;
    if (!radialPulse && noteEffects) BeginFlightEffects();
}

// The trail lives on an object of its own and is reached through flightEffects, which UpdateHoming
// keeps informed of the heading. A note without a sprite flies without effects.
void RobinBirdProjectile::BeginFlightEffects() {
    auto* sprite = gameObject()->GetComponentInChildren<sky::SpriteRenderer>(true);
    if (!sprite) return;
    auto* fx = sky::SceneObject::Create(kFlightEffectsName)->AddComponent<RobinNoteFlightEffects>();
    flightEffects = fx;
    fx->Begin(sprite, direction, noteCyan, notePurple, noteEchoInterval, noteEchoLifetime, notePulseAmount, trailBlue,
              trailPurple, trailWidth, trailLifetime);
}

// --- targets ------------------------------------------------------------------

bool RobinBirdProjectile::IsFoe(Mainbehavier* creature) const {
    return creature && TeamCombatContext::IsEnemy(followedPlayer.Get(), creature);
}

sky::Vec2 RobinBirdProjectile::Position() const {
    if (const sky::RigidBody2D* b = body.Get()) return b->position();
    return Planar(transform()->position());
}

// The current hero's own target comes first when it is a foe within range, even if another foe is
// nearer. Only otherwise does the nearest foe win.
Mainbehavier* RobinBirdProjectile::FindHomingTarget() {
    const float range = homingSearchRange;
    const sky::Vec2 at = Position();
    const sky::Vec3 here{at.x, at.y, transform()->position().z};
    if (Mainbehavier* hero = TeamCombatContext::CurrentCharacter())
        if (sky::SceneObject* current = hero->CurrentTarget.Get()) {
            auto* creature = current->GetComponentInParent<Mainbehavier>(true);
            if (IsFoe(creature) && sky::Vec3::Distance(TeamCombatContext::AimPosition(creature), here) <= range)
                return creature;
        }
    const int n = sky::Physics2D::OverlapCircle(at, range, overlaps, sky::QueryFilter::All());
    Mainbehavier* best = nullptr;
    // Squared to match SqrLength below. Distance is taken to the aim point, so a foe whose
    // collider reaches into the circle but whose aim point lies outside it is passed over.
    float bestDistance = range * range;
    for (int i = 0; i < n; ++i) {
        Mainbehavier* creature = robin_projectile::CreatureOf(*overlaps[static_cast<size_t>(i)]);
        if (!IsFoe(creature)) continue;
        const float d = (TeamCombatContext::AimPosition(creature) - here).SqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = creature;
        }
    }
    return best;
}

void RobinBirdProjectile::UpdateHoming(float dt) {
    // A valid target is never swapped for a nearer one. Without one, searches are spaced by
    // kSearchInterval on the note's own age, which stands still while the game is frozen.
    if (!IsFoe(homingTarget.Get()) && age >= nextTargetSearch) {
        homingTarget = FindHomingTarget();
        nextTargetSearch = age + kSearchInterval;
    }
    // Until the delay has passed the note keeps its spread heading. After that it turns by at most
    // homingTurnSpeed * dt: at 300 degrees per second and a step of 0.02 s, 6 degrees. With no foe
    // it steers to the fallback point.
    if (age >= homingDelay) {
        Mainbehavier* target = homingTarget.Get();
        const sky::Vec2 aim = IsFoe(target) ? Planar(TeamCombatContext::AimPosition(target)) : fallbackTargetPosition;
        const sky::Vec2 to = aim - Position();
        if (to.Length() > 0.01f)
            direction = FromAngle(sky::Mathf::MoveTowardsAngle(AngleOf(direction), AngleOf(to), homingTurnSpeed * dt));
    }
    data.selfdirection = direction.x < 0 ? -1.0f : 1.0f;
    if (RobinNoteFlightEffects* fx = flightEffects.Get()) fx->SetDirection(direction);
}

// --- flight -------------------------------------------------------------------------

float RobinBirdProjectile::CastRadius() const {
    const float r = hitbox ? hitbox->radius() : 0.0f;
    return r * robin_projectile::LargerWorldScale(*gameObject());
}

void RobinBirdProjectile::End() {
    spent = true;
    sky::Destroy(gameObject());
}

void RobinBirdProjectile::PhysicsStep() {
    if (!launched || spent || RobinEffectGate::IsFrozen()) return;
    const float dt = sky::Time::FixedDeltaTime();
    age += dt;
    sky::SceneObject* ownerObject = owner.Get();
    const Mainbehavier* ownerCreature = ownerObject ? ownerObject->GetComponent<Mainbehavier>() : nullptr;
    // An owner object without a Mainbehavier does not end the note; only a missing owner or one at
    // zero health does.
    if (age >= lifetime || !ownerObject || (ownerCreature && ownerCreature->health <= 0)) {
        End();
        return;  // an ended note neither homes nor strikes in this step
    }
    if (radialPulse) {
        TickRadialPulse();
        return;
    }
    UpdateHoming(dt);
    const sky::Vec2 position = Position();
    const sky::Vec2 step = direction * (speed * dt);
    const float radius = CastRadius();
    // The sweep covers the path, so a fast note cannot skip a thin wall between steps; the overlap
    // then tests the end of the step. Either contact has already ended the note, so it must not
    // move any more.
    if (Sweep(position, step, radius) || OverlapAt(position + step, radius)) return;
    // Reached only without a valid target. The margin of one step plus the radius keeps the note
    // from overshooting the point and circling back.
    if (!IsFoe(homingTarget.Get()) && sky::Vec2::Distance(fallbackTargetPosition, position) <= step.Length() + radius) {
        End();
        return;
    }
    if (sky::RigidBody2D* b = body.Get()) b->MovePosition(position + step);
    else transform()->SetPosition(transform()->position() + sky::Vec3{step.x, step.y, 0});
}

// The nearest wall or foe along the step is contacted.
bool RobinBirdProjectile::Sweep(sky::Vec2 from, sky::Vec2 step, float radius) {
    const float distance = step.Length();
    const int n = sky::Physics2D::CircleCastAll(from, radius, direction, hits, distance, sky::QueryFilter::All());
    const sky::RaycastHit2D* nearest = nullptr;
    for (int i = 0; i < n; ++i) {
        const sky::RaycastHit2D& hit = hits[static_cast<size_t>(i)];
        if (!hit.collider) continue;
        // Colliders that are neither wall nor foe are dropped before the comparison, so an ally or
        // a trigger in front cannot hide the real contact behind it.
        if (!IsWall(*hit.collider) && !IsFoe(robin_projectile::CreatureOf(*hit.collider))) continue;
        if (!nearest || hit.distance < nearest->distance) nearest = &hit;
    }
    return nearest && TryContact(*nearest->collider, nearest->point);
}

// TryContact may refill `overlaps` for its splash, but only on a path that returns true, and this
// loop stops there.
bool RobinBirdProjectile::OverlapAt(sky::Vec2 at, float radius) {
    const int n = sky::Physics2D::OverlapCircle(at, radius, overlaps, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = overlaps[static_cast<size_t>(i)];
        if (c && TryContact(*c, sky::Physics2D::ClosestPoint(at, *c))) return true;
    }
    return false;
}

bool RobinBirdProjectile::IsWall(const sky::Collider2D& collider) const {
    // Triggers and creature colliders never count as walls, so creatures standing on a wall layer
    // do not stop the note.
    if (collider.isTrigger() || robin_projectile::CreatureOf(collider)) return false;
    // With no layer mask, anything that has no rigid body or a static one is a wall.
    if (resolvedWallLayers == 0) {
        const sky::RigidBody2D* b = collider.attachedRigidbody();
        return !b || b->bodyType() == sky::BodyType::Static;
    }
    const int layer = collider.gameObject()->layer();
    // The range check keeps the shift defined. Layer 8, for example, tests bit 256 of the mask.
    return layer >= 0 && layer < 32 && (resolvedWallLayers & (1u << layer)) != 0;
}

// Returns true only when the note has been used up. A wall ends it without splash or damage, and
// borrows hitEffect when no wall effect is set.
bool RobinBirdProjectile::TryContact(sky::Collider2D& collider, sky::Vec2 point) {
    if (IsWall(collider)) {
        spent = true;
        SpawnNoteImpact(wallHitEffect ? wallHitEffect.Get() : hitEffect.Get(), point);
        End();
        return true;
    }
    Mainbehavier* creature = robin_projectile::CreatureOf(collider);
    if (!IsFoe(creature)) return false;
    spent = true;
    SpawnNoteImpact(hitEffect.Get(), point);
    DamageOnce(creature);
    // Centred on the contact point, not on the note. The foe struck directly is already in
    // `damaged`, so the splash does not hit it twice, nor a foe with several colliders.
    if (splashRadius > 0) {
        const int n = sky::Physics2D::OverlapCircle(point, splashRadius, overlaps, sky::QueryFilter::All());
        for (int i = 0; i < n; ++i)
            if (sky::Collider2D* c = overlaps[static_cast<size_t>(i)]) DamageOnce(robin_projectile::CreatureOf(*c));
    }
    End();
    return true;
}

// The insert both tests and marks: its `second` is false for a creature already struck. IsFoe
// comes first, so null and allies never enter the set.
void RobinBirdProjectile::DamageOnce(Mainbehavier* creature) {
    if (!IsFoe(creature) || !damaged.insert(creature).second) return;
    attackTarget(creature);
}

void RobinBirdProjectile::SpawnNoteImpact(const sky::SceneObject* effectTemplate, sky::Vec2 point) {
    sky::SceneObject* copy =
        robin_projectile::SpawnEffect(effectTemplate, {point.x, point.y, transform()->position().z});
    if (!copy || radialPulse) return;
    copy->SetName(kImpactName);
    if (auto* effect = copy->GetComponent<RobinSoundWaveHitEffect>())
        effect->UseCompactNoteStyle(noteImpactScale, noteImpactPlaybackSpeed);
}

// --- drum ---------------------------------------------------------------------------

void RobinBirdProjectile::TickRadialPulse() {
    const float progress = sky::Mathf::Clamp01(age / std::max(pulseDuration, 0.1f));
    const float radius = kDrumStartRadius + (pulseRadius - kDrumStartRadius) * progress;
    if (RobinDrumWaveVisual* drum = drumVisual.Get()) drum->Draw(radius, progress);
    const sky::Vec2 at = Position();
    const float reach = radius + pulseThickness;
    const int n = sky::Physics2D::OverlapCircle(at, reach, overlaps, sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = overlaps[static_cast<size_t>(i)];
        Mainbehavier* creature = c ? robin_projectile::CreatureOf(*c) : nullptr;
        if (!IsFoe(creature) || damaged.count(creature)) continue;
        const float nearest = sky::Vec2::Distance(at, sky::Physics2D::ClosestPoint(at, *c));
        const sky::Bounds2D bounds = c->bounds();
        const sky::Vec3 here{at.x, at.y, transform()->position().z};
        // Centre distance plus the half diagonal of the bounds, an upper estimate of the
        // collider's far edge.
        const float farthest = sky::Vec3::Distance(here, bounds.center) + bounds.extents.Length();
        // The band runs from the last step's radius less the thickness to this step's radius plus
        // it, so a foe between two steps is not skipped. One wholly inside the ring is left alone.
        if (nearest <= reach && farthest >= previousRadius - pulseThickness) DamageOnce(creature);
    }
    // Must follow the loop, which still needs the old radius as the band's inner edge.
    previousRadius = radius;
    if (progress >= 1) End();
}
