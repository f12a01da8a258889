/*
 * Finds a combat HUD button by its tag and plays its ready or not-ready animation, with null or no
 * effect as the answer when a piece is absent.
 */
#include "game/team/combat_buttons.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

sky::Image* CombatButtons::FirstImageTagged(std::string_view tag) {
    // A tagged object without an image is passed over, so the search goes on to the next one.
    for (sky::SceneObject* o : sky::FindAllWithTag(tag))
        if (sky::Image* image = o->GetComponent<sky::Image>()) return image;
    return nullptr;
}

void CombatButtons::PlayState(sky::Image* button, bool ready) {
    if (!button) return;
    sky::Transform* parent = button->transform()->parent();
    sky::Animator* animator = parent ? parent->gameObject()->GetComponent<sky::Animator>() : nullptr;
    if (animator) animator->Play(ready ? kReadyState : kNotReadyState);
}
