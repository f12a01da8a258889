#pragma once
// One stage button of the stage-select menu: shows its boss and description
// while selected, tells the difficulty panel which stage is selected and makes
// the menu's start button lead to this stage (team selection first, except for
// the element reaction stage, which starts at once).
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/stages/ui/i_selectable.h"

namespace sky {
class Button;
class TextGraphic;
}  // namespace sky

class Setting : public sky::Behaviour, public ISelectable {
    SKY_COMPONENT(Setting)
    SKY_METHODS();

public:
    static constexpr const char* kElementStage = "元素反应关卡";
    static constexpr const char* kNoMenuText =
        "Setting: no stage menu lives; the start button is taken from one once it appears.";

    std::string BossName;
    std::string BossDescription;
    std::string SceneName;
    // Found by the object name "Description" when unset.
    sky::Ref<sky::TextGraphic> Description;
    sky::Ref<sky::TextGraphic> SectionName;
    sky::Ref<sky::Button> button;
    sky::Ref<sky::Button> startButton;
    bool completed = false;

    void RemapRefs(sky::RefRemap& remap) override;
    void EnabledStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    void WhileSelected() override;
    void WhilePressed() override { WhileSelected(); }
    void WhileUnselect() override {}
    void RefreshStartAvailability();
    bool CanEnterCharacterSelection() const;
    void HideLevelSelection();
    // The start button's action for this stage.
    void StartStage();

private:
    void TakeMenuStartButton();
};
