/*
 * Runs one damaging area of a boss skill from warning to end. Configure sets timing, size and
 * damage and builds the effect and warning lines; EnableHoming may follow it. Each Advance first
 * checks that the owner still backs the hazard, then charges during the warning, and afterwards
 * steers, moves, pulses damage and fades. The end goes through Retire, which hands the effect to
 * the boss to finish, or straight through Cancel, which drops everything. Calls made while hitting
 * can end the hazard, so the cancelled flag is checked again after them.
 */
#include "game/enemies/ronova/ronova_hazard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "game/combat/attackdata.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/enemies/ronova/ronova_feather_mist.h"
#include "game/team/team_combat_context.h"

std::shared_ptr<sky::Material> RonovaHazard::lineMaterial;

namespace {
using Shape = RonovaEffect::Shape;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
float Length(sky::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// These shapes get a thin warning strip along the bottom of their area instead of a full
// rectangle.
bool GroundStrip(Shape s) {
    return s == Shape::Crystal || s == Shape::Domain || s == Shape::Beam || s == Shape::JudgmentBeam;
}
bool NoOutline(Shape s) {
    return s == Shape::Feather || s == Shape::SwordStorm || s == Shape::Crow || s == Shape::OrbWave;
}
}  // namespace

sky::Vec2 RonovaHazard::Position2() const {
    const sky::Vec3 p = transform()->position();
    return {p.x, p.y};
}

void RonovaHazard::RemapRefs(sky::RefRemap& remap) { remap(owner, effect, outline, pathOutline, homeTarget); }

// The object is placed before the effect is created under it. The effect starts charging at once,
// even with no warning time, and is released on activation.
void RonovaHazard::Configure(RonovaBoss* source, int generation, RonovaEffect::Shape kind, sky::Vec2 position,
                             sky::Vec2 hitSize, sky::Vec2 movement, float warningTime, float activeTime,
                             float percent, float repeatInterval) {
    owner = source;
    // Ties the hazard to one cast: once the boss no longer accepts this id, the next Advance
    // cancels it, unless it has been detached.
    castId = generation;
    size = hitSize;
    velocity = movement;
    shape = kind;
    const RonovaBoss::Skill skill = source ? source->CurrentSkill() : RonovaBoss::Skill::R01Crystal;
    followOwner = skill == RonovaBoss::Skill::R09Dash;
    warning = std::max(warningTime, 0.0f);
    duration = std::max(activeTime, 0.05f);
    // The attack rate shortens some damage windows. The lower limit keeps the divisor away from
    // zero, and without a source or its enemy the rate is 1.
    const float m = std::clamp(source && source->Enemy() ? source->Enemy()->AttackRateMultiplier : 1, 0.25f, 3.0f);
    damageDuration = duration;
    // Damage may end before the visuals do: at rate 2 the domain hurts for 0.1 seconds, while the
    // effect lasts for the full duration.
    if (kind == Shape::Domain && skill == RonovaBoss::Skill::R05Domain) damageDuration = std::min(duration, 0.2f / m);
    if (kind == Shape::Crystal && source)
        damageDuration = std::min(duration, source->groundSpikeDamageWindow / m);
    // No repeat interval means one hit per creature for the hazard's whole life; otherwise
    // creatures can be hit again, at most once per 0.15 seconds.
    singleHit = repeatInterval <= 0;
    damagePercent = percent;
    pulseInterval = std::max(repeatInterval, 0.15f);
    transform()->SetPosition({position.x, position.y, 0});
    RonovaEffect* fx = RonovaEffect::Create(kind, position, hitSize, transform(), nullptr);
    effect = fx;
    if (fx) {
        const bool burst = skill == RonovaBoss::Skill::R05Domain || skill == RonovaBoss::Skill::R08Birds ||
                           skill == RonovaBoss::Skill::R14GiantCrow;
        if (kind == Shape::Domain && burst && source && source->domainBurstPrefab.Get())
            fx->AttachDomainBurst(source->domainBurstPrefab.Get());
        if (kind == Shape::Feather && source && source->featherMistTexture)
            RonovaFeatherMist::Attach(fx->gameObject(), source->featherMistTexture, source->featherTrailTexture);
        fx->SetDirection(movement);
        fx->BeginCharge();
    }
    BuildOutline();
    // The preview is drawn only for something that moves and has a warning during which it can be
    // seen.
    if (movement.x * movement.x + movement.y * movement.y > 0.01f && warning > 0)
        BuildFlightPath(movement, activeTime);
}

// Lines are children in local space, so they move with the hazard. The material is made on first
// use and shared by all hazards.
sky::LineRenderer* RonovaHazard::MakeLine(const char* name, int order, float width, sky::Color color) {
    if (!lineMaterial) lineMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, "RonovaHazardLines");
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->transform()->SetParent(transform(), false);
    o->transform()->SetLocalPosition({0, 0, 0});
    auto* line = o->AddComponent<sky::LineRenderer>();
    line->useWorldSpace = false;
    line->SetSharedMaterial(lineMaterial);
    line->SetWidth(width, width);
    line->SetSortingLayerName("Entity");
    line->sortingOrder = order;
    line->startColor = line->endColor = color;
    return line;
}

void RonovaHazard::BuildOutline() {
    sky::LineRenderer* line = MakeLine(kOutlineName, 40, 0.045f, {1, 0.1f, 0.2f, 0.65f});
    line->loop = true;
    const float w = size.x / 2, h = size.y / 2;
    if (GroundStrip(shape))
        line->SetPositions({{-w, -h, 0}, {-w, -h + 0.05f, 0}, {w, -h + 0.05f, 0}, {w, -h, 0}});
    else
        line->SetPositions({{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}});
    // The line is still built and kept in outline for these shapes, merely switched off.
    if (shape == Shape::JudgmentBeam || NoOutline(shape)) line->gameObject()->SetActive(false);
    outline = line;
}

void RonovaHazard::BuildFlightPath(sky::Vec2 movement, float activeTime) {
    sky::LineRenderer* line = MakeLine(kPathName, 39, 0.035f, {0.8f, 0.05f, 0.12f, 0.45f});
    line->SetPositions({{0, 0, 0}, {movement.x * activeTime, movement.y * activeTime, 0}});
    pathOutline = line;
}

// Call after Configure, which draws the straight preview that this removes because a homing path
// bends. A null target switches homing off.
void RonovaHazard::EnableHoming(sky::Transform* target, float degreesPerSecond, float stop) {
    homing = target != nullptr;
    homingUsesPoint = false;
    homeTarget = target;
    turnRate = degreesPerSecond;
    stopDistance = std::max(stop, 0.1f);
    ClearFlightPreview();
}

// Homes on a fixed point, which unlike a transform cannot disappear during the flight.
void RonovaHazard::EnableHoming(sky::Vec2 target, float degreesPerSecond, float stop) {
    homing = true;
    homingUsesPoint = true;
    homePoint = target;
    turnRate = degreesPerSecond;
    stopDistance = std::max(stop, 0.1f);
    ClearFlightPreview();
}

void RonovaHazard::ClearFlightPreview() {
    if (sky::LineRenderer* line = pathOutline.Get()) sky::Destroy(line->gameObject());
    pathOutline = nullptr;
}

// A detached hazard outlives its cast and depends on the boss's general permission; an attached
// one needs its own cast to be still valid.
bool RonovaHazard::OwnerValid() const {
    const RonovaBoss* boss = owner.Get();
    if (!boss) return false;
    return m_detached ? boss->CanKeepDetachedHazards() : boss->IsCastValid(castId);
}

void RonovaHazard::FrameStep() { Advance(sky::Time::DeltaTime()); }

void RonovaHazard::Advance(float dt) {
    if (cancelled) return;
    if (!OwnerValid()) {
        Cancel();
        return;
    }
    RonovaBoss* boss = owner.Get();
    // While the boss holds hazards back, age stands still, so warning and damage resume where they
    // stopped.
    if (dt <= 0 || !boss->HazardsCanRun()) return;
    age += dt;
    RonovaEffect* fx = effect.Get();
    if (age < warning) {
        if (fx) {
            fx->SetCharge(warning > 0 ? age / warning : 1);
            fx->Advance(dt, 1);
        }
        return;
    }
    if (!activated) {
        // An attached hazard whose warning has run out still waits for the boss to leave the
        // windup; until then it neither moves nor hits.
        if (!m_detached && boss->CurrentStage() == RonovaBoss::Stage::Windup) return;
        activated = true;
        if (fx) fx->Release();
        // Makes the first pulse due in this same step.
        nextPulse = warning;
        if (sky::LineRenderer* line = pathOutline.Get()) line->gameObject()->SetActive(false);
    }
    // The step that crosses the end of the warning moves only for the time after it: with a
    // warning of 1, going from age 0.98 to 1.03 gives 0.03 seconds of movement.
    const float moveTime = std::min(dt, std::max(age - warning, 0.0f));
    Steer(moveTime);
    const sky::Vec2 prev = Position2();
    if (followOwner) {
        const sky::Vec3 b = boss->transform()->position();
        transform()->SetPosition({b.x, b.y, 0});
    } else {
        const sky::Vec2 next = prev + velocity * moveTime;
        transform()->SetPosition({next.x, next.y, 0});
    }
    if (shape == Shape::OrbWave) RideGround();
    // Runs after the move and may pull the storm back to the contact point, so the pulse below
    // does not reach through the wall.
    const bool blocked = shape == Shape::SwordStorm && SweepStorm(prev, moveTime);
    if (age >= nextPulse && age < warning + damageDuration) {
        const sky::Vec2 now = Position2();
        const sky::Vec2 move = now - prev;
        // The box spans the whole step, so a fast hazard cannot skip a creature between two
        // positions: 1 wide and moving 3, it tests a box 4 wide centred halfway.
        Pulse((prev + now) * 0.5f, {size.x + std::fabs(move.x), size.y + std::fabs(move.y)});
        // A single-hit hazard tests on each step of its damage window; the list of creatures
        // already hit prevents repeats.
        nextPulse = singleHit ? age : age + pulseInterval;
    }
    if (cancelled) return;
    // The strength falls to zero over the last 0.2 seconds, so it is 0.5 when 0.1 seconds remain.
    if ((fx = effect.Get())) fx->Advance(dt, Clamp01((warning + duration - age) / 0.2f));
    if (blocked || age >= warning + duration) Retire(false);
}

// Lets a wave above the ground keep its vertical motion until it reaches the surface. Landing
// zeroes the vertical speed, and from then on each step snaps it to the ground height, up or down
// slopes.
void RonovaHazard::RideGround() {
    const sky::Vec2 p = Position2();
    const float g = owner->GroundAt(p).y + size.y / 2;
    if (p.y > g && velocity.y != 0) return;
    transform()->SetPosition({p.x, g, 0});
    velocity.y = 0;
    if (RonovaEffect* fx = effect.Get()) fx->SetBirdTravel(1, {velocity.x, 0});
}

// The storm stops at the first solid wall or floor on its path.
bool RonovaHazard::SweepStorm(sky::Vec2 prev, float moveTime) {
    const float speed = Length(velocity);
    // Without real movement there is no direction to cast along, and the division by speed below
    // needs a nonzero, finite value.
    if (speed * speed <= 0.01f || !std::isfinite(speed)) return false;
    sky::RaycastHit2D hit =
        sky::Physics2D::BoxCast(prev, size * 0.85f, 0, velocity * (1 / speed), moveTime * speed,
                                sky::QueryFilter::Layers(sky::Layers::Mask({"Ground", "Building"})));
    if (!hit || hit.collider->isTrigger()) return false;
    transform()->SetPosition({hit.centroid.x, hit.centroid.y, 0});
    return true;
}

// Turns the velocity toward the aim without changing its speed. Homing ends for good when the
// target is gone or within the stop distance, and the hazard then flies straight on.
void RonovaHazard::Steer(float moveTime) {
    if (moveTime <= 0 || !homing) return;
    sky::Vec2 aim = homePoint;
    if (!homingUsesPoint) {
        const sky::Transform* t = homeTarget.Get();
        if (!t) {
            homing = false;
            return;
        }
        aim = {t->position().x, t->position().y};
    }
    const sky::Vec2 d = aim - Position2();
    if (Length(d) <= stopDistance) {
        homing = false;
        return;
    }
    const float speed = Length(velocity);
    if (d.x * d.x + d.y * d.y < 0.0001f || speed < 0.01f) return;
    const float heading = std::atan2(velocity.y, velocity.x) * kRadToDeg;
    const float wanted = std::atan2(d.y, d.x) * kRadToDeg;
    // Wraps the difference to the shorter way round: heading 170 and wanted -170 give 200 after
    // the modulo, so a turn of 20 instead of -340. Adding 540 keeps the modulo's input positive.
    float diff = std::fmod(wanted - heading + 540.0f, 360.0f) - 180.0f;
    // At 90 degrees a second a step of 0.02 seconds turns at most 1.8 degrees.
    const float most = turnRate * moveTime;
    diff = std::clamp(diff, -most, most);
    const float angle = (heading + diff) / kRadToDeg;
    velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    if (RonovaEffect* fx = effect.Get()) fx->SetDirection(velocity);
}

// Hits each matching creature in the area at most once per pulse, however many colliders it has.
// The buffer holds 64 colliders, a limit shared by everything in the area, not just creatures.
void RonovaHazard::Pulse(sky::Vec2 center, sky::Vec2 area) {
    pulseTargets.clear();
    std::array<sky::Collider2D*, 64> found{};
    const int n = sky::Physics2D::OverlapBox(center, area, 0, found, sky::QueryFilter::All());
    RonovaBoss* boss = owner.Get();
    const std::string& foe = boss->Enemy()->Mainbehavier::Enemy;
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = found[static_cast<size_t>(i)];
        if (!c || c->isTrigger()) continue;
        Mainbehavier* creature = c->gameObject()->GetComponentInParent<Mainbehavier>();
        if (!creature || creature == boss->Enemy() || creature->health <= 0) continue;
        const int id = creature->GetInstanceID();
        if (pulseTargets.count(id)) continue;
        // The foe tag may sit on the creature or on the collider's own object; either is enough.
        if (creature->gameObject()->tag() != foe && c->gameObject()->tag() != foe) continue;
        if (singleHit && hitTargets.count(id)) continue;
        // An earlier hit in this loop may have ended the cast, so the owner is checked again
        // before each hit.
        if (!OwnerValid()) return;
        // Recorded before the hit, so the creature already counts as struck while its reaction
        // runs.
        pulseTargets.insert(id);
        if (singleHit) hitTargets.insert(id);
        const bool ended = HitCreature(*creature, Position2());
        if (cancelled) return;
        // Feathers and crows are spent on their first hit; other shapes go on to the remaining
        // creatures.
        if (ended || shape == Shape::Feather || shape == Shape::Crow) {
            if (RonovaEffect* fx = effect.Get()) {
                const sky::Vec2 at = sky::Physics2D::ClosestPoint(Position2(), *c);
                // Moves the effect to the nearest point of the struck collider, so the impact
                // shows there and not at the hazard's centre.
                fx->transform()->SetPosition({at.x, at.y, 0});
            }
            Retire(true);
            return;
        }
    }
}

bool RonovaHazard::HitCreature(Mainbehavier& creature, const sky::Vec2& at) {
    RonovaBoss* boss = owner.Get();
    ::Enemy* source = boss->Enemy();
    Attackdata hit;
    // Pushes the creature away from the hazard's centre; one exactly level with it goes right.
    const float direction = creature.transform()->position().x < at.x ? -1.0f : 1.0f;
    // The damage is a percentage of the source's attack: 200 at 150 percent makes 300.
    hit.setdata(source->ATK() * damagePercent / 100, kKnockback, kKnockbackY, direction, boss->attachElement,
                Mainbehavier::hitmode::q轻击, boss->attackElement);
    hit.Source = source;
    hit.ApplicationTag = std::string(RonovaBoss::kTagPrefix) + EnumName(boss->CurrentSkill());
    TeamCombatContext::ReportAttackTarget(source, &creature);
    creature.gethit(hit);
    ++m_hitCount;
    return false;
}

// Ends the hazard but lets its effect play out. If the owner is no longer valid, nobody can adopt
// the effect and it stays under the hazard.
void RonovaHazard::Retire(bool impact) {
    if (cancelled) return;
    RonovaEffect* fx = effect.Get();
    if (fx && OwnerValid()) {
        // Must come before Cancel: as a child, the effect would be destroyed with this object. Its
        // world position is kept.
        fx->transform()->SetParent(nullptr, true);
        RonovaBoss* boss = owner.Get();
        if (impact) {
            fx->Impact();
            boss->ReportFeatherImpact();
        } else {
            fx->FadeOut(0.65f);
        }
        boss->AdoptEffect(fx);
        effect = nullptr;
    }
    Cancel();
}

// Safe to call repeatedly, since the flag is set before the object is switched off and destroyed.
// Callers up the stack read it to stop at once.
void RonovaHazard::Cancel() {
    if (cancelled) return;
    activated = false;
    cancelled = true;
    gameObject()->SetActive(false);
    sky::Destroy(gameObject());
}
