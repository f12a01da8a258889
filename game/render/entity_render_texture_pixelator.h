#pragma once
// Gives everything on the sorting layer "Entity" its pixel look by drawing it
// at a low resolution. It sits on the main camera (the source camera). After
// each frame's updates (order 1000: after `pixel` at 500 and after every
// ordinary after-frame step that moves an entity, so a capture sees final
// positions) it moves the entity renderers onto a spare layer the main camera
// does not see, renders that layer through the child camera "Pixel Cam" into
// two small textures, over black and over white, and shows them on the quad
// "Square" in front of the main camera. The capture and the entities are
// snapped to the texel grid while it runs, so the pixels do not swim. When the
// main camera has rendered, every renderer returns to its own layer.
//
// Switched by the setting "Settings.EntityPixelation" (written as 1 at every
// launch); never used in the scene "爬塔"; validates the targets on every
// activation and scene change and falls back to normal drawing on failure.
//
// The quad draws a copy of its sprite whose mesh is cut down, each capture, to
// the texels that hold anything, so an almost empty capture costs almost nothing
// to show; its size still comes from the quad's own sprite.
//
// While it lives it writes the run report's field "pixelation": {"active":
// whether it captures now, "texture": the capture size "WxH" or null}.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/light2d.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"

class EntityRenderTexturePixelator : public sky::Behaviour {
    SKY_COMPONENT(EntityRenderTexturePixelator)

public:
    // Auto measures the actual render-target orientation on this device. Normal/FlipY are manual overrides.
    enum class TextureOrientation { Auto = 0, Normal = 1, FlipY = 2 };

    static constexpr const char* EnabledPrefsKey = "Settings.EntityPixelation";
    static constexpr int EntityRendererIndex = 2;

    sky::Ref<sky::Camera> sourceCamera;
    sky::Ref<sky::Camera> entityCamera;
    sky::Ref<sky::SpriteRenderer> outputRenderer;
    TextureOrientation textureOrientation = TextureOrientation::Auto;
    std::string sortingLayerName = "Entity";
    std::string temporaryLayerName = "EntityPixelRT";
    int outputSortingOrder = 0;
    float pixelBlockSize = 6;                 // screen pixels per texel at the reference resolution
    bool scaleWithOutputResolution = true;    // keep the block's proportion at every output resolution
    float referenceVerticalResolution = 1080; // pixelBlockSize is authored against this
    float referenceOrthographicSize = 10;
    bool scaleWithCameraSize = true;          // keep the texel's world size as the camera zooms
    float renderTextureScaleBoost = 1.5f;
    int minimumTextureSize = 32;
    int maximumTextureSize = 2048;
    float initialRendererRefreshInterval = 0.1f;  // scan interval during the start-up warm-up
    float initialRefreshDuration = 1;             // how long the fast start-up scan lasts
    float rendererRefreshInterval = 0.1f;         // scan interval after start-up
    bool snapEntityVisualsToPixelGrid = true;     // only while the capture renders

    // Run-time state.
    std::vector<sky::Ref<sky::Renderer>> entityRenderers;
    std::vector<sky::Ref<sky::Light2D>> sceneLights;
    std::map<sky::Ref<sky::SceneObject>, int> originalLayers;
    std::set<sky::Ref<sky::SceneObject>> temporarilyMovedLightObjects;
    std::vector<sky::Ref<sky::Renderer>> lightRenderersHiddenForCapture;
    std::vector<sky::Ref<sky::Renderer>> lightRenderersHiddenForSource;
    std::set<sky::Ref<sky::Transform>> activeEntityRendererTransforms;
    std::set<sky::Ref<sky::Transform>> physicsRootsThatCannotBeSnapped;
    std::map<sky::Ref<sky::Transform>, sky::Vec3> originalSnappedPositions;
    std::map<sky::Ref<sky::Transform>, sky::Vec3> snapOffsetsByEntityRoot;
    sky::RenderTexturePtr entityTexture;
    sky::RenderTexturePtr entityWhiteTexture;
    sky::MaterialPtr outputMaterial;
    struct RenderRequest {
        sky::RenderTexturePtr destination;
    } renderRequest;
    int entitySortingLayerId = -1;
    int temporaryLayer = -1;
    uint32_t originalSourceCullingMask = 0xFFFFFFFFu;
    float nextRendererRefreshTime = 0;
    bool layersAreTemporarilyChanged = false;
    bool initialized = false;
    bool renderCallbacksRegistered = false;
    bool renderingEntityTexture = false;
    bool runtimePixelationActive = false;
    bool renderTargetNeedsValidation = true;
    bool renderTargetFailed = false;
    bool measuredTextureFlipY = false;
    int sourceFramesRendered = 0;
    int calibratedSceneHandle = -1;
    float initializationTime = 0;

    static bool IsPixelationEnabled();
    static void SetPixelationEnabled(bool value);
    static void RegisterEntityRenderer(sky::Renderer* renderer);
    static void ResetPixelationOnStartup();
    sky::Camera* SourceCamera() const { return sourceCamera.Get(); }

    int ExecutionOrder() const override { return 1000; }
    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(sourceCamera, entityCamera, outputRenderer); }

    void Initialize();
    void RefreshEntityRenderers();
    void SetRuntimePixelationActive(bool active);
    bool IsSceneSupported() const;
    std::pair<int, int> GetTextureSize() const;
    void EnsureTextures(int width, int height);
    void ConfigureEntityCamera(int width, int height);
    void UpdateOutputPlane(int width, int height);
    void MoveEntityRenderersToTemporaryLayer();
    void RestoreSceneLightLayers();
    void RestoreRendererLayers();
    void SnapEntityVisualsForPixelPass(int width, int height);
    void RestoreSnappedEntityVisuals();
    bool ValidateRenderTargets();
    void MeasureTextureOrientation();

private:
    void Capture(bool drawn);
    void CaptureBothTextures(int width, int height);
    void RenderInto(const sky::RenderTexturePtr& target, sky::Color background);
    void Subscribe();
    void Unsubscribe();
    void OnEndCameraRendering(sky::Camera& camera);
    void SetQuadVisible(bool visible);
    bool Accepts(const sky::Renderer& r) const;
    sky::Vec2 TexelSize(int width, int height) const;
    void FailInitialization(const std::string& message);
    void FitDisplayToContent();
    void AddReportWriter();
    sky::EventToken m_endCameraToken = 0;
    int m_reportWriter = 0;  // the run report's "pixelation" field while this lives
    sky::SpritePtr m_quadSprite;     // the quad's own sprite: its size sets the quad's scale
    sky::SpritePtr m_displaySprite;  // what the quad draws: the same, cut to the capture's content
};
