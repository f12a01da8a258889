#pragma once
// The stage curtain of the ultimate: one quad fitted to the covered camera
// every frame, sorted between the background walls (default layer) and the
// characters ("Entity"); its look (body gradient, glowing wavy lower edge,
// streams and stars, the backdrop outside it) comes from the program
// "Robin/Curtain" fed by the parameters pushed here. It comes down and fades
// on unscaled time and ignores pauses: a performance seen through the pause
// menu still finishes its curtain. Runs after ordinary components (300), so
// the camera has moved before the quad is fitted.
#include <string>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class Camera;
class SpriteRenderer;
}  // namespace sky

class RobinCurtain : public sky::Behaviour {
    SKY_COMPONENT(RobinCurtain)

public:
    static constexpr const char* kShaderResource = "RobinCurtain";
    static constexpr const char* kShaderName = "Robin/Curtain";
    static constexpr const char* kRootName = "知更鸟帷幕";
    static constexpr const char* kWhiteSpriteName = "知更鸟帷幕白块";
    static constexpr const char* kMaterialName = "知更鸟帷幕材质";
    static constexpr const char* kMissingShaderWarning = "知更鸟帷幕：找不到 Robin/Curtain 着色器。";

    sky::Color bodyTop{0.06f, 0.05f, 0.14f, 1};
    sky::Color bodyBottom{0.3f, 0.18f, 0.55f, 1};
    sky::Color backdropColor{0, 0, 0, 1};  // black hides the scene completely
    sky::Color glowColor{0.52f, 0.7f, 1, 1};
    sky::Color glowHotColor{1, 0.92f, 0.98f, 1};
    float glowWidth = 0.12f;       // 0.002 .. 0.4
    float waveAmp = 0.03f;         // 0 .. 0.12
    float waveSpeed = 1.4f;        // at least 0
    float streamStrength = 0.7f;   // 0 .. 2
    float starStrength = 0.55f;    // 0 .. 1
    float openTarget = 1.2f;       // 1 puts the lower edge on the view's bottom; at least 0.1
    float openDuration = 0.7f;     // at least 0.05
    sky::AnimationCurve openEase = sky::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float fadeOutDuration = 0.9f;  // at least 0.05
    std::string sortingLayerName = "ground";
    int sortingOrder = 100;
    sky::Ref<sky::Camera> targetCamera;  // found automatically when empty
    float coverageScale = 1.05f;         // at least 0.1
    float depthBehindActors = 1;         // at least 0

    // Run-time state.
    sky::Ref<sky::SpriteRenderer> screen;
    sky::MaterialPtr material;
    sky::SpritePtr whiteSprite;
    sky::Ref<sky::Camera> resolvedCamera;
    float progress = 0, targetProgress = 0;
    float alphaValue = 0, targetAlpha = 0;
    bool built = false;

    void Open();
    void Close();
    void SnapClosed();
    bool IsVisible() const { return alphaValue > 0.001f; }
    float Progress() const { return progress; }
    float Alpha() const { return alphaValue; }

    // Holds every setting inside its range.
    void ClampSettings();
    void Build();
    void PushParameters();
    sky::Camera* ResolveCamera();
    void FitToCamera();
    void ApplyVisual();
    static sky::SpritePtr BuildWhiteSprite();

    int ExecutionOrder() const override { return 300; }
    void CreationStep() override;
    void EnabledStep() override;
    void FrameStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void OnBeginCameraRendering(sky::Camera& camera);
    void Unsubscribe();
    void SetShown(bool shown);
    sky::EventToken m_beginCameraToken = 0;
};
