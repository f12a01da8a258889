#pragma once
// The pieces the menu screens are made of (title, stage select, team
// selection, loading): an overlay canvas, framed panels and buttons drawn in
// code, labels in the game's font. Sizes and positions are screen pixels of
// the 480 x 270 view, placed with HudBox's anchors.
#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/text/world_text.h"

namespace sky {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;
class Transform;
}  // namespace sky

namespace content {

// The menu palette.
inline constexpr sky::Color kMenuInk{0.93f, 0.92f, 0.86f, 1};
inline constexpr sky::Color kMenuDimInk{0.62f, 0.66f, 0.74f, 1};
inline constexpr sky::Color kMenuGold{1, 0.84f, 0.36f, 1};
inline constexpr sky::Color kMenuWarn{1, 0.42f, 0.36f, 1};

// A screen canvas that takes pointer events, drawn above lower sorting orders.
sky::SceneObject* MenuCanvas(const std::string& name, int sortingOrder = 0);
// The scene's event system.
void MenuEventSystem();
// A frame of w x h texels: a one-texel rim, a darker line inside it and a fill.
sky::SpritePtr FrameSprite(const std::string& name, int w, int h, sky::Color32 rim, sky::Color32 fill);
// A rect filled with a frame drawn at its own size.
sky::Image* MenuPanel(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                      sky::Color32 rim, sky::Color32 fill);
sky::Text* MenuLabel(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size, sky::Vec2 at,
                     const std::string& text, int fontSize, sky::TextAnchor alignment = sky::TextAnchor::MiddleCenter,
                     sky::Color color = kMenuInk);
// A framed button with its caption in a child "Label"; its frame swaps between
// the normal, selected (or hovered) and pressed looks.
sky::Button* MenuButton(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                        sky::Vec2 at, const std::string& caption, int fontSize);
// The same look and caption on an object that already has its rect.
sky::Button* DecorateButton(sky::SceneObject& o, sky::Vec2 size, const std::string& caption, int fontSize);

}  // namespace content
