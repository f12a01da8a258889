/*
 * Draws a fading ribbon and pixel sparks behind a moving sprite and makes the sprite throb. Begin
 * has to run before the first FrameStep, since a frame without a trail destroys the object; it
 * saves the sprite's scale, builds the line and the spark renderers and drops the first pair.
 * FrameStep then advances one clock, `age`, from which the throb and the expiry of trail points
 * are worked out. Once the sprite goes, nothing new is added, and the object destroys itself when
 * the last spark and trail point have run out.
 */
#include "game/robin/robin_note_flight_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/robin/effect_gate.h"
#include "game/robin/one_texel_sprite.h"

namespace {
constexpr float kSideOffset = 0.15f;
constexpr float kMinTrailStep2 = 0.0004f;  // a new point once the note moved 0.02

// Rounds to the nearest multiple of the grid: 1.15 on a grid of 0.06 is 19.17 steps, so it becomes
// 1.14.
float Snap(float v, float grid) { return sky::Mathf::Round(v / grid) * grid; }
}  // namespace

RobinNoteFlightEffects::RobinNoteFlightEffects() {
    trailPositions.reserve(64);
    trailTimes.reserve(64);
}

void RobinNoteFlightEffects::Begin(sky::SpriteRenderer* source, sky::Vec2 travelDirection, sky::Color first,
                                   sky::Color second, float echoInterval, float echoLifetime, float pulseAmount,
                                   sky::Color trailBlue, sky::Color trailPurple, float trailWidth,
                                   float trailLifetime) {
    visual = source;
    if (source) m_savedScale = source->transform()->localScale();
    direction = travelDirection;
    cyan = first;
    purple = second;
    // The lower bounds keep the interval and both lifetimes above zero; all three are used as
    // divisors later.
    interval = std::max(echoInterval, 0.01f);
    duration = std::max(echoLifetime, 0.05f);
    pulse = pulseAmount;
    trailDuration = std::max(trailLifetime, 0.05f);
    const sky::SpritePtr& sprite = RobinOneTexelSprite::Ensure(pixel, kPixelName);
    if (!source) return;  // nothing to follow: the first frame removes the effect
    MakeTrail(*source, trailBlue, trailPurple, trailWidth);
    // The renderers must exist before Emit, because PlaceSpark gives up on a slot without one.
    for (Echo& spark : sparks) spark.renderer = Create(kSparkName, source, sprite);
    Emit();
}

void RobinNoteFlightEffects::MakeTrail(sky::SpriteRenderer& source, sky::Color trailBlue, sky::Color trailPurple,
                                       float trailWidth) {
    auto* line = gameObject()->AddComponent<sky::LineRenderer>();
    line->useWorldSpace = true;
    line->alignment = sky::LineAlignment::View;
    line->numCornerVertices = 5;
    line->numCapVertices = 6;
    line->SetSortingLayerID(source.sortingLayerID());
    line->sortingOrder = source.sortingOrder - 1;
    const sky::MaterialPtr& shared = source.sharedMaterial();
    // The line gets its own copy of the material, so setting the name and texture below leaves the
    // note's shared material alone.
    trailMaterial = std::make_shared<sky::Material>(shared ? *shared : *sky::Material::DefaultSprite());
    trailMaterial->SetName(kTrailMaterialName);
    trailMaterial->SetMainTexture(sky::Texture::White());
    line->SetSharedMaterial(trailMaterial);
    line->widthMultiplier = std::max(trailWidth, 0.01f);
    // Position 0 is the oldest point and 1 the newest, as in trailPositions: the ribbon starts
    // with no width at its tail, has 0.55 of it halfway and the full width at the note.
    line->widthCurve = sky::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0.55f, 0, 0}, {1, 1, 0, 0}});
    line->colorGradient.SetKeys({{trailPurple, 0}, {trailBlue, 1}}, {{0, 0}, {0.45f, 0.45f}, {0.75f, 1}});
    line->useGradient = true;
    line->SetPositionCount(0);
    trail = line;
}

sky::SpriteRenderer* RobinNoteFlightEffects::Create(const std::string& name, sky::SpriteRenderer* source,
                                                    const sky::SpritePtr& sprite) {
    sky::SceneObject* o = sky::SceneObject::Create(name, transform());
    auto* r = o->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(sprite);
    if (source) {
        r->SetSharedMaterial(source->sharedMaterial());
        r->SetSortingLayerID(source->sortingLayerID());
        r->sortingOrder = source->sortingOrder - 1;
    }
    r->SetEnabled(false);
    return r;
}

void RobinNoteFlightEffects::Emit() {
    if (!visual) return;
    PlaceSpark(-1);
    PlaceSpark(+1);
}

// Side -1 lies right of the travel (purple), +1 left (cyan); both drift apart
// sideways and fall behind.
void RobinNoteFlightEffects::PlaceSpark(float side) {
    // Slots are reused in a ring. Ten slots hold five pairs, so with an interval of 0.05 and a
    // lifetime of 0.5 a spark is taken over after 0.25 seconds, with half its life left.
    const int slot = sparkIndex % kSparkCount;
    ++sparkIndex;
    Echo& spark = sparks[static_cast<size_t>(slot)];
    sky::SpriteRenderer* r = spark.renderer.Get();
    if (!r) return;
    // The travel direction turned a quarter to the left. For travel (1, 0) it is (0, 1), so side
    // +1 starts 0.15 above the note and drifts with velocity (-0.5, 0.35).
    const sky::Vec2 normal{-direction.y, direction.x};
    const sky::Vec3 centre = visual->bounds().center;
    const float x = centre.x + side * kSideOffset * normal.x, y = centre.y + side * kSideOffset * normal.y;
    r->transform()->SetPosition({Snap(x, kSparkGrid), Snap(y, kSparkGrid), centre.z});
    // The index is already advanced here, so the third, sixth and ninth sparks are the wide ones.
    spark.scale = sparkIndex % 3 == 0 ? sky::Vec3{0.12f, 0.06f, 1} : sky::Vec3{0.06f, 0.06f, 1};
    spark.color = side < 0 ? purple : cyan;
    spark.color.a *= 0.65f;
    spark.remaining = duration;
    spark.velocity = {0.35f * side * normal.x - 0.5f * direction.x, 0.35f * side * normal.y - 0.5f * direction.y, 0};
    r->transform()->SetLocalScale(spark.scale);
    r->color = spark.color;
    r->SetEnabled(true);
}

// The note counts as gone once its object is inactive or its renderer off:
// its scale goes back and the effect lets go of it.
bool RobinNoteFlightEffects::DropNoteWhenGone() {
    sky::SpriteRenderer* note = visual.Get();
    if (!note) {
        // Emptying the reference makes later frames count the note as gone too, even if its object
        // is activated again.
        visual = {};
        return true;
    }
    if (note->gameObject()->activeInHierarchy() && note->enabled()) return false;
    note->transform()->SetLocalScale(m_savedScale);
    visual = {};
    return true;
}

void RobinNoteFlightEffects::FrameStep() {
    if (!trail.IsSet()) {
        sky::Destroy(gameObject());
        return;
    }
    const bool gone = DropNoteWhenGone();
    // Only a note still in flight is held by the freeze; the fade of a lost note runs on.
    if (!gone && RobinEffectGate::IsFrozen()) return;
    const float dt = gone ? sky::Time::UnscaledDeltaTime() : sky::Time::DeltaTime();
    age += dt;
    if (!gone) {
        // Scales from the saved value and not from the current one, so the throb cannot build up
        // over the frames.
        visual->transform()->SetLocalScale(m_savedScale * (1 + pulse * std::sin(32 * age)));
        timer += dt;
        if (timer >= interval) {
            // Keeps the remainder but drops missed intervals: at an interval of 0.05 a timer of
            // 0.17 emits one pair and goes on from 0.02.
            timer = std::fmod(timer, interval);
            Emit();
        }
    }
    UpdateTrail();
    const bool sparksAlive = Fade(sparks, dt);
    if (!sparksAlive && trailPositions.empty() && !visual) sky::Destroy(gameObject());
}

void RobinNoteFlightEffects::UpdateTrail() {
    // Times are added in rising order, so the expired points are at the front. Both vectors lose
    // the same number and stay matched by index.
    size_t expired = 0;
    while (expired < trailTimes.size() && age - trailTimes[expired] >= trailDuration) ++expired;
    trailPositions.erase(trailPositions.begin(), trailPositions.begin() + static_cast<long>(expired));
    trailTimes.erase(trailTimes.begin(), trailTimes.begin() + static_cast<long>(expired));
    if (sky::SpriteRenderer* note = visual.Get()) {
        const sky::Vec3 centre = note->bounds().center;
        // A resting note adds no points until its old ones have expired; the empty list then takes
        // one again.
        const bool moved = trailPositions.empty() || (centre - trailPositions.back()).SqrLength() > kMinTrailStep2;
        if (moved) {
            trailPositions.push_back(centre);
            trailTimes.push_back(age);
        }
    }
    sky::LineRenderer* line = trail.Get();
    if (!line) return;
    line->SetPositions(trailPositions);
    if (!visual && !trailTimes.empty()) {
        const float left = sky::Mathf::Clamp01(1 - (age - trailTimes.back()) / trailDuration);
        // The factor builds up frame by frame, and the exponent ties it to the frame time: with
        // half the last point's life left and a step of 0.016 the width shrinks to about 0.915 of
        // itself.
        line->widthMultiplier *= std::pow(left, 8 * sky::Time::DeltaTime());
    }
}

bool RobinNoteFlightEffects::Fade(std::array<Echo, kSparkCount>& entries, float dt) {
    bool any = false;
    for (Echo& e : entries) {
        if (e.remaining <= 0) continue;
        e.remaining = std::max(e.remaining - dt, 0.0f);
        // Scale falls linearly and alpha with the square: at half life a spark has 0.825 of its
        // scale and a quarter of its alpha.
        const float f = e.remaining / duration;
        if (sky::SpriteRenderer* r = e.renderer.Get()) {
            sky::Transform* t = r->transform();
            t->SetPosition(t->position() + e.velocity * dt);
            t->SetLocalScale(e.scale * (0.65f + 0.35f * f));
            r->color = {e.color.r, e.color.g, e.color.b, e.color.a * f * f};
            // The frame that brings the remaining time to zero still passes here and switches the
            // renderer off; later frames skip the slot.
            r->SetEnabled(f > 0);
        }
        any = any || f > 0;
    }
    return any;
}

void RobinNoteFlightEffects::DestroyedStep() {
    // If the effect goes before the note, the note would otherwise keep the scale of its last
    // throb.
    if (sky::SpriteRenderer* note = visual.Get()) note->transform()->SetLocalScale(m_savedScale);
    // The line may already be destroyed along with this object, yet it still holds the material;
    // it is cleared only if that is still this effect's own copy.
    if (sky::LineRenderer* line = trail.GetEvenIfDestroyed())
        if (line->sharedMaterial() == trailMaterial) line->SetSharedMaterial(nullptr);
    trailMaterial.reset();
}

void RobinNoteFlightEffects::RemapRefs(sky::RefRemap& remap) {
    remap(trail, visual);
    for (Echo& spark : sparks) remap(spark.renderer);
}
