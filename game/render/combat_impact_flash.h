#pragma once
// The full-screen impact flash: eight black-and-white frames shown over
// everything (overlay canvas order 500) at 30 frames per second of real time,
// so hit pauses, slow motion and the menu pause never stretch it. The frames
// are placed so that their pivot (the impact point) sits on the focus's screen
// point and they still cover the whole screen.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace sky {
class Camera;
class Image;
}  // namespace sky

class CombatImpactFlash : public sky::Behaviour {
    SKY_COMPONENT(CombatImpactFlash)

public:
    static constexpr int FrameCount = 8;
    static constexpr int FramesPerSecond = 30;
    static constexpr const char* kFramesFolder = "RonovaDefeat/lance-seated-impact";

    // Filled once per run from the frames folder; shared by every flash.
    static std::array<sky::SpritePtr, FrameCount> frames;

    sky::Ref<sky::Image> image;
    sky::Ref<sky::Camera> view;
    sky::Vec3 focus;
    double startTime = 0;

    // The flash, or null when frame 0 is missing or the scene carries an
    // ImpactFlashFallback.
    static CombatImpactFlash* Play(sky::Camera* view, sky::Vec3 focus);
    // Forgets the loaded frames (launch and shutdown), so the next run loads again.
    static void ResetFrames();
    // Reads the frames folder, once per run even when it holds nothing.
    static void EnsureFramesLoaded();
    // "Frame_3" -> 3; anything else (no prefix, not a number, out of 0..7) -> -1.
    static int SlotOfName(const std::string& name);

    struct Placement {
        sky::Vec2 size;
        sky::Vec2 anchoredPosition;
    };
    // Where a frame goes on a W x H screen for the focus's screen point.
    static Placement Place(const sky::Sprite& sprite, sky::Vec2 screenPoint, int width, int height);

    int ExecutionOrder() const override { return 1100; }
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void DrawFrame(int index);

private:
    sky::Vec2 FocusScreenPoint(int width, int height) const;
    static bool s_loaded;
};
