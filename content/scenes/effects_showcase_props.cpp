/*
 * Builds the small stage props: drifting dust, a wind streak behind the guide and two crystals
 * with glows. Each builder creates its objects once and leaves the movement to components. For the
 * streak, a facing component and an effect share one object, and WindStreakLook turns the effect's
 * "Direction" into a position and a flip each frame.
 */
#include "content/scenes/effects_showcase_props.h"

#include <string>

#include "content/effects/pixel_art.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/visual_effect.h"
#include "game/render/get_color.h"
#include "game/render/particle_effect.h"
#include "game/render/vfx_facing.h"

namespace content {
namespace {

// Base of the drawing order on the "Entity" layer: dust 25, glows 30, crystals 31, streak 50. The
// guide and its clothes use 40 to 42, so the streak is drawn over them.
constexpr int kPropOrder = 30;

sky::SpriteRenderer* PropSprite(sky::SceneObject& o, sky::SpritePtr s, int order) {
    auto* r = o.AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(s));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

// The streak's look: it reads the effect's "Direction" and streams out behind
// the way the guide faces, so a turn flips it to the other side.
class WindStreakLook final : public sky::Behaviour {
public:
    SKY_COMPONENT(WindStreakLook)
    sky::Ref<sky::VisualEffect> effect;
    sky::Ref<sky::SpriteRenderer> streak;
    void FrameStep() override {
        sky::VisualEffect* fx = effect.Get();
        sky::SpriteRenderer* r = streak.Get();
        if (!fx || !r) return;
        // Until a "Direction" has been set the streak acts as if the guide faces right.
        const float direction = fx->GetFloat("Direction", 1);
        r->flipX = direction < 0;
        // A direction of 1 puts the streak at x -0.55 and -1 puts it at 0.55, always opposite to
        // the facing. The value also scales the distance, so this counts on it being 1 or -1.
        r->transform()->SetLocalPosition({-0.55f * direction, 0.6f, 0});
    }
    // Both references have to be listed, since FrameStep does nothing while either is empty.
    void RemapRefs(sky::RefRemap& remap) override { remap(effect, streak); }
};

// Drawn for a guide facing right, which is why the look flips it for negative directions.
sky::SpritePtr StreakSprite() {
    return PixelSprite("WindStreak", {"......wwww", "..wwwwww..", "wwww......"},
                       {{'w', {220, 240, 255, 200}}}, {0.5f, 0.5f});
}

// Pure white, so the renderer's colour shows unchanged and one drawing serves both crystals. The
// pivot is at the foot, which lets them stand on the floor.
sky::SpritePtr CrystalSprite() {
    return PixelSprite("StationCrystal", {"..#..", ".###.", "#####", ".###.", ".###.", "..#.."}, {{'#', {255, 255, 255, 255}}},
                       {0.5f, 0});
}

}  // namespace

void BuildShowcaseDust(sky::Vec3 centre) {
    sky::SceneObject* dust = sky::SceneObject::Create("尘埃");
    dust->transform()->SetPosition(centre);
    auto* ps = dust->AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = kPropOrder - 5;
    ps->main.startLifetime = sky::MinMaxCurve::Between(3.0f, 5.0f);
    ps->main.simulationSpace = sky::SimulationSpace::World;
    ps->main.maxParticles = 40;
    // Six motes a second living at most 5 seconds gives about 30 at once, which stays under the
    // cap of 40. Raise maxParticles along with the rate or the lifetime.
    ps->emission.rateOverTime = sky::MinMaxCurve{6.0f};
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->shape.scale = {12, 4, 0};
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    // The colour stays white while the alpha goes from 0 to 1 at 30 percent of the lifetime and
    // back to 0, so motes don't pop in or out. One that lives 4 seconds is brightest after 1.2.
    ps->colorOverLifetime.color.gradient.SetKeys({{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}}, {{0, 0}, {1, 0.3f}, {0, 1}});
    // Slow, fine and warm: the controller sets these as the system's start values.
    auto* controller = dust->AddComponent<ParticleController>();
    controller->particleSpeed = 0.15f;
    controller->particleSize = 0.07f;
    controller->particleColor = {1, 0.93f, 0.75f, 0.8f};
}

void BuildShowcaseWindStreak(sky::Transform* guide, sky::Transform* facing) {
    // The streak's root hangs under the guide and moves with it, but not under the flipping body.
    // A mirrored parent would turn the streak a second time, on top of the look's own flip.
    sky::SceneObject* wind = sky::SceneObject::Create("风痕", guide);
    auto* fx = wind->AddComponent<sky::VisualEffect>();
    auto* turn = wind->AddComponent<VFX自动调整朝向>();
    turn->t = facing;
    sky::SceneObject* streak = sky::SceneObject::Create("Streak", wind->transform());
    auto* look = wind->AddComponent<WindStreakLook>();
    look->effect = fx;
    look->streak = PropSprite(*streak, StreakSprite(), kPropOrder + 20);
}

void BuildShowcaseCrystals(sky::Vec3 at) {
    const sky::Color colours[2] = {{0.45f, 0.9f, 1, 1}, {1, 0.5f, 0.85f, 1}};
    for (int i = 0; i < 2; ++i) {
        sky::SceneObject* crystal = sky::SceneObject::Create("站台水晶_" + std::to_string(i));
        // The crystals stand 1.2 apart: a call with x = -2.2 puts them at -2.2 and -1.
        crystal->transform()->SetPosition(at + sky::Vec3{1.2f * static_cast<float>(i), 0, 0});
        PropSprite(*crystal, CrystalSprite(), kPropOrder + 1)->color = colours[i];
        sky::SceneObject* glow = sky::SceneObject::Create("Glow", crystal->transform());
        glow->transform()->SetLocalPosition({0, 0.2f, 0});
        // One order below the crystal, so the ring shows around it and not over it.
        sky::SpriteRenderer* halo = PropSprite(*glow, RingSprite("CrystalGlow", 12, 3, {255, 255, 255, 110}), kPropOrder);
        halo->color = sky::Color::White();  // until its first frame reads the crystal's
        // Each glow is pointed at its own crystal, whose colour is already set by this time.
        glow->AddComponent<GetColor>()->parent = crystal;
    }
}

}  // namespace content
