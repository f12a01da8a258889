#pragma once
// The Ronova boss's defeat cinematic on its own object "dav死亡演出": 5.33 s
// on the real-time clock while the game manager's defeat-presentation pause
// holds gameplay at time scale 0. The phase circle charges and discharges, a
// lance shoots up out of it, another falls onto the ground under the boss,
// resists, breaks through and is seated with the full-screen impact flash;
// the camera is framed on the scene meanwhile. At the end the boss's ordinary
// removal runs (the battle summary), the pause is released and the object
// goes. Every layer is redrawn each frame from the clock alone (the painters
// in ronova_defeat_painters.cpp), so the cinematic can be scrubbed.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class Camera;
class Light2D;
class RandomGenerator;
class SpriteRenderer;
class Transform;
}  // namespace sky
class CombatImpactFlash;
class RonovaBoss;
class RonovaDefeatCameraOffset;
class RonovaPhaseCircle;
class gamemanager;

class RonovaDefeatStage : public sky::Behaviour {
    SKY_COMPONENT(RonovaDefeatStage)

public:
    // Seconds of the cinematic's clock.
    static constexpr float CircleDischarge = 1.16f;
    static constexpr float Release = 1.72f;
    static constexpr float LanceStart = 1.765f;
    static constexpr float Impact = 1.99f;
    static constexpr float ResistanceDuration = 2.0f;
    static constexpr float Breakthrough = 3.99f;
    static constexpr float BreakthroughDuration = 0.105f;
    static constexpr float LanceSeated = 4.095f;
    static constexpr float LanceFadeStart = 4.65f;
    static constexpr float Duration = 5.33f;
    static constexpr sky::Color Violet{0.66f, 0.39f, 1, 1};
    static constexpr sky::Color Pale{0.94f, 0.85f, 1, 1};
    static constexpr sky::Color Dust{0.46f, 0.38f, 0.54f, 1};
    static constexpr sky::Color DarkDust{0.22f, 0.17f, 0.30f, 1};
    static constexpr const char* Erosion = "_Dissolve";
    static constexpr const char* kObjectName = "dav死亡演出";
    static constexpr const char* kMissingFramesWarning = "dav演出缺少特效帧：";
    // Frame numbers above this are not frames of ours (a misnamed sprite).
    static constexpr int kMaxFrameIndex = 4096;

    struct Particle {
        sky::Ref<sky::SpriteRenderer> renderer;
        sky::Vec2 velocity;
        float delay = 0;
        float size = 0;
        float spin = 0;
    };

    // A row of "Frame_" sprites under "RonovaDefeat/" shown at 24 a second.
    class DefeatFlipbook {
    public:
        static constexpr int FramesPerSecond = 24;
        std::vector<sky::SpritePtr> frames;
        sky::Ref<sky::SpriteRenderer> renderer;

        DefeatFlipbook() = default;
        DefeatFlipbook(const std::string& assetName, sky::Transform* parent, int sortingOrder);
        // Frame floor(time x 24) at center; hidden for a negative time, a
        // frame out of range or without a sprite, or no opacity.
        void Draw(float time, sky::Vec3 center, sky::Vec3 scale, float opacity);
    };

    sky::Ref<RonovaBoss> boss;
    sky::Ref<gamemanager> manager;
    sky::Ref<sky::Camera> view;
    sky::Vec3 ground, sky, launch, flashFocus;
    sky::Ref<RonovaDefeatCameraOffset> cameraOffset;
    sky::MaterialPtr lanceMaterial, ascentClipMaterial;
    sky::TexturePtr boltTexture;
    sky::SpritePtr bolt;
    sky::Ref<sky::SpriteRenderer> portalLight, groundLight, wake, fissure, ascendingLance, ascentTrail, ascentFlash;
    std::array<sky::Ref<sky::SpriteRenderer>, 7> ascentSparks, impactSpikes;
    DefeatFlipbook circleBurst, groundDischarge, lanceTailArcs;
    float elapsed = 0;
    float height = 0;
    double startedAt = 0;
    sky::Ref<sky::Light2D> pressureLight;
    sky::SpritePtr solid;
    sky::Ref<CombatImpactFlash> seatFlash;
    sky::Ref<sky::SpriteRenderer> flash, lance, shock, aura;
    std::shared_ptr<RonovaPhaseCircle> circle;
    std::vector<sky::Ref<sky::SpriteRenderer>> speedLines;
    std::vector<Particle> dust, debris, pressureDebris;
    sky::MaterialPropertyBlock dustProperties;
    bool hidden = false;
    bool paused = false;

    static RonovaDefeatStage* Create(RonovaBoss* boss, gamemanager* manager, sky::Camera* view,
                                     const sky::SpritePtr& lance, sky::Vec2 ground,
                                     std::shared_ptr<RonovaPhaseCircle> circle);

    void AfterFrameStep() override;
    void DestroyedStep() override;

    void Finish();
    void ClearFraming();
    void ReleasePause();
    void UpdateFraming();

    static std::vector<sky::SpritePtr> LoadFrames(const std::string& assetName);
    sky::Ref<sky::SpriteRenderer> Layer(const std::string& layerName, int order, const sky::SpritePtr& sprite);
    static sky::Color WithAlpha(sky::Color color, float alpha);
    sky::Vec3 ViewPoint(float x, float y) const;

    // The painters (ronova_defeat_painters.cpp).
    void DrawCircle();
    void DrawStrike();
    void DrawCircleAscent(float age, sky::Vec3 center);
    void DrawPressureLight(float contact, float broken);
    void DrawLines(float shot, sky::Vec3 center);
    void DrawParticle(const Particle& particle, float hit, bool smoke);
    void DrawImpactSpikes(float hit, bool pressing);
    static float LancePenetration(float contact);
    static void Place(sky::SpriteRenderer* renderer, sky::Vec3 position, sky::Vec2 size, float angle,
                      sky::Color color);
    static float Range(sky::RandomGenerator& random, float min, float max);
    void InitializePressureLight();
    void CreateBolt();
    Particle MakeParticle(sky::RandomGenerator& random, int i, int order, const sky::SpritePtr& sprite, bool smoke);

    // Where the lance stands this moment (the tail arcs and the wake follow it).
    sky::Vec3 LancePosition() const;
    // The circle's centre: the circle root, or the sky point without a circle.
    sky::Vec3 CircleCenter() const;

private:
    void Initialize(const sky::SpritePtr& lanceSprite);
    void BuildLayers(const sky::SpritePtr& lanceSprite);
    void BuildClipMaterials();
    void BuildParticles();
    void AttachFraming();
    void PlayMarks(float previous);
    void DrawStrikeResistance(float contact);
    void DrawStrikeBreakthrough(float broken);
    void HideBossSprites();
};
