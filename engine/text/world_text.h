#pragma once
// Text drawn in the world at its object's transform (damage numbers,
// reaction names such as "免疫"), sorted with every other renderer.
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/font.h"

namespace sky {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

class WorldText : public Renderer {
public:
    SKY_COMPONENT(WorldText)
    std::string text;
    Color color = Color::White();
    FontPtr font;                     // null: Fonts::Default()
    int fontSize = 16;                // pixels of the glyph raster
    float characterSize = 1.0f / 16;  // world units per raster pixel
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;

    // Size in world units of the current text.
    Vec2 WorldSize() const;
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;
};

}  // namespace sky
