/*
 * Shows the sign's line in the shared TextSign bubble when the hero enters the trigger and hides
 * it on exit, with both handlers filtering through IsHeroCollider.
 */
#include "game/stages/sign.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/text_sign.h"

bool Sign::IsHeroCollider(const sky::Collider2D& other) {
    if (!other.CompareTag("Player")) return false;
    auto* body = other.gameObject()->GetComponent<Mainbehavier>();
    return body && body->team == Mainbehavier::Team::Player;
}

void Sign::TriggerEntered(sky::Collider2D& other) {
    if (!isActiveAndEnabled() || !IsHeroCollider(other)) return;
    TextSign* bubble = TextSign::Live();
    if (!bubble) {
        sky::Log::WarningOnce("Sign.NoBubble." + std::to_string(GetInstanceID()),
                              "[" + name() + "] has no speech bubble in the scene to show its line", this);
        return;
    }
    // Follow comes first because it activates the bubble; on an inactive one SetDialogue would
    // show the line whole instead of typing it.
    bubble->Follow(gameObject());
    if (Fontsize != 0) bubble->SetDialogue(dialogueLine, Fontsize);
}

void Sign::TriggerExited(sky::Collider2D& other) {
    // There is no enabled check here, so a disabled sign can still hide the bubble.
    if (!IsHeroCollider(other)) return;
    if (TextSign* bubble = TextSign::Live()) bubble->Hide();
}
