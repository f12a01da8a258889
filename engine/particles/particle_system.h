#pragma once
// Particle systems: emission over time and in bursts from a shape, each
// particle moved, coloured, sized and rotated over its lifetime, drawn as
// quads (billboards) with the renderer's material and sorting.
//
// Implemented:
//   - main (duration, looping, play on creation, lifetime, speed, size, rotation,
//     colour as constants or random between two, gravity, local/world space, max
//     particles, scaled or unscaled time), emission (rate, bursts), shapes (box,
//     circle, cone, sphere, hemisphere, sprite renderer), velocity over lifetime
//     (constant, curve, random between two curves), colour over lifetime, size over
//     lifetime, rotation over lifetime, noise, texture-sheet animation (grid and
//     sprite list), per-particle trails, play/pause/stop/clear/simulate (with children),
//     Emit, reading and writing live particles (optionally keeping the trails of the
//     particles written back), a per-system seed
//   - prewarm: a looping prewarmed system starts as if it had run one duration
//   - emission by distance the system's object travels
//   - trails: width with or without the particle's size, a trail material of the
//     renderer's own
//   - the particles module steps every system in the frame's animation phase
//
// Not yet:
//   - collision, sub-emitters, mesh particles
//   - the shape's random and spherical direction switches, colour by speed, force
//     over lifetime, velocity limit, the trails' texture mode and trail space: the
//     settings are stored, only their off state is simulated
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/curve.h"
#include "engine/core/gradient.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace sky {

// A value that is a constant, a curve, or random between two constants or two curves.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoConstants, TwoCurves };
    Mode mode = Mode::Constant;
    float constantMin = 0, constantMax = 0;  // Constant uses constantMax
    AnimationCurve curveMin, curveMax;       // Curve uses curveMax
    float multiplier = 1;
    MinMaxCurve() = default;
    MinMaxCurve(float c) : constantMin(c), constantMax(c) {}  // NOLINT
    static MinMaxCurve Between(float a, float b);
    static MinMaxCurve FromCurve(AnimationCurve c, float mult = 1);
    static MinMaxCurve BetweenCurves(AnimationCurve a, AnimationCurve b, float mult = 1);
    // t: normalised time 0..1, r: the particle's random 0..1.
    float Evaluate(float t, float r) const;
};

struct MinMaxGradient {
    enum class Mode { Color, TwoColors, Gradient };
    Mode mode = Mode::Color;
    Color colorMin = Color::White(), colorMax = Color::White();
    ColorGradient gradient;
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : colorMin(c), colorMax(c) {}  // NOLINT
    static MinMaxGradient Between(Color a, Color b);
    Color Evaluate(float t, float r) const;
};

enum class SimulationSpace { Local, World };
enum class ShapeType { Box, Circle, Cone, Sphere, Hemisphere, SpriteRenderer };

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    float rotation = 0;          // degrees about z
    float angularVelocity = 0;   // degrees per second
    Color startColor = Color::White();
    uint32_t randomSeed = 0;
    float age() const { return startLifetime - remainingLifetime; }
    float normalizedAge() const { return startLifetime > 0 ? age() / startLifetime : 1; }
};

class ParticleSystem : public Renderer {
public:
    SKY_COMPONENT(ParticleSystem)
    ParticleSystem();

    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        MinMaxCurve startLifetime{5.0f};
        MinMaxCurve startSpeed{5.0f};
        MinMaxCurve startSize{1.0f};
        MinMaxCurve startRotation{0.0f};   // degrees
        MinMaxGradient startColor;
        float gravityModifier = 0;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
        float simulationSpeed = 1;
        bool prewarm = false;  // a looping system starts as if it had run one duration
    } main;
    struct Burst {
        float time = 0;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime{10.0f};
        MinMaxCurve rateOverDistance{0.0f};  // per world unit the system's object moves
        std::vector<Burst> bursts;
    } emission;
    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float radius = 1;
        float angle = 25;           // cone half-angle, degrees
        float arc = 360;
        Vec3 scale{1, 1, 1};
        Vec3 position;
        Vec3 rotation;              // degrees
        float radiusThickness = 1;  // 0: edge only
        bool randomDirection = false, sphericalDirection = false;  // stored; off is simulated
        Ref<Renderer> spriteRenderer;  // for ShapeType::SpriteRenderer
    } shape;
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x, y, z;
        SimulationSpace space = SimulationSpace::Local;
    } velocityOverLifetime;
    // Stored only: the off state is what is simulated.
    struct ColorBySpeedModule {
        bool enabled = false;
    } colorBySpeed;
    struct ForceOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve x, y, z;
    } forceOverLifetime;
    struct LimitVelocityOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve limit{1.0f};
    } limitVelocityOverLifetime;
    struct ColorOverLifetimeModule {
        bool enabled = false;
        MinMaxGradient color;
    } colorOverLifetime;
    struct SizeOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve size{1.0f};
    } sizeOverLifetime;
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve z;  // degrees per second
    } rotationOverLifetime;
    struct NoiseModule {
        bool enabled = false;
        float strength = 1;
        float frequency = 0.5f;
        float scrollSpeed = 0;
    } noise;
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1, numTilesY = 1;
        std::vector<SpritePtr> sprites;  // sprite mode when not empty
        MinMaxCurve frameOverTime = MinMaxCurve::FromCurve(AnimationCurve::Linear(0, 0, 1, 1));
        int cycleCount = 1;
    } textureSheetAnimation;
    struct TrailModule {
        bool enabled = false;
        float ratio = 1;
        MinMaxCurve lifetime{1.0f};
        float minVertexDistance = 0.2f;
        MinMaxCurve widthOverTrail{1.0f};
        MinMaxGradient colorOverLifetime;
        MinMaxGradient colorOverTrail;
        bool dieWithParticles = true;
        bool inheritParticleColor = true;
        bool sizeAffectsWidth = true;  // widths times the particle's start size
        enum class TextureMode { Stretch, Tile } textureMode = TextureMode::Stretch;  // stored
        SimulationSpace space = SimulationSpace::Local;                               // stored
    } trails;
    // The trails' own material; none: the system's material with a white texture.
    MaterialPtr trailMaterial;
    // The renderer module: billboards, or quads stretched along the velocity.
    enum class RenderMode { Billboard, Stretch };
    RenderMode renderMode = RenderMode::Billboard;
    float lengthScale = 2;    // stretched length in sizes
    float velocityScale = 0;  // extra length per unit of speed
    TexturePtr texture;   // null: "_MainTex" of the material, else a soft white dot
    uint32_t randomSeed = 0;  // 0: drawn from the engine's random source at creation
    bool useAutoRandomSeed = true;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    void Stop(bool withChildren = true, StopBehavior how = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances by t seconds (restarting first when restart is set).
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isEmitting() const { return m_playing && m_emitting; }
    bool isStopped() const { return !m_playing && m_particles.empty(); }
    bool IsAlive() const { return isEmitting() || !m_particles.empty(); }
    float time() const { return m_time; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    int GetParticles(std::vector<Particle>& out) const;
    // Writes the live particles back. With KeepTrails::Yes a particle written back
    // (the same random seed) keeps its trail; otherwise every trail starts over.
    enum class KeepTrails { No, Yes };
    void SetParticles(const std::vector<Particle>& in, KeepTrails keep = KeepTrails::No);
    // Every system on obj and below it, inactive included.
    static std::vector<ParticleSystem*> FindAll(SceneObject& obj);

    void CreationStep() override;
    void Step(float delta, float unscaledDelta);
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    void ForTree(bool withChildren, void (ParticleSystem::*fn)());
    void DoPlay();
    void DoPause();
    void DoStopEmit();
    void DoStopClear();
    void DoClear();
    void Advance(float dt);
    void AdvanceEmission(float dt);
    void AdvanceParticles(float dt);
    void EmitOne();
    void DrawTrails(DrawContext& ctx);
    Rect SheetFrame(const Particle& p, float t, const Sprite*& sprite) const;
    static void AppendQuad(const Vec3& centre, float size, float rotationDeg, const Rect& uv, const Color& c,
                           std::vector<DrawVertex>& v, std::vector<uint32_t>& idx);
    void AppendStretched(const Vec3& centre, const Vec3& velocity, float size, const Rect& uv, const Color& c,
                         std::vector<DrawVertex>& v, std::vector<uint32_t>& idx) const;
    const TextureBase* ChooseTexture() const;
    void Restart();
    void Reseed(bool fromRest);
    Vec3 ShapePoint(RandomGenerator& rng, Vec3& direction);
    struct TrailPoint {
        Vec3 position;
        float age;
    };
    std::vector<Particle> m_particles;
    std::vector<std::vector<TrailPoint>> m_trails;  // per particle, when trails are on
    RandomGenerator m_rng;
    float m_time = 0;
    float m_emitAccumulator = 0;
    float m_delayLeft = 0;
    std::vector<int> m_burstsDone;
    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    bool m_seeded = false;
    bool m_hasLastPosition = false;
    Vec3 m_lastPosition;
    float m_distanceAccumulator = 0;
    void EmitByDistance();
};

// Steps every particle system once per frame, in creation order, after the
// animators and timelines of the same phase.
class ParticlesModule final : public EngineModule {
public:
    int Priority() const override { return 10; }
    void Animate(float delta, float unscaledDelta) override;
};

}  // namespace sky
