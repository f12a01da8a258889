#pragma once
// Robin's procedural aura: nine contour lines in three layers that unfold
// from the centre and stream waves along a double-arched curve, a frame line
// along the same curve, two soft glow copies of every line and an ornament
// layer beneath. Everything is snapped to an art pixel of 1/24 world unit
// whatever the carrying object's scale; it folds to the middle and sinks when
// it ends. Runs on scaled time and stands still in a pause or behind a panel.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class RobinAuraOrnaments;
namespace sky {
class LineRenderer;
}

class RobinAuraLines : public sky::Behaviour {
    SKY_COMPONENT(RobinAuraLines)

public:
    static constexpr int kLineCount = 9;
    static constexpr int kSamples = 96;
    static constexpr int kPoints = 2 * kSamples;
    static constexpr float kArtPixelsPerUnit = 24;
    static constexpr const char* kLineName = "轮廓流线";
    static constexpr const char* kFrameName = "程序化像素光环框";
    static constexpr const char* kInnerGlowName = "淡紫过渡光";
    static constexpr const char* kOuterGlowName = "蓝紫外光";
    static constexpr const char* kOrnamentsName = "星辉协奏装饰";

    std::vector<sky::Vec2> profile;
    std::vector<sky::Ref<sky::LineRenderer>> lines;
    sky::MaterialPtr material;
    sky::Ref<sky::LineRenderer> frame;
    sky::Ref<RobinAuraOrnaments> ornaments;
    std::vector<sky::Ref<sky::LineRenderer>> glowSources, glowLayers;
    std::vector<std::vector<sky::Vec3>> glowPoints;
    float horizontalExpansion = 2.5f;
    float unfoldDuration = 0.55f;
    float unfoldLayerDelay = 0.12f;
    float clock = 0;
    bool running = false, ending = false;
    float endTime = 0;
    sky::Vec3 endScale{1, 1, 1};
    float endDuration = 0.55f;

    void Configure(const std::vector<sky::Vec2>& points, const std::string& sortingLayer, int order);
    void SetRunning(bool value);
    bool IsEnding() const { return ending; }
    void HideImmediately();
    void Draw();
    sky::Vec2 PixelStep() const;
    sky::Vec2 Curve(float u) const;
    static sky::Vec2 Snap(sky::Vec2 p, sky::Vec2 pixel);
    // The settings' floors, applied when they are loaded and before each use.
    void ClampSettings();

    void FrameStep() override;
    void AfterFrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

private:
    sky::LineRenderer* MakeLine(const char* name, const std::string& layer, int order);
    void AddGlow(sky::LineRenderer* source);
    void DrawFrame(float t, float h, sky::Vec2 pixel);
    void DrawContour(int i, float t, float h, sky::Vec2 pixel);
    void DrawGlow(sky::Vec2 pixel);
    void SetAllEnabled(bool value);
};
