#pragma once
// The UI size setting applied to a menu subtree: texts by up to
// maximumTextScale, buttons by up to 30 % more height, from the normalised
// size 0..1. An adapter may turn its object into its own overlay canvas kept
// across scene loads.
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace sky {
class RichLabel;
class Text;
class RectTransform;
}  // namespace sky

class MenuUISizeAdapter : public sky::Behaviour {
    SKY_COMPONENT(MenuUISizeAdapter)

public:
    static constexpr const char* kSettingKey = "Settings.UISize";
    static constexpr float kRefreshSeconds = 0.3f;
    static constexpr float kButtonGrowth = 0.3f;
    static constexpr int kOverlayOrder = 600;

    static inline float NormalizedSize = 0.5f;
    static inline sky::Event<> Changed;
    static void SetSize(float value);
    // Launch: listeners cleared, the stored size (0..100, default 50) read.
    static void ResetState();

    bool independentCanvas = false;
    sky::Vec2 referenceResolution{1600, 900};
    float maximumTextScale = 1.6f;

    void ApplyNow();
    float lastValue() const { return m_lastValue; }

    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void AfterFrameStep() override;

private:
    bool NeedsPass(sky::Vec2 rootSize) const;
    void ScaleButtons();
    void RelayoutCardsAndScrolls();
    void ScaleLabel(sky::RichLabel& label, float textScale);
    void ScaleText(sky::Text& text, float textScale);
    void MakeIndependentCanvas();

    std::unordered_map<int, float> m_tmpSizes;     // by label id
    std::unordered_map<int, int> m_legacySizes;    // by text id
    std::unordered_map<int, sky::Vec2> m_buttonSizes;
    std::unordered_map<int, float> m_buttonHeights;
    float m_lastValue = -1;
    float m_nextRefresh = 0;
    sky::Vec2 m_lastRootSize;
    sky::EventToken m_token{};
};
