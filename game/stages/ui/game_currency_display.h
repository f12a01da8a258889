#pragma once
// A currency counter that follows every scene load: shown in the training hub
// (and, kept for the room map's coins, in the room map).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class TextGraphic;
}

class GameCurrencyDisplay : public sky::Behaviour {
    SKY_COMPONENT(GameCurrencyDisplay)

public:
    sky::Ref<sky::TextGraphic> currencyText;
    // Its own object when unset.
    sky::Ref<sky::SceneObject> displayRoot;
    std::string trainingSceneName = "实战模拟区";
    bool keepRougelikeMoneyDisplay = true;

    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void DestroyedStep() override;

    void RefreshForScene(const std::string& sceneName);
    void RefreshText();

private:
    sky::EventToken m_loadedToken = 0;
    sky::EventToken m_currencyToken = 0;
    bool m_currencySubscribed = false;
};
