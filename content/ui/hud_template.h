#pragma once
// The persistent HUD of every battle and exploration scene: a screen overlay
// canvas on the sorting layer "UI" (order 10, below the modal floor) whose
// scaler follows the screen (reference 1500 x 844 at the middle UI size, match
// 0.5), with a raycaster, `InGameUI`, `PlayerInput` and an event system in the
// scene. It holds:
//  - "Portraits" (`UIList` 0): four hero portraits, one shown at a time, and
//    "Money" (`UIList` 1), the room map's money text;
//  - "HeroHealthBar", the field hero's bar with shield, stagger and number;
//  - "PlayerController" with "CharFrameBackground" and a frame per team
//    member, four unless told, "CharFrame1".."CharFrameN" (the hero on the
//    field last); `Ebar` is the
//    last frame's "EnergyBar" and `EBarimage` six bar sprites;
//  - "TouchControls" (`MobileControllers` 0, see touch_controls.h), "Interact"
//    (`MobileControllers` 1, hidden until an interaction object shows it) and
//    "PauseButton" (upper right);
//  - "WaveBanner", the hidden wave banner across the upper middle, for the
//    wave stage to show;
//  - "PausePanel" on its own canvas (order 90): "UISize", "VolumeSlider",
//    "PixelationToggle" and the row "Resume", "Pause" (restart), "End".
// A scene that builds its own HUD replaces the one kept from the last scene.
//
//   sky::SceneObject* hud = content::BuildHudTemplate();
//   manager.UI[4] = hud;
#include <functional>

namespace sky {
class SceneObject;
class Transform;
}  // namespace sky

namespace content {

inline constexpr const char* kHudName = "HUD";
inline constexpr int kHudSortingOrder = 10;
inline constexpr int kHudFrames = 4;
inline constexpr int kHudEnergyBarSprites = 6;

// pausePanelExtras, when given, adds to the pause panel before the HUD sets
// itself up (a ready-made input editor tree, content/ui/input_editor_tree.h);
// teamFrames is the number of team frames (at least one).
sky::SceneObject* BuildHudTemplate(const std::function<void(sky::Transform& pausePanel)>& pausePanelExtras = {},
                                   int teamFrames = kHudFrames);

// The HUD's scaler on a canvas object: for HUD parts built on a canvas of
// their own (laid out in the same units).
void AddHudScaler(sky::SceneObject& canvas);

// Menu scenes: the HUD kept from the last scene stays alive but its canvas is
// hidden (nothing when there is none).
void HidePersistentHud();

}  // namespace content
