/*
 * Keeps one live box and fills whichever of its parts are set, skipping the others. The isempty
 * flag follows the last show or hide request even when there is no box object.
 */
#include "game/stages/dialogue/ui_manage.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"

sky::Ref<UImanage> UImanage::instance;

void UImanage::CreationStep() {
    if (instance.Get() && instance.Get() != this) {
        sky::Destroy(gameObject());
        return;
    }
    instance = this;
}

void UImanage::DestroyedStep() {
    // A rejected copy is destroyed as well; the comparison keeps it from clearing the winner's
    // reference.
    if (instance.GetEvenIfDestroyed() == this) instance = nullptr;
}

void UImanage::SetupDialogue(const std::string& name, const std::string& line, int size) {
    if (sky::Text* speaker = characterNameText.Get()) speaker->text = name;
    if (sky::Text* label = DialogueLineText.Get()) {
        label->text = line;
        label->fontSize = size;
    }
    ToggleDialogueBox(true);
}

void UImanage::ToggleDialogueBox(bool isActive) {
    if (sky::SceneObject* box = dialogueBox.Get()) box->SetActive(isActive);
    isempty = !isActive;
}

void UImanage::ToggleSpaceBox(bool isActive) {
    if (sky::SceneObject* prompt = spacebar.Get()) prompt->SetActive(isActive);
}

// Changes the line alone, leaving speaker, font size and isempty as SetupDialogue set them.
void UImanage::SetupText(const std::string& line) {
    if (sky::Text* label = DialogueLineText.Get()) label->text = line;
}

void UImanage::RemapRefs(sky::RefRemap& remap) { remap(dialogueBox, characterNameText, DialogueLineText, spacebar); }
