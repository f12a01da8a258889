#include "game/stages/interaction_hud.h"

#include "engine/input/input.h"
#include "game/team/player_key_bindings.h"
#include "game/ui/in_game_ui.h"

namespace interaction_hud {

std::string Prompt() {
    if (sky::Input::IsPhone()) return "点击交互键";
    using Keys = PlayerKeyBindings;
    return "按 " + Keys::GetKeyName(Keys::GetKeyCode(Keys::Action::Interact)) + " 交互";
}

// The HUD may be missing (a scene without one): then there is no button.
void ShowInteractButton() {
    if (InGameUI* hud = InGameUI::instance.Get()) hud->InteractButton();
}

void HideInteractButton() {
    if (InGameUI* hud = InGameUI::instance.Get()) hud->CloseInteractButton();
}

}  // namespace interaction_hud
