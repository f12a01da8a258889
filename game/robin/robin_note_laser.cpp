/*
 * Stretches a beam from its object to the facing side, strikes the foes it covers and rebuilds its
 * picture from quads. Launch takes damage and foe tag from the caster, makes the mesh and at once
 * draws and strikes for the first time. FrameStep then advances `age`, from which Draw and
 * HitTargets both get the beam's length through VisibleLength, so picture and reach grow together.
 * Draw collects its quads in one buffer and hands them to the mesh at the end. The laser ends with
 * its lifetime or with the death or loss of its caster.
 */
#include "game/robin/robin_note_laser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_2d.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_projectile_parts.h"
#include "game/team/controlable.h"
#include "game/team/team_combat_context.h"

namespace {
constexpr float kTwoPi = 6.28318530718f;

int N(float v) { return RobinPixelCells::N(v); }
sky::Color WithAlpha(sky::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
}  // namespace

// A copy of a launched laser would share its mesh: the copy makes its own.
void RobinNoteLaser::CreationStep() {
    BulletCode::CreationStep();
    mesh.reset();
    m_filter = {};
}

void RobinNoteLaser::Launch(Controlable* character, float multiplier) {
    source = character;
    // Without a caster, or with a direction of 0, the beam goes right.
    facing = character && character->direction < 0 ? -1.0f : 1.0f;
    direction = {facing, 0};
    // The negative x scale mirrors the whole mesh, so the drawing code can always build towards
    // +x. HitTargets works in world space and has to apply `facing` itself.
    transform()->SetLocalScale({facing, 1, 1});
    const std::string foeTag = character && !character->Enemy.empty() ? character->Enemy : std::string("enemy");
    setattribute((character ? character->ATK() : 0.0f) * multiplier, foeTag,
                 character ? character->gameObject() : nullptr);
    data.Source = character;
    e = Mainbehavier::Element::风;
    data.selfelement = e;
    data.selfdirection = facing;
    data.selfstrength = 1;
    data.selfstrengthy = 0;
    m_filter = gameObject()->GetOrAddComponent<sky::MeshFilter>();
    mesh = std::make_shared<sky::Mesh>();
    mesh->name = kMeshName;
    mesh->MarkDynamic();
    m_filter->mesh = mesh;
    launched = true;
    Draw();
    HitTargets();
}

void RobinNoteLaser::FrameStep() {
    // A laser that was never launched, such as a template, neither ages nor draws.
    if (!launched || RobinEffectGate::IsFrozen()) return;
    age += sky::Time::DeltaTime();
    const Controlable* hero = source.Get();
    // Checked before drawing and striking, so no foe is hit in the frame in which the laser ends
    // or its caster is found dead.
    if (age >= lifetime || !hero || hero->health <= 0) {
        sky::Destroy(gameObject());
        return;
    }
    Draw();
    HitTargets();
}

void RobinNoteLaser::DestroyedStep() {
    // The filter may already be destroyed here; its mesh is let go only if it is still the one
    // made by Launch.
    if (sky::MeshFilter* filter = m_filter.GetEvenIfDestroyed())
        if (filter->mesh == mesh) filter->mesh.reset();
    mesh.reset();
}

// The defaults give 0.1 x 0.6 = 0.06. The lower bound also keeps the cell size above zero for the
// divisions in the drawing code.
float RobinNoteLaser::CellSize() const { return std::max(pixelSize * pixelDetailScale, kMinCell); }

float RobinNoteLaser::VisibleLength() const {
    const float t = sky::Mathf::Clamp01(age / expandTime);
    // Halfway through expandTime the default beam of 12 shows 6. It is at least one cell long, so
    // the box query at age 0 is not empty.
    return std::max(CellSize(), length * sky::Mathf::SmoothStep(t));
}

void RobinNoteLaser::HitTargets() {
    const float visible = VisibleLength();
    const sky::Vec3 at = transform()->position();
    // The box reaches from the object to the beam's tip, so its centre lies half the visible
    // length ahead. Its height stays at width x widthScale, 0.3575 by default, and does not follow
    // the fade or flicker of the picture.
    const sky::Vec2 centre{at.x + facing * visible / 2, at.y};
    const int n = sky::Physics2D::OverlapBox(centre, {visible, width * widthScale}, 0, overlaps,
                                             sky::QueryFilter::All());
    for (int i = 0; i < n; ++i) {
        sky::Collider2D* c = overlaps[static_cast<size_t>(i)];
        Mainbehavier* creature = c ? robin_projectile::CreatureOf(*c) : nullptr;
        if (!creature || !TeamCombatContext::IsEnemy(source.Get(), creature)) continue;
        // A creature can turn up through several colliders and again in later frames; only its
        // first entry into the set leads to a hit.
        if (!damaged.insert(creature).second) continue;
        attackTarget(creature);
        if (hitEffect) {
            const sky::Vec2 p = sky::Physics2D::ClosestPoint(centre, *c);
            robin_projectile::SpawnEffect(hitEffect.Get(), {p.x, p.y, at.z});
        }
    }
}

// --- drawing ------------------------------------------------------------------

void RobinNoteLaser::Quad(float x, float y, float w, float h, sky::Color color) { quads.UvBlock(x, y, w, h, color); }

void RobinNoteLaser::Draw() {
    quads.Clear();
    const float g = CellSize();
    const float visible = VisibleLength();
    // Opacity stays at 1 until 0.55 of the lifetime and then eases to 0; at 0.775, the middle of
    // that stretch, it is 0.5.
    const float a = 1 - sky::Mathf::SmoothStep(
                            sky::Mathf::Clamp01((sky::Mathf::Clamp01(age / lifetime) - kFadeFrom) / (1 - kFadeFrom)));
    // The beam also thins as it fades and flickers between 0.7 and 1 of its height.
    const float h = a * width * widthScale * (0.85f + 0.15f * std::sin(42 * age));
    const float beam = std::max(g, h);
    const int columns = static_cast<int>(std::ceil(visible / g));
    for (int i = 0; i < columns; ++i) DrawColumn(i, g, a, beam, visible);
    DrawNotes(g, a, beam, visible);
    const sky::Color line = WithAlpha(sky::Color::Lerp(cyan, sky::Color::White(), 0.65f),
                                      a * sky::Mathf::Lerp(cyan.a, 1, 0.65f));
    DrawMuzzle(g, line);
    if (launchWaveEnabled) DrawLaunchWave(g, a);
    if (mesh) quads.ApplyTo(*mesh);
}

void RobinNoteLaser::DrawColumn(int i, float g, float a, float beam, float visible) {
    const float x = static_cast<float>(i) * g;
    // The last column is cut off at the tip, so the beam ends at the visible length and not at a
    // full cell.
    const float w = std::min(g, visible - x);
    // The beam narrows over its last seven cells, but never below one cell.
    const float taper = sky::Mathf::Clamp01((visible - x) / (7 * g));
    const float thickness = std::max(g, g * static_cast<float>(N(beam * taper / g)));
    const float half = thickness / 2;
    // The colour wave runs towards the tip at 14 / 0.85, about 16.5 units per second.
    const float p = sky::Mathf::Clamp01(0.5f + 0.5f * std::sin(0.85f * x - 14 * age));
    const sky::Color up = sky::Color::Lerp(cyan, blue, p), down = sky::Color::Lerp(purple, pink, p);
    const sky::Color mid = sky::Color::Lerp(up, down, 0.5f);
    // Four nested bands, the widest and faintest first, reach 8, 6, 4 and 2 cells beyond the beam.
    // They overlap near the beam, so the glow grows stronger inwards.
    for (int n = 4, k = 1; n >= 1; --n, ++k) {
        const float reach = half + 2 * static_cast<float>(n) * g;
        Quad(x, -reach, w, 2 * reach, WithAlpha(mid, a * glowStrength * 0.025f * static_cast<float>(k)));
    }
    Quad(x, 0, w, half, WithAlpha(up, a * 0.85f * up.a));
    Quad(x, -half, w, half, WithAlpha(down, a * 0.8f * down.a));
    Quad(x, -0.23f * thickness, w, 0.46f * thickness, WithAlpha(cyan, a * 0.65f * cyan.a));
    Quad(x, -g / 2, w, g,
         WithAlpha(sky::Color::Lerp(cyan, sky::Color::White(), 0.65f), a * sky::Mathf::Lerp(cyan.a, 1, 0.65f)));
    // Sparkles cover five columns out of seven, which leaves gaps two columns wide.
    if (i % 7 < 5) {
        const float s = static_cast<float>(N(std::sin(2.4f * x - 28 * age)));
        Quad(x, s * g + half + g, w, g, WithAlpha(cyan, a * 0.9f * cyan.a));
        Quad(x, s * g - half - 2 * g, w, g, WithAlpha(purple, a * 0.75f * purple.a));
    }
}

void RobinNoteLaser::DrawNotes(float g, float a, float beam, float visible) {
    const sky::Color above = WithAlpha(cyan, a * 0.9f * cyan.a), below = WithAlpha(purple, a * 0.75f * purple.a);
    for (int j = 0; j < kFlowingNotes; ++j) {
        // The marks start evenly spread, 1.5 apart for a length of 12, and wrap to the muzzle at
        // the full length.
        const float travel = sky::Mathf::Repeat(age * flowSpeed + length * static_cast<float>(j) / kFlowingNotes, length);
        const float x = g * std::floor(sky::Mathf::Clamp(travel, 0.0f, length) / g);
        // A mark is three cells wide and is left out while it would stick out beyond the visible
        // tip.
        if (x > visible - 3 * g) continue;
        const bool even = j % 2 == 0;
        // Marks lie 2 to 4 cells outside the beam's edge, even ones above and odd ones below: j =
        // 3 is 2 cells below.
        const float offset = (static_cast<float>(j % 3) + 2) * g + beam / 2;
        const float y = g * static_cast<float>(N((even ? offset : -offset) / g));
        Quad(x, y, 3 * g, g, even ? above : below);
        if (j % 3 != 0) continue;
        // Each third mark gets a head, a stem and a flag on top and so reads as a note.
        Quad(x, y, 2 * g, 2 * g, below);
        Quad(x + g, y + g, g, 3 * g, below);
        Quad(x + 2 * g, y + 3 * g, g, g, below);
    }
}

void RobinNoteLaser::DrawMuzzle(float g, sky::Color line) {
    const float f = sky::Mathf::Clamp01(1 - age / kMuzzleSeconds);
    if (f <= 0) return;
    // The cross shrinks in whole cells, from 3 to 2 to 1, as the flash runs out.
    const float arm = g * std::ceil(3 * f);
    const sky::Color flash = WithAlpha(line, line.a * f);
    Quad(-g, -arm, 2 * g, 2 * arm, flash);
    Quad(-arm, -g, 2 * arm, 2 * g, flash);
}

void RobinNoteLaser::DrawLaunchWave(float g, float a) {
    const sky::Color colours[] = {cyan, blue, purple};
    for (int k = 0; k < 3; ++k) {
        // The rings start 0.045 apart. With the defaults the third runs from 0.09 to 0.39, within
        // the lifetime of 0.45.
        const float ringAge = age - kRingStagger * static_cast<float>(k);
        if (ringAge < 0 || ringAge >= launchWaveDuration) continue;
        const float u = ringAge / launchWaveDuration;
        const sky::Color c = WithAlpha(colours[k], (1 - u) * a * 0.8f * colours[k].a);
        // The ring starts at a quarter of its size and slows as it grows: at u = 0.25 the radius
        // is 0.625 x 0.8 = 0.5.
        const float b = (0.75f * std::min(std::sqrt(u), 1.0f) + 0.25f) * launchWaveSize;
        // Eight steps per cell of radius are more than the circle's 6.3 cells of outline, so below
        // the upper limit the ring closes without gaps. A radius of 0.5 with cells of 0.06 takes
        // 67 steps.
        const int n = std::clamp(static_cast<int>(std::ceil(8 * b / g)), 32, 192);
        launchWavePixels.Clear();
        for (int j = 0; j < n; ++j) {
            const float angle = kTwoPi * static_cast<float>(j) / static_cast<float>(n);
            // The ring is squeezed to 0.38 of its height and drifts forward, so it looks like a
            // circle seen from the side.
            const int cx = N((0.15f * u + 0.38f * b * std::cos(angle)) / g);
            const int cy = N(b * std::sin(angle) / g);
            if (launchWavePixels.Add(cx, cy))
                Quad((static_cast<float>(cx) - 0.5f) * g, (static_cast<float>(cy) - 0.5f) * g, g, g, c);
        }
    }
}
