/*
 * Fires a repeating schedule of projectiles from the current hero and measures what they do.
 * FrameStep advances the clock and calls Fire for each shot whose moment was crossed; the Fire
 * methods launch the projectile and count it. Hits come back separately through the hero's
 * OnProjectileHit event, where Heard works out the kind from the projectile itself and adds to the
 * same tally. WriteReport turns the tallies into the report whenever the writer is run. Object
 * names and instance ids set or noted at launch are what tie a later hit to its shot.
 */
#include "content/scenes/robin_range_launcher.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/prefabs/robin_projectile_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/combat/mainbehavier.h"
#include "game/robin/effect_gate.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/robin_bird_projectile.h"
#include "game/robin/robin_note_laser.h"
#include "game/robin/robin_sound_wave.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace content {
namespace {

constexpr const char* kWave = "soundWave";
constexpr const char* kChargeWave = "chargeWave";
constexpr const char* kNote = "note";
constexpr const char* kLostNote = "lostNote";
constexpr const char* kDrum = "drum";
constexpr const char* kLaser = "laser";
constexpr const char* kDove = "dove";
constexpr const char* kChargeWaveName = "Robin Charge Wave";
constexpr const char* kLostNoteName = "Robin Lost Note";
constexpr float kWaveMultiplier = 1.2f;
constexpr float kNoteMultiplier = 0.5f;
constexpr float kDrumMultiplier = 0.8f;
constexpr float kLaserMultiplier = 0.9f;
constexpr float kDoveMultiplier = 0.6f;
constexpr float kDoveFan = 24;
constexpr float kChargeDamage = 240;
constexpr float kLostNoteRange = 0.5f;  // no dummy is that near the high note
constexpr float kDegToRad = 0.017453292519943295f;

// A direction of zero counts as facing right.
float Facing(const Controlable& hero) { return hero.direction < 0 ? -1.0f : 1.0f; }

// Where the hero's shots leave: its feet for the waves, its chest for the rest.
sky::Vec3 Feet(const Controlable& hero) {
    const sky::Vec3 p = hero.transform()->position();
    return {p.x, p.y - 1, p.z};
}
sky::Vec3 Chest(const Controlable& hero) {
    const sky::Vec3 p = hero.transform()->position();
    return {p.x + 0.5f * Facing(hero), p.y + 0.2f, p.z};
}

// Positive degrees turn counter-clockwise: {1, 0} turned by 24 becomes about {0.91, 0.41}.
sky::Vec2 Turned(sky::Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Gives the component on the template itself, not on a copy, so it is meant for calls that take a
// template; null when the template or the part is missing.
template <class T>
const T* TemplatePart(const char* templateName) {
    sky::SceneObject* t = sky::Templates::Get(templateName);
    return t ? t->GetComponent<T>() : nullptr;
}

// The report's name of a projectile the hero's body heard of.
std::string KindOf(BulletCode& projectile) {
    const std::string& name = projectile.gameObject()->name();
    // Both wave kinds share one class, so only the object name given in FireChargePair tells them
    // apart.
    if (dynamic_cast<RobinSoundWave*>(&projectile)) return name == kChargeWaveName ? kChargeWave : kWave;
    if (auto* note = dynamic_cast<RobinBirdProjectile*>(&projectile))
        return note->radialPulse ? kDrum : name == kLostNoteName ? kLostNote : kNote;
    if (dynamic_cast<RobinNoteLaser*>(&projectile)) return kLaser;
    if (dynamic_cast<飞鸽子弹*>(&projectile)) return kDove;
    // An empty kind makes Heard ignore the hit, so the hero's other projectiles stay out of the
    // report.
    return {};
}

sky::SceneObject* Copy(const char* templateName, sky::Vec3 at) {
    sky::SceneObject* t = sky::Templates::Get(templateName);
    return t ? sky::Instantiate(*t, at) : nullptr;
}

}  // namespace

// Times are seconds within a round. The two soundWave entries differ only in direction, marked by
// the last character; both are tallied under the plain soundWave name.
const std::vector<RobinRangeLauncher::Shot>& RobinRangeLauncher::Schedule() {
    // The round ends with a wave, three doves and the laser together, so the
    // last frame of a 15 s run shows them in flight.
    static const std::vector<Shot> shots{
        {0.4f, "soundWave<"}, {1.2f, kNote},        {2.0f, kLostNote}, {2.8f, kDrum},
        {4.0f, kChargeWave},  {6.5f, "soundWave>"}, {6.75f, kDove},    {6.9f, kLaser},
    };
    return shots;
}

void RobinRangeLauncher::CreationStep() {
    // The writer holds a reference and not a bare pointer, so a call after the launcher is gone
    // finds nothing and does nothing.
    const sky::Ref<RobinRangeLauncher> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinRangeLauncher* l = self.Get()) l->WriteReport();
    });
}

void RobinRangeLauncher::DestroyedStep() {
    // Zero stands for no writer, so a launcher that never registered one removes nothing.
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
    if (Controlable* hero = m_listened.Get()) hero->OnProjectileHit.Disconnect(m_token);
}

void RobinRangeLauncher::FrameStep() {
    if (RobinEffectGate::IsFrozen()) return;
    Mainbehavier* current = TeamCombatContext::CurrentCharacter();
    auto* hero = current ? current->gameObject()->GetComponent<Controlable>() : nullptr;
    // Returning before the clock moves means no scheduled shot is lost while there is no hero to
    // fire it.
    if (!hero) return;
    Listen(*hero);
    const float before = clock;
    clock += sky::Time::DeltaTime();
    for (const Shot& shot : Schedule()) {
        // Finds the latest moment of this shot that is not after the clock. With at = 1.2 and a
        // round of 8, a step from 9.19 to 9.21 gives one whole round and a crossing at 9.2, so the
        // shot fires. Before its first moment the result is negative and is refused below. round
        // must not be zero.
        const float rounds = std::floor((clock - shot.at) / round);
        const float crossing = shot.at + rounds * round;
        // Open at the start and closed at the end, so a moment that falls exactly on a frame's
        // time fires in that frame and not again in the next. A frame longer than a round still
        // fires each shot once.
        if (crossing > before && crossing <= clock && crossing >= 0) Fire(shot.kind, *hero);
    }
}

// Kinds are compared as text with the schedule's names; a name without a branch here fires
// nothing.
void RobinRangeLauncher::Fire(const std::string& kind, Controlable& hero) {
    if (kind == "soundWave>") FireWave(hero, 1);
    else if (kind == "soundWave<") FireWave(hero, -1);
    else if (kind == kChargeWave) FireChargePair(hero);
    else if (kind == kNote) FireNotes(hero);
    else if (kind == kLostNote) FireLostNote(hero);
    else if (kind == kDrum) FireDrum(hero);
    else if (kind == kLaser) FireLaser(hero);
    else if (kind == kDove) FireDoves(hero);
}

void RobinRangeLauncher::FireNotes(Controlable& hero) {
    RobinBirdProjectile::FireVolley(TemplatePart<RobinBirdProjectile>(kRobinNoteTemplate), Chest(hero), &hero, &hero,
                                    {Facing(hero), 0}, kNoteMultiplier, 3, nullptr);
    // The volley reports nothing back, so this number has to stay equal to the count passed to
    // FireVolley.
    m_tally[kNote].shots += 3;
}

// A note high over the dummies' heads, fired away from them with a search
// too short to find one: it flies to the point 30 ahead of the hero, facing
// left for the shot, and vanishes there.
void RobinRangeLauncher::FireLostNote(Controlable& hero) {
    const sky::Vec3 p = hero.transform()->position();
    sky::SceneObject* o = Copy(kRobinNoteTemplate, {p.x - 0.5f, p.y + 3, p.z});
    auto* note = o ? o->GetComponent<RobinBirdProjectile>() : nullptr;
    if (!note) return;
    // KindOf recognises the lost note by this name alone; otherwise its hits would be counted as
    // ordinary notes.
    o->SetName(kLostNoteName);
    note->homingSearchRange = kLostNoteRange;
    note->initialAngleSpread = 0;
    // The launch is made with the hero turned left, then the old direction is put back, so the
    // hero and the shots that follow keep their own facing.
    const float facing = hero.direction;
    hero.direction = -1;
    note->LaunchDirection(&hero, &hero, {-1, 0}, kNoteMultiplier, nullptr);
    hero.direction = facing;
    ++m_tally[kLostNote].shots;
}

void RobinRangeLauncher::FireDrum(Controlable& hero) {
    const sky::Vec3 p = hero.transform()->position();
    // Starts at the hero's own position and not at the chest as the plain notes do.
    RobinBirdProjectile::FireVolley(TemplatePart<RobinBirdProjectile>(kRobinDrumNoteTemplate), {p.x, p.y, p.z}, &hero,
                                    &hero, {Facing(hero), 0}, kDrumMultiplier, 1, nullptr);
    ++m_tally[kDrum].shots;
}

void RobinRangeLauncher::FireLaser(Controlable& hero) {
    sky::SceneObject* o = Copy(kRobinNoteLaserTemplate, Chest(hero));
    auto* laser = o ? o->GetComponent<RobinNoteLaser>() : nullptr;
    // Nothing is counted unless the laser exists, so shots holds real launches only.
    if (!laser) return;
    laser->Launch(&hero, kLaserMultiplier);
    ++m_tally[kLaser].shots;
}

// Three doves fanned 24 degrees apart.
void RobinRangeLauncher::FireDoves(Controlable& hero) {
    // A hero without a foe tag falls back to "enemy", so the doves still get a tag to look for.
    const std::string foeTag = hero.Enemy.empty() ? std::string("enemy") : hero.Enemy;
    for (float turn : {-kDoveFan, 0.0f, kDoveFan}) {
        sky::SceneObject* o = Copy(kRobinDoveTemplate, Chest(hero));
        auto* dove = o ? o->GetComponent<飞鸽子弹>() : nullptr;
        if (!dove) continue;
        // Doves take a finished damage value where the other kinds take a multiplier: an attack of
        // 100 gives 60.
        dove->LaunchVolley(&hero, nullptr, Turned({Facing(hero), 0}, turn), hero.ATK() * kDoveMultiplier, foeTag);
        ++m_tally[kDove].shots;
    }
}

// The direction comes from the schedule and not from the hero, so both sides of the range are
// covered whichever way it faces.
void RobinRangeLauncher::FireWave(Controlable& hero, float facing) {
    sky::SceneObject* o = Copy(kRobinSoundWaveTemplate, Feet(hero));
    auto* wave = o ? o->GetComponent<RobinSoundWave>() : nullptr;
    if (!wave) return;
    wave->Launch(&hero, kWaveMultiplier, facing);
    ++m_tally[kWave].shots;
}

// Two pyro waves, one each way, sharing one hit-once set for the pair.
void RobinRangeLauncher::FireChargePair(Controlable& hero) {
    // The set is a member and outlives a pair; without emptying it, dummies hit by the last pair
    // would count as already hit by this one.
    m_chargeHits.clear();
    ++m_pairs;
    for (float facing : {-1.0f, 1.0f}) {
        sky::SceneObject* o = Copy(kRobinSoundWaveTemplate, Feet(hero));
        auto* wave = o ? o->GetComponent<RobinSoundWave>() : nullptr;
        if (!wave) continue;
        o->SetName(kChargeWaveName);
        // Both waves of a pair map to the same number, which lets Heard add their hits together
        // per dummy. Name and number are set before the launch, so they are in place for the first
        // hit.
        m_pairOf[o->GetInstanceID()] = m_pairs;
        // The damage is a flat 240 for every target, whatever the hero's attack.
        wave->LaunchChargeWave(&hero, facing, m_chargeHits, [](Mainbehavier&) { return kChargeDamage; },
                               gameObject());
        ++m_tally[kChargeWave].shots;
    }
}

void RobinRangeLauncher::Listen(Controlable& hero) {
    // Runs every unfrozen frame, so it returns at once for the same hero; connecting again would
    // count each hit twice.
    if (m_listened.Get() == &hero) return;
    // The token belongs to the hero listened to before, so it is used up here, before the new
    // connection overwrites it.
    if (Controlable* old = m_listened.Get()) old->OnProjectileHit.Disconnect(m_token);
    m_listened = &hero;
    const sky::Ref<RobinRangeLauncher> self(this);
    m_token = hero.OnProjectileHit.Connect(this, [self](BulletCode* projectile, Mainbehavier* target) {
        if (RobinRangeLauncher* l = self.Get()) l->Heard(projectile, target);
    });
}

// Called after the target's pipeline ran, so its health already shows the hit.
void RobinRangeLauncher::Heard(BulletCode* projectile, Mainbehavier* target) {
    if (!projectile || !target) return;
    const std::string kind = KindOf(*projectile);
    if (kind.empty()) return;
    const int shot = projectile->gameObject()->GetInstanceID();
    const int dummy = target->GetInstanceID();
    Tally& t = m_tally[kind];
    ++t.hits;
    const auto last = m_lastHealth.find(dummy);
    // The first hit on a dummy is measured from full health, later ones from the health at the
    // last counted hit: 1000 down to 880 adds 120, then 850 adds 30. A dummy that gained health in
    // between adds zero and never a negative loss.
    const float before = last == m_lastHealth.end() ? target->MaxHealth : last->second;
    t.healthLost += std::max(0.0f, before - target->health);
    m_lastHealth[dummy] = target->health;
    // Counted per projectile and dummy, so one projectile striking both body and head shows up as
    // 2.
    ++m_hitsByShot[{shot, dummy}];
    // Only charge waves are entered in m_pairOf, so other projectiles skip this count.
    if (const auto pair = m_pairOf.find(shot); pair != m_pairOf.end()) ++m_hitsByPair[{pair->second, dummy}];
    if (wallDummy.Get() == target) ++m_wallDummyHits[kind];
}

// "robinRange": {"round", "shots": {kind: n}, "hits": {...}, "healthLost": {...},
// "wallDummyHits": {kind: n}, "twoColliderMostHitsPerShot", "chargePairMostHitsPerDummy"}.
void RobinRangeLauncher::WriteReport() const {
    // The last three start as copies of the empty object; a default json value would be null and
    // print as such when nothing was fired.
    nlohmann::ordered_json shots = nlohmann::ordered_json::object(), hits = shots, lost = shots, wall = shots;
    for (const auto& [kind, t] : m_tally) {
        shots[kind] = t.shots;
        hits[kind] = t.hits;
        lost[kind] = t.healthLost;
        const auto w = m_wallDummyHits.find(kind);
        // Kinds that never reached the wall dummy are written as 0, so all four tables have the
        // same keys.
        wall[kind] = w == m_wallDummyHits.end() ? 0 : w->second;
    }
    int twoColliderMost = 0, pairMost = 0;
    // The hit keys hold instance ids, so the dummy is matched by id without needing the object; an
    // unset reference uses 0.
    const int two = twoColliderDummy.IsSet() ? twoColliderDummy.Id() : 0;
    for (const auto& [key, n] : m_hitsByShot)
        if (key.second == two) twoColliderMost = std::max(twoColliderMost, n);
    for (const auto& [key, n] : m_hitsByPair) pairMost = std::max(pairMost, n);
    // Counts the round in progress as well: a clock of 9 with a round of 8 gives 2.
    sky::RunReport::Set("robinRange", {{"rounds", static_cast<int>(clock / round) + 1},
                                       {"shots", shots},
                                       {"hits", hits},
                                       {"healthLost", lost},
                                       {"wallDummyHits", wall},
                                       {"twoColliderMostHitsPerShot", twoColliderMost},
                                       {"chargePairMostHitsPerDummy", pairMost}});
}

}  // namespace content
