// The dove's picture, its staff trail with the backing band, and the notes it
// drops along its path.
#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "engine/core/mathf.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/dove_bullet.h"
#include "game/robin/effect_gate.h"

namespace {
// Draws what surrounds the flight: the animated sprite, the staff lines with their band, and the
// falling-behind notes. BuildStaffTrail creates the lines at launch; on sampling steps PhysicsStep
// calls SampleTrail, UpdateTrailFade and SpawnNotesAlongPath in turn, while FrameStep animates the
// sprite and ages the notes. Staff lines, positions and times share one index, as do notes and
// their ages, so entries must be added and removed together.
constexpr int kStaffCapacity = 64;
constexpr int kLineEnds = 2, kBandEnds = 4;
constexpr int kDefaultLineOrder = 9;

sky::Color Opaque(sky::Color c) { return {c.r, c.g, c.b, 1}; }

// A gradient along the line from `head` at the dove to `tail`, its alpha from
// the head's to 0.
sky::ColorGradient Fading(sky::Color head, sky::Color tail) {
    sky::ColorGradient g;
    g.SetKeys({{Opaque(head), 0}, {Opaque(tail), 1}}, {{head.a, 0}, {0, 1}});
    return g;
}
}  // namespace

float 飞鸽子弹::StaffOffset(int i) const {
    return staffLineSpacing * (static_cast<float>(i) - static_cast<float>(staffLineCount - 1) / 2);
}

void 飞鸽子弹::BuildStaffTrail() {
    // Leaving staffLines empty is what turns the trail off: SampleTrail then returns early and the
    // band is never made.
    if (!drawStaffTrail) return;
    const sky::SpriteRenderer* sprite = spriteRenderer.Get();
    auto material = sky::Material::Create(sky::shaders::kDefaultSprite, kStaffMaterialName);
    for (int i = 0; i < staffLineCount; ++i) {
        const std::string name =
            "谱线" + std::to_string(i + 1) + "_offset" + sky::FormatNumber(StaffOffset(i), "F3");
        sky::SceneObject* o = sky::SceneObject::Create(name, transform());
        auto* line = o->AddComponent<sky::LineRenderer>();
        // The lines are children of the dove but hold world positions, so points already laid down
        // stay in place as it flies on.
        line->useWorldSpace = true;
        line->alignment = sky::LineAlignment::View;
        line->numCapVertices = kLineEnds;
        line->numCornerVertices = kLineEnds;
        line->SetWidth(staffLineWidth, staffLineWidth);
        line->SetPositionCount(0);
        if (sprite) line->SetSortingLayerID(sprite->sortingLayerID());
        else line->SetSortingLayerName("Entity");
        // One below the sprite, and the band goes one below the lines: a dove at order 10 has
        // lines at 9 and the band at 8.
        line->sortingOrder = sprite ? sprite->sortingOrder - 1 : kDefaultLineOrder;
        line->SetSharedMaterial(material);
        line->startColor = staffColor;
        line->endColor = {staffColor.r, staffColor.g, staffColor.b, 0};
        staffLines.emplace_back(line);
        // One position list and one time list per line, in the order of staffLines, which
        // SampleTrail relies on.
        staffPositions.emplace_back().reserve(kStaffCapacity);
        staffTimes.emplace_back().reserve(kStaffCapacity);
    }
}

// Needs at least one entry in staffLines, which SampleTrail checks before calling. It borrows the
// first line's material and sorting, if that line still exists.
void 飞鸽子弹::MakeBand() {
    const sky::LineRenderer* first = staffLines.front().Get();
    sky::SceneObject* o = sky::SceneObject::Create(kBandName, transform());
    o->SetLayer(gameObject()->layer());
    auto* band = o->AddComponent<sky::LineRenderer>();
    band->useWorldSpace = true;
    band->numCapVertices = kBandEnds;
    band->numCornerVertices = kBandEnds;
    if (first) {
        band->SetSharedMaterial(first->sharedMaterial());
        band->SetSortingLayerID(first->sortingLayerID());
        band->sortingOrder = first->sortingOrder - 1;
    }
    band->useGradient = true;
    band->colorGradient = Fading(staffBackgroundColor, staffBackgroundTailColor);
    staffBackground = band;
}

void 飞鸽子弹::SampleTrail() {
    if (staffLines.empty()) return;
    const sky::Vec3 here = transform()->position();
    const float now = sky::Time::GameTime();
    for (size_t i = 0; i < staffLines.size(); ++i) {
        std::vector<sky::Vec3>& points = staffPositions[i];
        std::vector<float>& times = staffTimes[i];
        // Each line stores the bare path, without its offset, so the sideways shift can be worked
        // out afresh as neighbouring points arrive.
        points.insert(points.begin(), here);
        times.insert(times.begin(), now);
        // Points leave from the old end by age, not by number: sampled every 0.02 s, a duration of
        // 0.55 keeps about 28.
        while (!times.empty() && now - times.back() > trailDuration) {
            times.pop_back();
            points.pop_back();
        }
        sky::LineRenderer* line = staffLines[i].Get();
        if (!line) continue;
        const float offset = StaffOffset(static_cast<int>(i));
        const int count = static_cast<int>(points.size());
        line->SetPositionCount(count);
        for (int k = 0; k < count; ++k) {
            // The difference of the newer and the older neighbour points along the flight; at
            // either end the point itself stands in for the missing one. Flying right gives
            // tangent (1, 0) and normal (0, 1), so an offset of -0.07 draws below the path.
            const sky::Vec3 d = points[static_cast<size_t>(std::max(k - 1, 0))] -
                                points[static_cast<size_t>(std::min(k + 1, count - 1))];
            sky::Vec2 tangent{d.x, d.y};
            // A single point, or neighbours less than 0.01 apart, give no usable tangent, so the
            // current heading is used.
            if (count < 2 || tangent.SqrLength() < 1e-4f) tangent = travelDirection;
            tangent = tangent.Normalized();
            const sky::Vec2 normal{-tangent.y, tangent.x};
            const sky::Vec3 p = points[static_cast<size_t>(k)];
            line->SetPosition(k, {p.x + normal.x * offset, p.y + normal.y * offset, p.z});
        }
    }
    if (!staffBackground) MakeBand();
    if (sky::LineRenderer* band = staffBackground.Get()) {
        band->SetWidth(staffBackgroundWidth, staffBackgroundWidth);
        // The first line's stored path carries no offset, so the band runs along the centre of the
        // staff.
        band->SetPositions(staffPositions.front());
    }
}

// Replaces the plain start and end colours set at build time. The gradient is rebuilt at each
// sample, so a change of staffColor during flight shows.
void 飞鸽子弹::UpdateTrailFade() {
    for (const auto& ref : staffLines)
        if (sky::LineRenderer* line = ref.Get()) {
            line->useGradient = true;
            line->colorGradient = Fading(staffColor, staffTailColor);
        }
}

// --- dropped notes ------------------------------------------------------------------

void 飞鸽子弹::SpawnNotesAlongPath() {
    const sky::Vec3 here = transform()->position();
    // Checked only on sampling steps, so noteSpacing is a minimum: at about 0.53 per sample and a
    // spacing of 0.55, a note drops at roughly every second sample.
    if (noteSprites.empty() || sky::Vec3::Distance(here, lastNotePosition) < noteSpacing) return;
    lastNotePosition = here;
    const float jitter = sky::Random::Range(-noteJitter, noteJitter);
    const sky::Vec2 side{-travelDirection.y, travelDirection.x};
    // Created without a parent, so the note stays behind instead of following the dove;
    // DestroyedStep must therefore remove it.
    sky::SceneObject* note = sky::SceneObject::Create(kNoteName);
    note->transform()->SetPosition({here.x + side.x * jitter, here.y + side.y * jitter, here.z});
    auto* r = note->AddComponent<sky::SpriteRenderer>();
    const sky::SpritePtr sprite = *sky::Random::TryPick(noteSprites);
    r->SetSprite(sprite);
    r->color = noteTint;
    const sky::SpriteRenderer* dove = spriteRenderer.Get();
    if (dove) r->SetSortingLayerID(dove->sortingLayerID());
    r->sortingOrder = dove ? dove->sortingOrder - 1 : -1;
    float larger = 0;
    if (sprite) larger = std::max(sprite->bounds().size().x, sprite->bounds().size().y);
    // Fits the sprite's longer side to noteSize: a sprite of 0.64 by 0.32 at size 0.22 gets scale
    // 0.34375.
    const float scale = noteSize / std::max(larger, 0.001f);
    note->transform()->SetLocalScale({scale, scale, scale});
    notes.emplace_back(note);
    noteAges.push_back(0);
}

void 飞鸽子弹::TickNoteFade(float dt) {
    const float life = std::max(noteLifetime, 0.1f);
    // Runs backwards so that an erase shifts only entries already handled. A note destroyed
    // elsewhere skips the fade and just loses its two entries.
    for (size_t k = notes.size(); k-- > 0;) {
        sky::SceneObject* note = notes[k].Get();
        if (note) {
            noteAges[k] += dt;
            // The alpha falls evenly with age: 0.35 s into a life of 0.7 it is 0.5. The floor of
            // 0.1 on life keeps the division sound when noteLifetime is 0.
            if (auto* r = note->GetComponent<sky::SpriteRenderer>())
                r->color = {noteTint.r, noteTint.g, noteTint.b, sky::Mathf::Clamp01(1 - noteAges[k] / life)};
            note->transform()->SetPosition(note->transform()->position() + sky::Vec3{0, kNoteRise * dt, 0});
            if (noteAges[k] < noteLifetime) continue;
            sky::Destroy(note);
        }
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(k));
        noteAges.erase(noteAges.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// --- picture ------------------------------------------------------------------------

void 飞鸽子弹::TickFrames(float dt) {
    sky::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite || doveFrames.size() < 2) return;
    const float frameLength = 1 / std::max(framesPerSecond, 1.0f);
    frameTimer += dt;
    // A long frame may skip pictures, and the rest carries over: at 12 a second, 0.2 s advances
    // two pictures and leaves about 0.033.
    while (frameTimer >= frameLength) {
        frameTimer -= frameLength;
        frameIndex = (frameIndex + 1) % static_cast<int>(doveFrames.size());
    }
    const sky::SpritePtr& frame = doveFrames[static_cast<size_t>(frameIndex)];
    if (sprite->sprite() != frame) sprite->SetSprite(frame);
    sprite->transform()->SetLocalScale({visualScale, visualScale, 1});
    sprite->flipX = travelDirection.x < 0;
}

void 飞鸽子弹::FrameStep() {
    if (!launched || consumed || RobinEffectGate::IsFrozen()) return;
    BulletCode::FrameStep();
    const float dt = sky::Time::DeltaTime();
    TickFrames(dt);
    TickNoteFade(dt);
}

// The staff lines and band are children and go with the dove; the notes stand alone and would
// otherwise hang in the scene, since only this dove's FrameStep fades them.
void 飞鸽子弹::DestroyedStep() {
    for (const auto& note : notes)
        if (sky::SceneObject* o = note.Get()) sky::Destroy(o);
    notes.clear();
    noteAges.clear();
}
