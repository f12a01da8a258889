#pragma once
// The light that goes with the hand-drawn wings of Robin's skill intro: a
// pink-white glow in the hand, a flash of six rays from the chest when the
// wings are fully open, and a burst of white feathers out of both sides. The
// hover start plays the feathers alone. Scaled time; stands still in a pause
// and behind an open panel.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class LineRenderer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace sky

class RobinSkillWings : public sky::Behaviour {
    SKY_COMPONENT(RobinSkillWings)

public:
    static constexpr const char* kRootName = "战技展翅与羽毛";
    static constexpr const char* kHandLightName = "手中粉白辉光";
    static constexpr const char* kHandMeshName = "手光几何";
    static constexpr const char* kRayName = "胸前星芒光束";
    static constexpr const char* kFeatherProgram = "Robin/WhiteFeather";
    static constexpr const char* kHandProgram = "Robin/HandRadiance";
    static constexpr sky::Rect kFallbackFeatherRect{143, 61, 18, 11};  // in the wings texture
    static constexpr int kRayCount = 6;

    sky::SpritePtr wingsSprite;   // required: without it nothing plays
    sky::SpritePtr featherSprite;
    sky::Rect featherTextureRect;  // the feather's useful texels; empty: the sprite's own rectangle
    sky::Vec3 offset{0, 0.3f, 0};
    float openDuration = 0.22f;   // hand light fade-in; at least 0.01
    float holdDuration = 0.25f;   // after the wings are fully open; at least 0
    float closeDuration = 0.35f;  // at least 0.01
    int feathersPerSide = 14;     // 1 .. 60
    float featherLifetime = 1.2f;     // at least 0.1
    float featherExtraDelay = 1.1f;   // at least 0
    float featherSpawnDistance = 1.5f;  // at least 0
    sky::Vec2 featherSpawnArea{1.8f, 1.2f};
    float featherSpreadAngle = 32;  // degrees, 0 .. 70
    sky::Vec3 handLightOffset{0.3f, -0.1f, 0};
    float handLightRadius = 0.55f;       // at least 0.01
    float manualWingOpenTime = 0.405f;   // at least 0.01

    // Made once.
    std::shared_ptr<sky::Mesh> handLightMesh;
    sky::MaterialPtr handLightMaterial;
    sky::Ref<sky::MeshRenderer> handLightRenderer;
    std::array<sky::Ref<sky::ParticleSystem>, 2> feathers;  // left, right
    std::array<sky::Ref<sky::LineRenderer>, kRayCount> flareRays;
    std::vector<sky::SpritePtr> generatedSprites;
    sky::MaterialPtr particleMaterial, flareMaterial;
    sky::Ref<sky::Transform> root;

    float elapsed = 0;
    bool playing = false, emitted = false, feathersOnly = false;
    int feathersEmitted = 0;  // every feather launched so far, for the run's figures

    void Play() { Begin(false); }
    void PlayHoverFeathers() { Begin(true); }
    float FullyOpenDuration() const { return manualWingOpenTime; }
    float FeatherEmissionTime() const { return 0.6f * openDuration + featherExtraDelay; }
    // When a play is over: the feathers' life and a half after the later of the light's end and the burst.
    float EndTime() const;
    // The flash around the moment the wings are fully open, and the hand light's strength, at `elapsed`.
    float Flash() const;
    float HandLightStrength() const;

    void ClampSettings();
    void Begin(bool onlyFeathers);
    void EnsureVisuals();
    void CreateFeathers(int side, int layer, int order);
    void ConfigureFeatherLaunch(sky::ParticleSystem& system) const;
    void EmitFeathers(sky::ParticleSystem& system);
    void DrawWings();

    void CreationStep() override { ClampSettings(); }
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void MakeFeatherSprite();
    void MakeHandLight(int layer, int order);
    void MakeRays(int layer, int order);
    void DrawRays(float flash);
    void StopFeathers();
    void HideLights();
    sky::SpritePtr m_feather;  // the cut feather the particles show
};
