/*
 * Turns one timeline state (phase, charge, seconds, alpha) into the poses of a fixed set of sprite
 * children. SetTimeline builds the children on its first call, stores the clamped inputs, then
 * sends each piece through Draw, which picks the curve for its role and hands position, size,
 * angle, tint and dissolve to Pose. Pose is where the sprites are scaled, faded and hidden. The
 * role functions read the stored phase, progress and time, so those must be set before drawing
 * starts. DrawDebris runs last and fills the mesh that BuildDebrisObject created.
 */
#include "game/enemies/ronova/ronova_domain_burst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

using sky::Color;
using sky::Vec2;
using sky::Mathf::Clamp01;
using Role = RonovaDomainBurst::Role;

namespace {

// Clamps first, so input outside 0..1 holds at the end values. The slope is zero at both ends:
// 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.156.
float SmoothStep(float x) {
    const float c = Clamp01(x);
    return 3 * c * c - 2 * c * c * c;
}

sky::Vec4 UVScaleOf(Role role) {
    if (role == Role::Column) return {0.45f, 0.65f, 0, 0};
    if (role == Role::Blade) return {0.9f, 0.55f, 0, 0};
    return {1, 1, 0, 0};
}

}  // namespace

// Runs once: debrisMesh is created by the last step and serves as the "already built" mark. The
// sprites and materials must be assigned before the first call, because a role whose sprite is
// null then is skipped for good.
void RonovaDomainBurst::Warmup() {
    if (debrisMesh) return;
    pieces.reserve(48);
    Add(Role::Bed, scorch, 0, false, -8);
    Add(Role::Veins, scorch, 0, true, -7);
    Add(Role::Ring, circle, 0, true, 12);
    Add(Role::Echo, circle, 0, true, 11);
    Add(Role::Swirl, twirl, 0, true, -5);
    Add(Role::Column, flame, 0, false, 8);
    Add(Role::Column, flame, 1, true, 9);
    Add(Role::Heart, glow, 0, true, 13);
    Add(Role::Flash, glow, 0, true, 14);
    for (int i = 0; i < 4; ++i) Add(Role::ImpactFlare, scorch, i, true, 20);
    const sky::SpritePtr* blades[4] = {&slash, &flame, &smokeAlt, &slashAlt};
    // Blades cycle through four sprites. Every third one takes the additive material, and those
    // are the same indices that DrawBlade tints Red (i % 3 == 0).
    for (int i = 0; i < 12; ++i) Add(Role::Blade, *blades[i % 4], i, i % 3 == 0, 10);
    for (int i = 0; i < 3; ++i) Add(Role::Sheet, i == 1 ? smokeAlt : scorch, i, false, 9);
    for (int i = 0; i < 10; ++i) Add(Role::Smoke, i % 2 == 0 ? smoke : smokeAlt, i, false, -4);
    BuildDebrisObject();
}

// The index matters beyond the object name: the role functions derive side, delay, size and colour
// from it. A missing sprite adds no piece, so pieces can hold fewer than the full set.
void RonovaDomainBurst::Add(Role role, const sky::SpritePtr& sprite, int index, bool additive, int order) {
    if (!sprite) return;
    sky::SceneObject* child = sky::SceneObject::Create(EnumName(role) + "_" + std::to_string(index), transform());
    auto* renderer = child->AddComponent<sky::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSharedMaterial(additive ? additiveMaterial : alphaMaterial);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = order;
    Piece piece;
    piece.renderer = renderer;
    piece.role = role;
    piece.index = index;
    pieces.push_back(std::move(piece));
}

void RonovaDomainBurst::BuildDebrisObject() {
    // The sizes cover the busiest moment, just after release: 400 ribbon, 96 shard, 64 ash and 84
    // crack vertices make 644, with 1224 indices. The buffers therefore need not grow while
    // drawing.
    vertices.reserve(1024);
    colors.reserve(1024);
    uvs.reserve(1024);
    triangles.reserve(1536);
    sky::SceneObject* child = sky::SceneObject::Create(kDebrisName, transform());
    debrisMesh = std::make_shared<sky::Mesh>();
    debrisMesh->name = "Ronova burst debris";
    debrisMesh->MarkDynamic();
    if (alphaMaterial) {
        // A private copy, because the name and main texture set below would otherwise change the
        // material the sprite pieces share.
        debrisMaterial = std::make_shared<sky::Material>(*alphaMaterial);
    } else {
        // Vertex colours still show through the plain sprite material.
        sky::Log::Warning("Ronova domain burst has no alpha material; its debris uses the default sprite material.",
                          gameObject());
        debrisMaterial = std::make_shared<sky::Material>(*sky::Material::DefaultSprite());
    }
    debrisMaterial->SetName("Ronova burst debris");
    if (smoke) debrisMaterial->SetMainTexture(smoke->texture());
    child->AddComponent<sky::MeshFilter>()->mesh = debrisMesh;
    auto* renderer = child->AddComponent<sky::MeshRenderer>();
    renderer->SetSharedMaterial(debrisMaterial);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = kDebrisOrder;
}

// Warmup comes first so callers need no separate set-up call. Negative seconds count as 0, and
// charge and alpha are held to 0..1. The pieces and the debris read these fields, so the
// assignments must precede both draw steps.
void RonovaDomainBurst::SetTimeline(RonovaEffect::Phase visualPhase, float charge, float seconds, float alpha) {
    Warmup();
    phase = visualPhase;
    progress = Clamp01(charge);
    time = std::max(0.0f, seconds);
    opacity = Clamp01(alpha);
    for (Piece& piece : pieces) Draw(piece);
    DrawDebris();
}

// Size is the wanted width and height in the parent's units, not a scale. The angle is in degrees.
// The global opacity is multiplied in here, so role functions pass alpha without it.
void RonovaDomainBurst::Pose(Piece& piece, Vec2 position, Vec2 size, float angle, Color color, float dissolve) {
    sky::SpriteRenderer* renderer = piece.renderer.Get();
    if (!renderer) return;
    // A piece with almost no width, height or alpha is switched off and keeps its old pose. Role
    // functions rely on this: returning alpha 0 or size 0 is how they hide a piece.
    const bool shown = size.x > 0.001f && size.y > 0.001f && color.a * opacity > 0.005f;
    renderer->SetEnabled(shown);
    if (!shown) return;
    sky::Transform* t = renderer->transform();
    t->SetLocalPosition({position.x, position.y, 0});
    t->SetLocalRotation(sky::Quat::Euler(0, 0, angle));
    const sky::Bounds b = renderer->sprite() ? renderer->sprite()->bounds() : sky::Bounds{};
    // Dividing by the sprite's full extent makes the result independent of its native size. A
    // wanted width of 0.17 on a sprite with extents.x = 0.5 gives scale 0.17, and with extents.x =
    // 1 it gives 0.085. The floor avoids division by zero.
    t->SetLocalScale({size.x / std::max(2 * b.extents.x, 0.0001f), size.y / std::max(2 * b.extents.y, 0.0001f), 1});
    renderer->color = {color.r, color.g, color.b, color.a * opacity};
    // Dissolve and UV scale differ per piece while the material is shared, so they go through the
    // piece's own property block.
    piece.properties.SetFloat("_Dissolve", Clamp01(dissolve));
    piece.properties.SetVector("_UVScale", UVScaleOf(piece.role));
    renderer->SetPropertyBlock(piece.properties);
}

void RonovaDomainBurst::Draw(Piece& piece) {
    const bool charging = IsCharging();
    const float t = time, p = progress;
    // Rises from 0 to 1 in the first 0.095 s after release and stays at 1.
    const float burst = charging ? 0 : Ease(t / 0.095f);
    const float flash = charging ? 0.25f * p : Out(t, 0.32f);
    switch (piece.role) {
    case Role::Bed:
    case Role::Veins: DrawBed(piece, burst); break;
    case Role::Ring: {
        // While charging, the ring marks the full width. On release it restarts at 0.12 and snaps
        // outwards, reaching 1 after 0.23 s; at t = 0.1 it is 0.12 + 0.88 * 0.82 = 0.84. It has
        // faded out by 0.36 s.
        const float s = charging ? 1 : 0.12f + 0.88f * Ease(t / 0.23f);
        const Color c = charging ? Tint(Red, 0.42f + 0.45f * p) : Tint(Peach, Out(t, 0.36f));
        Pose(piece, {0, -0.45f}, {s, 0.16f * s}, 0, c, charging ? 0 : 0.4f * Clamp01(2 * t));
        break;
    }
    case Role::Echo: {
        // The echo follows the ring 0.055 s later. Until then u and e are 0, so Pose keeps it
        // hidden.
        const float u = std::max(t - 0.055f, 0.0f), e = Ease(u / 0.34f);
        Pose(piece, {0, -0.45f}, {e, 0.11f * e}, 0, Tint(Red, charging ? 0 : 0.7f * Out(u, 0.48f)), 0);
        break;
    }
    case Role::Swirl: {
        // Charging tightens the swirl with the square of progress: 0.6 at the start, 0.495 at half
        // charge, 0.18 at full. After release it is 0.85 wide and turns the other way at half the
        // speed.
        const float s = charging ? 0.6f - 0.42f * std::min(p * p, 1.0f) : 0.85f;
        Pose(piece, {0, -0.4f}, {s, 0.22f * s}, charging ? 140 * t : -70 * t,
             Tint(Red, charging ? 0.55f * p : 0.5f * Out(t, 0.7f)), 0);
        break;
    }
    case Role::Column: DrawColumn(piece, burst); break;
    case Role::Heart:
        Pose(piece, {0, -0.36f}, {0.35f * burst, 0.24f * burst}, 0, Tint(Red, charging ? 0.2f * p * p : 0.7f * flash),
             0);
        break;
    case Role::Blade: DrawBlade(piece); break;
    case Role::Smoke: DrawSmoke(piece); break;
    case Role::Flash: {
        // Rises within 0.015 s, holds 0.9 until 0.035 s, then falls smoothly to 0 at 0.15 s. At t
        // = 0 it is still 0.
        const float a = charging ? 0 : 0.9f * Ease(t / 0.015f) * (1 - SmoothStep((t - 0.035f) / 0.115f));
        Pose(piece, {0, -0.25f}, {0.74f, 0.54f}, 0, Tint(FlashHot, a), 0);
        break;
    }
    case Role::Sheet: DrawSheet(piece); break;
    case Role::ImpactFlare: DrawImpactFlare(piece); break;
    }
}

void RonovaDomainBurst::DrawBed(Piece& piece, float burst) {
    const bool charging = IsCharging();
    const float t = time, p = progress;
    if (piece.role == Role::Bed) {
        const float w = charging ? 0.25f + 0.75f * p : 1;
        Pose(piece, {0, -0.475f}, {w, 0.16f}, 0, Tint(Black, charging ? 0.28f + 0.45f * p : 0.9f), 0);
        return;
    }
    const float w = charging ? 0.3f + 0.7f * p : 1;
    Pose(piece, {0, -0.465f}, {w, 0.12f}, 0, Tint(Red, charging ? 0.65f * p : 0.9f * Out(t, 1.1f)),
         charging ? 0 : 0.7f * Clamp01(t - 0.45f));
}

void RonovaDomainBurst::DrawColumn(Piece& piece, float burst) {
    const float t = time;
    const bool inner = piece.index == 1;
    // Height shoots up with burst, then collapses between 0.1 s and 0.46 s.
    const float h = burst * (1 - Ease(std::max(t - 0.1f, 0.0f) / 0.36f));
    const float w = inner ? 0.07f : 0.17f;
    const Color base = inner ? Color::Lerp(Peach, ColumnCore, Out(t, 0.08f)) : Red;
    // The centre rises with the height so that the foot stays near the ground: the bottom edge is
    // -0.45 + 0.45h - 0.475h, which is -0.45 when flat and -0.475 at full height.
    Pose(piece, {0.008f, -0.45f + 0.45f * h}, {w * (1 - 0.82f * Ease(t / 0.42f)), 0.95f * h}, inner ? 2.0f : -3.0f,
         Tint(base, IsCharging() ? 0 : Out(t, 0.48f)), Clamp01((t - 0.16f) * 1.8f));
}

// Blades fan out in left and right pairs: j is the rank in the fan, k picks delay, width and
// colour, m the length. Blade 5 (j = 2, k = 2, m = 1) goes right, starts 0.024 s late, grows to
// length 0.395 and leans from 40 to 58 degrees.
void RonovaDomainBurst::DrawBlade(Piece& piece) {
    const int i = piece.index, j = i / 2, k = i % 3, m = i % 4;
    const float sign = i % 2 == 0 ? -1.0f : 1.0f;
    const float tb = std::max(time - 0.012f * static_cast<float>(k), 0.0f);
    const float grow = Ease(tb / 0.09f), fall = std::max(tb - 0.12f, 0.0f);
    const float length = (0.32f + 0.075f * static_cast<float>(m)) * grow;
    // The first term places the blade while it grows. The exponential adds up to 0.2 of sideways
    // drift, starting 0.12 s into the blade's own clock.
    const float x = sign * ((0.07f + 0.052f * static_cast<float>(j)) * grow + 0.2f * (1 - std::exp(-4 * fall)));
    const float y = 0.3f * length - 0.37f + 0.16f * fall - 0.15f * tb * tb;
    const float angle = sign * (11 * static_cast<float>(j) + 18 + 18 * Ease(tb / 0.4f));
    Pose(piece, {x, y}, {0.11f + 0.028f * static_cast<float>(k), length}, angle,
         Tint(k == 0 ? Red : Black, IsCharging() ? 0 : Out(tb, 0.6f)), Clamp01((tb - 0.18f) / 0.65f));
}

// Smoke starts 0.07 s after release and takes 0.5 s to reach full size. Even indices drift left
// and odd ones right, further out for higher pairs. The 73 degree step gives neighbours different
// starting angles, and fading ends 1.47 s after release.
void RonovaDomainBurst::DrawSmoke(Piece& piece) {
    const int i = piece.index, j = i / 2, k = i % 3, m = i % 4;
    const float ts = std::max(time - 0.07f, 0.0f);
    const float grow = Ease(2 * ts);
    const float spread = (0.1f + 0.065f * static_cast<float>(j)) * (1 - std::exp(-4 * ts));
    const bool even = i % 2 == 0;
    const Vec2 position{even ? -spread : spread, -0.43f + ts * (0.045f + 0.02f * static_cast<float>(k))};
    const Vec2 size{grow * (0.12f + 0.035f * static_cast<float>(m)), grow * (0.2f + 0.045f * static_cast<float>(k))};
    const float angle = 73 * static_cast<float>(i) + (even ? 12 * ts : -12 * ts);
    Pose(piece, position, size, angle, Tint(k == 0 ? Wine : Black, IsCharging() ? 0 : 0.65f * Out(ts, 1.4f)),
         Clamp01((ts - 0.4f) / 1.2f));
}

void RonovaDomainBurst::DrawSheet(Piece& piece) {
    const int i = piece.index;
    const float t = time;
    // Sheets 0 and 1 fly left and right. Sheet 2 uses a quarter of the offset, drift and tilt,
    // which keeps it near the middle.
    const float dir = i == 0 ? -1.0f : (i == 1 ? 1.0f : 0.25f);
    const float g = Ease(t / (0.065f + 0.015f * static_cast<float>(i)));
    const float tsh = std::max(t - 0.11f, 0.0f), d = 1 - std::exp(-5 * tsh);
    const Vec2 size = Vec2{0.27f + 0.025f * static_cast<float>(i), 0.55f + 0.12f * static_cast<float>(i)} * g;
    Pose(piece, {dir * (0.08f + 0.22f * d), -0.35f + 0.2f * g + 0.1f * tsh}, size, dir * (25 + 40 * d),
         Tint(i == 2 ? Wine : Black, IsCharging() ? 0 : 0.85f * Out(t, 0.58f)), Clamp01((t - 0.11f) / 0.48f));
}

// Indices 0 and 1 are the inner and outer flare on the left, 2 and 3 those on the right. Flare 3
// ends at x = 0.21, y = -0.12, tilted 53 degrees. The light holds until 0.035 s and is gone by
// 0.16 s.
void RonovaDomainBurst::DrawImpactFlare(Piece& piece) {
    const int i = piece.index, k = i % 2;
    const float t = time;
    const float side = i < 2 ? -1.0f : 1.0f;
    const float g = Ease(t / 0.07f);
    const float kf = static_cast<float>(k);
    const float a = IsCharging() ? 0 : 0.85f * Ease(t / 0.025f) * (1 - SmoothStep((t - 0.035f) * 8));
    Pose(piece, {side * (0.12f + 0.09f * kf) * g, -0.32f + (0.13f + 0.07f * kf) * g},
         Vec2{0.22f + 0.06f * kf, 0.55f + 0.18f * kf} * g, side * (24 + 29 * kf), Tint(FlareHot, a), 0);
}

// Cubic ease-out: fast at first, then settling, with 0.5 giving 0.875. Clamping lets callers pass
// times before the start or past the end.
float RonovaDomainBurst::Ease(float x) {
    const float u = 1 - Clamp01(x);
    return 1 - u * u * u;
}

// Linear fade from 1 at t = 0 to 0 at duration. The duration must be above zero, as it is the
// divisor.
float RonovaDomainBurst::Out(float t, float duration) { return 1 - Clamp01(t / duration); }

Color RonovaDomainBurst::Tint(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// Repeatable pseudo-random value in 0..1. The same seed gives the same result on every redraw, so
// debris keeps its shape without storing any random state.
float RonovaDomainBurst::Hash(float x) {
    const float f = std::sin(12.9898f * x) * 43758.547f;
    return Clamp01(f - std::floor(f));
}

// Counter-clockwise about the origin and in radians, unlike the degrees Pose takes.
Vec2 RonovaDomainBurst::Rotate(Vec2 p, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

void RonovaDomainBurst::DestroyedStep() {
    debrisMesh.reset();
    debrisMaterial.reset();
}

// Needed because bursts are cloned from a template: each Ref held here has to be offered for
// remapping, or a clone could keep pointing at the template's renderers.
void RonovaDomainBurst::RemapRefs(sky::RefRemap& remap) {
    for (Piece& piece : pieces) remap(piece.renderer);
}
