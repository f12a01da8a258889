/*
 * Runs one conversation at a time as a small state machine: zones set or clear the target,
 * Interact starts the target's text or moves it on, and running past the last line ends it. The
 * fields active and inputLocked change apart, because a disabled controller gives up its lock
 * without ending the conversation. Zones that overlap are kept in order of entry, so leaving the
 * newest one falls back to the one entered before it.
 */
#include "game/stages/dialogue/dialogue_controller.h"

#include <algorithm>

#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/stages/dialogue/interaction_for_dialogue.h"
#include "game/stages/text_lines.h"
#include "game/stages/text_sign.h"
#include "game/stages/ui/button_selector.h"
#include "game/team/gamemanager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/gameplay_panel_visibility_lock.h"

sky::Ref<DialogueController> DialogueController::Instance;

namespace {

// A hero's line: the "/" dropped and the white space after it trimmed.
std::string HeroLine(const std::string& line) {
    // Searching from index 1 skips the slash itself: "/  Hi" becomes "Hi", and a lone "/" gives an
    // empty line.
    const size_t start = line.find_first_not_of(" \t\r\n\f\v", 1);
    return start == std::string::npos ? std::string() : line.substr(start);
}

}  // namespace

bool DialogueController::DialogueRunning() {
    DialogueController* live = Instance.Get();
    return live && live->IsDialogueActive();
}

bool DialogueController::HasTarget() const { return current.Get() != nullptr; }

void DialogueController::CreationStep() { Instance = this; }

void DialogueController::FirstFrameStep() { ui = TextSign::Live(); }

void DialogueController::FrameStep() {
    // Without a live target a press does nothing, even while active is set.
    if (!current.Get() || !PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Interact)) return;
    if (active) ShowNext();
    else StartDialogue();
}

// A conversation can never leave gameplay locked: the lock goes with the
// controller whether it is disabled or destroyed.
void DialogueController::DisabledStep() { ReleaseLock(); }

void DialogueController::DestroyedStep() {
    ReleaseLock();
    // A newer controller may already have taken Instance, so only the current holder clears it.
    if (Instance.GetEvenIfDestroyed() == this) Instance = nullptr;
}

// EndDialogue, disabling and destruction can follow one another; the flag lets only the first of
// them release, so each Acquire is matched once.
void DialogueController::ReleaseLock() {
    if (!inputLocked) return;
    inputLocked = false;
    GameplayPanelInputLock::Release();
}

std::string DialogueController::LineAt(size_t i) const { return text_lines::Shown(lines[i]); }

void DialogueController::StartDialogue() {
    InteractionForDialogue* zone = current.Get();
    if (!zone || !zone->dialogueFile) return;
    lines = text_lines::Split(zone->dialogueFile->text);
    idx = 0;
    active = true;
    if (!inputLocked) {
        GameplayPanelInputLock::Acquire();
        inputLocked = true;
    }
    if (TextSign* bubble = ui.Get()) bubble->gameObject()->SetActive(true);
    ShowNext();
}

void DialogueController::ShowNext() {
    if (idx < 0 || static_cast<size_t>(idx) >= lines.size()) {
        EndDialogue();
        return;
    }
    std::string line = LineAt(static_cast<size_t>(idx));
    // The speaker is decided on the line read first: the line after a "#" is always the character's.
    const bool player = !line.empty() && line.front() == '/';
    // The "#" line is used up in the same press: for "#" then "Hello", the menu opens, "Hello" is
    // shown and idx goes from 0 to 2. A "#" on the last line opens the menu and ends the
    // conversation.
    if (!line.empty() && line.front() == '#') {
        OpenStageMenu();
        idx += 1;
        if (static_cast<size_t>(idx) >= lines.size()) {
            EndDialogue();
            return;
        }
        line = LineAt(static_cast<size_t>(idx));
    }
    sky::SceneObject* target = nullptr;
    if (player) {
        line = HeroLine(line);
        gamemanager* gm = gamemanager::instance.Get();
        target = gm ? gm->player.Get() : nullptr;
    } else if (InteractionForDialogue* zone = current.Get()) {
        target = zone->gameObject();
    }
    InteractionForDialogue* zone = current.Get();
    if (TextSign* bubble = ui.Get()) {
        bubble->Follow(target);
        bubble->SetDialogue(line, zone ? zone->fontSize : 0);
    }
    idx += 1;
}

// The stage menu's first child is its stage panel; the panel holds the input
// while it is shown. A scene without a stage menu skips the line.
void DialogueController::OpenStageMenu() {
    ButtonSelector* menu = ButtonSelector::instance.Get();
    sky::Transform* panel = menu && menu->transform()->childCount() > 0 ? menu->transform()->GetChild(0) : nullptr;
    if (!panel) {
        sky::Log::WarningOnce("DialogueController.NoStageMenu", kNoStageMenuText, this);
        return;
    }
    GameplayPanelVisibilityLock::AttachTo(panel->gameObject());
    panel->gameObject()->SetActive(true);
}

// The target stays, so another Interact in the same zone starts its text over.
void DialogueController::EndDialogue() {
    if (TextSign* bubble = ui.Get()) bubble->Hide();
    active = false;
    ReleaseLock();
}

void DialogueController::SetTarget(InteractionForDialogue* target) {
    if (!target || std::find(targets.begin(), targets.end(), sky::Ref<InteractionForDialogue>(target)) != targets.end())
        return;
    targets.push_back(target);
    // ShowNext takes speaker and font size from current, so the old conversation must end before
    // current changes, or its lines would appear over the new character.
    if (active) EndDialogue();
    current = target;
}

void DialogueController::ClearTarget(InteractionForDialogue* target) {
    const sky::Ref<InteractionForDialogue> gone(target);
    // Each call also sweeps out zones that were destroyed or disabled, so the fallback below picks
    // from usable ones.
    std::erase_if(targets, [&](const sky::Ref<InteractionForDialogue>& t) {
        InteractionForDialogue* z = t.Get();
        return t == gone || !z || !z->isActiveAndEnabled();
    });
    // Leaving a zone that is not the current one only drops it from the list; a running
    // conversation goes on.
    if (!target || current != gone) return;
    if (active) EndDialogue();
    current = targets.empty() ? sky::Ref<InteractionForDialogue>() : targets.back();
}
