/*
 * Builds a copy of the circle's artwork and poses it by hand from an age that only Draw advances.
 * Create collects the sprite renderers and samples the clip's first pose; Draw then unfolds, turns
 * and tints the art. Once the unfolding ends the clip is no longer sampled, and only rotation and
 * colour change.
 */
#include "game/enemies/ronova/ronova_phase_circle.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {
// The artwork unfolds over the clip's first 72 %, never longer than 2.18 s.
constexpr float kUnfoldShare = 0.72f;
constexpr float kUnfoldLimit = 2.18f;
constexpr float kTurnPerSecond = 13;
constexpr float kFadeIn = 0.8f;
constexpr int kOrderWithoutParent = -24;

float CircleSmooth01(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// Prefers the clip whose own name or entry name matches, and otherwise falls back to the first one
// that loaded; null means none did.
std::shared_ptr<sky::AnimationClip> CircleClip() {
    std::shared_ptr<sky::AnimationClip> first;
    for (const auto& entry : sky::Resources::LoadAll<sky::AnimationClip>(RonovaPhaseCircle::AssetPath)) {
        if (!entry.asset) continue;
        if (entry.asset->name() == RonovaPhaseCircle::kClipName || entry.name == RonovaPhaseCircle::kClipName)
            return entry.asset;
        if (!first) first = entry.asset;
    }
    return first;
}
}  // namespace

std::shared_ptr<RonovaPhaseCircle> RonovaPhaseCircle::Create(sky::Transform* parent) {
    if (!sky::Templates::Has(AssetPath)) return nullptr;
    const sky::SceneObject* source = sky::Templates::Get(AssetPath);
    std::shared_ptr<sky::AnimationClip> clip = CircleClip();
    if (!source || !clip) return nullptr;
    auto circle = std::make_shared<RonovaPhaseCircle>();
    sky::SceneObject* root = sky::SceneObject::Create(kRootName, parent);
    circle->m_root = root;
    circle->clip = clip;
    sky::SceneObject* art = sky::Instantiate(*source, root->transform(), false);
    circle->artwork = art;
    // Draw samples the clip itself, so a running animator would compete with it for the same pose.
    for (sky::Animator* a : art->GetComponentsInChildren<sky::Animator>(true)) a->SetEnabled(false);
    // With a sprite on the parent, the art takes its layer and sits one order above it. The
    // template's own sorting is overwritten in either case, so all its sprites end up with the
    // same order.
    const sky::SpriteRenderer* beside = parent ? parent->gameObject()->GetComponent<sky::SpriteRenderer>() : nullptr;
    for (sky::SpriteRenderer* r : art->GetComponentsInChildren<sky::SpriteRenderer>(true)) {
        if (beside) {
            r->SetSortingLayerID(beside->sortingLayerID());
            r->sortingOrder = beside->sortingOrder + 1;
        } else {
            r->SetSortingLayerName("Entity");
            r->sortingOrder = kOrderWithoutParent;
        }
        circle->renderers.push_back(r);
    }
    clip->SampleAnimation(*art, 0);
    return circle;
}

void RonovaPhaseCircle::Draw(float deltaTime, sky::Color color, float opacity) {
    sky::SceneObject* art = artwork.Get();
    if (!art) return;
    const float before = age;
    age += deltaTime;
    // A 2 s clip unfolds for 1.44 s; a 4 s clip would take 2.88 s and is cut to 2.18 s.
    const float unfold = clip ? std::min(kUnfoldShare * clip->length(), kUnfoldLimit) : 0;
    // Testing the age before this step lets the step that crosses the end still sample, clamped to
    // the final pose. Going from 1.40 to 1.50 with an end of 1.44 samples 1.44; testing the new
    // age would skip that pose.
    if (clip && before < unfold) clip->SampleAnimation(*art, std::min(age, unfold));
    art->transform()->SetLocalEulerAngles({0, 0, std::fmod(kTurnPerSecond * age, 360.0f)});
    // The alpha comes from the fade-in and opacity alone, and the given colour's own alpha is
    // ignored. At 0.4 s it is half the opacity.
    const float alpha = CircleSmooth01(age / kFadeIn) * opacity;
    for (const sky::Ref<sky::SpriteRenderer>& ref : renderers)
        if (sky::SpriteRenderer* r = ref.Get()) r->color = {color.r, color.g, color.b, alpha};
}

sky::Transform* RonovaPhaseCircle::Root() const {
    sky::SceneObject* root = m_root.Get();
    return root ? root->transform() : nullptr;
}
