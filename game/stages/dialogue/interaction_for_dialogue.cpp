/*
 * Reduces the hero's trigger contacts to one in-range state and passes its changes to the
 * indicator, the HUD button and the dialogue controller. Enter and stay events add contacts, while
 * exits and a check every frame remove them. All of these paths end in SetPlayerInRange, which
 * acts only when the state changes.
 */
#include "game/stages/dialogue/interaction_for_dialogue.h"

#include <iterator>

#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/dialogue/dialogue_controller.h"
#include "game/stages/interaction_hud.h"
#include "game/team/gamemanager.h"

bool InteractionForDialogue::IsPlayer(const sky::Collider2D* collider) {
    if (!collider) return false;
    const Mainbehavier* body = collider->gameObject()->GetComponentInParent<Mainbehavier>();
    const gamemanager* gm = gamemanager::instance.Get();
    return body && body->team == Mainbehavier::Team::Player && gm && gm->player.Get() &&
           body->gameObject() == gm->player.Get();
}

void InteractionForDialogue::FirstFrameStep() {
    sky::Transform* t = transform();
    sky::Transform* first = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    if (!first || first->gameObject()->name() != kIndicatorName) return;
    indicator = first->gameObject();
    first->gameObject()->SetActive(false);
}

// Stay events register too, because a hero who takes the field while already inside may get no new
// enter event. The set absorbs the repeats.
void InteractionForDialogue::RegisterContact(sky::Collider2D& collider) {
    if (type != Type::Text || !isActiveAndEnabled() || !IsPlayer(&collider)) return;
    playerContacts.insert(&collider);
    SetPlayerInRange(true);
}

void InteractionForDialogue::TriggerEntered(sky::Collider2D& other) { RegisterContact(other); }
void InteractionForDialogue::TriggerStayed(sky::Collider2D& other) { RegisterContact(other); }

void InteractionForDialogue::TriggerExited(sky::Collider2D& other) {
    // Only this collider goes: a hero touching the zone with two colliders stays in range until
    // both are out.
    playerContacts.erase(sky::Ref<sky::Collider2D>(&other));
    RefreshContacts();
}

void InteractionForDialogue::FrameStep() { RefreshContacts(); }

// A contact counts while its collider lives, is enabled on an active object
// and still belongs to the hero on the field (a switch hands the field over).
void InteractionForDialogue::RefreshContacts() {
    for (auto it = playerContacts.begin(); it != playerContacts.end();) {
        const sky::Collider2D* c = it->Get();
        const bool keep = c && c->enabled() && c->gameObject()->activeInHierarchy() && IsPlayer(c);
        it = keep ? std::next(it) : playerContacts.erase(it);
    }
    SetPlayerInRange(!playerContacts.empty());
}

void InteractionForDialogue::SetPlayerInRange(bool value) {
    // Stay events and the frame check call this repeatedly; without the guard the target and the
    // button would be set again each time.
    if (value == playerInRange) return;
    playerInRange = value;
    if (sky::SceneObject* mark = indicator.Get()) mark->SetActive(value);
    DialogueController* controller = DialogueController::Instance.Get();
    if (value) {
        interaction_hud::ShowInteractButton();
        if (controller) controller->SetTarget(this);
        return;
    }
    if (controller) controller->ClearTarget(this);
    // ClearTarget has to run first, since it may hand over to an overlapping zone. If the hero
    // leaves B but still stands in A, A becomes the target and the button stays.
    if (!controller || !controller->HasTarget()) interaction_hud::HideInteractButton();
}

void InteractionForDialogue::DisabledStep() {
    // Emptied by hand, as the contacts may still be valid although the zone no longer takes part.
    playerContacts.clear();
    SetPlayerInRange(false);
}

void InteractionForDialogue::RemapRefs(sky::RefRemap& remap) { remap(indicator); }
