// RonovaBoss: the skills of the rotation that are not bird forms or the
// judgment: the factories for decorations and hazards, the ground and cast
// geometry, the preparation and release of a cast, and the orb and pillar
// ticks.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "game/enemies/ronova/ronova_boss.h"
#include "game/enemies/ronova/ronova_hazard.h"

namespace {
using Shape = RonovaEffect::Shape;
// Converts degrees to the radians that std::cos and std::sin expect; the feather angles are tuned
// in degrees.
constexpr float kDegToRad = 3.14159265358979f / 180;
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

// Returns null when the effect cannot be created, so callers that keep the pointer must cope with
// an empty reference. On success the effect is already charging and is listed in effects, which is
// how the boss keeps track of it.
RonovaEffect* RonovaBoss::Decoration(Shape shape, sky::Vec2 position, sky::Vec2 size) {
    RonovaEffect* fx = RonovaEffect::Create(shape, position, size, nullptr, nullptr);
    if (!fx) return nullptr;
    fx->BeginCharge();
    effects.push_back(fx);
    return fx;
}

// The hazard's object takes its name from the running skill, and the hazard carries m_castId, so
// both must already belong to the new cast when this is called. Warning and duration are passed on
// unchanged: callers divide by clipSpeed first.
RonovaHazard* RonovaBoss::Hazard(Shape shape, sky::Vec2 position, sky::Vec2 size, sky::Vec2 velocity,
                                 float warning, float duration, float percent, float repeat) {
    sky::SceneObject* o = sky::SceneObject::Create(std::string(kHazardPrefix) + EnumName(CurrentSkill()));
    auto* hazard = o->AddComponent<RonovaHazard>();
    hazards.push_back(hazard);
    hazard->Configure(this, m_castId, shape, position, size, velocity, warning, duration, percent, repeat);
    return hazard;
}

// Finds the ground under x, searching from the locked ground's height, and goes up by half the
// shape's height. A shape centred on the result therefore stands with its lower edge on the
// ground: a height of 5 gives a centre 2.5 above it.
sky::Vec2 RonovaBoss::GroundCenter(float x, float height) const {
    return GroundAt({x, lockedGround.y}) + sky::Vec2{0, height / 2};
}

// Keeps x at least 0.8 inside either arena edge. std::clamp needs its lower bound not to exceed
// the upper, so arenaHalfWidth must be 0.8 or more.
float RonovaBoss::ClampX(float x) const {
    return std::clamp(x, home.x - arenaHalfWidth + 0.8f, home.x + arenaHalfWidth - 0.8f);
}

sky::Vec2 RonovaBoss::CastSkirtBaseSize() const {
    const sky::Vec2 base{4.8f, 1.9f};
    return hasCurrent && current.skill == Skill::R05Domain ? base * 1.3f : base;
}

sky::Vec2 RonovaBoss::CastSkirtSize() const { return CastSkirtBaseSize() * castSkirtScale; }

// The offset k is 0.8 of the unscaled height h, and half the scaled height is taken off it, so the
// skirt's top edge stays at k above the sprite's bottom whatever castSkirtScale is. With h 1.9,
// scale 1 puts the centre at 0.57 and scale 0.5 puts it at 1.045; both have their top at 1.52. The
// domain's numbers are the same ones times 1.3, matching CastSkirtBaseSize.
sky::Vec2 RonovaBoss::CastSkirtPosition() const {
    const sky::SpriteRenderer* s = sprite.Get();
    if (!s || !s->sprite()) return Position2() - sky::Vec2{0, 0.4f};
    const bool domain = hasCurrent && current.skill == Skill::R05Domain;
    const float h = domain ? 2.47f : 1.9f, k = domain ? 1.976f : 1.52f;
    return {Position2().x, s->bounds().min().y + k - h * castSkirtScale * 0.5f};
}

// Puts the symbol in front of the boss. The enemy's direction decides the side; when it is close
// to zero the sprite's flip does, and without either the symbol goes to the right.
sky::Vec2 RonovaBoss::CastSymbolPosition() const {
    const ::Enemy* e = Enemy();
    const sky::SpriteRenderer* s = sprite.Get();
    float side = 1;
    if (e && std::fabs(e->direction) > 0.01f)
        side = e->direction > 0 ? 1.0f : -1.0f;
    else if (s && s->flipX)
        side = -1;
    const bool shows = s && s->sprite();
    const sky::Vec2 centre = shows ? sky::Vec2{s->bounds().center.x, s->bounds().center.y} : Position2();
    // Wide frames push the symbol outwards, but the clamp stops it from jumping about as the
    // animation changes its bounds: extents of 0.9 give 1.7, while 0.3 gives 1.5 and 2 gives 2.
    const float d = shows ? std::clamp(s->bounds().extents.x + 0.8f, 1.5f, 2.0f) : 1.5f;
    return {centre.x + side * d, centre.y + 0.15f};
}

// Starts the wind-up of a cast: shared decorations, then the skill's own hazards, then the sound
// and the parry warning. It reads the cast state and lockedGround, so those must be set
// beforehand.
void RonovaBoss::Prepare(const Move& move) {
    const Skill k = move.skill;
    if (!introCast && (k == Skill::R05Domain || k == Skill::R07Judgment || k == Skill::R09Pillar)) {
        castSkirt = Decoration(Shape::CastSkirt, CastSkirtPosition(), CastSkirtSize());
        castSymbol = Decoration(Shape::Cross, CastSymbolPosition(), {1.2f, 1.2f});
    }
    // Move times are in clip time, while hazards and warnings run in real seconds. At clipSpeed 2
    // a wind-up of 1.2 becomes a warning of 0.6, which keeps the hit on the animation's release.
    const float w = move.windup / clipSpeed, a = move.active / clipSpeed;
    PrepareSkill(move, w, a);
    switch (k) {
        case Skill::R07Judgment:
        case Skill::R12Orb:
            PlayEffectSound(eyeChargeSound, 0.7f);
            break;
        case Skill::R08Birds:
        case Skill::R10Teleport:
        case Skill::R13Crows:
            PlayEffectSound(birdGatherSound, 0.8f);
            break;
        case Skill::R11SwordStorm:
            PlayEffectSound(birdGatherSound, 0.65f);
            break;
        case Skill::R14GiantCrow:
            PlayEffectSound(birdGatherSound, 0.9f);
            break;
        default:
            break;
    }
    // Only these four skills announce a parry. The warning lasts exactly the wind-up and hangs on
    // the cast point, or on the boss itself when there is no cast point.
    if (k == Skill::R02Feathers || k == Skill::R03Cross || k == Skill::R05Domain || k == Skill::R09Dash) {
        sky::SceneObject* anchor = castPoint.Get() ? castPoint->gameObject() : gameObject();
        Enemy()->SpawnParryWarning(w, anchor);
    }
}

// Skills whose hazards are created here with a warning time strike by themselves when it runs out.
// ReleaseSkill then only adds sound and shake for them, so the wind-up passed in must agree with
// the moment of release.
void RonovaBoss::PrepareSkill(const Move& move, float w, float a) {
    switch (move.skill) {
        case Skill::R01Crystal:
            GroundSpikeArray(move, Shape::Crystal, 1.8f, w, a);
            break;
        case Skill::R03Cross:
            castSymbol = Decoration(Shape::Cross, CastSymbolPosition(), {1.7f, 1.7f});
            GroundSpikeArray(move, Shape::Beam, 1.5f, w, a);
            break;
        case Skill::R02Feathers:
            PrepareFeathers(move, w);
            break;
        case Skill::R05Domain:
            PrepareDomain(move, w, a);
            break;
        case Skill::R06Sphere:
            Decoration(Shape::Sphere, lockedGround + sky::Vec2{0, 2}, {move.range, move.height});
            break;
        case Skill::R09Pillar:
            // No pillar is made yet: TickPillar spawns the waves from these counters. The centre
            // is frozen here, so every wave spreads from the same spot even if the boss moves
            // during the cast.
            pillarWavesSpawned = pillarWavesReleased = 0;
            pillarCenterX = Position2().x;
            break;
        case Skill::R11SwordStorm:
            PrepareSwordStorm(move, w, a);
            break;
        case Skill::R12Orb:
            orbFx = Decoration(Shape::OrbCharge, CastSymbolPosition() + sky::Vec2{0, 0.65f}, {3.6f, 3.6f});
            // The two lists run in parallel, one age for each mote, and must be cleared together.
            // A zero timer makes the first running tick of TickOrb spawn a mote at once.
            orbTrail.clear();
            orbTrailAge.clear();
            orbSpawnTimer = 0;
            break;
        case Skill::R07Judgment:
            PrepareJudgment(move, w);
            break;
        default:
            PrepareBirdSkill(move, w, a);
            break;
    }
}

void RonovaBoss::ReleaseSkill() {
    switch (current.skill) {
        case Skill::R01Crystal:
            PlayEffectSound(crystalRiseSound, 1);
            Shake(0.09f, 0.08f);
            break;
        case Skill::R02Feathers:
            PlayEffectSound(featherLaunchSound, 1);
            ReleaseFeathers();
            break;
        case Skill::R05Domain:
            RevealIntro();
            PlayEffectSound(eyeReleaseSound, 1);
            Shake(0.16f, 0.16f);
            // In the intro cast, release also hands over to the outro: its first stage begins with
            // the timer at zero and the standing state playing.
            if (introCast) {
                introOutro = 1;
                introOutroTimer = 0;
                PlayIntroState(introStandState);
            }
            break;
        case Skill::R07Judgment:
            PlayEffectSound(birdGatherSound, 0.6f);
            break;
        case Skill::R11SwordStorm:
            PlayEffectSound(featherLaunchSound, 1);
            Shake(0.12f, 0.1f);
            break;
        case Skill::R12Orb:
            ReleaseOrb();
            break;
        case Skill::R08Birds:
        case Skill::R09Dash:
        case Skill::R10Teleport:
        case Skill::R13Crows:
        case Skill::R14GiantCrow:
            ReleaseBirdSkill();
            break;
        default:
            break;
    }
}

// Spreads the spikes evenly around the locked ground and squeezes or shifts the row so that it
// fits the arena. The scale is floored at 0.1, so a zero setting still gives spikes with a size.
void RonovaBoss::GroundSpikeArray(const Move& move, Shape shape, float gap, float warning, float active) {
    const float sc = std::max(groundSpikeScale, 0.1f);
    const float width = sc * move.range, height = sc * move.height;
    const int n = move.count;
    const float a = std::max(arenaHalfWidth - 0.8f - width / 2, 0.0f);
    // With arenaHalfWidth 8, range 2, gap 1.8 and scale 1, the centres may lie up to 6.2 from
    // home. Three spikes keep the full spacing of 3.8; five would need 15.2 and are squeezed to
    // 12.4 / 4 = 3.1.
    const float c = n < 2 ? 0 : std::min(sc * (move.range + gap), 2 * a / static_cast<float>(n - 1));
    const float half = c * static_cast<float>(n - 1) / 2;
    const float lo = home.x - a + half, hi = home.x + a - half;
    // Clamping the centre moves the whole row without changing its spacing. In the example above,
    // three spikes may centre up to 2.4 from home. The test guards std::clamp against reversed
    // bounds when the row has no room to shift.
    const float centre = lo <= hi ? std::clamp(lockedGround.x, lo, hi) : home.x;
    const float middle = static_cast<float>(n - 1) / 2;
    // A count of zero still makes one spike: the spacing is then 0, so it lands on the centre.
    for (int i = 0; i < std::max(n, 1); ++i) {
        const float x = centre + c * (static_cast<float>(i) - middle);
        Hazard(shape, GroundCenter(x, height), {width, height}, {}, warning, active, move.damagePercent,
               move.repeatInterval);
    }
}

// Waves grow in a straight line from pillarFirstScale to full size: a first scale of 0.4 over four
// waves gives 0.4, 0.6, 0.8 and 1. A lone wave is full size, which also avoids dividing by zero.
// Outside the pillar cast the size comes from the move table, or from 1.5 by 5 if the move is not
// there.
sky::Vec2 RonovaBoss::PillarSize(int wave, int waves) const {
    const float f = waves < 2 ? 1
                              : pillarFirstScale + Clamp01(static_cast<float>(wave) / static_cast<float>(waves - 1)) *
                                                       (1 - pillarFirstScale);
    const float sc = std::max(groundSpikeScale, 0.1f);
    const Move* m = hasCurrent && current.skill == Skill::R09Pillar ? &current : FindMove(Skill::R09Pillar);
    const sky::Vec2 base = m ? sky::Vec2{m->range, m->height} : sky::Vec2{1.5f, 5};
    return base * (f * sc);
}

// Adds up the widths of the earlier waves, because each wave has its own. The first pillar's inner
// edge is 1 from the centre; with widths 1 and 1.4 and a gap of 0.3, the centres lie at 1.5 and 3.
float RonovaBoss::PillarDistance(int wave, int waves) const {
    float a = 1, distance = 0;
    for (int j = 0; j <= wave; ++j) {
        const float half = PillarSize(j, waves).x / 2;
        distance = a + half;
        a = distance + half + pillarGap;
    }
    return distance;
}

// Time here is clip time since the cast began, wind-up included. With windup 1, interval 0.3 and
// warning 0.5, waves spawn at 0.5, 0.8 and 1.1 and burst at 1, 1.3 and 1.6. Both steps are loops
// so that a long frame catches up on every wave it passed.
void RonovaBoss::TickPillar(float time) {
    const Move& m = current;
    const int waves = std::max(m.count, 1);
    while (pillarWavesSpawned < waves) {
        const float due = m.windup + pillarWaveInterval * static_cast<float>(pillarWavesSpawned);
        if (time < std::max(due - pillarWaveWarning, 0.0f)) break;
        SpawnPillarWave(pillarWavesSpawned, waves, time);
        ++pillarWavesSpawned;
    }
    // Release gives only sound and shake, growing with each wave; the hazards strike on their own
    // timers. The first condition stops a wave from being heard before it has been spawned.
    while (pillarWavesReleased < pillarWavesSpawned &&
           time >= m.windup + pillarWaveInterval * static_cast<float>(pillarWavesReleased)) {
        const float b = m.count < 2 ? 1 : static_cast<float>(pillarWavesReleased) / static_cast<float>(waves - 1);
        PlayEffectSound(crystalRiseSound, 0.6f + 0.4f * b);
        Shake(0.07f + 0.05f * b, 0.06f + 0.06f * b);
        ++pillarWavesReleased;
    }
}

void RonovaBoss::SpawnPillarWave(int wave, int waves, float time) {
    const Move& m = current;
    const float due = m.windup + pillarWaveInterval * static_cast<float>(wave);
    const sky::Vec2 size = PillarSize(wave, waves);
    const float distance = PillarDistance(wave, waves);
    // The warning is the time left until the wave is due, not the full pillarWaveWarning, so a
    // wave spawned late still bursts on schedule. The floor of 0.05 leaves a brief warning even
    // when the due time has passed.
    const float warning = std::max(due - time, 0.05f) / clipSpeed;
    for (float s : {-1.0f, 1.0f}) {
        const float x = pillarCenterX + s * distance;
        // A pillar may overhang the arena edge by up to 0.5; beyond that it is dropped. The sides
        // are tested separately, so near a wall the wave goes on towards the open side.
        if (x - size.x / 2 < home.x - arenaHalfWidth - 0.5f || x + size.x / 2 > home.x + arenaHalfWidth + 0.5f)
            continue;
        Hazard(Shape::Crystal, GroundCenter(x, size.y), size, {}, warning, pillarWaveActive / clipSpeed,
               m.damagePercent, m.repeatInterval);
    }
}

// The feathers are made during the wind-up and wait out their warning around the wings. The launch
// point is read from the wing transform, or from just above the boss when there is none.
void RonovaBoss::PrepareFeathers(const Move& move, float warning) {
    auto launch = [this] {
        if (const sky::Transform* w = eyeWings.Get()) return sky::Vec2{w->position().x, w->position().y};
        return Position2() + sky::Vec2{0, 0.5f};
    };
    Decoration(Shape::Wings, launch(), {5, 3.5f});
    // Angles count anticlockwise from the right and 90 is straight up, so a positive lean tips the
    // feathers left. With a lean of 20, a target on the right gives 70 degrees before the random
    // spread.
    const float lean = lockedGround.x < Position2().x ? featherBaseLean : -featherBaseLean;
    sky::Transform* target = Enemy()->Target.Get() ? Enemy()->Target->transform() : nullptr;
    for (int k = 0; k < move.count; ++k) {
        // Feathers alternate left and right, 2 to 2.3 out, and are stacked 0.4 apart around the
        // launch point: five of them sit at heights from -0.8 to 0.8.
        const float side = k % 2 == 0 ? -1.0f : 1.0f;
        const sky::Vec2 offset{side * (2 + 0.15f * static_cast<float>(k % 3)),
                               (static_cast<float>(k) - static_cast<float>(move.count - 1) / 2) * 0.4f};
        const float angle = (90 + lean + sky::Random::Range(-featherSpreadAngle, featherSpreadAngle)) * kDegToRad;
        const sky::Vec2 velocity{featherSpeed * std::cos(angle), featherSpeed * std::sin(angle)};
        RonovaHazard* h = Hazard(Shape::Feather, launch() + offset, {move.range, move.height}, velocity, warning,
                                 featherLifetime / clipSpeed, move.damagePercent, 0);
        // With a target the feather follows its transform as it moves; without one it homes on a
        // fixed point 1 above the locked ground.
        if (target)
            h->EnableHoming(target, featherTurnRate, featherStopDistance);
        else
            h->EnableHoming(lockedGround + sky::Vec2{0, 1}, featherTurnRate, featherStopDistance);
    }
}

// Moves the feathers from the cast's list to detachedHazards, so they outlive the cast that made
// them. Erasing waits until the loop has ended, since removing entries inside it would invalidate
// its iterators.
void RonovaBoss::ReleaseFeathers() {
    RemoveDeadEntries();
    for (const sky::Ref<RonovaHazard>& h : hazards) {
        RonovaHazard* hazard = h.Get();
        if (!hazard || hazard->Shape() != Shape::Feather) continue;
        hazard->Detach();
        detachedHazards.push_back(h);
    }
    std::erase_if(hazards, [](const sky::Ref<RonovaHazard>& h) { return h.Get() && h->Detached(); });
}

void RonovaBoss::PrepareDomain(const Move& move, float warning, float duration) {
    const sky::Vec2 size{move.range * 1.5f, move.height * 1.5f};
    const float x = Position2().x;
    Hazard(Shape::Domain, GroundCenter(x, size.y), size, {}, warning, duration, move.damagePercent, 0);
    if (!m_phaseTwo || !Enemy()->Target.Get()) return;
    const float dx = lockedGround.x - x;
    // The second domain of phase two is added only if the first does not reach the locked ground.
    // With a width of 6, a distance of 2 needs none, 4 puts the second edge to edge at 6, and 8
    // centres it on the locked point.
    if (std::fabs(dx) <= size.x / 2) return;
    const float second = std::fabs(dx) < size.x ? x + (dx > 0 ? 1.0f : -1.0f) * size.x : lockedGround.x;
    Hazard(Shape::Domain, GroundCenter(second, size.y), size, {}, warning, duration, move.damagePercent, 0);
}

// The storms' speed divides by the active time, floored so that a storm tuned
// with no active time crosses in one step instead of flying off to infinity.
void RonovaBoss::PrepareSwordStorm(const Move& move, float warning, float duration) {
    // Half the distance between the two storms at the start, cut down to what the arena allows.
    // They start on either side of the centre and run towards and through each other: with range 3
    // and a duration of 2 they start 6 out and travel 16 at speed 8.
    const float r = std::min(2 * move.range, std::max(arenaHalfWidth - 0.8f, 0.8f));
    const float lo = home.x - arenaHalfWidth + 0.8f + r, hi = home.x + arenaHalfWidth - 0.8f - r;
    const float centre = lo <= hi ? std::clamp(lockedGround.x, lo, hi) : home.x;
    const float speed = 2 * (2 * move.range + 2) / std::max(duration, 0.01f);
    for (float s : {-1.0f, 1.0f})
        Hazard(Shape::SwordStorm, GroundCenter(centre + s * r, move.height), {2.4f, move.height}, {-s * speed, 0},
               warning, duration, move.damagePercent, 0);
}

void RonovaBoss::TickOrb(float progress) {
    RonovaEffect* orb = orbFx.Get();
    if (orb) orb->SetCharge(progress);
    // Motes age in clip time, so they keep pace with the cast at any clipSpeed. A tick with no
    // elapsed time ends here and neither spawns nor moves a mote.
    const float dt = sky::Time::DeltaTime() * clipSpeed;
    if (dt <= 0) return;
    const sky::Vec2 boss = Position2();
    const sky::Vec2 p = orb ? sky::Vec2{orb->transform()->position().x, orb->transform()->position().y} : boss;
    orbSpawnTimer -= dt;
    if (orbSpawnTimer <= 0) {
        orbSpawnTimer = orbSpawnInterval;
        const float r = sky::Random::Range(0.45f, 1.0f);
        // Motes rise on the side where the orb hangs, between 45 and 100 percent of the way to the
        // drain range, which is first clamped to the arena. With the boss at 0 and a reach of 8
        // that is 3.6 to 8.
        const float far = ClampX(p.x < boss.x ? boss.x - orbDrainRange : boss.x + orbDrainRange);
        const sky::Vec2 at = GroundAt({boss.x + r * (far - boss.x), boss.y}) + sky::Vec2{0, 0.35f};
        orbTrail.push_back(Decoration(Shape::OrbMote, at, {0.85f, 0.85f}));
        orbTrailAge.push_back(0);
    }
    AdvanceMotes(dt, p);
}

// Each mote reaches the orb 0.85 cast seconds after it was made, accelerating.
void RonovaBoss::AdvanceMotes(float dt, sky::Vec2 orb) {
    // Runs backwards so that erasing an entry does not skip the next one. Each erase must hit both
    // lists, or the ages would slip onto the wrong motes.
    for (size_t i = orbTrail.size(); i-- > 0;) {
        RonovaEffect* mote = orbTrail[i].Get();
        if (!mote) {
            orbTrail.erase(orbTrail.begin() + static_cast<std::ptrdiff_t>(i));
            orbTrailAge.erase(orbTrailAge.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float u0 = Clamp01(orbTrailAge[i] / 0.85f);
        orbTrailAge[i] += dt;
        const float u1 = Clamp01(orbTrailAge[i] / 0.85f);
        // The share of the remaining way to cover in this step, so that the whole path follows the
        // square of the age. Going from 0 to 0.5 covers 0.25 of it; from 0.5 to 1 covers 0.75 /
        // 0.75, all that is left. Working from the remainder lets a mote still arrive when the orb
        // has moved.
        const float f = Clamp01((u1 * u1 - u0 * u0) / std::max(1 - u0 * u0, 0.001f));
        const sky::Vec3 at = mote->transform()->position();
        const sky::Vec2 here{at.x, at.y};
        const sky::Vec2 next = here + (orb - here) * f;
        mote->transform()->SetPosition({next.x, next.y, 0});
        mote->SetDirection(orb - next);
        mote->SetCharge(u1);
        if (u1 >= 1) {
            mote->FadeOut(0.2f);
            orbTrail.erase(orbTrail.begin() + static_cast<std::ptrdiff_t>(i));
            orbTrailAge.erase(orbTrailAge.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RonovaBoss::ReleaseOrb() {
    RonovaEffect* orb = orbFx.Get();
    // The wave starts where the orb was, so the position is read before the orb is told to burst
    // and its reference is dropped. If the orb is already gone, the cast symbol's place stands in.
    const sky::Vec2 origin =
        orb ? sky::Vec2{orb->transform()->position().x, orb->transform()->position().y} : CastSymbolPosition();
    if (orb) orb->Impact();
    orbFx = nullptr;
    for (const sky::Ref<RonovaEffect>& mote : orbTrail)
        if (RonovaEffect* m = mote.Get()) m->FadeOut(0.18f);
    orbTrail.clear();
    orbTrailAge.clear();
    const Move& m = current;
    const float d = m.active / clipSpeed;
    const float side = origin.x >= Position2().x ? 1.0f : -1.0f;
    // Made with no warning, so it is live at once. It covers orbDrainRange over the active time
    // while moving down at 11; the floor of 0.35 caps the sideways speed of very short casts, so a
    // range of 8 gives at most about 22.9.
    Hazard(Shape::OrbWave, origin, {0.7f * m.range, m.height}, {side * orbDrainRange / std::max(d, 0.35f), -11}, 0,
           d, m.damagePercent, 0);
    PlayEffectSound(eyeReleaseSound, 0.9f);
    Shake(0.14f, 0.14f);
}
