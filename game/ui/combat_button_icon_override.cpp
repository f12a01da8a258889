/*
 * Lays a hero's sprite over a button image and removes it once that hero is gone or may no longer
 * update the HUD, or when the component is disabled. The static SetIcon finds or adds the
 * component on the button, and AfterFrameStep then checks the owner.
 */
#include "game/ui/combat_button_icon_override.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "game/combat/mainbehavier.h"
#include "game/team/controlable.h"

void CombatButtonIconOverride::SetIcon(sky::Image* buttonImage, Mainbehavier* character, sky::SpritePtr sprite) {
    if (!buttonImage) return;
    auto* o = buttonImage->gameObject()->GetComponent<CombatButtonIconOverride>();
    if (!o && !sprite) return;
    if (!o) o = buttonImage->gameObject()->AddComponent<CombatButtonIconOverride>();
    o->SetIcon(character, std::move(sprite));
}

sky::Image* CombatButtonIconOverride::TheImage() {
    if (!image) image = gameObject()->GetComponent<sky::Image>();
    return image.Get();
}

void CombatButtonIconOverride::SetIcon(Mainbehavier* character, sky::SpritePtr sprite) {
    if (sky::Image* i = TheImage()) {
        i->overrideSprite = sprite;
        i->SetVerticesDirty();
    }
    // A null sprite drops the owner along with the override, which also ends the check after each
    // frame.
    owner = sprite ? character : nullptr;
}

void CombatButtonIconOverride::Clear() {
    if (sky::Image* i = TheImage()) {
        i->overrideSprite = nullptr;
        i->SetVerticesDirty();
    }
    owner = nullptr;
}

// A hero body answers for itself; any other owner keeps its icon while alive.
bool CombatButtonIconOverride::OwnerMayUpdate(const Mainbehavier& o) {
    if (CanUpdateCombatUI) return CanUpdateCombatUI(o);
    if (auto* body = dynamic_cast<const Controlable*>(&o)) return body->CanUpdateCombatUI();
    return o.health > 0;
}

void CombatButtonIconOverride::AfterFrameStep() {
    // A set owner that no longer resolves goes on to Clear below; a sprite given without a
    // character is not checked and stays until replaced or disabled.
    if (!owner.IsSet()) return;
    Mainbehavier* o = owner.Get();
    if (!o || !OwnerMayUpdate(*o)) Clear();
}

void CombatButtonIconOverride::DisabledStep() { Clear(); }
