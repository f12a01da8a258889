// RonovaBoss: the bird-form skills (R08Birds, R09Dash, R10Teleport,
// R13Crows, R14GiantCrow): the body hidden while it flies as birds, the
// flock's dashes with the spikes they leave, the dash through the target,
// the teleport, the orbiting crows launched one by one and the giant crow's
// dive; and the phase-two tornado's creation and disposal.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_crow.h"
#include "game/enemies/ronova/ronova_hazard.h"
#include "game/enemies/ronova/ronova_tornado.h"
#include "game/team/gamemanager.h"

namespace {
using Shape = RonovaEffect::Shape;
constexpr float kTwoPi = 6.28318530718f;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Length(sky::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
sky::Vec2 Flat(sky::Vec3 p) { return {p.x, p.y}; }
}  // namespace

// The two lists run in parallel: entry i of birdBodyEnabled is the enabled flag that entry i of
// birdBody had at this moment. Inactive children are collected too, and both lists are emptied
// first so that a new cast does not append to the last one's.
void RonovaBoss::CollectBirdBody() {
    birdBody.clear();
    birdBodyEnabled.clear();
    for (sky::SpriteRenderer* r : gameObject()->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        birdBody.push_back(r);
        birdBodyEnabled.push_back(r->enabled());
    }
}

// Resets the state that the later ticks read, so nothing from an earlier cast leaks in. It relies
// on TryCast having already set lockedGround, the facing and clipSpeed.
void RonovaBoss::PrepareBirdSkill(const Move& move, float warning, float duration) {
    const sky::Vec2 here = Position2();
    switch (move.skill) {
        case Skill::R08Birds:
            CollectBirdBody();
            birdEffect = Decoration(Shape::Birds, here, {3, 3});
            // Start and end coincide, so the path has no length until BeginBirdDash sets a real
            // one.
            dashStart = dashEnd = here;
            birdDashY = here.y;
            // No dash has index -1, so the first TickBirds call sees a new segment and starts a
            // dash.
            birdSegment = -1;
            birdLerp = 0;
            nextBirdSpike = 0;
            birdFinalStarted = birdBurstReleased = false;
            birdGather = nullptr;
            break;
        case Skill::R09Dash:
            CollectBirdBody();
            PrepareDash(move, warning, duration);
            break;
        case Skill::R10Teleport:
            CollectBirdBody();
            teleportMoved = teleportRevealed = false;
            dashStart = here;
            // The teleport that opens phase two goes to the arena centre. Any other one searches
            // for a free spot around the locked target. Both results are already raised by
            // hoverHeight, which TickTeleport subtracts again to get the ground.
            dashEnd = phaseOpening == PhaseOpening::Teleport ? ArenaCenterGround() + sky::Vec2{0, hoverHeight}
                                                             : FindTeleportDestination(move.range);
            birdEffect = Decoration(Shape::TeleportCloud, here, {3.6f, 3.8f});
            break;
        case Skill::R13Crows:
            crowsTotal = std::max(move.count, 1);
            break;
        case Skill::R14GiantCrow:
            giantStart = here + sky::Vec2{0, 0.35f};
            giantFx = Decoration(Shape::Crow, giantStart, {6.4f, 4.5f});
            giantLanded = false;
            // A provisional landing point, kept if AimGiantCrow finds neither a player nor a
            // target.
            giantLand = GroundAt({ClampX(lockedGround.x), lockedGround.y});
            break;
        default:
            break;
    }
}

// Aims past the locked ground point in the facing direction: with the target at x 5, facing right
// and an overshoot of 3, the dash ends at x 8 unless ClampX or an obstacle shortens it.
void RonovaBoss::PrepareDash(const Move& move, float warning, float duration) {
    const sky::Vec2 here = Position2();
    birdEffect = Decoration(Shape::Birds, here, {3, 2.4f});
    dashStart = here;
    const float facing = Enemy()->direction < 0 ? -1.0f : 1.0f;
    dashEnd = {ClampX(lockedGround.x + facing * dashOvershoot), groundY + hoverHeight};
    const sky::Vec2 path = dashEnd - dashStart;
    const float length = Length(path);
    // A path of almost no length has no direction, and normalising it would divide by zero.
    if (length > 1e-5f) {
        // Sweeps a body-sized box along the path. The centroid is the box's centre at contact, so
        // the dash ends in front of the obstacle rather than at the touched surface point.
        sky::RaycastHit2D hit =
            sky::Physics2D::BoxCast(dashStart, {0.75f, 1.6f}, 0, path * (1 / length), length,
                                    sky::QueryFilter::Layers(sky::Layers::Mask({"Ground", "Building"})));
        if (hit) dashEnd = hit.centroid;
    }
    // Created after the sweep, because its effect is configured with the shortened path.
    RonovaHazard* storm = Hazard(Shape::SwordStorm, dashStart, {move.range, move.height}, {}, warning, duration,
                                 move.damagePercent, 0);
    if (RonovaEffect* fx = storm->Effect()) fx->ConfigureDashStorm(groundY, dashEnd - dashStart);
}

void RonovaBoss::ReleaseBirdSkill() {
    switch (current.skill) {
        case Skill::R08Birds:
            SetBirdBodyHidden(true);
            break;
        case Skill::R09Dash:
            SetBirdBodyHidden(true);
            PlayEffectSound(dashSound ? dashSound : birdGatherSound, 0.8f);
            Shake(0.08f, 0.08f);
            break;
        case Skill::R10Teleport:
            SetBirdBodyHidden(true);
            // Drops leftover motion, so the hidden body does not carry it through the time before
            // TickTeleport places it.
            if (sky::RigidBody2D* rb = body.Get()) rb->SetVelocity({0, 0});
            break;
        case Skill::R13Crows:
            BeginCrowSwarm();
            break;
        case Skill::R14GiantCrow:
            ReleaseGiantCrow();
            break;
        default:
            break;
    }
}

// The flock's dashes, then the final burst. The dash's share of the segment
// is floored so that a dash tuned without duration does not divide by zero.
void RonovaBoss::TickBirds(float t) {
    // t counts timeline seconds since the windup ended. With 3 dashes of 0.5 and pauses of 0.25, a
    // segment lasts 0.75 and the dashes end at 2.25. At t = 1.0 the index k is 1, s0 is 0.75 and
    // birdLerp is 0.25 / 0.5 = 0.5.
    const Move& m = current;
    const float seg = birdDashDuration + birdDashPause;
    const int n = std::max(birdDashCount, 1);
    if (t < seg * static_cast<float>(n)) {
        // Rounding in the division can give n just before the end, so the index is capped at the
        // last dash.
        const int k = std::min(static_cast<int>(std::floor(t / seg)), n - 1);
        const float s0 = static_cast<float>(k) * seg;
        if (k != birdSegment) BeginBirdDash(k, s0);
        birdLerp = Clamp01((t - s0) / std::max(birdDashDuration, 0.01f));
        // Spikes appear during the travel but not during the pause. The next one is timed from t,
        // so a long frame leaves one spike rather than several on the same spot.
        if (t - s0 <= birdDashDuration && t >= nextBirdSpike) {
            nextBirdSpike = t + birdSpikeInterval;
            // t runs at clipSpeed, so dividing converts timeline seconds to unscaled ones: at
            // clipSpeed 2, a delay of 0.6 becomes 0.3.
            Hazard(Shape::Crystal, GroundCenter(Position2().x, m.height), {m.range, m.height}, {},
                   birdSpikeDelay / clipSpeed, birdSpikeActive / clipSpeed, m.damagePercent, 0);
        }
        return;
    }
    birdLerp = 1;
    if (!birdFinalStarted) BeginBirdBurst();
    // Read after BeginBirdBurst, which creates this effect on the first call past the dashes.
    RonovaEffect* gather = birdGather.Get();
    // Charge of the final burst, counted from the end of the last dash: with the dashes over at
    // 2.25 and a charge time of 1.2, t = 2.85 gives 0.5.
    const float c = Clamp01((t - seg * static_cast<float>(n)) / std::max(birdFinalCharge, 0.01f));
    if (gather) gather->SetCharge(c);
    if (c < 1 || birdBurstReleased) return;
    // Latched so that the reveal, the sound and the shake happen once, although this tick goes on
    // until recovery.
    birdBurstReleased = true;
    SetBirdBodyHidden(false);
    if (gather) {
        gather->Release();
        gather->FadeOut(0.5f);
    }
    PlayEffectSound(eyeReleaseSound, 0.9f);
    Shake(0.14f, 0.14f);
}

// Picks the direction anew for each dash, from where the body is now, so the flock can turn back
// after a target it has passed.
void RonovaBoss::BeginBirdDash(int k, float s0) {
    birdSegment = k;
    // The segment's own start time, so the first spike is due at once.
    nextBirdSpike = s0;
    // The height stored at preparation keeps successive dashes level, even if the body has drifted
    // vertically.
    dashStart = {Position2().x, birdDashY};
    const sky::SceneObject* target = FindTarget();
    const float aim = target ? target->transform()->position().x : lockedGround.x;
    float d = Enemy()->direction < 0 ? -1.0f : 1.0f;
    // With the target within 0.3 of the flock the side is not meaningful, so the boss's facing
    // decides.
    if (std::fabs(aim - dashStart.x) > 0.3f) d = aim > dashStart.x ? 1.0f : -1.0f;
    float end = ClampX(dashStart.x + d * birdDashDistance);
    const float other = ClampX(dashStart.x - d * birdDashDistance);
    // When the arena edge cuts the dash short and the other side offers more room, the flock goes
    // the other way. With a distance of 8, a start at x 6 and an edge at x 10, the right side
    // gives 4 and the left 8, so it dashes left to x -2.
    if (std::fabs(end - dashStart.x) < birdDashDistance - 0.01f &&
        std::fabs(other - dashStart.x) > std::fabs(end - dashStart.x))
        end = other;
    dashEnd = {end, birdDashY};
    PlayEffectSound(birdGatherSound, 0.5f);
}

void RonovaBoss::BeginBirdBurst() {
    const Move& m = current;
    birdFinalStarted = true;
    if (RonovaEffect* flock = birdEffect.Get()) flock->FadeOut(0.4f);
    const sky::Vec2 here = Position2();
    birdGather = Decoration(Shape::Birds, here, {3.4f, 3.4f});
    castSkirt = Decoration(Shape::CastSkirt, CastSkirtPosition(), CastSkirtSize());
    const sky::Vec2 size = sky::Vec2{m.range, m.height} * birdFinalScale;
    // The warning uses the same charge time that TickBirds measures, divided by clipSpeed, so the
    // hazard's burst and the body's reappearance fall together.
    Hazard(Shape::Domain, GroundCenter(here.x, size.y), size, {}, birdFinalCharge / clipSpeed,
           birdFinalBurst / clipSpeed, m.damagePercent, 0);
    PlayEffectSound(birdGatherSound, 0.9f);
}

// Tries four spots in order: beyond the locked target, before it, behind the boss, ahead of the
// boss. With the boss at x 0 facing right, the target at x 5 and a distance of 4, these are 9, 1,
// -4 and 4. If none is usable it returns the current position, and the teleport happens in place.
sky::Vec2 RonovaBoss::FindTeleportDestination(float distance) const {
    const sky::Vec2 here = Position2();
    const float e = (Enemy()->direction < 0 ? -1.0f : 1.0f) * distance;
    const float candidates[] = {lockedGround.x + e, lockedGround.x - e, here.x - e, here.x + e};
    const uint32_t mask = sky::Layers::Mask({"Ground", "Building", "OneWay"});
    for (float x : candidates) {
        const sky::Vec2 point = GroundAt({ClampX(x), here.y}) + sky::Vec2{0, hoverHeight};
        // A jump shorter than 2 units is rejected; in the example above, x 1 at equal height is
        // skipped.
        if (Length(point - here) < 2) continue;
        sky::Collider2D* found[16] = {};
        const int n = sky::Physics2D::OverlapBox(point, {0.9f, 2.6f}, 0, found, sky::QueryFilter::Layers(mask));
        bool free = true;
        for (int i = 0; i < n && free; ++i) {
            sky::Collider2D* c = found[i];
            // Triggers and the boss's own colliders do not block a spot; the first other collider
            // ends the check.
            free = c->isTrigger() || c->transform()->IsChildOf(transform());
        }
        if (free) return point;
    }
    return here;
}

// Two latched steps: the body moves at 0.22 of the progress and reappears at 0.78. The steps are
// tested in sequence, so a single call with progress 1, as AnimationRecovery makes, still performs
// whatever is outstanding.
void RonovaBoss::TickTeleport(float progress) {
    if (!hasCurrent || current.skill != Skill::R10Teleport) return;
    if (progress >= 0.22f && !teleportMoved) {
        teleportMoved = true;
        if (RonovaEffect* cloud = birdEffect.Get()) cloud->FadeOut(0.9f);
        PlaceBody(dashEnd);
        if (sky::RigidBody2D* rb = body.Get()) rb->SetVelocity({0, 0});
        // The ground reference must follow the body, because later dashes and the tornado take
        // their height from groundY.
        groundY = dashEnd.y - hoverHeight;
        teleportArrival = Decoration(Shape::TeleportCloud, dashEnd, {3.6f, 3.8f});
        PlayEffectSound(birdGatherSound, 0.65f);
    }
    if (!teleportMoved || teleportRevealed) return;
    // Maps 0.22 to 0.78 onto 0 to 1, so the arrival cloud is half charged at progress 0.5.
    if (RonovaEffect* arrival = teleportArrival.Get()) arrival->SetCharge(Clamp01((progress - 0.22f) / 0.56f));
    if (progress < 0.78f) return;
    teleportRevealed = true;
    SetBirdBodyHidden(false);
    if (RonovaEffect* arrival = teleportArrival.Get()) arrival->FadeOut(0.8f);
}

// Spaces the crows evenly on an ellipse centred 1.1 above the body, 2.7 to each side and 1.45 up
// and down. Four crows sit a quarter turn apart, and at 1.6 radians per second a full turn takes
// about 3.9 seconds.
sky::Vec2 RonovaBoss::OrbitPoint(int index, int total, float time) const {
    const float angle = 1.6f * time + kTwoPi * static_cast<float>(index) / static_cast<float>(std::max(total, 1));
    return Position2() + sky::Vec2{2.7f * std::cos(angle), 1.45f * std::sin(angle) + 1.1f};
}

// Ends any swarm still flying before starting anew. The crows are held in crowOrbit instead of
// effects, so Interrupt does not dispose them when the next cast begins.
void RonovaBoss::BeginCrowSwarm() {
    EndCrowSwarm();
    for (int i = 0; i < crowsTotal; ++i)
        crowOrbit.push_back(RonovaEffect::Create(Shape::Crow, OrbitPoint(i, crowsTotal, 0), {1.5f, 1.5f}));
    crowSwarmActive = true;
    crowSwarmTimer = 0;
    crowSwarmReleased = 0;
}

// The swarm outlives its cast: it runs first in every frame step, whatever the stage.
void RonovaBoss::TickCrowSwarm() {
    if (!crowSwarmActive) return;
    const ::Enemy* e = Enemy();
    if (!e || e->health <= 0) {
        EndCrowSwarm();
        return;
    }
    // While hazards are held, the timer stands still too, so no backlog of launches builds up.
    if (!HazardsCanRun()) return;
    const float dt = sky::Time::DeltaTime();
    crowSwarmTimer += dt;
    for (size_t i = 0; i < crowOrbit.size(); ++i) {
        RonovaEffect* crow = crowOrbit[i].Get();
        if (!crow) continue;
        const int index = static_cast<int>(i);
        const sky::Vec2 p = OrbitPoint(index, crowsTotal, crowSwarmTimer);
        crow->transform()->SetPosition({p.x, p.y, 0});
        // The crow faces along its orbit, judged from where it will be 0.05 seconds later.
        crow->SetDirection(OrbitPoint(index, crowsTotal, crowSwarmTimer + 0.05f) - p);
        crow->Advance(dt, 1);
    }
    // A loop rather than a single test, so a long frame catches up: with an interval of 0.5, a
    // step from 0.4 to 1.1 launches crows 0 and 1 together.
    while (crowSwarmReleased < crowsTotal &&
           crowSwarmTimer >= crowReleaseInterval * static_cast<float>(crowSwarmReleased + 1)) {
        ReleaseCrow(crowSwarmReleased);
        if (static_cast<size_t>(crowSwarmReleased) < crowOrbit.size()) {
            DisposeEffect(crowOrbit[static_cast<size_t>(crowSwarmReleased)].Get());
            // The slot is emptied but not erased, because the index of the remaining crows sets
            // their angle on the orbit.
            crowOrbit[static_cast<size_t>(crowSwarmReleased)] = nullptr;
        }
        ++crowSwarmReleased;
    }
    if (std::none_of(crowOrbit.begin(), crowOrbit.end(), [](const sky::Ref<RonovaEffect>& c) { return c.Get(); }))
        EndCrowSwarm();
}

// Looks the move up instead of reading current, since another cast may be running by the time a
// crow leaves.
void RonovaBoss::ReleaseCrow(int index) {
    const Move* move = FindMove(Skill::R13Crows);
    if (!move) return;
    // The same orbit point its decoration was just placed at, so the projectile takes over without
    // a jump.
    const sky::Vec2 origin = OrbitPoint(index, crowsTotal, crowSwarmTimer);
    sky::SceneObject* target = FindTarget();
    if (!target)
        if (gamemanager* m = gamemanager::instance.Get()) target = m->player.Get();
    RonovaCrow::Create(this, origin, target ? target->transform() : nullptr, crowSpeed, move->damagePercent,
                       {move->range, move->height}, 440, 7);
    PlayEffectSound(featherLaunchSound, 0.6f);
}

void RonovaBoss::EndCrowSwarm() {
    for (const sky::Ref<RonovaEffect>& crow : crowOrbit) DisposeEffect(crow.Get());
    crowOrbit.clear();
    crowSwarmActive = false;
}

void RonovaBoss::TickGiantCrowRise(float progress) {
    RonovaEffect* crow = giantFx.Get();
    if (!crow) return;
    // Smoothstep, slow at both ends of the rise: p = 0.5 lifts the crow by 2.4, half of the full
    // 4.8.
    const float p = Clamp01(progress), s = 3 * p * p - 2 * p * p * p;
    crow->transform()->SetPosition({giantStart.x, giantStart.y + 4.8f * s, 0});
    crow->SetCharge(p);
}

void RonovaBoss::ReleaseGiantCrow() {
    RonovaEffect* crow = giantFx.Get();
    // Must be set before AimGiantCrow, which measures the dive from dashStart. If the effect is
    // gone, the dive starts from the body instead.
    dashStart = crow ? Flat(crow->transform()->position()) : Position2();
    AimGiantCrow();
    PlayEffectSound(birdGatherSound, 0.9f);
    Shake(0.12f, 0.12f);
}

// Prefers the player over the boss's own target and, with neither, keeps the previous landing
// point. Only the end of the path moves; dashStart stays.
void RonovaBoss::AimGiantCrow() {
    sky::SceneObject* hero = nullptr;
    if (gamemanager* m = gamemanager::instance.Get()) hero = m->player.Get();
    if (!hero) hero = FindTarget();
    if (hero) {
        const sky::Vec2 at = Flat(hero->transform()->position());
        giantLand = GroundAt({ClampX(at.x), at.y});
    }
    const sky::Vec2 v = giantLand + sky::Vec2{0, 1.55f} - dashStart;
    const float length = Length(v);
    const float ny = length <= 1e-5f ? 0 : v.y / length;
    // The steeper the dive, the higher the crow's centre stops above the ground. Straight down, ny
    // = -1 gives 0.12 + 2.75 = 2.87; at ny = -0.5 the sum is 1.495 and the floor of 1.55 applies.
    dashEnd = giantLand + sky::Vec2{0, std::max(0.12f - 2.75f * ny, 1.55f)};
}

void RonovaBoss::TickGiantCrow(float progress) {
    RonovaEffect* crow = giantFx.Get();
    if (giantLanded) return;
    // A short hold before the dive, as a share of the travel: 0.09 / 0.9 = 0.1, capped at 0.3 for
    // quick dives. The remainder is stretched back to 0 to 1, so progress 0.55 becomes f = 0.5.
    const float lead = std::min(0.09f / std::max(giantCrowTravel, 0.2f), 0.3f);
    float f = (progress - lead) / (1 - lead);
    if (f < 0) {
        f = 0;
        AimGiantCrow();
    } else if (f > 1) {
        f = 1;
    } else if (f < 0.9f) {
        // The landing point follows the hero until 0.9 of the dive. From then on it is fixed,
        // which leaves a last moment to step out of the way.
        AimGiantCrow();
    }
    // Starts slower and speeds up: f = 0.5 covers about 0.41 of the path and f = 1 exactly all of
    // it.
    const sky::Vec2 to = dashStart + (dashEnd - dashStart) * Clamp01(f * (0.35f * f + 0.65f));
    if (crow) {
        const sky::Vec2 from = Flat(crow->transform()->position());
        crow->transform()->SetPosition({to.x, to.y, 0});
        const sky::Vec2 step = to - from;
        // A step under roughly 0.03 units is too small to give a steady heading, so the whole
        // path's direction is used.
        crow->SetBirdTravel(f, step.x * step.x + step.y * step.y > 0.001f ? step : dashEnd - dashStart);
    }
    if (f < 1) return;
    giantLanded = true;
    if (crow) crow->FadeOut(0.25f);
    const Move& m = current;
    const sky::Vec2 land = GroundAt(giantLand);
    // No warning time: the hazard is active from the landing on. It reaches m.range to each side,
    // and lifting its centre by half the height rests it on the ground.
    Hazard(Shape::Domain, land + sky::Vec2{0, m.height / 2}, {2 * m.range, m.height}, {}, 0, 0.45f,
           m.damagePercent, 0);
    PlayEffectSound(eyeReleaseSound, 0.9f);
    Shake(0.18f, 0.2f);
}

// Drops the reference without disposing the effect, and leaves the crow swarm alone, as that may
// outlast the cast.
void RonovaBoss::ForgetBirdSkillState() {
    giantFx = nullptr;
    giantLanded = false;
}

// FrameStep calls this in phase two whenever no tornado exists, so one that has gone is replaced.
void RonovaBoss::CreateTornado() { tornado = RonovaTornado::Create(this, home, groundY); }

void RonovaBoss::DisposeTornado() {
    if (RonovaTornado* t = tornado.Get()) t->Dispose();
    tornado = nullptr;
}
