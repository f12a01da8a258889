#pragma once
// The Robin hero's stage show, built in code under one generated child while
// its kit performs: filled bands of sound waves behind the hero, a row of
// segmented spectrum bars, music notes orbiting her, ground spotlights with
// visible light cones, three ambient stage lights and, on demand, confetti.
// Everything pulses to a beat of `bpm` and cycles its hue slowly, on scaled
// time, so the show stands still in a pause. The kits switch it on and off,
// give it the ground point to stand on and strike extra beats.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

namespace sky {
class Animator;
class Light2D;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace sky

class RobinStageEffects : public sky::Behaviour {
    SKY_COMPONENT(RobinStageEffects)

public:
    // One filled band: a strip of 2n vertices from the base line up to the wave.
    struct WaveVisual {
        sky::Ref<sky::MeshRenderer> renderer;
        sky::MeshPtr mesh;
        std::vector<sky::Vec3> vertices;
        std::vector<sky::Color> colors;
        void Resize(int points);
    };
    // One bar: s blocks of four vertices stacked up.
    struct BarVisual {
        sky::Ref<sky::MeshRenderer> renderer;
        sky::MeshPtr mesh;
        std::vector<sky::Vec3> vertices;
        std::vector<sky::Color> colors;
        void Resize(int blocks);
    };
    struct NoteVisual {
        sky::Ref<sky::Transform> transform;
        sky::Ref<sky::SpriteRenderer> renderer;
        float angle = 0, phase = 0, radiusScale = 1;
    };

    static constexpr const char* kRootName = "Robin Stage Effects (Generated)";
    static constexpr const char* kWaveMeshName = "Robin Filled Wave";
    static constexpr const char* kBarMeshName = "Robin Segmented Bar";
    static constexpr const char* kMaterialName = "Robin Stage Line Material";
    static constexpr int kAmbientLights = 3;

    bool previewInEditMode = true;  // the game always plays: kept for the scene data
    bool playOnEnable = true;
    bool onlyWhileDancing = false;
    sky::Ref<sky::Animator> targetAnimator;
    std::string danceStateName = "知更鸟跳舞";
    float bpm = 112;
    sky::Vec3 stageOffset{0, 0, 0};
    sky::Vec3 waveOffset{0, 2.1f, 0.1f};
    int waveLineCount = 3;
    int wavePointCount = 64;
    float waveWidth = 16;
    float waveAmplitude = 0.65f;
    float waveFrequency = 0.72f;
    float waveSpeed = 2.2f;
    float waveVerticalSpacing = 0.48f;
    float waveEdgeHeightRatio = 0.05f;
    float waveEdgeTaperPower = 1.2f;
    float waveLineWidth = 0.35f;
    sky::Color waveColor{0.35f, 0.9f, 1, 0.55f};
    float colorCycleSpeed = 0.08f;
    int barCount = 40;
    sky::Vec3 barOffset{0, -1.2f, 0.2f};
    float barWidth = 0.2f;
    float barHeight = 3;
    int barSegmentCount = 12;
    float barSegmentGap = 0.18f;
    std::vector<sky::SpritePtr> noteSprites;
    sky::MaterialPtr stageMaterial;
    sky::Ref<sky::SceneObject> confettiTemplate;
    sky::Vec3 confettiOffset{0, 5, 0};
    sky::Vec3 lightOffset{0, 0, 0};
    sky::Ref<sky::SceneObject> stageLightTemplate;
    int spotlightCount = 3;
    float lightGroundY = -1.8f;
    float lightSpacing = 3.8f;
    float beamHeight = 8;
    float beamTopWidth = 4;
    float beamOpacity = 0.22f;
    float beamSwayAngle = 16;
    sky::Vec3 noteOffset{0, 0, 0};
    int noteCount = 10;
    float noteRadius = 3.3f;
    float noteOrbitSpeed = 18;
    float noteBobHeight = 0.42f;
    float noteSize = 0.45f;
    sky::Color noteColorA{1, 0.62f, 0.88f, 0.95f};
    bool enableAmbientStageLights = true;
    sky::Color centerLightColor{1, 0.55f, 0.82f, 1};
    sky::Color sideLightColor{0.35f, 0.8f, 1, 1};
    float baseLightIntensity = 0.8f;
    float beatLightIntensity = 1.8f;
    float lightRadius = 5.5f;
    float lightFalloff = 0.65f;
    std::string sortingLayerName = "Entity";
    int waveSortingOrder = -8;
    int noteSortingOrder = 18;

    // Run-time state.
    std::vector<WaveVisual> waveLines;
    std::vector<NoteVisual> notes;
    std::vector<sky::Ref<sky::Light2D>> stageLights;  // spotlights, then the ambient lights
    std::vector<BarVisual> bars;
    std::vector<sky::Ref<sky::LineRenderer>> beams;
    sky::Ref<sky::Transform> effectRoot;
    bool hasGroundAnchor = false;
    sky::Vec3 groundAnchor;
    sky::MaterialPtr lineMaterial;
    bool requestedActive = false;
    float beatPulse = 0;
    double lastEditorTime = 0;
    float elapsed = 0;
    int builtWaveCount = -1, builtNoteCount = -1;
    bool settingsDirty = false;

    void PlayStageEffects();
    void StopStageEffects();
    void BeatPulse() { beatPulse = 1; }
    void PlayConfetti();
    void SetGroundAnchor(sky::Vec3 position);
    void ClearGroundAnchor();
    sky::Color CyclingColor(float offset, float alpha) const;
    float GetWaveHeightEnvelope(float t) const;
    // The beat's shape at `elapsed`: (1 - phase / B)^5 with B = 60 / bpm.
    float BeatShape() const;
    // The counts and bounds the settings are held to (as loaded).
    void ClampSettings();

    void EnsureBuilt();
    bool ShouldPlay() const;
    void ApplyActiveState(bool show);
    void PositionEffectRoot();
    void RefreshRendererSettings();
    void UpdateWaves(float pulse);
    void UpdateBars(float pulse);
    void UpdateNotes(float pulse);
    void UpdateLights(float pulse);
    void RebuildVisuals();
    void RebuildLights();
    sky::Light2D* CreateStageLight(const std::string& name, sky::Vec3 localPosition, sky::Color color,
                                   float intensityScale);
    void ConfigureLine(sky::LineRenderer& line, float width, int order);
    sky::SceneObject* CreateGeneratedChild(const std::string& name);
    void ClearWaves();
    void ClearNotes();
    void ClearBars();
    void ClearListObjects();
    void DestroyGeneratedObjects();
    static void ReleaseGenerated(sky::SceneObject* object);

    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    sky::MaterialPtr Material() const { return stageMaterial ? stageMaterial : lineMaterial; }
    sky::MeshRenderer* MakeMeshChild(const std::string& name, const char* meshName, sky::MeshPtr& mesh);
    void BuildBars();
    void UpdateSpotlight(int i, float pulse, float wobble);
};
