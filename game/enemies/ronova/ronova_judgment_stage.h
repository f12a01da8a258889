#pragma once
// The cinematic of the Ronova boss's judgment, on its own object
// "davFX_巨眼裁决演出": the arena darkens, a giant eye opens above the boss,
// threads and cracks spread, pillars erupt along lanes, a wave rolls over the
// floor and the arena returns to normal. Most of it is rasterised on the CPU
// into two pixel canvases (one behind the entities, one in front) on a fixed
// world grid; three optional shader layers and four sprite layers of the eye
// complete it. It is purely visual and has no clock of its own: the boss
// ticks it with its cast clock and destroys its object when the move ends.
// One class split over ronova_judgment_*.cpp (see README.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Camera;
class Material;
class Mesh;
class MeshRenderer;
class SpriteRenderer;
class Texture;
class Transform;
}  // namespace sky
class RonovaJudgmentSpike;

class RonovaJudgmentStage : public sky::Behaviour {
    SKY_COMPONENT(RonovaJudgmentStage)

public:
    using Px = sky::Color32;
    using Pixels = std::vector<sky::Color32>;

    struct Timeline {
        float rise = 1.4f, open = 7.5f, charge = 2.5f, pillar = 1.3f, flash = 0.7f, restore = 0.5f;
        float Total() const { return rise + open + charge + pillar + flash + restore; }
    };
    struct Crack {
        std::vector<sky::Vec2> points;
        float delay = 0;
    };
    struct Chunk {
        sky::Vec2 start, drift;
        float size = 0, delay = 0, spin = 0;
    };
    // One pixel canvas: a quad scaled to its world size, showing its texture.
    class Canvas {
    public:
        std::shared_ptr<sky::Texture> texture;
        std::shared_ptr<Pixels> pixels;
        int width = 0, height = 0;
        sky::Ref<sky::Transform> transform;
        std::shared_ptr<sky::Mesh> mesh;
        std::shared_ptr<sky::Material> material;
        sky::Ref<sky::MeshRenderer> renderer;
        Px& At(int x, int y) { return (*pixels)[static_cast<size_t>(x + y * width)]; }
    };

    static constexpr const char* kObjectName = "davFX_巨眼裁决演出";
    static constexpr const char* kBackdropShader = "RonovaJudgmentBackdrop";
    static constexpr const char* kBackdropShaderName = "Ronova/JudgmentBackdrop";
    static constexpr const char* kFinaleShader = "RonovaJudgmentFinale";
    static constexpr const char* kIrisShader = "RonovaJudgmentIris";
    static constexpr const char* kEyePath = "judgment-eye";
    static constexpr const char* kRupturePath = "judgment-rupture";
    static constexpr const char* kIrisPath = "judgment-iris";
    static constexpr const char* kMissingEyeWarning = "巨眼裁决缺少 Pixelfx 巨眼序列帧。";
    static constexpr int FinaleSourceCount = 8;
    static constexpr int HalfOpenFrame = 8, FullTransitionFrame = 20, FullOpenFrame = 28, EyeLastFrame = 47;
    static constexpr float HalfOpenDuration = 0.42f, FullOpenDuration = 0.3f, WaveFrameRate = 20;
    static constexpr float WaveRadii[16] = {18, 42, 62, 81, 99, 115, 128, 140, 151, 157, 165, 173, 179, 183, 185, 185};
    // A pixel coordinate that lies outside every canvas: where PX and PY put
    // coordinates that have no pixel (not finite, or absurdly far).
    static constexpr int kOffCanvas = -1000000;

    // The palette.
    static constexpr Px Clear{0, 0, 0, 0}, Night{9, 3, 8, 255}, Floor{24, 18, 22, 255}, Deep{46, 4, 14, 255},
        Wine{104, 8, 28, 255}, Red{214, 22, 44, 255}, Hot{255, 92, 96, 255}, Pale{255, 214, 206, 255},
        White{255, 250, 246, 255};

    // Scratch colour buffers shared by every stage (reset at launch).
    static std::shared_ptr<Pixels> sharedBackPixels, sharedFrontPixels;
    // Set to keep the three judgment programs from the stage (the fallback
    // gallery); reset at launch.
    static bool withholdShaders;
    // The launch reset of the two statics above.
    static void ResetShared();

    static RonovaJudgmentStage* Create(sky::Camera* camera, float ground, float centerX, float halfSpan,
                                       const std::vector<sky::Vec2>& pillarLanes, const Timeline& timing,
                                       float pixelsPerUnit, int seed, float cameraSize, float cameraDrop);
    void Tick(float castTime, sky::Vec2 bossPosition);
    void AddSpike(RonovaJudgmentSpike* spike);
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Diagnostics.
    Timeline Timing() const { return timeline; }
    bool Finished() const { return time >= timeline.Total(); }
    const std::vector<sky::Ref<RonovaJudgmentSpike>>& Spikes() const { return spikes; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float v) { m_pixelsPerUnit = v; }
    int BackPixelsDrawn() const { return m_backPixelsDrawn; }
    void SetBackPixelsDrawn(int v) { m_backPixelsDrawn = v; }
    int FrontPixelsDrawn() const { return m_frontPixelsDrawn; }
    void SetFrontPixelsDrawn(int v) { m_frontPixelsDrawn = v; }

    // Progress of the phases, each 0..1.
    float Phase(float start, float length) const;
    float RiseP() const { return Phase(0, timeline.rise); }
    float OpenP() const { return Phase(timeline.rise, timeline.open); }
    float ChargeStart() const { return timeline.rise + timeline.open; }
    float ChargeP() const { return Phase(ChargeStart(), timeline.charge); }
    float PillarStart() const { return ChargeStart() + timeline.charge; }
    float PillarP() const { return Phase(PillarStart(), timeline.pillar); }
    float FlashP() const { return Phase(PillarStart() + timeline.pillar, timeline.flash); }
    float RestoreP() const { return Phase(PillarStart() + timeline.pillar + timeline.flash, timeline.restore); }
    float Rand(float a, float b);

    // The canvases (ronova_judgment_canvas.cpp).
    Canvas CreateCanvas(const std::string& name, int order);
    void LayoutCanvases();
    static std::shared_ptr<Pixels> RentPixels(int slot, int w, int h);
    static std::shared_ptr<sky::Mesh> UnitQuad(const std::string& name, bool withUv);
    static void ClearCanvas(Canvas& c);
    void Upload(Canvas& c);
    int PX(float x) const;
    int PY(float y) const;
    void Plot(Canvas& c, int x, int y, Px color, float alpha);
    void Put(Canvas& c, int x, int y, Px color);
    void Rect(Canvas& c, int x0, int y0, int x1, int y1, Px color, float alpha);
    void Line(Canvas& c, int x0, int y0, int x1, int y1, Px color, float alpha, int thick);
    void WLine(Canvas& c, sky::Vec2 a, sky::Vec2 b, Px color, float alpha, int thick);
    void Triangle(Canvas& c, sky::Vec2 a, sky::Vec2 b, sky::Vec2 d, Px color, float alpha);
    static float Edge(sky::Vec2 a, sky::Vec2 b, sky::Vec2 p);
    static bool ClipSpan(sky::Vec2 p, sky::Vec2 q, float py, float& lo, float& hi);
    static Px Mix(Px a, Px b, float t);
    static float Smooth(float t);

    // The painters (ronova_judgment_painters.cpp) and the eye (ronova_judgment_eye.cpp).
    void DrawBack();
    void DrawFront();
    void DrawSpike(const RonovaJudgmentSpike& s, float fade);
    void CreateEye();
    static void LoadFrames(const std::string& path, std::vector<sky::SpritePtr>& frames);
    sky::SpriteRenderer* CreateEyeLayer(const std::string& layerName, int order);
    void DrawEye(float alpha);
    void DrawEyeWave(float age, float alpha, float worldPerPixel);

    // State, public for the boss and the tests.
    Canvas back, front;
    sky::Ref<sky::MeshRenderer> backdrop, finaleWave;
    std::shared_ptr<sky::Material> backdropMaterial, finaleWaveMaterial;
    std::shared_ptr<sky::Mesh> backdropMesh;
    float viewRadius = 20;
    sky::Ref<sky::Camera> viewCamera;
    sky::Ref<sky::SpriteRenderer> eyeRenderer, eyeGlow, eyeWave, irisRenderer;
    std::shared_ptr<sky::Material> irisMaterial;
    sky::Vec2 gazeOffset;
    std::vector<sky::SpritePtr> irisFrames, eyeFrames, waveFrames;
    Timeline timeline;
    float time = 0;
    float groundY = 0;
    float framingHalfHeight = 15, framingDrop = 0.4f;
    float eyeHalfWidth = 0, eyeHeightAboveBoss = 0;
    sky::Vec2 origin, eyeCenter, boss;
    std::vector<sky::Vec2> pillars;
    std::vector<sky::Vec2> trail;
    std::vector<sky::Ref<RonovaJudgmentSpike>> spikes;
    std::vector<Crack> cracks;
    std::vector<Chunk> chunks;
    std::vector<sky::Vec3> stars;
    sky::RandomGenerator random;

private:
    void CreateBackdrop();
    void CreateFinaleWave(float centerX);
    void Prebuild(float centerX, float halfSpan);
    void DrawFinaleWave();
    void DrawDarkness(float level, float fade);
    void DrawThreads(float fade);
    void DrawTrail(float fade);
    void DrawRays(float fade);
    void DrawCracks(float fade);
    void DrawLaneMarkers(int groundRow, int topRow);
    void DrawPillars(int groundRow, int topRow);
    void DrawChunks();
    void PlaceEyeSprite(int frame, float unit, float alpha);
    void PlaceIris(int frame, float unit, float open, sky::Vec2 irisPos, float alpha);
    void PlaceGlow(bool full, float halfP, float fullP, float tFull, float unit, sky::Vec2 irisPos, float alpha);
    void UpdateGaze(sky::Vec2 irisBase);
    float SafeEyeHalfWidth() const;
    void CountWrite(const Canvas& c, int n);
    template <class T>
    static void DestroyAsset(std::shared_ptr<T>& asset) {
        asset.reset();  // run-time assets are freed with their last holder
    }

    float m_pixelsPerUnit = 10;
    int m_backPixelsDrawn = 0, m_frontPixelsDrawn = 0;
};
