#pragma once
// The dialogue box of timeline cut scenes: the speaker's name, the line and
// the continue prompt of a line the timeline waits at. Dialogue clips fill it
// and free it; the game manager shows the prompt when it holds a timeline and
// hides prompt and box when it lets it go on. The first copy wins; a later
// copy removes its object, and a destroyed box counts as none.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class Text;
}

class UImanage : public sky::Behaviour {
    SKY_COMPONENT(UImanage)

public:
    static sky::Ref<UImanage> instance;

    // Set on the object.
    sky::Ref<sky::SceneObject> dialogueBox;
    sky::Ref<sky::Text> characterNameText;
    sky::Ref<sky::Text> DialogueLineText;
    sky::Ref<sky::SceneObject> spacebar;  // the continue prompt

    // Runtime state: the box is hidden and no line holds it.
    bool isempty = true;

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void SetupDialogue(const std::string& name, const std::string& line, int size);
    void ToggleDialogueBox(bool isActive);
    void ToggleSpaceBox(bool isActive);
    void SetupText(const std::string& line);

    static UImanage* Live() { return instance.Get(); }
    static void ResetInstance() { instance = nullptr; }
};
