/*
 * Moves a selection through a list of menu buttons and adds one extra button when the listed
 * stages are complete. `SwitchButton` changes `index`, then notifies the entry being left and the
 * entry being reached through the `ISelectable` found on their objects. `PhysicsStep` polls the
 * completion flags until `fullcompleted` ends the search.
 */
#include "game/stages/ui/button_selector.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "game/stages/ui/i_selectable.h"
#include "game/stages/ui/setting.h"

SKY_DEFINE_METHODS(ButtonSelector, sky::Behaviour, SKY_METHOD(ButtonSelector, SwitchButton),
                   SKY_METHOD(ButtonSelector, ClearButtons))

sky::Ref<ButtonSelector> ButtonSelector::instance;

void ButtonSelector::CreationStep() { instance = this; }

void ButtonSelector::FirstFrameStep() { index = 0; }

ISelectable* ButtonSelector::SelectableOn(sky::SceneObject* button) {
    if (!button) return nullptr;
    std::vector<ISelectable*> found = button->GetComponents<ISelectable>();
    return found.empty() ? nullptr : found.front();
}

// The selection is stored as a component, while `ISelectable` is a separate base, hence the
// dynamic cast; it gives null when nothing is selected.
ISelectable* ButtonSelector::Current() const { return dynamic_cast<ISelectable*>(CurrentButton.Get()); }

void ButtonSelector::SwitchButton(int i) {
    if (Buttons.empty()) return;
    const int count = static_cast<int>(Buttons.size());
    index += i;
    // With 3 buttons, 2 + 1 wraps to 0 and 0 - 1 wraps to 2. A larger step does not carry its
    // remainder over: 2 + 2 also lands on 0.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;
    ISelectable* next = SelectableOn(Buttons[static_cast<std::size_t>(index)].Get());
    ISelectable* current = Current();
    // Landing on the same entry again, as with a single button, skips the leave call but repeats
    // the select call.
    if (current && current != next) current->WhileUnselect();
    CurrentButton = dynamic_cast<sky::Component*>(next);
    if (next) next->WhileSelected();
}

void ButtonSelector::ClearButtons() {
    // The entries are told they are left before the list is emptied, since afterwards they can no
    // longer be reached from here.
    for (const auto& button : Buttons)
        if (ISelectable* s = SelectableOn(button.Get())) s->WhileUnselect();
    Buttons.clear();
    CurrentButton = nullptr;
    index = 0;
}

bool ButtonSelector::AllStagesCompleted() const {
    for (const auto& button : Buttons) {
        sky::SceneObject* o = button.Get();
        Setting* stage = o ? o->GetComponent<Setting>() : nullptr;
        // Missing objects and buttons without a `Setting` do not hold the result back, and an
        // empty list counts as completed.
        if (stage && !stage->completed) return false;
    }
    return true;
}

// The secret stage: once every stage button shows a cleared scene, its button
// is added under the container, once per menu.
void ButtonSelector::PhysicsStep() {
    if (fullcompleted || !AllStagesCompleted()) return;
    sky::SceneObject* secret = SecretButtons.empty() ? nullptr : SecretButtons.front().Get();
    if (!secret) {
        // Nothing to add: say so once and stop looking.
        sky::Log::Warning(kNoSecretButtonText, this);
        fullcompleted = true;
        return;
    }
    // An object of that name means the button is already there. `fullcompleted` stays false, so
    // the search runs again on the next step.
    if (sky::FindObjectByName(secret->name())) return;
    sky::SceneObject* copy = sky::Instantiate(*secret, container.Get() ? container->transform() : nullptr);
    if (copy) copy->transform()->SetLocalScale({1, 1, 1});
    fullcompleted = true;
}

void ButtonSelector::RemapRefs(sky::RefRemap& remap) {
    remap(Buttons, CurrentButton, container, startButton);
}
