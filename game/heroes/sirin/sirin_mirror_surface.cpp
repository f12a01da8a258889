// SirinMirrorSurface: the oval of spans, the jittered glass grid and its shards.
#include "game/heroes/sirin/sirin_mirror_surface.h"

#include <algorithm>
#include <cmath>

// Each entry is a left edge, an exclusive right edge and a row, so {13, 21, 6} fills columns 13 to
// 20 of row 6. Rows run from 6 to 30 without a gap, and the two edges of a span always add up to
// 34.
const std::array<SirinMirrorSurface::Span, 25> SirinMirrorSurface::MirrorSpans = {{
    {13, 21, 6},  {11, 23, 7},  {10, 24, 8},  {9, 25, 9},   {8, 26, 10},  {7, 27, 11},  {7, 27, 12},
    {6, 28, 13},  {6, 28, 14},  {6, 28, 15},  {6, 28, 16},  {5, 29, 17},  {5, 29, 18},  {5, 29, 19},
    {6, 28, 20},  {6, 28, 21},  {6, 28, 22},  {6, 28, 23},  {7, 27, 24},  {7, 27, 25},  {8, 26, 26},
    {9, 25, 27},  {10, 24, 28}, {11, 23, 29}, {13, 21, 30},
}};

// Either texture may be null: without a snapshot the mirror draws nothing and the shards take a
// flat tint; without an offset map their image is not shifted.
void SirinMirrorSurface::SetSnapshot(sky::TexturePtr snapshot, sky::TexturePtr offsetMap) {
    texture = std::move(snapshot);
    shardUV = std::move(offsetMap);
    SetVerticesDirty();
}

// Progress is baked into the vertex positions and alphas, so a new pose shows only after the mesh
// is rebuilt.
void SirinMirrorSurface::SetPose(float progress, bool showCrackedScreen) {
    cut = progress;
    cracked = showCrackedScreen;
    SetVerticesDirty();
}

sky::Vec2 SirinMirrorSurface::MirrorBox(sky::Vec2 rectSize) {
    // The tighter side decides: a 330 x 720 rect allows a height of 360 by its width, so the box
    // is 330 x 360.
    const float h = std::min(rectSize.x * kRows / kColumns, rectSize.y);
    return {h * kColumns / kRows, h};
}

sky::Vec2 SirinMirrorSurface::GlassPoint(int x, int y) {
    // Border coordinates get no jitter across the border, which keeps the sheet's outline
    // straight. The offset depends only on x and y, so neighbouring cells compute the same shared
    // corner and no gap opens; at 0.34 of a cell at most, two neighbours cannot swap places.
    const float jx = x > 0 && x < kGlassColumns ? 0.34f * std::sin(73.0f * x + 41.0f * y) : 0.0f;
    const float jy = y > 0 && y < kGlassRows ? 0.34f * std::sin(29.0f * x + 67.0f * y) : 0.0f;
    return {(static_cast<float>(x) + jx) / kGlassColumns, (static_cast<float>(y) + jy) / kGlassRows};
}

void SirinMirrorSurface::OnPopulateMesh(sky::VertexHelper& vh) {
    vh.Clear();
    const sky::Vec2 size = rectTransform().size();
    if (cracked)
        PopulateCracked(vh, size);
    else
        PopulateMirror(vh, size);
}

void SirinMirrorSurface::PopulateMirror(sky::VertexHelper& vh, sky::Vec2 size) const {
    if (!texture) return;
    const sky::Vec2 box = MirrorBox(size);
    const float w = box.x, h = box.y;
    for (const Span& s : MirrorSpans) {
        // The same fractions give both position and UV, so the picture stays fixed to the box and
        // the spans only cut it out. {13, 21, 6} covers u 0.394 to 0.636 and v 0.167 to 0.194;
        // subtracting 0.5 centres the box on the local origin.
        const float u0 = static_cast<float>(s.x0) / kColumns, u1 = static_cast<float>(s.x1) / kColumns;
        const float v0 = static_cast<float>(s.row) / kRows, v1 = static_cast<float>(s.row + 1) / kRows;
        const sky::Vec2 ll{w * (u0 - 0.5f), h * (v0 - 0.5f)}, ur{w * (u1 - 0.5f), h * (v1 - 0.5f)};
        const sky::Vec2 lr{ur.x, ll.y}, ul{ll.x, ur.y};
        const sky::Color white = sky::Color::White();
        Triangle(vh, ll, lr, ul, {u0, v0}, {u1, v0}, {u0, v1}, white);
        Triangle(vh, lr, ur, ul, {u1, v0}, {u1, v1}, {u0, v1}, white);
    }
}

// The diagonals radiate from the grid's centre.
void SirinMirrorSurface::PopulateCracked(sky::VertexHelper& vh, sky::Vec2 size) const {
    for (int i = 0; i < kGlassRows; ++i)
        for (int j = 0; j < kGlassColumns; ++j) {
            const sky::Vec2 p00 = GlassPoint(j, i), p10 = GlassPoint(j + 1, i);
            const sky::Vec2 p01 = GlassPoint(j, i + 1), p11 = GlassPoint(j + 1, i + 1);
            const int seed = j + kGlassColumns * i;
            // The sign picks the diagonal: cell (0, 0) gives 12 and is split between p10 and p01,
            // cell (5, 0) gives -3 and is split between p00 and p11. A zero, in column 4 or row 3,
            // takes the second branch.
            if ((4 - j) * (3 - i) < 0) {
                Shard(vh, p00, p10, p11, size, seed);
                // Adding 53 changes the seed's remainders by 9, 5 and 4, so the two halves of a
                // cell differ in spin, distance and tint.
                Shard(vh, p00, p11, p01, size, seed + 53);
            } else {
                Shard(vh, p00, p10, p01, size, seed);
                Shard(vh, p10, p11, p01, size, seed + 53);
            }
        }
}

void SirinMirrorSurface::Shard(sky::VertexHelper& vh, sky::Vec2 a, sky::Vec2 b, sky::Vec2 c, sky::Vec2 screen,
                               int seed) const {
    const sky::Vec2 m{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
    const sky::Vec2 o{m.x - 0.5f, m.y - 0.5f};
    // A negative cut counts as 0 here, which leaves the shards unturned and in place.
    const float p = std::max(cut, 0.0f);
    // The remainder gives -4 to 4, so the full turn is at most 1.68 radians either way, and a seed
    // of 4 does not spin.
    const float spin = static_cast<float>((seed % 9) - 4) * 0.42f * p;
    // The distance eases out: seed 7 has a reach of 0.33 and has covered 0.2475 of it at half
    // progress.
    const float distance = (static_cast<float>(seed % 5) * 0.055f + 0.22f) * (1 - (1 - p) * (1 - p));
    const float length = std::sqrt(o.x * o.x + o.y * o.y);
    // A shard centred on the middle has no direction; the test avoids dividing by zero.
    const sky::Vec2 dir = length > 0.00001f ? sky::Vec2{o.x / length, o.y / length} : sky::Vec2{0, 0};
    const sky::Vec2 drift{dir.x * distance, dir.y * distance - 0.09f * p * p};
    sky::Vec2 shift{0, 0};
    if (shardUV) {
        // One sample at the centroid shifts all three corners alike, so the image inside a shard
        // is displaced but not bent. A channel at 0.5019608 shifts nothing, and a channel at 1
        // shifts by about 0.06.
        const sky::Color s = shardUV->Sample(m, sky::FilterMode::Bilinear);
        shift = {(s.r - 0.5019608f) * 0.12f, (s.g - 0.5019608f) * 0.12f};
    }
    const sky::Color colour = texture ? sky::Color{1, 1, 1, 1 - p}
                                      : sky::Color{0.67f, 0.23f, 0.52f,
                                                   (static_cast<float>(seed % 4) * 0.12f + 0.35f) * (1 - p)};
    // Until the cut starts the shards keep full size and join up; from 0 on they shrink to 0.93
    // and the cracks open.
    const float k = cut < 0 ? 1.0f : 0.93f, cs = std::cos(spin), sn = std::sin(spin);
    auto place = [&](sky::Vec2 v) {
        const sky::Vec2 r{(v.x - m.x) * cs - (v.y - m.y) * sn, (v.x - m.x) * sn + (v.y - m.y) * cs};
        return sky::Vec2{(o.x + r.x * k + drift.x) * screen.x, (o.y + r.y * k + drift.y) * screen.y};
    };
    // The UVs come from the corners before the move, so each shard carries its own piece of the
    // picture along.
    Triangle(vh, place(a), place(b), place(c), {a.x + shift.x, a.y + shift.y}, {b.x + shift.x, b.y + shift.y},
             {c.x + shift.x, c.y + shift.y}, colour);
}

void SirinMirrorSurface::Triangle(sky::VertexHelper& vh, sky::Vec2 a, sky::Vec2 b, sky::Vec2 c, sky::Vec2 uvA,
                                  sky::Vec2 uvB, sky::Vec2 uvC, sky::Color color) {
    // The index must be read before the vertices are added, since the triangle refers to them from
    // there.
    const int first = vh.currentVertCount();
    vh.AddVert({a.x, a.y, 0}, color, uvA);
    vh.AddVert({b.x, b.y, 0}, color, uvB);
    vh.AddVert({c.x, c.y, 0}, color, uvC);
    vh.AddTriangle(first, first + 1, first + 2);
}
