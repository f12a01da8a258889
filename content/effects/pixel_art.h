#pragma once
// Placeholder pixel art drawn in code: sprites from text rows and a few shapes
// the effects and fight scenes share.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {
class Texture;
}

namespace content {

struct PixelInk {
    char key;
    sky::Color32 color;
};

// Rows top first, all of one width; a character missing from the inks is clear.
// The pivot is a fraction of the sprite (0.5, 0 stands it on its feet).
sky::SpritePtr PixelSprite(const std::string& name, const std::vector<std::string>& rows,
                           std::initializer_list<PixelInk> inks, sky::Vec2 pivot01 = {0.5f, 0.5f},
                           float pixelsPerUnit = 16);

// A ring of the given outer diameter and thickness, in texels, centred.
sky::SpritePtr RingSprite(const std::string& name, int size, int thickness, sky::Color32 color,
                          float pixelsPerUnit = 16);

// A sprite painted by code into a cleared texture (texel rows counted from
// the bottom); pivot at the bottom middle unless given.
sky::SpritePtr PaintedSprite(const std::string& name, int width, int height,
                             const std::function<void(sky::Texture&)>& paint, sky::Vec2 pivot01 = {0.5f, 0},
                             float pixelsPerUnit = 16);

// Fills the box of texels [x0, x1) x [y0, y1) of a texture, rows counted from
// the bottom, clipped to the texture: the brush of painted sprites.
void FillTexels(sky::Texture& t, int x0, int y0, int x1, int y1, sky::Color32 color);

// A solid block, pivot in the middle.
sky::SpritePtr BlockSprite(const std::string& name, int width, int height, sky::Color32 color,
                           float pixelsPerUnit = 16);

// Brushes for figures painted into a texture (texel rows counted from the
// bottom, clipped to it); a translucent colour blends over what is there.
void PaintDisc(sky::Texture& t, float cx, float cy, float radius, sky::Color32 color);
// A stroke of the given thickness from one point to the other.
void PaintLine(sky::Texture& t, float x0, float y0, float x1, float y1, float thickness, sky::Color32 color);
// A stroke along a circle from one angle to another (degrees), thinning to
// its ends like a blade's trail.
void PaintArc(sky::Texture& t, float cx, float cy, float radius, float fromDegrees, float toDegrees, float width,
              sky::Color32 color);

}  // namespace content
