#pragma once
// The script of the element reaction stage "元素反应关卡": the enchantment the
// stations gave the training hero, the instructions text that shows it, and
// the training hero's portrait, bound once the hero is on the field. The
// enchantment reaches the older melee hero through CombatHooks; without that
// hero every selection is refused.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/combat/mainbehavier.h"
#include "game/ui/hero_info.h"

namespace sky {
class TextGraphic;
}

class ElementReactionTrainingStage : public sky::Behaviour {
    SKY_COMPONENT(ElementReactionTrainingStage)

public:
    static constexpr const char* StageName = "元素反应关卡";
    static constexpr const char* kHeading = "元素反应关卡    当前附魔：";
    static constexpr const char* kHowTo = "靠近元素站交互切换附魔，再用不同元素攻击同一木偶触发反应。";

    // Set on the object.
    sky::Ref<sky::TextGraphic> instructions;
    HeroInfoPtr trainingHeroInfo;

    bool portraitBound = false;
    Mainbehavier::Element SelectedElement() const { return m_selected; }

    bool SelectElement(Mainbehavier::Element element);
    void RefreshInstructions();

    void FirstFrameStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void TryBindPortrait();
    Mainbehavier::Element m_selected = Mainbehavier::Element::无;
};
