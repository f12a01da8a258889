/*
 * Poses a pool of child sprite renderers to draw one effect shape for one redraw. Initialize fills
 * the pool once, then each Draw rewinds the cursor, picks a routine by shape, and lets Pose claim
 * pieces from the front of the pool. Pieces left unclaimed are switched off at the end, so a
 * redraw needs no knowledge of the one before it. All positions passed to Pose are local to this
 * layer.
 */
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

using sky::Vec2;
using sky::Mathf::Clamp01;
using Phase = RonovaEffect::Phase;
using Shape = RonovaEffect::Shape;

// Shared by all layers; the first Initialize creates it as a copy, so renaming it leaves the
// default sprite material untouched.
std::shared_ptr<sky::Material> RonovaHandDrawnLayer::material;

// Takes over the frames and adds capacity pieces to the pool, so it belongs once at setup. Pieces
// start disabled and appear when Pose claims them.
void RonovaHandDrawnLayer::Initialize(std::vector<sky::SpritePtr> source, int capacity) {
    frames = std::move(source);
    if (!material) {
        material = std::make_shared<sky::Material>(*sky::Material::DefaultSprite());
        material->SetName("Ronova hand-drawn frames");
    }
    for (int i = 0; i < capacity; ++i) {
        sky::SceneObject* child = sky::SceneObject::Create("手绘_" + std::to_string(i), transform());
        auto* renderer = child->AddComponent<sky::SpriteRenderer>();
        renderer->SetSharedMaterial(material);
        renderer->SetSortingLayerName("Entity");
        renderer->sortingOrder = kSortingOrder;
        renderer->SetEnabled(false);
        pieces.emplace_back(renderer);
    }
}

void RonovaHandDrawnLayer::Hide() {
    for (auto& piece : pieces)
        if (sky::SpriteRenderer* r = piece.Get()) r->SetEnabled(false);
    cursor = 0;
    m_activeCount = 0;
}

// Frames of one animation are scaled by this common box rather than by their own bounds, so the
// picture does not jump in size or place as frames change. Indices outside the list and null
// frames are skipped; with none left the box is empty and Pose draws nothing.
sky::Bounds RonovaHandDrawnLayer::Group(int first, int last) const {
    bool any = false;
    sky::Bounds box{};
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(frames.size()); ++i) {
        if (!frames[static_cast<size_t>(i)]) continue;
        const sky::Bounds b = frames[static_cast<size_t>(i)]->bounds();
        // Starting from the first real frame keeps the origin of the empty box from being drawn
        // into the union.
        if (!any) box = b;
        box.Encapsulate(b.min());
        box.Encapsulate(b.max());
        any = true;
    }
    return box;
}

void RonovaHandDrawnLayer::Pose(int first, int last, int frame, Vec2 center, Vec2 size, float alpha, float angle,
                                bool mirror, bool contain) {
    // A nearly invisible pose claims no piece, and once the pool is used up further poses are
    // dropped, so whatever is posed first has priority.
    if (alpha <= 0.005f || cursor >= static_cast<int>(pieces.size())) return;
    if (frame < 0 || frame >= static_cast<int>(frames.size()) || !frames[static_cast<size_t>(frame)]) return;
    const sky::Bounds box = Group(first, last);
    // A group without extent (missing or empty artwork) has nothing to scale.
    if (!(box.extents.x > 0) || !(box.extents.y > 0)) return;
    Vec2 scale{size.x / (2 * box.extents.x), size.y / (2 * box.extents.y)};
    // Contain keeps the artwork's proportions by taking the smaller factor: a 2 by 1 group in a 3
    // by 3 area gets factors 1.5 and 3, and is drawn at 1.5. Without it the group is stretched to
    // fill the area.
    if (contain) scale.x = scale.y = std::min(scale.x, scale.y);
    sky::SpriteRenderer* renderer = pieces[static_cast<size_t>(cursor)].Get();
    if (!renderer) return;
    ++cursor;
    renderer->SetEnabled(true);
    renderer->SetSprite(frames[static_cast<size_t>(frame)]);
    renderer->color = {1, 1, 1, alpha};
    // A negative x scale mirrors the sprite; the offset below uses the same sign, so the mirrored
    // picture stays centred.
    const float sx = mirror ? -scale.x : scale.x;
    const float a = angle * sky::kDeg2Rad, c = std::cos(a), s = std::sin(a);
    const Vec2 offset{box.center.x * sx, box.center.y * scale.y};
    sky::Transform* t = renderer->transform();
    t->SetLocalRotation(sky::Quat::Euler(0, 0, angle));
    // The sprite turns and scales about its pivot, which need not be the middle of the group.
    // Subtracting the scaled and rotated box centre puts that middle exactly on the requested
    // centre.
    t->SetLocalPosition({center.x - (offset.x * c - offset.y * s), center.y - (offset.x * s + offset.y * c), 0});
    t->SetLocalScale({sx, scale.y, 1});
}

void RonovaHandDrawnLayer::Draw(Shape shape, Phase phase, Vec2 size, float charge, float age, float alpha,
                                float tail, float facing) {
    // The frame numbers below are fixed, so a set of any other length is hidden whole instead of
    // being drawn with wrong pictures.
    if (pieces.empty() || frames.size() != kFrameCount) {
        Hide();
        return;
    }
    cursor = 0;
    // Ground height relative to the layer: the known world height if one is set, otherwise the
    // bottom edge of the effect's area.
    const Vec2 ground = groundWorldY ? Vec2{0, *groundWorldY - WorldOrigin().y} : Vec2{0, -size.y / 2};
    const float a = phase == Phase::Fading ? alpha * tail : alpha;
    const bool charging = phase == Phase::Charging;
    switch (shape) {
    case Shape::Crystal:
    case Shape::Beam:
    case Shape::JudgmentBeam: DrawGroundSpike(phase, size, charge, age, a, ground); break;
    case Shape::Feather: DrawFeather(phase, size, charge, age, a); break;
    case Shape::Cross: Pose(1, 1, 1, {0, 0}, size, a * (charging ? 0.35f + 0.65f * charge : 1), 0, false, true); break;
    case Shape::Wings: DrawWings(phase, size, charge, a); break;
    case Shape::Trail:
        if (!charging)
            Pose(9, 11, 9 + static_cast<int>(age * 14) % 3, {0, 0}, {size.x, std::max(size.y, 1.5f)}, a, 0, false, true);
        break;
    case Shape::CastSkirt: Pose(2, 4, 2 + static_cast<int>(age * 10) % 3, {0, 0}, size, a, 0, false, true); break;
    case Shape::SwordStorm: DrawStorm(phase, charge, age, a, facing, ground); break;
    default: break;
    }
    // Switches off pieces that a busier earlier redraw had claimed and this one did not.
    for (size_t i = static_cast<size_t>(cursor); i < pieces.size(); ++i)
        if (sky::SpriteRenderer* r = pieces[i].Get()) r->SetEnabled(false);
    m_activeCount = cursor;
}

void RonovaHandDrawnLayer::DrawGroundSpike(Phase phase, Vec2 size, float charge, float age, float alpha,
                                           Vec2 ground) {
    if (phase == Phase::Charging) {
        const int frame = 17 + std::min(static_cast<int>(charge * 4), 3);
        // Charge 0.5 gives frame 19; the cap keeps full charge on frame 20.
        Pose(17, 20, frame, ground + Vec2{0, 0.18f}, {size.x, 0.36f}, alpha, 0, false, false);
    } else if (age < 0.5f) {
        // At 8 frames a second the four frames last exactly 0.5 seconds; past that age the index
        // would leave the group, so nothing is posed.
        Pose(21, 24, 21 + static_cast<int>(age * 8), {0, 0}, size, alpha, 0, false, false);
    }
}

void RonovaHandDrawnLayer::DrawFeather(Phase phase, Vec2 size, float charge, float age, float alpha) {
    if (phase == Phase::Impact) {
        // At age 0.1 this is frame 10; from about 0.17 the last frame holds while the alpha runs
        // out at 0.35.
        const int frame = 9 + std::min(static_cast<int>(age * 12), 2);
        Pose(9, 11, frame, {0, 0}, {1.9f, 1.5f}, alpha * Clamp01(1 - age / 0.35f), 0, false, true);
        return;
    }
    const float strength = phase == Phase::Charging ? 0.3f + 0.7f * charge : 1;
    Pose(0, 0, 0, {0, 0}, {1.25f * size.x, 0.55f * size.x}, alpha * strength, 0, false, true);
}

void RonovaHandDrawnLayer::DrawWings(Phase phase, Vec2 size, float charge, float alpha) {
    // The wings open as the charge grows: the upper pair's centres move from 0.316 to 0.46 of the
    // width away from the middle.
    const float k = phase == Phase::Charging ? 0.4f + 0.6f * Clamp01(charge) : 1;
    for (float s : {-1.0f, 1.0f}) {
        const bool mirror = s < 0;
        Pose(12, 12, 12, {s * size.x * (0.22f + 0.24f * k), 0.08f * size.y}, {0.48f * size.x, 0.85f * size.y}, alpha,
             0, mirror, true);
        Pose(13, 13, 13, {s * size.x * (0.22f + 0.2f * k), -0.26f * size.y}, {0.36f * size.x, 0.33f * size.y}, alpha,
             0, mirror, true);
    }
}

// The storm subtracts this from stored world positions to get local ones, which holds while the
// layer is neither rotated nor scaled.
Vec2 RonovaHandDrawnLayer::WorldOrigin() const { return Vec2(transform()->position()); }

// Repeatable noise from 0 to 1: the same seed gives the same value, so storms scatter alike
// without any generator state.
float RonovaHandDrawnLayer::RandomValue(float seed) {
    const float f = std::sin(seed * 17.73f) * 43758.5f;
    return Clamp01(f - std::floor(f));
}

void RonovaHandDrawnLayer::RemapRefs(sky::RefRemap& remap) { remap(pieces); }
