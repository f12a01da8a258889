#pragma once
// Draws a sprite at its object's transform, tinted and optionally flipped.
#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace sky {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    SKY_COMPONENT(SpriteRenderer)
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& o);

    const SpritePtr& sprite() const { return m_sprite; }
    // Raises spriteChanged when the sprite differs from the current one.
    void SetSprite(SpritePtr s);
    // Tint with alpha; channels above 1 brighten.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;  // Sliced and Tiled draw as Simple
    Vec2 size{1, 1};                                    // stored for Sliced/Tiled

    // Raised after the sprite changed, with this renderer.
    Event<SpriteRenderer&> spriteChanged;

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;

private:
    SpritePtr m_sprite;
};

}  // namespace sky
