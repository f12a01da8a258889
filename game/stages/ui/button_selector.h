#pragma once
// The stage-select menu: its stage buttons, its start button, the stage and
// boss chosen by the last start (read by team selection), and the secret stage
// button added once every stage is cleared. Its first child is the stage panel
// a "#" dialogue line opens; a child "Image" is hidden while team selection is
// shown.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class ISelectable;
namespace sky {
class Button;
}

class ButtonSelector : public sky::Behaviour {
    SKY_COMPONENT(ButtonSelector)
    SKY_METHODS();

public:
    static constexpr const char* kNoSecretButtonText = "ButtonSelector: SecretButtons is empty; no secret stage button is added.";

    // The menu created last.
    static sky::Ref<ButtonSelector> instance;

    std::vector<sky::Ref<sky::SceneObject>> Buttons;
    // A component on a button that implements ISelectable.
    sky::Ref<sky::Component> CurrentButton;
    int index = 0;
    sky::Ref<sky::SceneObject> container;
    std::vector<sky::Ref<sky::SceneObject>> SecretButtons;
    bool fullcompleted = false;
    sky::Ref<sky::Button> startButton;
    std::string SceneName;
    std::string BossName;

    void RemapRefs(sky::RefRemap& remap) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void PhysicsStep() override;

    // Bound to controls only.
    void SwitchButton(int i);
    void ClearButtons();

    static void ResetStaticState() { instance = nullptr; }

private:
    static ISelectable* SelectableOn(sky::SceneObject* button);
    ISelectable* Current() const;
    bool AllStagesCompleted() const;
};
