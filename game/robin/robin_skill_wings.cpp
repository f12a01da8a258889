/*
 * Plays a short light and feather show on a hero, driven by a single clock, `elapsed`. Begin
 * resets that clock, makes the child objects if there are none yet and draws the opening state.
 * FrameStep then advances it, fires the particle burst once and redraws the lights, whose
 * brightness is computed from the time alone. Flash and HandLightStrength return 0 for a
 * feathers-only play, so the same drawing path hides the lights there. The clock stops while
 * RobinEffectGate reports a freeze, and disabling the component ends the play at once.
 */
#include "game/robin/robin_skill_wings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/effect_gate.h"

namespace {

using sky::Mathf::Clamp01;
using sky::Mathf::SmoothStep;

constexpr float kRadToDeg = 57.2957795f;
constexpr std::array<float, RobinSkillWings::kRayCount> kRayAngles{0, 90, 45, 135, 225, 315};
constexpr std::array<float, RobinSkillWings::kRayCount> kRayHalfLengths{2.8f, 0.6f, 0.35f, 0.35f, 0.35f, 0.35f};

sky::AnimationCurve WingCurve(std::initializer_list<std::pair<float, float>> keys, float scale) {
    sky::AnimationCurve c;
    for (const auto& [t, v] : keys) c.AddKey(t, v * scale);
    return c;
}

}  // namespace

void RobinSkillWings::RemapRefs(sky::RefRemap& remap) { remap(handLightRenderer, feathers, flareRays, root); }

// Runs at creation and again in Begin, so settings changed between plays are brought into range
// too. The floors of openDuration and closeDuration also keep HandLightStrength from dividing by
// zero.
void RobinSkillWings::ClampSettings() {
    openDuration = std::max(openDuration, 0.01f);
    holdDuration = std::max(holdDuration, 0.0f);
    closeDuration = std::max(closeDuration, 0.01f);
    feathersPerSide = std::clamp(feathersPerSide, 1, 60);
    featherLifetime = std::max(featherLifetime, 0.1f);
    featherExtraDelay = std::max(featherExtraDelay, 0.0f);
    featherSpawnDistance = std::max(featherSpawnDistance, 0.0f);
    featherSpreadAngle = std::clamp(featherSpreadAngle, 0.0f, 70.0f);
    handLightRadius = std::max(handLightRadius, 0.01f);
    manualWingOpenTime = std::max(manualWingOpenTime, 0.01f);
}

float RobinSkillWings::EndTime() const {
    // With the default settings the light ends at 0.405 + 0.25 + 0.35 + 0.3 = 1.305 and the burst
    // comes at 0.6 * 0.22 + 1.1 = 1.232, so the later is 1.305 and the play ends at 1.8 + 1.305 =
    // 3.105 seconds.
    return 1.5f * featherLifetime + std::max(manualWingOpenTime + holdDuration + closeDuration + 0.3f, FeatherEmissionTime());
}

float RobinSkillWings::Flash() const {
    if (feathersOnly) return 0;
    // A bell curve that is 1 at the opening moment and about 0.37 at 0.11 seconds to either side.
    // DrawRays cuts it off at 0.01, so with the default opening time the rays show from about 0.17
    // to 0.64 seconds.
    const float a = (elapsed - manualWingOpenTime) / 0.11f;
    return std::exp(-a * a);
}

float RobinSkillWings::HandLightStrength() const {
    if (feathersOnly) return 0;
    const float a = elapsed - manualWingOpenTime;
    // A fade-in times a fade-out. With the defaults it rises from 0 to 0.22 seconds, holds 1 until
    // 0.405 + 0.25 = 0.655 and is back at 0 at 1.005.
    return SmoothStep(Clamp01(elapsed / openDuration)) * (1 - SmoothStep(Clamp01((a - holdDuration) / closeDuration)));
}

void RobinSkillWings::Begin(bool onlyFeathers) {
    if (!wingsSprite) return;
    ClampSettings();
    EnsureVisuals();
    feathersOnly = onlyFeathers;
    elapsed = 0;
    playing = true;
    emitted = false;
    // A restart clears feathers still in the air from the play before, and the draw that follows
    // sets the lights for time 0 rather than leaving the old ones until the next step.
    StopFeathers();
    DrawWings();
}

// The pieces are made once, at the first play, under the hero's object.
void RobinSkillWings::EnsureVisuals() {
    // `offset`, the sorting and the feathers' lifetime and spawn area are read once, when the
    // pieces are made, so changing them later has no effect on pieces that exist. The light's
    // offset and radius and the feather spread are read again during a play.
    if (root) return;
    sky::SceneObject* r = sky::SceneObject::Create(kRootName, transform());
    r->SetLayer(gameObject()->layer());
    r->transform()->SetLocalPosition(offset);
    root = r->transform();
    // Has to come before the particle material and CreateFeathers, which both take their picture
    // from m_feather.
    MakeFeatherSprite();
    // The pieces sort relative to the hero's own sprite: feathers one above it, rays two, hand
    // light three. Without a sprite they count from order 2 on the Entity layer.
    int layer = sky::SortingLayers::NameToID("Entity"), order = 2;
    if (const auto* body = gameObject()->GetComponent<sky::SpriteRenderer>()) {
        layer = body->sortingLayerID();
        order = body->sortingOrder;
    }
    if (sky::ShaderPtr feather = sky::Shader::Find(kFeatherProgram)) {
        particleMaterial = sky::Material::Create(feather, kFeatherProgram);
    } else {
        particleMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, kFeatherProgram);
    }
    if (m_feather) particleMaterial->SetMainTexture(m_feather->texture());
    flareMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, "胸前星芒光束材质");
    MakeHandLight(layer, order + 3);
    CreateFeathers(-1, layer, order + 1);
    CreateFeathers(1, layer, order + 1);
    MakeRays(layer, order + 2);
}

// A feather cut from its own texture, or from the wings' where there is none.
void RobinSkillWings::MakeFeatherSprite() {
    const sky::Sprite* from = featherSprite ? featherSprite.get() : wingsSprite.get();
    if (!from || !from->texture()) return;
    sky::Rect rect = kFallbackFeatherRect;
    // The fallback rectangle is measured in the wings' texture, so a separate feather sprite
    // replaces it with its own.
    if (featherSprite) rect = featherTextureRect.width > 0 ? featherTextureRect : featherSprite->rect();
    m_feather = sky::Sprite::Create(from->texture(), rect, {rect.width / 2, rect.height / 2}, 24, "战技羽毛");
    generatedSprites.push_back(m_feather);
}

void RobinSkillWings::MakeHandLight(int layer, int order) {
    sky::ShaderPtr shader = sky::Shader::Find(kHandProgram);
    if (!shader) return;  // the rays and feathers work without it
    sky::SceneObject* o = sky::SceneObject::Create(kHandLightName, root.Get());
    o->SetLayer(gameObject()->layer());
    handLightMesh = std::make_shared<sky::Mesh>();
    handLightMesh->name = kHandMeshName;
    // The square reaches 1 unit each way from its centre, so the scale DrawWings sets is the
    // light's half width: 0.55 gives a square 1.1 across.
    handLightMesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    handLightMesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    handLightMesh->triangles = {0, 2, 1, 0, 3, 2};
    handLightMesh->RecalculateBounds();
    o->AddComponent<sky::MeshFilter>()->mesh = handLightMesh;
    auto* renderer = o->AddComponent<sky::MeshRenderer>();
    handLightMaterial = sky::Material::Create(shader, kHandProgram);
    renderer->SetSharedMaterial(handLightMaterial);
    renderer->SetSortingLayerID(layer);
    renderer->sortingOrder = order;
    renderer->SetEnabled(false);
    handLightRenderer = renderer;
}

void RobinSkillWings::MakeRays(int layer, int order) {
    for (int i = 0; i < kRayCount; ++i) {
        sky::SceneObject* o = sky::SceneObject::Create(std::string(kRayName) + std::to_string(i), root.Get());
        o->SetLayer(gameObject()->layer());
        auto* line = o->AddComponent<sky::LineRenderer>();
        line->SetSharedMaterial(flareMaterial);
        line->useWorldSpace = false;
        // Three points, not two: the line takes its colour at its points, and the
        // gradient's bright middle needs one to show.
        line->SetPositionCount(3);
        line->useGradient = true;
        line->SetSortingLayerID(layer);
        line->sortingOrder = order;
        line->SetEnabled(false);
        flareRays[static_cast<size_t>(i)] = line;
    }
}

void RobinSkillWings::CreateFeathers(int side, int layer, int order) {
    const std::string name = std::string(side < 0 ? "左侧羽毛" : "右侧羽毛") + "快速外射";
    sky::SceneObject* o = sky::SceneObject::Create(name, root.Get());
    o->SetLayer(gameObject()->layer());
    o->transform()->SetLocalPosition({featherSpawnDistance * static_cast<float>(side), 0.1f, 0});
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    // Looping, rate and bursts are all off so that feathers come from the Emit call in
    // EmitFeathers alone.
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = featherLifetime;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = sky::MinMaxCurve::Between(0.1f, 0.24f);
    ps->main.startRotation = sky::MinMaxCurve::Between(-kRadToDeg, kRadToDeg);  // -1 .. 1 radian
    ps->main.startColor = sky::Color::White();
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // Above the 60 feathers ClampSettings allows per side, so a full burst fits.
    ps->main.maxParticles = 80;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.clear();
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->shape.scale = {std::max(featherSpawnArea.x, 0.01f), std::max(featherSpawnArea.y, 0.01f), 0.01f};
    ConfigureFeatherLaunch(*ps);
    ps->rotationOverLifetime.enabled = true;
    ps->rotationOverLifetime.z = sky::MinMaxCurve::Between(-1.2f * kRadToDeg, 1.2f * kRadToDeg);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    ps->colorOverLifetime.color.gradient.SetKeys({{sky::Color::White(), 0}, {sky::Color::White(), 1}},
                                                 {{1, 0}, {0.8f, 0.4f}, {0, 1}});
    ps->textureSheetAnimation.enabled = m_feather != nullptr;
    if (m_feather) ps->textureSheetAnimation.sprites = {m_feather};
    ps->SetSharedMaterial(particleMaterial);
    ps->SetSortingLayerID(layer);
    ps->sortingOrder = order;
    feathers[side < 0 ? 0 : 1] = ps;
}

// A burst outwards on the emitter's side that slows almost to a stop after an
// eighth of the life, and a vertical fan that turns into a slow fall.
void RobinSkillWings::ConfigureFeatherLaunch(sky::ParticleSystem& system) const {
    float sign = 1;
    // The side is taken from world positions at each burst, not from the `side` given to
    // CreateFeathers, so the feathers still fly away from the body when a negative scale mirrors
    // the hero.
    if (const sky::Transform* r = root.Get())
        sign = system.transform()->position().x >= r->position().x ? 1.0f : -1.0f;
    const float v = 4.4f * std::tan(featherSpreadAngle * sky::kDeg2Rad);
    auto& vel = system.velocityOverLifetime;
    vel.enabled = true;
    vel.space = sky::SimulationSpace::World;
    vel.x = sky::MinMaxCurve::BetweenCurves(WingCurve({{0, 5.2f}, {0.125f, 0.35f}, {1, 0.04f}}, sign),
                                            WingCurve({{0, 10}, {0.125f, 0.85f}, {1, 0.18f}}, sign));
    vel.y = sky::MinMaxCurve::BetweenCurves(WingCurve({{0, -v}, {0.2f, -0.15f}, {1, -0.7f}}, 1),
                                            WingCurve({{0, v}, {0.2f, 0.5f}, {1, -0.2f}}, 1));
    vel.z = 0.0f;
}

void RobinSkillWings::EmitFeathers(sky::ParticleSystem& system) {
    ConfigureFeatherLaunch(system);
    system.Play();
    system.Emit(feathersPerSide);
    feathersEmitted += feathersPerSide;
}

void RobinSkillWings::FrameStep() {
    if (!playing || RobinEffectGate::IsFrozen()) return;
    elapsed += sky::Time::DeltaTime();
    if (!emitted && elapsed >= FeatherEmissionTime()) {
        // Cleared in Begin, which holds a play to one burst per side however many frames follow.
        emitted = true;
        for (const auto& f : feathers)
            if (sky::ParticleSystem* ps = f.Get()) EmitFeathers(*ps);
    }
    DrawWings();
    // No HideLights is needed here: EndTime lies past both the hand light's fade and the flash, so
    // the draw above has already switched them off.
    if (elapsed >= EndTime()) playing = false;
}

void RobinSkillWings::DrawWings() {
    const float flash = Flash();
    if (sky::MeshRenderer* hand = handLightRenderer.Get()) {
        const float s = HandLightStrength();
        hand->SetEnabled(s > 0.001f);
        hand->transform()->SetLocalPosition(handLightOffset);
        hand->transform()->SetLocalScale({handLightRadius, handLightRadius, handLightRadius});
        if (handLightMaterial) handLightMaterial->SetFloat("_Strength", (0.6f + 0.4f * flash) * s);
    }
    DrawRays(flash);
}

void RobinSkillWings::DrawRays(float flash) {
    const bool shown = flash > 0.01f;
    for (size_t i = 0; i < flareRays.size(); ++i) {
        sky::LineRenderer* line = flareRays[i].Get();
        if (!line) continue;
        line->SetEnabled(shown);
        if (!shown) continue;
        const float a = kRayAngles[i] * sky::kDeg2Rad, e = kRayHalfLengths[i];
        const sky::Vec3 along{std::cos(a) * e, std::sin(a) * e, 0};
        line->SetPosition(0, handLightOffset - along);
        line->SetPosition(1, handLightOffset);
        line->SetPosition(2, handLightOffset + along);
        const float width = i == 0 ? 1.0f / 12 : 1.0f / 24;
        line->SetWidth(width, width);
        // Both tips are transparent and the middle point carries the flash, at most 0.85 opaque,
        // so a ray fades out towards its ends.
        line->colorGradient.SetKeys({{{0.5f, 0.65f, 1, 1}, 0}, {{1, 0.9f, 1, 1}, 0.5f}, {{0.8f, 0.4f, 1, 1}, 1}},
                                    {{0, 0}, {0.85f * flash, 0.5f}, {0, 1}});
    }
}

void RobinSkillWings::StopFeathers() {
    for (const auto& f : feathers)
        if (sky::ParticleSystem* ps = f.Get()) ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void RobinSkillWings::HideLights() {
    for (const auto& r : flareRays)
        if (sky::LineRenderer* line = r.Get()) line->SetEnabled(false);
    if (sky::MeshRenderer* hand = handLightRenderer.Get()) hand->SetEnabled(false);
}

void RobinSkillWings::DisabledStep() {
    // No frame step would fade the lights from here, so they are switched off directly. Enabling
    // again does not resume the play; it takes a new Begin.
    playing = false;
    HideLights();
    StopFeathers();
}

void RobinSkillWings::DestroyedStep() {
    m_feather.reset();
    generatedSprites.clear();
    particleMaterial.reset();
    flareMaterial.reset();
    handLightMesh.reset();
    handLightMaterial.reset();
}
