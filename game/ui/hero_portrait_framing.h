#pragma once
// Crops a full-body portrait to the hero's head inside its parent frame.
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {
class Image;
}

class HeroPortraitFraming {
public:
    // The head (70 % up the visible figure) lands on the parent's centre,
    // lifted by verticalOffset; the figure is zoom times the parent's height.
    static void ApplyHeadCrop(sky::Image* image, float zoom, float verticalOffset);
    // Visible pixels of a sprite in texels, cached for the run.
    static sky::Rect VisibleBoundsOf(const sky::Sprite& sprite);
    static void ClearCache() { s_visibleBounds.clear(); }

private:
    static inline std::unordered_map<const sky::Sprite*, sky::Rect> s_visibleBounds;
};
