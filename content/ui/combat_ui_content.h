#pragma once
// The combat UI's content: the creature health-bar template, the element-icon
// template with its eight symbol sprites, the ignition flame, placeholder hero
// data assets and the "CombatHud" scene (a fight with the boss bar in the HUD).
namespace content {

void RegisterCombatUiContent();

}  // namespace content
