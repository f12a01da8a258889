#pragma once
// Pieces the HUD template, its pause panel and the touch layout share; for
// content/ui's own files.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {
class Button;
class Image;
class Slider;
class Transform;
}  // namespace sky
class InGameUI;

namespace content {

// A white disc with a brighter rim around a see-through face, tinted by each
// image's colour: the stick, the buttons and their backs.
sky::SpritePtr HudDiscSprite();
// A centred plain label over a HUD part, its font size in frame pixels.
void HudLabel(sky::Transform* parent, const std::string& text, int fontSizePixels,
              sky::Color colour = {1, 1, 1, 0.9f});
// A button of the pause panel: a dark face and a centred plain caption (its
// child "Text"), its size and place in frame pixels.
sky::Button* HudTextButton(sky::Transform* parent, const std::string& name, const std::string& text,
                           sky::Vec2 sizePixels, sky::Vec2 atPixels);
// A horizontally filled image anchored at the lower left of its parent (pixels).
sky::Image* HudFill(const char* name, sky::Transform* parent, sky::Vec2 sizePixels, sky::Vec2 atPixels,
                    sky::Color colour);
// hud_pause_panel.cpp: the pause panel under the HUD, wired into `ui`.
void BuildHudPausePanel(sky::Transform* hud, InGameUI& ui);

}  // namespace content
