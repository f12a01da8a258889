#pragma once
// The conversations of an exploration scene: the hero stands in a dialogue
// zone and presses Interact; each press shows the next line of the zone's
// text in the speech bubble, over the character or, for a line beginning with
// "/", over the hero. A line beginning with "#" opens the stage menu. While a
// conversation runs it holds one panel input lock: gameplay stands still, but
// Interact still reaches it. The controller created last is the live one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"

class TextSign;
class InteractionForDialogue;

class DialogueController : public sky::Behaviour {
    SKY_COMPONENT(DialogueController)

public:
    static constexpr const char* kNoStageMenuText =
        "A dialogue line beginning with \"#\" opens the stage menu, but this scene has none; the line is skipped.";

    static sky::Ref<DialogueController> Instance;

    // Set on the object.
    sky::KeyCode interactKey = sky::KeyCode::F;  // kept for the designers; the Interact binding is used

    // Runtime state.
    sky::Ref<TextSign> ui;
    sky::Ref<InteractionForDialogue> current;
    std::vector<sky::Ref<InteractionForDialogue>> targets;
    std::vector<std::string> lines;
    int32_t idx = 0;
    bool active = false;
    bool inputLocked = false;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;

    bool HasTarget() const;
    bool IsDialogueActive() const { return active; }

    void StartDialogue();
    void ShowNext();
    void EndDialogue();
    void SetTarget(InteractionForDialogue* target);
    void ClearTarget(InteractionForDialogue* target);

    // A conversation runs on the live controller (Interact passes the panel lock then).
    static bool DialogueRunning();
    static void ResetInstance() { Instance = nullptr; }

private:
    void OpenStageMenu();
    void ReleaseLock();
    std::string LineAt(size_t i) const;
};
