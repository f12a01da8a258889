/*
 * Assembles short-lived effect objects and registers a builder for each under its template name.
 * The spark and the two slashes share one recipe: a code-drawn sprite, a clip that animates the
 * object and ends in a "destroy" event, and a 删除 component beside the animator. The black hole has
 * neither sprite nor clip here and leaves its whole show to BlackHoleBurst. Clip events and colour
 * keys are timed against each other, so a change of length has to move them together.
 */
#include "content/effects/showcase_effects.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/pixel_art.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/attackanimcomtroller.h"
#include "game/render/black_hole_burst.h"
#include "game/render/delete_on_event.h"

namespace content {
namespace {

constexpr int kEffectOrder = 150;

sky::AnimationEvent ClipEvent(float time, const char* function) {
    sky::AnimationEvent e;
    e.time = time;
    e.functionName = function;
    return e;
}

sky::ClipCurve Curve(sky::CurveProperty property, std::vector<sky::ClipKey> keys) {
    sky::ClipCurve c;
    c.property = property;
    c.keys = std::move(keys);
    return c;
}

// Plays one clip once from the start.
void PlayOnce(sky::SceneObject& root, const std::shared_ptr<sky::AnimationClip>& clip) {
    // The layer is added first because AddState refers to it by index 0, and the controller is
    // finalized before the animator receives it. "Play" is the one state and no transition is
    // added.
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddLayer("Base Layer");
    controller->AddState(0, "Play", clip);
    controller->Finalize();
    root.AddComponent<sky::Animator>()->SetController(controller);
}

// The returned pointer does not own the renderer; it lets BuildSlashLight pass the renderer on.
sky::SpriteRenderer* EffectSprite(sky::SceneObject& root, sky::SpritePtr sprite) {
    auto* r = root.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = kEffectOrder;
    return r;
}

sky::SpritePtr SparkSprite() {
    return PixelSprite("HitSpark", {"...W...", ".W.W.W.", "..WYW..", "WWYYYWW", "..WYW..", ".W.W.W.", "...W..."},
                       {{'W', {255, 255, 255, 255}}, {'Y', {255, 230, 120, 255}}});
}

// A crescent of a sword stroke, 24 x 12 texels, pivot in its middle.
sky::SpritePtr SlashSprite() {
    // The arc comes from a parabola in u, which runs from about -0.96 to 0.96. At x = 0 mid is 2
    // and thick 0, a single texel; at x = 11 mid is 8 and thick 2, so rows 6 to 8 are filled. The
    // white edge is painted second because the blue fill covers row mid too.
    return PaintedSprite("Slash", 24, 12, [](sky::Texture& t) {
        for (int x = 0; x < 24; ++x) {
            float u = (x - 11.5f) / 12.0f;
            int mid = static_cast<int>(9 - 7 * u * u), thick = static_cast<int>(3 - 2.5f * u * u);
            FillTexels(t, x, mid - thick, x + 1, mid + 1, {200, 235, 255, 255});
            FillTexels(t, x, mid, x + 1, mid + 1, {255, 255, 255, 255});
        }
    }, {0.5f, 0.5f});
}

void BuildBlackHole(sky::SceneObject& root) {
    root.SetName(kBlackHoleTemplate);
    root.AddComponent<BlackHoleBurst>();
}

void BuildHitSpark(sky::SceneObject& root) {
    root.SetName(kHitSparkTemplate);
    EffectSprite(root, SparkSprite());
    auto clip = std::make_shared<sky::AnimationClip>("HitSpark.Burst", 0.25f);
    clip->AddCurve(Curve(sky::CurveProperty::ScaleX, {{0, 0.5f}, {0.25f, 1.6f}}));
    clip->AddCurve(Curve(sky::CurveProperty::ScaleY, {{0, 0.5f}, {0.25f, 1.6f}}));
    clip->AddCurve(Curve(sky::CurveProperty::ColorA, {{0, 1}, {0.25f, 0}}));
    // The event sits at the clip's full length, the moment the alpha reaches 0, so the spark is
    // already invisible when it fires.
    clip->AddEvent(ClipEvent(0.25f, "destroy"));
    PlayOnce(root, clip);
    root.AddComponent<删除>();
}

void BuildSlash(sky::SceneObject& root) {
    root.SetName(kSlashTemplate);
    EffectSprite(root, SlashSprite());
    auto clip = std::make_shared<sky::AnimationClip>("Slash.Swing", 0.3f);
    clip->AddCurve(Curve(sky::CurveProperty::RotationZ, {{0, 40}, {0.15f, -20}}));
    // Alpha stays full up to 0.15, the time of the last rotation key, so the fade begins once the
    // swing is done.
    clip->AddCurve(Curve(sky::CurveProperty::ColorA, {{0, 1}, {0.15f, 1}, {0.3f, 0}}));
    clip->AddEvent(ClipEvent(0.3f, "destroy"));
    PlayOnce(root, clip);
    root.AddComponent<删除>();
}

// The slash with a light beside it: on the strike frame the light takes the
// slash's shape as its cookie and lights what the stroke passes over.
void BuildSlashLight(sky::SceneObject& root) {
    root.SetName(kSlashLightTemplate);
    sky::SpriteRenderer* slash = EffectSprite(root, SlashSprite());
    root.transform()->SetLocalScale({2, 2, 1});
    auto* light = root.AddComponent<sky::Light2D>();
    light->color = {0.55f, 0.8f, 1, 1};
    light->intensity = 1.6f;
    light->pointLightOuterRadius = 2.5f;
    light->pointLightInnerRadius = 0.5f;
    root.AddComponent<Attackanimcomtroller>()->s = slash;
    auto clip = std::make_shared<sky::AnimationClip>("SlashLight.Strike", 0.7f);
    clip->AddCurve(Curve(sky::CurveProperty::ColorA, {{0, 0.3f}, {0.1f, 1}, {0.5f, 1}, {0.7f, 0}}));
    // Fires at 0.1, exactly where the alpha curve first reaches 1, so the strike falls on the
    // slash's first fully opaque moment. Moving that key means moving this event.
    clip->AddEvent(ClipEvent(0.1f, "trigger"));
    clip->AddEvent(ClipEvent(0.7f, "destroy"));
    PlayOnce(root, clip);
    root.AddComponent<删除>();
}

}  // namespace

void RegisterShowcaseEffects() {
    // The catalog itself is asked instead of a local flag. The first template stands for all four,
    // since they are registered together.
    if (sky::Templates::Has(kBlackHoleTemplate)) return;
    sky::Templates::Register(kBlackHoleTemplate, BuildBlackHole);
    sky::Templates::Register(kHitSparkTemplate, BuildHitSpark);
    sky::Templates::Register(kSlashTemplate, BuildSlash);
    sky::Templates::Register(kSlashLightTemplate, BuildSlashLight);
}

}  // namespace content
