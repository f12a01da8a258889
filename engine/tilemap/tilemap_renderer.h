#pragma once
// Draws the Tilemap on its object: each painted cell the camera sees, with the
// tile's sprite centred in the cell, tinted by the tile's and the map's
// colours. Sorted with every other renderer by sorting layer and order.
#include "engine/render/renderer.h"

namespace sky {

class Tilemap;

class TilemapRenderer final : public Renderer {
    SKY_COMPONENT(TilemapRenderer)
    TilemapRenderer() = default;

    Bounds bounds() const override;
    void Draw(DrawContext& ctx) override;
    // Cells drawn by the last Draw (tests and benchmarks).
    int lastCellsDrawn = 0;

private:
    Tilemap* Map() const;
};

}  // namespace sky
