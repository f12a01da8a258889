#pragma once
// What the interaction objects of exploration scenes share: the prompt that
// names the Interact key, and the HUD's interact button, which they show
// while the hero can interact and hide again. Without a HUD the button calls
// are skipped.
#include <string>

namespace interaction_hud {

// "点击交互键" on phones, else "按 " + the Interact key's name + " 交互".
std::string Prompt();
void ShowInteractButton();
void HideInteractButton();

}  // namespace interaction_hud
