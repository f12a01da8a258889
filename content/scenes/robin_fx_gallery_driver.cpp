/*
 * Plays the Robin effects on repeating timers that all read one gallery clock. Each frame reads
 * the lock key, stops there if effects are frozen, and otherwise advances the clock, moves the
 * marker and then updates the note, the drum ring, the bursts, the pulse and the hits. The note
 * and the drum ring are kept by reference and taken down here, while the others are started and
 * left to themselves. Creations are tallied by kind, and the report compares them with the objects
 * still alive.
 */
#include "content/scenes/robin_fx_gallery_driver.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "content/effects/robin_fx_art.h"
#include "content/prefabs/robin_fx_prefabs.h"
#include "content/scenes/robin_fx_gallery.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/run_report.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_drum_wave_visual.h"
#include "game/robin/robin_note_flight_effects.h"
#include "game/robin/robin_sound_wave_hit_effect.h"
#include "game/robin/robin_summon_effect.h"
#include "game/robin/robin_water_score_pulse.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace content {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// Timers: the first time and the period of each, in gallery seconds.
constexpr float kNoteCycle = 3, kNoteLife = 1.8f, kLoopSeconds = 2.4f;
// The sweep is shorter than the period, so a ring is normally gone 0.35 s before the next one
// appears.
constexpr float kDrumFirst = 0.5f, kDrumPeriod = 1, kDrumSweep = 0.65f, kDrumFrom = 0.15f, kDrumTo = 8;
constexpr float kBurstFirst = 0.7f, kBurstPeriod = 1;
constexpr float kPulseFirst = 1.6f, kPulsePeriod = 1.5f, kPulseRadius = 4;
constexpr float kHitFirst = 0.5f, kHitPeriod = 1;

constexpr sky::Color kNoteCyan{117 / 255.0f, 236 / 255.0f, 241 / 255.0f, 1};
constexpr sky::Color kNotePurple{200 / 255.0f, 150 / 255.0f, 1, 1};
constexpr sky::Color kTrailBlue{0.35f, 0.75f, 1, 1};
constexpr sky::Color kTrailPurple{0.7f, 0.45f, 1, 1};

// Searches the scene's objects on every call; it is used only when the report is written.
template <class T>
int Live() {
    return static_cast<int>(sky::FindObjectsOfType<T>().size());
}

}  // namespace

void RobinFxGalleryDriver::CreationStep() {
    // Fetched once and shared by every note spawned later.
    m_noteSprite = RobinNoteSprite();
    const sky::Ref<RobinFxGalleryDriver> self(this);
    m_reportWriter = sky::RunReport::AddWriter([self] {
        if (const RobinFxGalleryDriver* d = self.Get()) d->WriteReport();
    });
}

// Gives the lock back even if the key is still down, so a disabled driver can't leave the panel
// locked.
void RobinFxGalleryDriver::DisabledStep() {
    if (!m_lockHeld) return;
    m_lockHeld = false;
    GameplayPanelInputLock::Release();
}

void RobinFxGalleryDriver::DestroyedStep() {
    if (m_reportWriter != 0) sky::RunReport::RemoveWriter(m_reportWriter);
    m_reportWriter = 0;
}

// Held down: one lock taken; let go: given back.
void RobinFxGalleryDriver::ReadLockKey() {
    // GetKey is true on every frame the key is down; the flag turns that into one acquire and one
    // release.
    const bool down = sky::Input::GetKey(kRobinFxGalleryLockKey);
    if (down && !m_lockHeld) {
        m_lockHeld = true;
        GameplayPanelInputLock::Acquire();
    } else if (!down && m_lockHeld) {
        m_lockHeld = false;
        GameplayPanelInputLock::Release();
    }
}

void RobinFxGalleryDriver::FrameStep() {
    // Must come before the frozen check: the lock taken here freezes the effects too, and the
    // release of the key would otherwise never be noticed.
    ReadLockKey();
    if (RobinEffectGate::IsFrozen()) return;
    const float before = clock;
    const float dt = sky::Time::DeltaTime();
    clock += dt;
    // Moved ahead of the bursts, so one that starts this frame begins at the marker's current
    // position.
    MoveMarker();
    FlyNote();
    SweepDrum(before);
    if (Crossed(kBurstFirst, kBurstPeriod, before)) PlayBursts();
    if (Crossed(kPulseFirst, kPulsePeriod, before)) {
        RobinWaterScorePulse::Play(pulseAt, marker.Get(), kPulseRadius);
        Created("waterPulse");
    }
    if (Crossed(kHitFirst, kHitPeriod, before)) SpawnHits();
}

// Whether a time first + k x period lies in (before, clock].
bool RobinFxGalleryDriver::Crossed(float first, float period, float before) const {
    // Numbers the period a time falls in, with -1 before the first. With first 0.5 and period 1, a
    // step from 1.49 to 1.51 goes from index 0 to 1 and fires. A frame that spans several periods
    // still fires only once.
    auto index = [first, period](float c) { return c < first ? -1.0f : std::floor((c - first) / period); };
    return index(clock) > index(before);
}

void RobinFxGalleryDriver::MoveMarker() {
    // Swings 2 units to each side, one full swing taking 2 x pi / 1.3, about 4.8 s.
    if (sky::SpriteRenderer* m = marker.Get())
        m->transform()->SetPosition({2 * std::sin(1.3f * clock), 0.5f, 0});
}

// The note flies a figure-eight for 1.8 s of every 3 s; then it is destroyed
// and its trail and sparks fade on their own.
void RobinFxGalleryDriver::FlyNote() {
    // The phase comes from the clock alone: at 4.9 s it is 1.9, past the 1.8 s life, so the note
    // is removed until 6 s.
    const float phase = std::fmod(clock, kNoteCycle);
    if (phase >= kNoteLife) {
        if (sky::SpriteRenderer* note = m_note.Get()) sky::Destroy(note->gameObject());
        m_note = {};
        return;
    }
    // SpawnNote has to fill m_note, since the next lines use it without another test.
    if (!m_note) SpawnNote();
    const float w = kTau / kLoopSeconds;
    // One swing across for two up and down draws the eight, 2.4 s per loop. The angle follows the
    // gallery clock, not the note's age, so the note born at 3 s starts 1.25 loops in, at x offset
    // 2.2.
    m_note->transform()->SetPosition(noteCentre + sky::Vec3{2.2f * std::sin(w * clock), std::sin(2 * w * clock), 0});
    // The derivative of the position above, so the trail points along the path. Its two parts are
    // never zero together: where cos(a) is 0, cos(2a) is -1. The vector can therefore always be
    // normalized.
    const sky::Vec2 velocity{2.2f * w * std::cos(w * clock), 2 * w * std::cos(2 * w * clock)};
    if (RobinNoteFlightEffects* flight = m_flight.Get()) flight->SetDirection(velocity.Normalized());
}

void RobinFxGalleryDriver::SpawnNote() {
    sky::SceneObject* o = sky::SceneObject::Create("音符");
    o->transform()->SetPosition(noteCentre);
    o->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(m_noteSprite);
    r->SetSortingLayerName("Entity");
    r->sortingOrder = 6;
    m_note = r;
    // Sits on an object of its own, not under the note; as a child it would be destroyed with the
    // note and the trail couldn't fade out.
    auto* flight = sky::SceneObject::Create("音符蓝紫拖尾与像素碎光")->AddComponent<RobinNoteFlightEffects>();
    flight->Begin(r, {1, 0}, kNoteCyan, kNotePurple, 0.06f, 0.35f, 0.12f, kTrailBlue, kTrailPurple, 0.18f, 0.6f);
    m_flight = flight;
    Created("noteFlight");
}

// A fresh ring every second, swept out in 0.65 s and then taken down, as a
// drum note takes its ring with it.
void RobinFxGalleryDriver::SweepDrum(float before) {
    if (Crossed(kDrumFirst, kDrumPeriod, before)) {
        // A ring still sweeping after a long frame is removed here, so two never overlap.
        if (RobinDrumWaveVisual* old = m_drum.Get()) sky::Destroy(old->gameObject());
        sky::SceneObject* prefab = sky::Templates::Get(kRobinDrumWaveTemplate);
        if (!prefab) return;
        sky::SceneObject* o = sky::Instantiate(*prefab, drumCentre);
        o->transform()->SetLocalScale({drumScale, drumScale, 1});
        m_drum = o->GetComponent<RobinDrumWaveVisual>();
        m_drumAge = 0;
        Created("drumWave");
    } else {
        // Age grows only on frames after the spawn, so a new ring is first drawn at age 0 with
        // radius 0.15.
        m_drumAge += clock - before;
    }
    RobinDrumWaveVisual* drum = m_drum.Get();
    if (!drum) return;
    if (m_drumAge >= kDrumSweep) {
        sky::Destroy(drum->gameObject());
        m_drum = {};
        return;
    }
    const float progress = m_drumAge / kDrumSweep;
    // The radius grows linearly with age: at 0.325 s progress is 0.5 and the radius 0.15 + 7.85 x
    // 0.5 = 4.075.
    drum->Draw(kDrumFrom + (kDrumTo - kDrumFrom) * progress, progress);
}

void RobinFxGalleryDriver::PlayBursts() {
    sky::SpriteRenderer* source = marker.Get();
    RobinSummonEffect::Play(burstAt, source, 1, false, nullptr);
    // Without a marker the inward burst plays at the origin and follows nothing.
    const sky::Vec3 at = source ? source->transform()->position() : sky::Vec3{};
    RobinSummonEffect::Play(at, source, 0.8f, true, source ? source->transform() : nullptr);
    // Counted twice because two bursts were started.
    Created("summon");
    Created("summon");
}

void RobinFxGalleryDriver::SpawnHits() {
    struct Spawn {
        const char* templateName;
        float x;
        bool compact;
    } spawns[] = {{kRobinHitEffectTemplate, -3, false}, {kRobinSmallHitEffectTemplate, 0, false}, {kRobinHitEffectTemplate, 3, true}};
    for (const Spawn& s : spawns) {
        sky::SceneObject* prefab = sky::Templates::Get(s.templateName);
        // A template that isn't registered is skipped and not counted, so the tally holds only
        // effects that were really made.
        if (!prefab) continue;
        sky::SceneObject* o = sky::Instantiate(*prefab, {s.x, hitY, 0});
        // Restyles only this instance; the template and the plain copy at x = -3 keep their look.
        if (s.compact) {
            o->SetName("音符小型撞击特效");
            o->GetComponent<RobinSoundWaveHitEffect>()->UseCompactNoteStyle(0.7f, 1.4f);
        }
        Created("hitEffect");
    }
}

// "robinFx": {"live": {kind: n}, "created": {...}, "destroyed": {...}, "locked": bool}.
void RobinFxGalleryDriver::WriteReport() const {
    // The map's keys decide which kinds are reported. Each must match the name passed to Created,
    // or its created count reads 0.
    const std::map<std::string, int> live = {
        {"drumWave", Live<RobinDrumWaveVisual>()}, {"noteFlight", Live<RobinNoteFlightEffects>()},
        {"hitEffect", Live<RobinSoundWaveHitEffect>()}, {"summon", Live<RobinSummonEffect>()},
        {"waterPulse", Live<RobinWaterScorePulse>()},
    };
    nlohmann::ordered_json liveJson, created, destroyed;
    for (const auto& [kind, n] : live) {
        const auto it = m_created.find(kind);
        const int made = it == m_created.end() ? 0 : it->second;
        liveJson[kind] = n;
        created[kind] = made;
        // Worked out, not recorded: 5 made with 2 alive gives 3. It stops at 0 when more are alive
        // than were counted.
        destroyed[kind] = made > n ? made - n : 0;
    }
    // "locked" reads the shared lock state and not this driver's flag, so a lock held elsewhere
    // shows as well.
    sky::RunReport::Set("robinFx", {{"live", liveJson}, {"created", created}, {"destroyed", destroyed},
                                    {"locked", GameplayPanelInputLock::IsLocked()}});
}

}  // namespace content
