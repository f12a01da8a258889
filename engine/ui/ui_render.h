#pragma once
// Drawing of UI graphics through the software renderer. Overlay canvases draw
// as screen overlays (pixel space) in their sorting order; a world-space canvas
// gets this renderer beside it, so it sorts with the world's sprites by its
// sorting layer and order.
#include "engine/core/ref.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace sky {

class Canvas;
class Graphic;

class WorldCanvasRenderer final : public Renderer {
public:
    SKY_COMPONENT(WorldCanvasRenderer)
    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;
};

// Draws one graphic's mesh: world positions through the painter's view, tinted
// by its state tint and its canvas groups' alpha, clipped by the masks above it.
// `clip` is the pixel rectangle the draw may touch at most.
void DrawGraphic(Painter& painter, const Graphic& graphic, Rect clip);

}  // namespace sky
