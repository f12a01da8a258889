// The concerto's world layers: pixel quads, lines and notes, the staircase,
// the staff ring, the doves and the stage.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/mathf.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/pixel_cells.h"
#include "game/robin/robin_pixel_concerto.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTau = 2 * kPi;
constexpr float P = RobinPixelConcerto::Pixel;
// DrawStairs adds one fixed landing to these moving steps, 35 pieces in total.
constexpr int kStairSteps = 34;
constexpr sky::Color kStairStrip{0.2f, 0.12f, 0.4f, 1};

using sky::Mathf::SmoothStep;

int ConcertoCell(float v) { return RobinPixelCells::N(v / P); }
sky::Color WithAlpha(sky::Color c, float a) { return {c.r, c.g, c.b, a}; }
float Frac(float v) { return v - std::floor(v); }

}  // namespace

// The point is the lower left corner. Position and size are snapped separately, and a size above
// zero gives at least one cell: a width of 0.01 is drawn 1/12 unit wide.
void RobinPixelConcerto::Rect(Canvas& canvas, sky::Vec3 p, float w, float h, sky::Color color) const {
    if (w <= 0 || h <= 0 || color.a < 0.005f) return;
    const float x = static_cast<float>(ConcertoCell(p.x)) * P, y = static_cast<float>(ConcertoCell(p.y)) * P;
    const float cw = static_cast<float>(std::max(1, ConcertoCell(w))) * P;
    const float ch = static_cast<float>(std::max(1, ConcertoCell(h))) * P;
    canvas.Quad({x, y, p.z}, {x + cw, y, p.z}, {x + cw, y + ch, p.z}, {x, y + ch, p.z}, color);
}

void RobinPixelConcerto::PixelLine(Canvas& canvas, sky::Vec3 a, sky::Vec3 b, sky::Color color) const {
    const sky::Vec3 d = b - a;
    const int n = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(d.x), std::fabs(d.y)) / P)));
    for (int i = 0; i < n; ++i) Rect(canvas, a + d * (static_cast<float>(i) / static_cast<float>(n)), P, P, color);
}

// The head is 3 by 2 cells, the stem 5 cells high from its right column, the flag 2 cells beside
// the stem: 5 by 6 cells in total, measured from the lower left.
void RobinPixelConcerto::Note(Canvas& canvas, sky::Vec3 p, sky::Color color) const {
    Rect(canvas, p, 3 * P, 2 * P, color);
    Rect(canvas, p + sky::Vec3{2 * P, P, 0}, P, 5 * P, color);
    Rect(canvas, p + sky::Vec3{3 * P, 4 * P, 0}, 2 * P, P, color);
}

sky::Bounds RobinPixelConcerto::SpriteBox() const {
    if (const sky::SpriteRenderer* r = body.Get()) return r->bounds();
    // Without a sprite the box has no size and sits at this object's position, so callers need no
    // check of their own.
    return {transform()->position(), {}};
}

sky::Bounds RobinPixelConcerto::HeroBox() const {
    // The collider is preferred to the sprite, but a disabled one or one without height would give
    // no usable feet and is passed over.
    if (const sky::BoxCollider2D* box = bodyCollider.Get(); box && box->isActiveAndEnabled()) {
        const sky::Bounds2D b = box->bounds();
        if (b.extents.y > 0) return {b.center, b.extents};
    }
    return SpriteBox();
}

sky::Vec3 RobinPixelConcerto::Feet() const {
    const sky::Bounds b = HeroBox();
    return {b.center.x, b.center.y - b.extents.y, b.center.z};
}

// A stair row in cells: mirrored about the feet when Robin faces left, then
// cut around her box so that no row ever covers her.
void RobinPixelConcerto::StairRect(sky::Vec3 p, float w, float h, sky::Color color) {
    if (!back || w <= 0 || h <= 0 || color.a < 0.005f) return;
    int cx = ConcertoCell(p.x), cy = ConcertoCell(p.y);
    const int cw = std::max(1, ConcertoCell(w)), ch = std::max(1, ConcertoCell(h));
    const sky::Vec3 feet = Feet();
    const int feetX = ConcertoCell(feet.x);
    // Mirroring turns the row's right edge into its left one, so the width is subtracted too. With
    // the feet at cell 100, a row from 110 with width 8 starts at 82.
    if (stairFacing < 0) cx = 2 * feetX - cx - cw;
    const sky::Bounds box = HeroBox();
    // The box is rounded outwards and given a spare cell at the top and on both sides. A half
    // width of 0.4 is 4.8 cells, so the sides lie 6 cells from the feet.
    const int boxBottom = static_cast<int>(std::floor(box.min().y / P));
    const int boxTop = static_cast<int>(std::ceil(box.max().y / P)) + 1;
    const float half = std::max(std::fabs(box.center.x - box.extents.x - feet.x), std::fabs(box.center.x + box.extents.x - feet.x));
    const int halfCells = static_cast<int>(std::ceil(half / P)) + 1;
    const int boxLeft = feetX - halfCells, boxRight = feetX + halfCells;
    // Ends are exclusive, so a row that merely touches the box is drawn whole.
    const bool crosses = cx < boxRight && cx + cw > boxLeft && cy < boxTop && cy + ch > boxBottom;
    if (!crosses) {
        StepRow(cx, cy, cw, ch, color);
        return;
    }
    // The side pieces take just the rows within the box, and the pieces below and above take the
    // full width. Nothing overlaps, which would show as a denser patch in these translucent
    // colours. StepRow drops pieces of no or negative size: a row from 90 to 98 beside a box from
    // 94 to 106 keeps 4 cells on the left and gets -8 on the right.
    const int y0 = std::max(cy, boxBottom), y1 = std::min(cy + ch, boxTop);
    StepRow(cx, y0, boxLeft - cx, y1 - y0, color);                  // left
    StepRow(boxRight, y0, cx + cw - boxRight, y1 - y0, color);      // right
    StepRow(cx, cy, cw, boxBottom - cy, color);                     // below
    StepRow(cx, boxTop, cw, cy + ch - boxTop, color);               // above
}

// Cells to a quad on the back canvas; a piece under half a pixel (none whole) is dropped.
void RobinPixelConcerto::StepRow(int cx, int cy, int cw, int ch, sky::Color color) {
    if (cw <= 0 || ch <= 0) return;
    const float x = static_cast<float>(cx) * P, y = static_cast<float>(cy) * P;
    const float w = static_cast<float>(cw) * P, h = static_cast<float>(ch) * P;
    back->Quad({x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}, color);
}

void RobinPixelConcerto::Draw() {
    if (!back || !front) return;
    back->Clear();
    front->Clear();
    if (const sky::SpriteRenderer* r = body.Get()) {
        // Read again at each redraw, so the layers follow a change of Robin's sorting. With her
        // sprite at order 10, the back canvas has 7 and the front canvas 13.
        for (auto [canvas, shift] : {std::pair{back.get(), -3}, std::pair{front.get(), 3}})
            if (sky::MeshRenderer* m = canvas->renderer.Get()) {
                m->SetSortingLayerID(r->sortingLayerID());
                m->sortingOrder = r->sortingOrder + shift;
            }
    }
    const float progress = Progress(), fade = Fade();
    const sky::Bounds sprite = SpriteBox();
    const float stairs = StaircaseOpacity();
    // The bloom cuts the stairs off even if their opacity has not yet run out.
    if (stairs > 0.01f && !blooming) DrawStairs(Feet(), progress, stairs);
    const float ring = RingOpacity();
    if (ring > 0.01f) DrawScore(sprite.center - sky::Vec3{0, 0.25f, 0}, 3.5f, 0.7f, ring * (blooming ? 0.55f : 1), clock);
    if (blooming) DrawStage(fade);
    else DrawDoves(sprite.center, progress, fade);
    back->Upload();
    front->Upload();
    ++worldRedraws;
}

void RobinPixelConcerto::DrawStairs(sky::Vec3 feet, float progress, float opacity) {
    // The staircase opens from the middle outwards: a step is drawn once its distance from d = 0
    // is within reveal, and the whole range is open at progress 0.28.
    const float reveal = SmoothStep(progress / 0.28f);
    // Height is 4 * d below, so the factor 0.25 makes stairRiseSpeed units per second. The default
    // values lift the steps by 1.32 units in 1.2 s and then hold them.
    const float rise = std::min(clock, stairStopTime) * stairRiseSpeed * 0.25f;
    sky::Bounds sprite = SpriteBox();
    sprite.extents += sky::Vec3{P, P, 0};
    // Empty sprite space below the feet does not count as Robin.
    const float spriteBottom = std::max(sprite.min().y, feet.y), spriteTop = sprite.max().y;
    for (int k = 0; k <= kStairSteps; ++k) {
        const bool landing = k == kStairSteps;
        // Steps are spread over d from -1 to 1, and one that rises past the top comes back at the
        // bottom. The landing stays at 0.
        const float d = landing ? 0 : std::fmod(2.0f * static_cast<float>(k) / kStairSteps + rise, 2.0f) - 1;
        if (std::fabs(d) > reveal) continue;
        // One unit of d is a full turn, so the range holds two. At d = 0 the sine is 1, which puts
        // the landing in the middle with the greatest width, 1.15.
        const float a = kTau * d + kPi / 2, m = (std::sin(a) + 1) / 2;
        const float w = 0.55f + 0.6f * m;
        const float x = feet.x + 2.9f * std::cos(a) - w / 2 - 0.125f;
        const float y = feet.y + stairHeightOffset + 4 * d - 1.0f / 3;
        // StairRect does the mirroring later, so the overlap must be tested at the place where the
        // step will appear.
        const float seenX = stairFacing < 0 ? 2 * feet.x - x - w : x;
        const bool overlaps = seenX < sprite.max().x && seenX + w > sprite.min().x && y < spriteTop && y + 4 * P > spriteBottom;
        // Steps behind the sprite get a middle strength; of the others, those in the lower half
        // with a sine above 0.25 stand out.
        float alpha = overlaps ? 0.42f : (std::sin(a) > 0.25f && d <= 0 ? 0.8f : 0.3f);
        alpha *= opacity;
        // Softens the opening edge, so a newly reached step grows in from zero.
        if (!landing) alpha *= SmoothStep((reveal - std::fabs(d)) / 0.12f);
        for (int i = 0; i < 4; ++i)
            StairRect({x + static_cast<float>(i) * P, y + static_cast<float>(i) * P, 0}, w, P,
                      WithAlpha(i < 3 ? Purple : Lilac, alpha));
        StairRect({x, y - P, 0}, w, P, WithAlpha(Purple, 0.45f * alpha));
        if (!landing && k % 3 != 0) StairRect({x + 0.2f * w, y + 2 * P, 0}, 0.4f * w, 2 * P, WithAlpha(kStairStrip, alpha));
    }
    // These bars go through Rect, so they are neither mirrored nor cut around Robin's box.
    for (float dx : {-2.7f, 0.0f, 2.7f})
        Rect(*back, {feet.x + dx, feet.y + stairHeightOffset - 3, 0}, 2 * P, 8, WithAlpha(Blue, 0.12f * opacity));
}

void RobinPixelConcerto::DrawScore(sky::Vec3 center, float radius, float height, float opacity, float phase) {
    // An ellipse tilted by the cosine term, with a ripple that phase moves along it.
    auto at = [&](float t) {
        return sky::Vec3{center.x + radius * std::cos(t),
                         center.y + 0.3f * std::cos(t) + height * std::sin(t) + 0.22f * std::sin(2 * t + phase), center.z};
    };
    for (int line = 0; line < 5; ++line) {
        const sky::Vec3 lift{0, static_cast<float>(line - 2) * 2 * P, 0};
        for (int j = 0; j < 100; ++j) {
            const float t0 = kTau * static_cast<float>(j) / 100, t1 = kTau * static_cast<float>(j + 1) / 100;
            // The lower half of the ring is drawn in front of Robin and the upper half behind, so
            // it seems to surround her. The segment's middle decides, which puts the segment on
            // one canvas.
            const bool near = std::sin((t0 + t1) / 2) < 0;
            PixelLine(near ? *front : *back, at(t0) + lift, at(t1) + lift, WithAlpha(Gold, opacity * (near ? 0.55f : 0.25f)));
        }
    }
    for (int j = 0; j < 14; ++j) {
        // The notes turn 0.55 radians per unit of phase. DrawStage passes a negative phase, so its
        // ring runs the other way.
        const float t = 0.55f * phase + kTau * static_cast<float>(j) / 14;
        const bool near = std::sin(t) < 0;
        const sky::Color c = j % 3 == 0 ? Pearl : Gold;
        Note(near ? *front : *back, at(t) + sky::Vec3{0, static_cast<float>(j % 4) * 2 * P, 0},
             WithAlpha(c, opacity * (near ? 0.95f : 0.4f)));
    }
}

void RobinPixelConcerto::DrawDoves(sky::Vec3 center, float progress, float opacity) {
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        // A dove makes 1.25 crossings during the intro. Its opacity follows sin(angle), which is
        // zero at both ends and hides the jump back. At progress 0 the doves stand at x offsets
        // -4, -1.44 and 1.12.
        const float u = Frac(1.25f * progress + 0.32f * fi), angle = kPi * u;
        const sky::Vec3 p = center + sky::Vec3{8 * u - 4, 1 + 1.3f * std::sin(2 * angle + fi), 0};
        const sky::Color c = WithAlpha(Lilac, opacity * std::sin(angle) * (i == 0 ? 0.95f : 0.5f));
        Canvas& canvas = i == 0 ? *front : *back;
        Rect(canvas, p - sky::Vec3{P, 0, 0}, 3 * P, P, c);
        for (int j = 1; j <= 3; ++j) {
            const float fj = static_cast<float>(j);
            // The swing grows with j, so piece 3 moves between 0 and 6 cells up while piece 1
            // moves between 0 and 2.
            const float up = (fj + static_cast<float>(RobinPixelCells::N(fj * std::sin(12 * clock + fi)))) * P;
            Rect(canvas, p + sky::Vec3{(fj + 1) * P, up, 0}, 2 * P, P, c);   // right wing
            Rect(canvas, p + sky::Vec3{-(fj + 2) * P, up, 0}, 2 * P, P, c);  // left wing
        }
    }
}

void RobinPixelConcerto::DrawStage(float fade) {
    // The stage waits 0.38 s after Unfold and is complete at 0.93 s, when its ring has grown to a
    // radius of 7.2.
    const float appear = SmoothStep((bloomTime - 0.38f) / 0.55f);
    if (appear > 0)
        DrawScore(ground + sky::Vec3{0, 0.65f, 0}, 2 + 5.2f * appear, 1, appear * fade * 0.65f, -0.65f * clock);
    for (int i = 0; i < 24; ++i) {
        const float fi = static_cast<float>(i);
        // A sparkle rises 3.6 units in 4 s. The step of 0.618 spreads the starting heights, and
        // the sine in the opacity hides the return to the floor.
        const float d = Frac(0.25f * clock + 0.618f * fi);
        const sky::Vec3 p = ground + sky::Vec3{6.4f * std::sin(2.4f * fi), 3.6f * d, 0};
        const sky::Color c = WithAlpha(i % 2 == 0 ? Gold : Blue, std::sin(kPi * d) * appear * fade * 0.65f);
        Rect(*back, p, P, P, c);
        if (i % 4 == 0) Rect(*back, p - sky::Vec3{P, 0, 0}, 3 * P, P, c);
    }
}
