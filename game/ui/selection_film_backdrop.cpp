/*
 * Fills the rect with strips sized from its height, each made of sheared quads. A strip adds its
 * body first and the dark frames and holes after it, so that they lie on top. Quad does the
 * shearing and the cutting for all of them.
 */
#include "game/ui/selection_film_backdrop.h"

#include <algorithm>

void SelectionFilmBackdrop::OnPopulateMesh(sky::VertexHelper& vh) {
    vh.Clear();
    sky::Rect r = rectTransform().rect();
    // A rect collapsed to no height would never advance the strip loop below.
    if (!(r.height > 0) || !(r.width >= 0)) return;
    const float d = r.height / 6;
    // Takes the graphic's alpha, so frames and holes fade together with the strips.
    const sky::Color dark{0.025f, 0.028f, 0.035f, color.a};
    // Steps lost to float precision (a tiny rect far from the origin) end the loop instead of spinning.
    for (float e = r.x - r.height; e < r.x + r.width + r.height && e + 1.65f * d > e; e += 1.65f * d)
        Strip(vh, r, e, d, dark);
}

void SelectionFilmBackdrop::Strip(sky::VertexHelper& vh, const sky::Rect& r, float e, float d, sky::Color dark) const {
    // At height 600 d is 100: a strip is 150 wide and the next starts 165 further on, leaving a
    // gap of 15.
    Quad(vh, r, e, r.y, 1.5f * d, r.height, color);
    for (float y = r.y + 5; y < r.yMax() && y + d > y; y += d) Quad(vh, r, e + 0.18f * d, y, 1.14f * d, 0.84f * d, dark);
    for (float y = r.y + 3; y < r.yMax() && y + 0.22f * d > y; y += 0.22f * d) {
        Quad(vh, r, e + 0.035f * d, y, 0.08f * d, 0.13f * d, dark);
        Quad(vh, r, e + 1.385f * d, y, 0.08f * d, 0.13f * d, dark);
    }
}

void SelectionFilmBackdrop::Quad(sky::VertexHelper& vh, const sky::Rect& r, float x, float y, float width,
                                 float height, sky::Color c) const {
    // Cuts only at the bottom and top; sideways a quad may reach past the rect.
    float bottom = std::max(y, r.y), top = std::min(y + height, r.yMax());
    if (top <= bottom) return;
    // Measured from the rect's bottom and not from the quad's, so stacked frames and holes follow
    // the same slanted line as their strip.
    float bottomShift = (bottom - r.y) * kShear, topShift = (top - r.y) * kShear;
    int first = vh.currentVertCount();
    vh.AddVert({x + bottomShift, bottom, 0}, c, {0, 0});
    vh.AddVert({x + width + bottomShift, bottom, 0}, c, {1, 0});
    vh.AddVert({x + width + topShift, top, 0}, c, {1, 1});
    vh.AddVert({x + topShift, top, 0}, c, {0, 1});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first, first + 2, first + 3);
}
