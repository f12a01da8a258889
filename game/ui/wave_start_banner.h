#pragma once
// The banner that announces each wave of the six-wave stage: a two-digit wave
// number, the title "第 {0} 波" and the caption "veved". It slides 36 units
// leftwards into place over 0.18 s while fading in, rests, and in its last
// 0.24 s drifts 24 units further left while fading out; a pause freezes it,
// an open panel does not.
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class CanvasGroup;
class RectTransform;
class RichLabel;
}  // namespace sky

class WaveStartBanner : public sky::Behaviour {
    SKY_COMPONENT(WaveStartBanner)

public:
    static constexpr const char* kTitleFormat = "第 {0} 波";
    static constexpr const char* kCaption = "veved";
    static constexpr float kSlideDistance = 36;
    static constexpr float kSlideSeconds = 0.18f;
    static constexpr float kFadeSeconds = 0.24f;
    static constexpr float kDriftDistance = 24;

    // Set on the object.
    sky::Ref<sky::RichLabel> waveNumber;
    sky::Ref<sky::RichLabel> waveTitle;
    sky::Ref<sky::RichLabel> waveCaption;
    float visibleDuration = 2.4f;

    int PresentationCount = 0;  // how many times the banner was shown

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    // Shows the banner for wave `wave` (1-based); `total` does not change what it shows.
    void Show(int wave, int total);
    void Hide();
    bool IsVisible() const { return m_elapsed < visibleDuration; }

    float elapsed() const { return m_elapsed; }
    sky::Vec2 restingPosition() const { return m_restingPosition; }

private:
    void Place(float alpha, float offsetX);

    sky::Ref<sky::CanvasGroup> m_group;
    sky::Ref<sky::RectTransform> m_rect;
    sky::Vec2 m_restingPosition{};
    float m_elapsed = std::numeric_limits<float>::infinity();  // while hidden
};
