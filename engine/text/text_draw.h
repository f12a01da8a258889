#pragma once
// Drawing a line of glyphs through a painter: world text uses it with its
// transform, screen overlays with pixel coordinates.
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/text/font.h"

namespace sky {

// Draws one line (no line breaks) with its pen starting at `pen` on the baseline,
// in units of raster pixels times `scale`, placed by `toTarget` (identity for a
// painter in pixel space). The state's texture is replaced by the glyph atlas;
// its tint colours the glyphs. Returns the advance in raster pixels.
float DrawTextLine(Painter& painter, Font& font, std::u32string_view line, int pixelSize, Vec2 pen, float scale,
                   const Mat4& toTarget, DrawState state);

}  // namespace sky
