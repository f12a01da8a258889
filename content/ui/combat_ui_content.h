#pragma once
// The combat UI's content: the creature health-bar template, the element-icon
// template with its eight symbol sprites, the ignition flame, placeholder hero
// data assets and the "CombatHud" scene (a fight with the boss bar in the HUD).
#include "engine/core/math.h"

namespace sky {
class SceneObject;
}
class HealthBar;

namespace content {

void RegisterCombatUiContent();

// The bar parts shared by creature bars, the HUD's hero bar and the boss bar:
// background, trail, fill, shield slider and stagger slider under `root`,
// with the `HealthBar` on root.
HealthBar* BuildBarParts(sky::SceneObject& root, sky::Color fillColour);

}  // namespace content
