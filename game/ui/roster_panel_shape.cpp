/*
 * Draws a single quad of two triangles, moving two opposite corners inwards by the clamped slant.
 */
#include "game/ui/roster_panel_shape.h"

#include <algorithm>
#include <cmath>

void RosterPanelShape::OnPopulateMesh(sky::VertexHelper& vh) {
    vh.Clear();
    sky::Rect r = rectTransform().rect();
    float limit = kMaxSlantOfWidth * std::abs(r.width);
    float s = std::isnan(slant) ? 0.0f : std::clamp(slant, -limit, limit);
    // At most one of the two is nonzero. Slant 18 on width 100 gives a top edge 18..100 and a
    // bottom edge 0..82.
    float a = std::max(s, 0.0f), b = std::min(s, 0.0f);
    vh.AddVert({r.x + a, r.yMax(), 0}, color, {0, 1});
    vh.AddVert({r.xMax() + b, r.yMax(), 0}, color, {1, 1});
    vh.AddVert({r.xMax() - a, r.y, 0}, color, {1, 0});
    vh.AddVert({r.x - b, r.y, 0}, color, {0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}
