/*
 * Shows a short burst made of a ring of bars and a ring of stars, opening outwards or closing
 * inwards. Play creates a root object, stores the options on its component and calls Build, which
 * makes the sprite pieces and draws them once. After that FrameStep adds to age, follows the given
 * transform and redraws until Lifetime is reached, then destroys the root. Positions, sizes and
 * colours are worked out from age and the stored options at each draw, so the options must be set
 * before Build.
 */
#include "game/robin/robin_summon_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/one_texel_sprite.h"

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;
}  // namespace

void RobinSummonEffect::Play(sky::Vec3 position, sky::SpriteRenderer* source, float scale, bool inward,
                             sky::Transform* follow, std::optional<sky::Color> tint, bool emphasizeSides) {
    if (!sky::Time::IsPlaying()) return;
    sky::SceneObject* root = sky::SceneObject::Create(kRootName);
    root->transform()->SetPosition(position);
    const float s = std::max(scale, 0.1f);
    root->transform()->SetLocalScale({s, s, s});
    auto* effect = root->AddComponent<RobinSummonEffect>();
    effect->follow = follow;
    effect->inward = inward;
    effect->tint = tint;
    effect->emphasizeSides = emphasizeSides;
    effect->Build(source);
}

void RobinSummonEffect::Build(sky::SpriteRenderer* source) {
    const sky::SpritePtr& sprite = RobinOneTexelSprite::Ensure(pixel, kPixelName);
    for (int i = 0; i < kPieceCount; ++i) {
        sky::SceneObject* o = sky::SceneObject::Create(i < kRingBars ? "音环" : "星光", transform());
        auto* r = o->AddComponent<sky::SpriteRenderer>();
        r->SetSprite(sprite);
        // With a source the pieces sort two orders in front of it; without one they keep the
        // renderer's defaults.
        if (source) {
            r->SetSharedMaterial(source->sharedMaterial());
            r->SetSortingLayerID(source->sortingLayerID());
            r->sortingOrder = source->sortingOrder + 2;
        }
        pieces[static_cast<size_t>(i)] = r;
    }
    Draw();
}

float RobinSummonEffect::RingRadius(float t, bool inward) {
    const float u = 1 - t;
    // Outwards the ring starts fast and eases out: halfway it is already at 0.15 + 1.35 * 0.75,
    // about 1.16 of 1.5. Inwards it shrinks evenly.
    return inward ? 1.5f - 1.35f * t : 0.15f + 1.35f * (1 - u * u);
}

float RobinSummonEffect::StarRadius(float t, bool inward) { return inward ? 2.1f - 1.9f * t : 0.2f + 1.9f * t; }

void RobinSummonEffect::Draw() {
    const float t = sky::Mathf::Clamp01(age / Lifetime);
    const float ring = RingRadius(t, inward), star = StarRadius(t, inward);
    for (int i = 0; i < kPieceCount; ++i) DrawPiece(i, ring, star, t);
}

sky::Color RobinSummonEffect::PieceColor(int index) const {
    // The tint's alpha is ignored; DrawPiece sets alpha for each piece.
    if (tint) return {tint->r, tint->g, tint->b, 1};
    const float k = std::min(static_cast<float>(index % 3) * 0.5f, 1.0f);
    return {0.45f + 0.35f * k, 0.9f - 0.3f * k, 1, 1};
}

void RobinSummonEffect::DrawPiece(int index, float ringRadius, float starRadius, float t) {
    sky::SpriteRenderer* r = pieces[static_cast<size_t>(index)].Get();
    if (!r) return;
    const float u = 1 - t;
    const bool bar = index < kRingBars;
    const float theta = bar ? kTau * static_cast<float>(index) / kRingBars
                            : kTau * static_cast<float>(index - kRingBars) / kStars + 0.2f;
    const float radius = bar ? ringRadius : starRadius;
    const float lift = bar ? 0 : 0.4f * t;
    float alpha = bar ? 0.85f * u : u;
    float height = 0.065f * u;
    if (emphasizeSides) {
        // e is 1 at the left and right and 0 at top and bottom, where alpha falls to 5% and bar
        // height to 55%.
        const float e = sky::Mathf::Clamp01(std::pow(std::fabs(std::cos(theta)), 1.5f));
        alpha *= 0.05f + 0.95f * e;
        height *= 0.55f + 0.8f * e;
    }
    sky::Transform* piece = r->transform();
    piece->SetLocalPosition({radius * std::cos(theta), radius * std::sin(theta) + lift, 0});
    // Adding 90 degrees lays a bar along the ring instead of pointing outwards.
    piece->SetLocalEulerAngles({0, 0, theta * kRadToDeg + 90});
    piece->SetLocalScale(bar ? sky::Vec3{0.2f * ringRadius, height, 1} : sky::Vec3{0.14f * u, 0.14f * u, 0.14f * u});
    sky::Color c = PieceColor(index);
    c.a = alpha;
    r->color = c;
}

void RobinSummonEffect::FrameStep() {
    if (RobinEffectGate::IsFrozen()) return;
    age += sky::Time::DeltaTime();
    // If the followed transform is gone, the effect stays where it last was.
    if (sky::Transform* f = follow.Get()) transform()->SetPosition(f->position());
    if (age >= Lifetime) {
        sky::Destroy(gameObject());
        return;
    }
    Draw();
}

void RobinSummonEffect::RemapRefs(sky::RefRemap& remap) { remap(pieces, follow); }
