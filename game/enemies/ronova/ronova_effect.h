#pragma once
// One procedural skill visual of the Ronova fight: a scene object redrawn by
// its owner into up to four pixel-snapped polygon meshes, a deck of masked
// sprite pieces, an optional hand-drawn frame layer and an optional domain
// burst that takes over the whole picture. Nothing animates by itself: only
// the owner's phase calls and Advance redraw it (and, for a veil bound to a
// camera, the after-frame fit).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_text.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace sky

class RonovaDomainBurst;
class RonovaHandDrawnLayer;
class RonovaMaskDeck;
class RonovaMaskLibrary;

class RonovaEffect : public sky::Behaviour {
    SKY_COMPONENT(RonovaEffect)

public:
    enum class Shape {
        Crystal = 0, Feather = 1, Wheel = 2, Domain = 3, Cross = 4, Eye = 5, Wings = 6, Birds = 7, Sphere = 8,
        Beam = 9, Trail = 10, Veil = 11, TeleportCloud = 12, JudgmentBeam = 13, CastSkirt = 14, SwordStorm = 15,
        Crow = 16, OrbMote = 17, OrbWave = 18, OrbCharge = 19
    };
    enum class Phase { Charging = 0, Active = 1, Impact = 2, Fading = 3 };

    static constexpr sky::Color Ink{0.07f, 0.018f, 0.045f, 0.94f};
    static constexpr sky::Color Wine{0.29f, 0.015f, 0.075f, 0.95f};
    static constexpr sky::Color Red{0.92f, 0.025f, 0.12f, 0.95f};
    static constexpr sky::Color Hot{1, 0.32f, 0.33f, 0.98f};
    static constexpr sky::Color White{1, 0.88f, 0.79f, 1};

    static constexpr int kLayerCount = 4;
    static constexpr int kHistoryLength = 24;
    static constexpr float kImpactSeconds = 0.5f;
    static constexpr const char* kOrbTrailShader = "RonovaOrbTrail";
    static constexpr const char* kMissingLibraryWarning =
        "Ronova mask library is missing; skill FX fall back to geometry-only.";

    // One mesh layer: the lists are emptied, never reallocated, between redraws.
    class Layer {
    public:
        std::shared_ptr<sky::Mesh> mesh;
        sky::Ref<sky::MeshRenderer> renderer;
        std::vector<sky::Vec3> vertices;
        std::vector<sky::Color> colors;
        std::vector<uint32_t> triangles;
        std::vector<sky::Vec4> uv;
    };

    // A shape's painter; an empty slot draws empty meshes.
    using Painter = void (*)(RonovaEffect& effect);

    static std::shared_ptr<sky::Material> material;
    static std::shared_ptr<sky::Material> orbTrailMaterial;
    std::array<Layer, kLayerCount> layers;
    std::array<sky::Vec3, kHistoryLength> history{};
    std::array<float, kHistoryLength> historyTimes{};
    int historyCount = 0;
    sky::Vec2 orbOrigin;
    sky::Vec2 orbVelocity;
    float trailClock = 0;
    float phaseAge = 0;
    float fadeStartAge = 0;
    float fadeDuration = 0.5f;
    float charge = 1;
    float opacity = 1;
    float travel = 0;
    sky::Vec2 size{1, 1};
    sky::Vec2 flight{1, 0};
    Shape shape = Shape::Crystal;
    sky::Ref<RonovaDomainBurst> domainBurst;
    sky::Ref<RonovaMaskDeck> deck;
    std::shared_ptr<RonovaMaskLibrary> maskLibrary;
    sky::Ref<RonovaHandDrawnLayer> handDrawn;
    bool missingMaskWarning = false;
    sky::Ref<sky::Camera> viewportCamera;
    bool dashStorm = false;

    // Creation and configuration.
    static RonovaEffect* Create(Shape kind, sky::Vec2 position, sky::Vec2 scale, sky::Transform* parent = nullptr,
                                std::shared_ptr<RonovaMaskLibrary> library = nullptr);
    void SetDirection(sky::Vec2 value);
    void SetBirdTravel(float progress, sky::Vec2 direction = {});
    void ConfigureDashStorm(float groundY, sky::Vec2 direction);
    void AttachDomainBurst(const RonovaDomainBurst* burstTemplate);
    void SetMaskLibrary(std::shared_ptr<RonovaMaskLibrary> value);
    void BindViewport(sky::Camera* camera);

    // Phase operations.
    void BeginCharge();
    void SetCharge(float value);
    void Release();
    void Impact();
    void FadeOut(float duration);
    void Advance(float deltaTime, float alpha);

    // Read-only state.
    Phase CurrentPhase() const { return m_currentPhase; }
    float Charge() const { return charge; }
    float PhaseAge() const { return phaseAge; }
    float MotionAge() const;
    bool IsFinished() const;
    int LayerCount() const { return kLayerCount; }
    int VertexCount() const { return m_vertexCount; }
    int MaskPieceCount() const;
    int MaskPoolCapacity() const;
    int MaskHighlightCount() const;
    int HandDrawnCount() const;
    const std::shared_ptr<RonovaMaskLibrary>& MaskLibrary() const { return maskLibrary; }
    float GroundSpikeOverlayOpacity() const;

    // The redraw and the deck it poses into.
    void Draw();
    void EnsureMaskDeck();

    // The painter table: one entry per shape.
    static Painter PainterOf(Shape kind);
    // Replaces one entry (a tool or a test drawing a shape its own way); the
    // launch reset restores the game's table.
    static void SetPainter(Shape kind, Painter painter);
    static void ResetShared();

    // The drawing interface of the painters: layer index 0 to 3, mesh units.
    void Poly(int index, sky::Color color, const std::vector<sky::Vec2>& points);
    void TaperedLine(int layer, sky::Vec2 a, sky::Vec2 b, float widthA, float widthB, sky::Color color);
    void TaperedLine(int layer, sky::Vec2 a, sky::Vec2 b, float width, sky::Color color);
    void Blob(int layer, sky::Vec2 p, sky::Vec2 extent, int segments, float irregular, float seed, sky::Color color);
    void Chip(int layer, sky::Vec2 p, float length, float angle, float width, sky::Color color);
    void Ribbon(int layer, sky::Vec2 start, sky::Vec2 control, sky::Vec2 end, float widthA, float widthB,
                sky::Color color, int segments);
    void FeatherPoly(int layer, sky::Vec2 p, float length, float angle, sky::Color color);
    void EyeMark(sky::Vec2 center, float halfWidth, float halfHeight, float fade);
    // The orb-trail quad on layer 0 (mask units, not snapped), each vertex with (u, v, seed, age).
    void OrbTrail(sky::Vec2 center, sky::Vec2 direction, sky::Vec2 dimensions, float seed, float age,
                  sky::Color color);
    // The orb trail's seed for an object id: its remainder by 23, keeping the id's sign.
    static float OrbTrailSeed(int instanceId);
    // Mask pieces in mask units (world units from the origin, in the effect's frame).
    bool Mask(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle, sky::Color color,
              float dissolve, bool additive, int order);
    bool MaskWindow(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle,
                    sky::Color color, float dissolve, bool additive, int order, float grid, sky::Vec4 uv);

    // Helpers, single precision.
    static float Hash(float x);
    static float Ease(float t);
    static sky::Color Tint(sky::Color color, float alpha);
    static sky::Vec2 RotateAbout(sky::Vec2 point, sky::Vec2 pivot, float degrees);
    static sky::Vec2 Bezier(sky::Vec2 a, sky::Vec2 b, sky::Vec2 c, float t);
    sky::Vec2 Local(sky::Vec2 w) const;
    sky::Vec2 Ground() const;
    float Fade(float delay) const;
    float FadeFast(float delay) const;

    void AfterFrameStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    // The crow painter's frame: its size class, growth, facing and the normal of its flight.
    struct CrowFrame {
        bool giant = false;
        float grow = 1;
        sky::Vec2 normal;
        float facing = 1;
    };

    static const std::array<Painter, 20>& GamePainters();
    static std::array<Painter, 20>& Painters();

    // The painters, one file per family.
    void DrawCrystal(bool beam);
    void DrawPillarFracture(bool beam, float riseN, sky::Vec2 ground);
    void DrawJudgmentBeam();
    void DrawCross();
    void DrawDomain();
    void DrawSwordStorm();
    void DrawFeather();
    void DrawWings();
    void DrawBirds();
    void DrawOrbMote();
    void DrawOrbWave();
    void DrawSphere();
    void DrawTrail();
    void DrawVeil();
    void DrawCrow();
    void DrawEye();
    void DrawEyeOrganic(float open, float fade);
    void DrawWheel();
    CrowFrame MakeCrowFrame() const;
    sky::Vec2 Offset(const CrowFrame& c, float x, float y) const;
    sky::Vec2 P(const CrowFrame& c, float x, float y) const;
    sky::Vec2 Upright(const CrowFrame& c, float x, float y) const;
    float CrowPoseBlend(const CrowFrame& c) const;
    void DrawCrowFront(const CrowFrame& c, float alpha, float lift);
    void DrawCrowSide(const CrowFrame& c, float alpha, float flap, float flash);

    void InitializeLayers();
    void BuildLayer(int index);
    void RecordHistory();
    void SampleTrail(float deltaTime);
    void FitViewport();
    bool DrawEndOfLife();
    bool DrawBurstTakeover();
    void ClearLayers();
    void UploadLayers();
    void DimBodyUnderHandDrawn();

    Phase m_currentPhase = Phase::Active;
    int m_vertexCount = 0;
};

SKY_ENUM_TEXT(RonovaEffect::Shape, Crystal, Feather, Wheel, Domain, Cross, Eye, Wings, Birds, Sphere, Beam, Trail,
              Veil, TeleportCloud, JudgmentBeam, CastSkirt, SwordStorm, Crow, OrbMote, OrbWave, OrbCharge)
SKY_ENUM_TEXT(RonovaEffect::Phase, Charging, Active, Impact, Fading)
