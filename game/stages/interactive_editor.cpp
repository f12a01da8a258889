/*
 * Decides each unpaused frame whether the active hero is near, then acts on an Interact press.
 * Trigger contacts and the distance test both go through SetInRange, the one place that changes
 * the range state and with it the button and the bubble. A press in range sends the configured
 * method names to their targets in list order, and interactionConsumed keeps one press from firing
 * twice.
 */
#include "game/stages/interactive_editor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/interaction_hud.h"
#include "game/stages/text_sign.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"

namespace {

// An empty string counts as blank too. The unsigned char matters: isspace is undefined for
// negative char values, which bytes of UTF-8 text can be.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The hero of team Player on the object or above it.
Mainbehavier* PlayerBodyOf(const sky::SceneObject& o) {
    auto* body = o.GetComponentInParent<Mainbehavier>();
    return body && body->team == Mainbehavier::Team::Player ? body : nullptr;
}

}  // namespace

void InteractiveEditor::RemapRefs(sky::RefRemap& remap) {
    for (InteractionMethod& m : interactionMethods) remap(m.targetObject);
}

// A disabled point (an opened chest's) takes no contacts: they would bring
// its prompt back.
bool InteractiveEditor::IsHero(const sky::Collider2D& other) const {
    return isActiveAndEnabled() && PlayerBodyOf(*other.gameObject()) != nullptr;
}

void InteractiveEditor::TriggerEntered(sky::Collider2D& other) {
    if (IsHero(other)) SetInRange(true);
}

void InteractiveEditor::TriggerStayed(sky::Collider2D& other) {
    if (IsHero(other)) SetInRange(true);
}

void InteractiveEditor::TriggerExited(sky::Collider2D& other) {
    // Leaving the trigger doesn't close the range by itself: a hero still within
    // interactionDistance stays in range.
    if (IsHero(other)) RefreshRangeFromCurrentPlayer();
}

void InteractiveEditor::RefreshRangeFromCurrentPlayer() {
    gamemanager* gm = gamemanager::instance.Get();
    sky::SceneObject* hero = gm ? gm->player.Get() : nullptr;
    Mainbehavier* body = hero ? PlayerBodyOf(*hero) : nullptr;
    if (!body) {
        SetInRange(false);
        return;
    }
    const sky::Vec3 a = body->transform()->position(), b = transform()->position();
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Depth is left out. With a distance of 4, an offset of (3, 2) measures about 3.6 and is in
    // range; (3, 3) measures about 4.2 and is not.
    SetInRange(std::sqrt(dx * dx + dy * dy) <= interactionDistance);
}

void InteractiveEditor::FrameStep() {
    if (gamemanager::IsGameplayPaused()) return;
    RefreshRangeFromCurrentPlayer();
    if (!PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Interact)) {
        interactionConsumed = false;
        return;
    }
    if (!isInRange || interactionConsumed) return;
    interactionConsumed = true;
    OpenInteractionPanel();
}

void InteractiveEditor::SetInRange(bool value) {
    // Called every unpaused frame, so an unchanged value must stop here, or the prompt would be
    // set again each time and interactionConsumed cleared.
    if (value == isInRange) return;
    isInRange = value;
    interactionConsumed = false;
    TextSign* bubble = TextSign::Live();
    if (!value) {
        interaction_hud::HideInteractButton();
        if (bubble && bubble->Follows(gameObject())) bubble->Hide();
        return;
    }
    interaction_hud::ShowInteractButton();
    if (!bubble) return;
    bubble->Follow(gameObject());
    const std::string lead = interactionPrompt.empty() ? "" : interactionPrompt + "\n";
    bubble->SetDialogue(lead + interaction_hud::Prompt(), kPromptFontSize);
}

void InteractiveEditor::OpenInteractionPanel() {
    if (interactionMethods.empty()) {
        sky::Log::Warning("[" + name() + "] " + kNoMethodsText, this);
        return;
    }
    // A copy: a called method may change this point's entries.
    const std::vector<InteractionMethod> entries = interactionMethods;
    for (const InteractionMethod& m : entries) {
        sky::SceneObject* target = m.targetObject.Get();
        // An entry without a live target or a name is skipped, and the rest still run.
        if (!target || IsBlank(m.methodName)) continue;
        target->SendMessage(m.methodName, {}, false);
    }
}

// Opening a chest disables its point: the prompt goes with it.
void InteractiveEditor::DisabledStep() {
    SetInRange(false);
    interactionConsumed = false;
}
