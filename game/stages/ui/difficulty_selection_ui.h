#pragma once
// The difficulty panel of the stage menu: two arrows set the difficulty (0 to
// 3), the texts show the fee, the reward and the balance; it is hidden for
// stages without an entry fee.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace sky {
class Button;
class CanvasGroup;
class TextGraphic;
}  // namespace sky

class DifficultySelectionUI : public sky::Behaviour {
    SKY_COMPONENT(DifficultySelectionUI)
    SKY_METHODS();

public:
    static constexpr const char* kFreeEntryText = "免费入场";
    static constexpr const char* kFeeText = "门票 {0} 菲林";
    static constexpr const char* kWaveRewardLabel = "通关奖励";
    static constexpr const char* kBossRewardLabel = "Boss奖励";
    static constexpr const char* kNotEnoughText = "菲林不足";
    static constexpr const char* kWaveStage = "veved";

    static sky::Ref<DifficultySelectionUI> instance;

    sky::Ref<sky::Button> decreaseButton;
    sky::Ref<sky::Button> increaseButton;
    sky::Ref<sky::TextGraphic> difficultyText;
    sky::Ref<sky::TextGraphic> costAndRewardText;
    sky::Ref<sky::TextGraphic> currencyText;
    sky::Ref<sky::TextGraphic> statusText;
    sky::Ref<sky::CanvasGroup> visibilityGroup;
    std::string selectedStage;
    bool subscribed = false;

    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FrameStep() override;
    void EnabledStep() override;
    void DestroyedStep() override;

    void Refresh();
    void DecreaseDifficulty();
    void IncreaseDifficulty();
    void SetDifficulty(int difficulty);
    void SetSelectedStage(const std::string& sceneName);
    static void ResetStaticState() { instance = nullptr; }

private:
    static bool ManagersLive();
    void WriteTexts(int difficulty, int fee, int reward, int balance);
    sky::EventToken m_difficultyToken = 0;
    sky::EventToken m_currencyToken = 0;
};
