/*
 * Passes a chosen element to the hero on the field through the combat hooks and records it only
 * when the hook accepts, so the instructions text shows what was applied. Independently, the frame
 * step keeps trying to give that hero its training info until one attempt succeeds.
 */
#include "game/stages/element_reaction_training_stage.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "game/combat/combat_hooks.h"
#include "game/combat/element_text.h"
#include "game/team/gamemanager.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/player_controller.h"

namespace {

// The active hero, when it is the older melee hero.
sky::SceneObject* OlderHeroOnField() {
    gamemanager* manager = gamemanager::instance.Get();
    sky::SceneObject* hero = manager ? manager->player.Get() : nullptr;
    // The hooks may be unset, so they are tested before being called; an unset one means no hero
    // here.
    if (!hero || !CombatHooks::IsOlderMeleeHero || !CombatHooks::IsOlderMeleeHero(*hero)) return nullptr;
    return hero;
}

}  // namespace

void ElementReactionTrainingStage::RemapRefs(sky::RefRemap& remap) { remap(instructions); }

bool ElementReactionTrainingStage::SelectElement(Mainbehavier::Element element) {
    if (!PlayerKeyBindings::GameplayInputAllowed()) return false;
    sky::SceneObject* hero = OlderHeroOnField();
    if (!hero || !CombatHooks::SetElementEnchantment ||
        !CombatHooks::SetElementEnchantment(*hero, static_cast<int>(element)))
        return false;
    // Reached only after the hook returned true; a refusal leaves the previous element and its
    // text in place.
    m_selected = element;
    RefreshInstructions();
    return true;
}

void ElementReactionTrainingStage::RefreshInstructions() {
    sky::TextGraphic* text = instructions.Get();
    if (!text) return;
    text->text = std::string(kHeading) + EnumName(m_selected) + "\n" + kHowTo + "\n";
}

void ElementReactionTrainingStage::FirstFrameStep() { RefreshInstructions(); }

void ElementReactionTrainingStage::FrameStep() {
    if (!portraitBound) TryBindPortrait();
}

void ElementReactionTrainingStage::TryBindPortrait() {
    // Without info the flag stays false, so info set later is still picked up.
    if (!trainingHeroInfo) return;
    sky::SceneObject* hero = OlderHeroOnField();
    auto* body = hero ? hero->GetComponent<Mainbehavier>() : nullptr;
    if (!body) return;
    // The info goes in before the HUD refresh, so that refresh can already show it.
    body->Info = trainingHeroInfo;
    // The HUD may be missing (a bare test scene): the portrait is bound all the same.
    if (PlayerController* hud = PlayerController::instance.Get()) hud->RefreshTeamFrames(true);
    portraitBound = true;
}
