/*
 * Drives a particle system as a stream of swords and fades it in and out on a clock of its own.
 * Enabling it applies the settings in one pass, clamping first and configuring the modules after,
 * then restarts the stream with its opacity at zero. Each frame the flight direction is
 * recomputed, and while the fade runs the visibility curve is turned into one alpha for swords and
 * trails. When the fade ends or the component is disabled the stream is made transparent, not
 * stopped.
 */
#include "game/heroes/duz/sword_qi_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"

namespace {
constexpr float kDegToRad = 0.0174532925f;
}  // namespace

SKY_DEFINE_METHODS(叶瞬光剑气特效, sky::Behaviour, SKY_METHOD(叶瞬光剑气特效, ApplySettings),
                   SKY_METHOD(叶瞬光剑气特效, RestartAndPlay));

const int 叶瞬光剑气特效::ColorId = sky::Shader::PropertyToID("_Color");

// The slopes follow from the key spacing: 1 / 0.2 = 5 going in and -1 / 0.28 going out. Over the
// default 1.2 s the stream is full from 0.24 s to 0.864 s.
sky::AnimationCurve 叶瞬光剑气特效::DefaultVisibilityCurve() {
    // Straight ramps between the keys: in to 0.2, held to 0.72, out at 1.
    return sky::AnimationCurve{{0, 0, 0, 5}, {0.2f, 1, 5, 0}, {0.72f, 1, 0, -1 / 0.28f}, {1, 0, -1 / 0.28f, 0}};
}

void 叶瞬光剑气特效::RemapRefs(sky::RefRemap& remap) { remap(ps, particleRenderer); }

// Keeps a system that was assigned by hand and looks on its own object only when none is set.
// False means there is nothing to configure.
bool 叶瞬光剑气特效::CacheComponents() {
    if (!ps) ps = gameObject()->GetComponent<sky::ParticleSystem>();
    particleRenderer = ps;
    return static_cast<bool>(ps);
}

// In degrees, on the particle system's clock and not visibilityTime. A travelAngle of 0 and a
// rotationSpeed of 90 give 45 at 0.5 s.
float 叶瞬光剑气特效::GetCurrentTravelAngle() const {
    const sky::ParticleSystem* system = ps.Get();
    const float t = system ? system->time() : 0.0f;
    return travelAngle + t * rotationSpeed;
}

void 叶瞬光剑气特效::ApplySettings() {
    // A call made from within a running pass returns at once, as does one without a particle
    // system.
    if (isApplying || !CacheComponents()) return;
    sky::ParticleSystem* system = ps.Get();
    const bool wasPlaying = system->isPlaying();
    // Clears swords born under the old settings, so none of them mix with the new stream.
    if (wasPlaying) system->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    {
        // Whatever a step does, the re-entry guard comes down.
        struct Lowered {
            bool& flag;
            ~Lowered() { flag = false; }
        } guard{isApplying};
        isApplying = true;
        // Has to come first: the steps below divide by speed and build ranges from these values.
        ClampSettings();
        ConfigureMainAndEmitter();
        ConfigureMovement();
        ConfigureTrails();
        ConfigureRenderer();
    }
    // Only a stream that was running is resumed; one that was stopped stays stopped.
    if (wasPlaying) system->Play(true);
}

void 叶瞬光剑气特效::ClampSettings() {
    swordsPerSecond = std::max(swordsPerSecond, 0.1f);
    spawnLineLength = std::max(spawnLineLength, 0.01f);
    travelDistance = std::max(travelDistance, 0.01f);
    speed = std::max(speed, 0.01f);
    trailLifetime = std::max(trailLifetime, 0.01f);
    trailWidth = std::max(trailWidth, 0.001f);
    trailMinVertexDistance = std::max(trailMinVertexDistance, 0.001f);
    sizeRange.x = std::max(sizeRange.x, 0.001f);
    // Runs after x has its floor, so the range is never reversed: {0.3, 0.2} becomes {0.3, 0.3}.
    sizeRange.y = std::max(sizeRange.y, sizeRange.x);
    // FrameStep divides by this, so it must stay above zero.
    visibilityDuration = std::max(visibilityDuration, 0.05f);
    if (visibilityCurve.length() < 2) visibilityCurve = DefaultVisibilityCurve();
}

void 叶瞬光剑气特效::ConfigureMainAndEmitter() {
    sky::ParticleSystem& s = *ps;
    // Lifetime is what sets the distance flown: 12 units at speed 18 last about 0.67 s.
    const float flight = travelDistance / speed;
    s.main.duration = std::max(flight, 0.05f);
    s.main.loop = true;
    s.main.prewarm = true;
    s.main.playOnAwake = true;
    s.main.simulationSpace = sky::SimulationSpace::Local;
    s.main.startLifetime = flight;
    s.main.startSpeed = 0.0f;
    s.main.startSize = sky::MinMaxCurve::Between(sizeRange.x, sizeRange.y);
    s.main.startColor = sky::Color::White();
    s.main.gravityModifier = 0;
    // Room for twice the swords in flight, plus 8. With the defaults 0.67 s * 18 per second * 2 is
    // 24, so the cap is 32.
    s.main.maxParticles = std::max(16, static_cast<int>(std::ceil(flight * swordsPerSecond * 2)) + 8);
    s.shape.enabled = true;
    s.shape.shapeType = sky::ShapeType::Box;
    s.shape.position = {};
    // Long on y only. SyncFlightDirection turns the box by the travel angle, which keeps the line
    // across the flight: at angle 0 swords leave along x.
    s.shape.scale = {0.01f, spawnLineLength, 0.01f};
    s.shape.randomDirection = s.shape.sphericalDirection = false;
    s.emission.enabled = true;
    s.emission.rateOverTime = swordsPerSecond;
    s.emission.rateOverDistance = 0.0f;
    s.emission.bursts.clear();
    SyncFlightDirection();
}

void 叶瞬光剑气特效::ConfigureMovement() {
    sky::ParticleSystem& s = *ps;
    s.velocityOverLifetime.enabled = true;
    s.velocityOverLifetime.space = sky::SimulationSpace::Local;
    // Other modules that could push, turn or tint the swords are off, leaving motion to the
    // velocity set below and alpha to SetVisibility.
    s.colorOverLifetime.enabled = s.colorBySpeed.enabled = s.forceOverLifetime.enabled = false;
    s.limitVelocityOverLifetime.enabled = s.noise.enabled = s.rotationOverLifetime.enabled = false;
    SyncFlightDirection();
}

// The swords carry no start speed: they fly straight out of the line at
// `speed`, and the whole stream sweeps when `rotationSpeed` is set.
void 叶瞬光剑气特效::SyncFlightDirection() {
    sky::ParticleSystem* s = ps.Get();
    if (!s) return;
    // At 90 degrees and speed 18 the velocity is about (0, 18), and the default offset of 90 turns
    // the sprite to 180.
    const float a = GetCurrentTravelAngle();
    s->shape.rotation = {0, 0, a};
    s->velocityOverLifetime.x = std::cos(a * kDegToRad) * speed;
    s->velocityOverLifetime.y = std::sin(a * kDegToRad) * speed;
    s->velocityOverLifetime.z = 0.0f;
    // The engine keeps rotations in degrees.
    s->main.startRotation = a + swordRotationOffset;
}

void 叶瞬光剑气特效::ConfigureTrails() {
    sky::ParticleSystem& s = *ps;
    s.trails.enabled = true;
    s.trails.ratio = 1;
    s.trails.lifetime = trailLifetime;
    s.trails.minVertexDistance = trailMinVertexDistance;
    s.trails.textureMode = sky::ParticleSystem::TrailModule::TextureMode::Stretch;
    s.trails.space = sky::SimulationSpace::Local;
    s.trails.dieWithParticles = true;
    // Lets the trails follow the alpha SetVisibility gives the swords.
    s.trails.inheritParticleColor = true;
    s.trails.sizeAffectsWidth = false;
    // Tapers from trailWidth at the sword to nothing at the tail, whatever the sword's own size.
    s.trails.widthOverTrail = sky::MinMaxCurve::FromCurve(sky::AnimationCurve::Linear(0, trailWidth, 1, 0));
    s.trails.colorOverLifetime = sky::Color::White();
    BuildTrailGradient();
}

void 叶瞬光剑气特效::BuildTrailGradient() {
    sky::ColorGradient g;
    g.SetKeys({{sky::Color::White(), 0}, {sky::Color::White(), 1}}, {{1, 0}, {0, 1}});
    ps->trails.colorOverTrail.mode = sky::MinMaxGradient::Mode::Gradient;
    ps->trails.colorOverTrail.gradient = g;
}

void 叶瞬光剑气特效::ConfigureRenderer() {
    ps->renderMode = sky::ParticleSystem::RenderMode::Billboard;
    // With no material set, the one already on the system stays.
    if (trailMaterial) ps->trailMaterial = trailMaterial;
}

void 叶瞬光剑气特效::RestartAndPlay() {
    ApplySettings();
    // ApplySettings returns nothing and may have left early, so the system is checked again before
    // use.
    if (!CacheComponents()) return;
    ps->Stop(true, sky::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->Clear(true);
    ps->Play(true);
    visibilityTime = 0;
    lastEditorTime = sky::Time::RealTimeSinceStartup();
    visibilityPlaying = true;
    // ConfigureMainAndEmitter has just reset the start colour to opaque white; without this the
    // stream could show at full strength before the fade begins.
    SetVisibility(0);
}

void 叶瞬光剑气特效::EnabledStep() { RestartAndPlay(); }

void 叶瞬光剑气特效::DisabledStep() {
    visibilityPlaying = false;
    SetVisibility(0);
}

void 叶瞬光剑气特效::FrameStep() {
    if (restartStreamNextUpdate) {
        restartStreamNextUpdate = false;
        if (ps) ps->Play(true);
    }
    SyncFlightDirection();
    // The direction above is still updated after the fade has ended.
    if (!visibilityPlaying) return;
    visibilityTime += sky::Time::DeltaTime();
    const float t = std::clamp(visibilityTime / visibilityDuration, 0.0f, 1.0f);
    // The end skips the curve, so a custom curve whose last key is above 0 still finishes hidden.
    if (t >= 1) {
        visibilityPlaying = false;
        SetVisibility(0);
        return;
    }
    SetVisibility(visibilityCurve.Evaluate(t));
}

// The trail material itself is changed: every stream sharing it fades with it.
void 叶瞬光剑气特效::SetVisibility(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Stored before the system is looked up, so Opacity answers even without one.
    m_opacity = alpha;
    sky::ParticleSystem* s = ps.Get();
    if (!s) return;
    sky::Color start = s->main.startColor.colorMax;
    start.a = alpha;
    s->main.startColor = start;
    propertyBlock.SetColor("_Color", sky::Color{1, 1, 1, alpha});
    s->SetPropertyBlock(propertyBlock);
    if (trailMaterial) {
        // Read first so that only alpha changes and the material keeps its tint.
        sky::Color c = trailMaterial->GetColor("_Color");
        c.a = alpha;
        trailMaterial->SetColor(ColorId, c);
    }
}
