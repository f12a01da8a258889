/*
 * Gives a host object two looping particle systems, a soft mist and thin streaks, that leave their
 * particles behind in world space as the host moves. Attach adds the component and builds both
 * systems, which play at once but emit nothing. Their real rates wait in pendingRates until the
 * delayed BeginEmission applies them, and StopEmission later ends the supply while living
 * particles run out. Materials are shared through a static cache with one entry per texture.
 */
#include "game/enemies/ronova/ronova_feather_mist.h"

#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

// Build schedules BeginEmission by its name as a string, so a rename has to change both places.
SKY_DEFINE_METHODS(RonovaFeatherMist, sky::Behaviour, SKY_METHOD(RonovaFeatherMist, BeginEmission),
                   SKY_METHOD(RonovaFeatherMist, StopEmission));

// Keyed by the texture's address and shared by all instances; nothing in this code removes an
// entry.
std::map<const sky::Texture*, std::shared_ptr<sky::Material>> RonovaFeatherMist::materialCache;

namespace {
constexpr float kTwoPiDegrees = 360;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

void RonovaFeatherMist::RemapRefs(sky::RefRemap& remap) { remap(mist, streak); }

// Returns null without a host or a mist texture. A missing streak texture is no failure: the mist
// texture serves for both systems.
RonovaFeatherMist* RonovaFeatherMist::Attach(sky::SceneObject* host, const TexturePtr& mistTexture,
                                             const TexturePtr& streakTexture) {
    if (!host || !mistTexture) return nullptr;
    auto* m = host->AddComponent<RonovaFeatherMist>();
    m->Build(mistTexture, streakTexture ? streakTexture : mistTexture);
    return m;
}

void RonovaFeatherMist::Build(const TexturePtr& mistTexture, const TexturePtr& streakTexture) {
    using Mode = sky::ParticleSystem::RenderMode;
    // At 14 particles a second living at most 0.7 seconds, about ten are alive at once, well below
    // the cap of 45.
    mist = CreateSystem(kMistName, mistTexture, {0.4f, 0.7f}, {0.1f, 0.3f}, {0.22f, 0.4f}, 14, 45,
                        {0.62f, 0.06f, 0.09f, 0.5f}, {0.16f, 0.02f, 0.03f, 0.6f}, Mode::Billboard, 44);
    // Streaks are born with no speed of their own, so they stay where the host dropped them, apart
    // from the slight lift that CreateSystem gives.
    streak = CreateSystem(kStreakName, streakTexture, {0.14f, 0.2f}, {0, 0}, {0.1f, 0.15f}, 26, 40,
                          {0.85f, 0.12f, 0.18f, 0.5f}, {0.09f, 0.01f, 0.02f, 0.55f}, Mode::Stretch, 45);
    // Late, so the host is in its place before the first world-space particle is born.
    Invoke("BeginEmission", kEmissionDelay);
}

// Creates a child object with a fully configured system that is playing at a rate of zero, and
// queues the wanted rate for BeginEmission.
sky::ParticleSystem* RonovaFeatherMist::CreateSystem(const std::string& name, const TexturePtr& texture,
                                                     sky::Vec2 lifetime, sky::Vec2 speed, sky::Vec2 size,
                                                     float rate, int maxParticles, sky::Color bright,
                                                     sky::Color dark, sky::ParticleSystem::RenderMode mode,
                                                     int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name);
    o->transform()->SetParent(transform(), false);
    o->transform()->SetLocalPosition({0, 0, 0});
    auto* ps = o->AddComponent<sky::ParticleSystem>();
    // Stopped and cleared before anything is configured, so that no particle with default settings
    // is left over.
    ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    auto& main = ps->main;
    main.duration = 1;
    main.loop = true;
    main.startLifetime = sky::MinMaxCurve::Between(lifetime.x, lifetime.y);
    main.startSpeed = sky::MinMaxCurve::Between(speed.x, speed.y);
    main.startSize = sky::MinMaxCurve::Between(size.x, size.y);
    main.startRotation = sky::MinMaxCurve::Between(0, kTwoPiDegrees);
    main.startColor = sky::MinMaxGradient::Between(bright, dark);
    // In world space, particles already born don't follow the host, which is what makes a trail.
    // It is also why emission must wait until the host is in place.
    main.simulationSpace = sky::SimulationSpace::World;
    // A slightly negative gravity lets the particles drift upwards.
    main.gravityModifier = -0.015f;
    main.maxParticles = maxParticles;
    ps->emission.rateOverTime = 0;
    // The rate is parked with its system, because the emission rate itself has to stay at zero
    // until the delay is over.
    pendingRates.push_back({ps, rate});
    ps->shape.shapeType = sky::ShapeType::Sphere;
    ps->shape.radius = 0.12f;
    ps->shape.radiusThickness = 1;
    sky::ColorGradient fade;
    // The colour goes from bright to dark over the lifetime. Alpha climbs to 0.85 at a fifth of it
    // and falls to zero at the end, so particles neither pop in nor out.
    fade.SetKeys({{bright, 0}, {dark, 1}}, {{0, 0}, {0.85f, 0.2f}, {0, 1}});
    ps->colorOverLifetime.enabled = true;
    sky::MinMaxGradient overLife;
    overLife.mode = sky::MinMaxGradient::Mode::Gradient;
    overLife.gradient = fade;
    ps->colorOverLifetime.color = overLife;
    ps->sizeOverLifetime.enabled = true;
    // Each particle grows from 0.6 to 1.5 times its starting size.
    ps->sizeOverLifetime.size = sky::MinMaxCurve::FromCurve(sky::AnimationCurve::EaseInOut(0, 0.6f, 1, 1.5f), 1);
    ps->rotationOverLifetime.enabled = true;
    // 1.4 radians are about 80 degrees; the range lets particles spin either way.
    ps->rotationOverLifetime.z = sky::MinMaxCurve::Between(-1.4f * kRadToDeg, 1.4f * kRadToDeg);
    ps->renderMode = mode;
    // The stretch is a fixed factor of 2 with no share from velocity, as the streaks start with
    // none.
    if (mode == sky::ParticleSystem::RenderMode::Stretch) {
        ps->lengthScale = 2;
        ps->velocityScale = 0;
    }
    ps->SetSharedMaterial(ParticleMaterial(texture));
    ps->texture = texture;
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = order;
    ps->Play();
    return ps;
}

// Applies the parked rates, skipping systems that no longer exist. The list is emptied afterwards,
// so a second call changes nothing.
void RonovaFeatherMist::BeginEmission() {
    for (auto& [system, rate] : pendingRates)
        if (sky::ParticleSystem* ps = system.Get()) ps->emission.rateOverTime = rate;
    pendingRates.clear();
}

// Only the emission stops here, in contrast to the clearing stop in CreateSystem: particles
// already in the air finish their fade.
void RonovaFeatherMist::StopEmission() {
    for (sky::ParticleSystem* ps : {mist.Get(), streak.Get()})
        if (ps) ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmitting);
}

// One material per texture for the whole game; each property is set only
// where the shader has it.
std::shared_ptr<sky::Material> RonovaFeatherMist::ParticleMaterial(const TexturePtr& texture) {
    auto cached = materialCache.find(texture.get());
    if (cached != materialCache.end()) return cached->second;
    std::shared_ptr<sky::Shader> shader = sky::Shader::Find(sky::shaders::kUnlitParticle);
    // Falls back on the default sprite shader if the particle shader can't be found. The two may
    // name their properties differently, which is why both texture and both colour names are tried
    // below.
    if (!shader) shader = sky::Shader::Find(sky::shaders::kDefaultSprite);
    auto material = sky::Material::Create(shader, "RonovaFeatherMist");
    auto set = [&](const char* name, auto apply) {
        if (material->HasProperty(name)) apply(name);
    };
    for (const char* name : {"_BaseMap", "_MainTex"}) set(name, [&](const char* n) { material->SetTexture(n, texture); });
    for (const char* name : {"_BaseColor", "_Color"}) set(name, [&](const char* n) { material->SetColor(n, {1, 1, 1, 1}); });
    const std::pair<const char*, float> floats[] = {{"_Surface", 1}, {"_Blend", 0},   {"_SrcBlend", 5},
                                                    {"_DstBlend", 10}, {"_ZWrite", 0}, {"_AlphaClip", 0}};
    for (const auto& [name, value] : floats) set(name, [&](const char* n) { material->SetFloat(n, value); });
    material->DisableKeyword("_ALPHATEST_ON");
    material->EnableKeyword("_SURFACE_TYPE_TRANSPARENT");
    material->SetOverrideTag("RenderType", "Transparent");
    material->renderQueue = 3000;
    // Every system using this texture gets this same material, so a later change to it would show
    // on all of them.
    materialCache[texture.get()] = material;
    return material;
}
