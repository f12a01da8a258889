// RonovaJudgmentStage: the two pixel canvases (creation, layout on a fixed
// world grid, the shared scratch buffers, clearing and upload) and the
// rasteriser every painter draws with: straight-alpha pixel writes,
// rectangles, Bresenham lines and scanline triangles.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_judgment_stage.h"

// Turns world-space shapes into texels. LayoutCanvases fixes the origin and gives both canvases
// one size, PX and PY convert world points against that origin, the shape routines write into the
// canvas pixels, and Upload hands them to the texture. Layout must come before drawing, since
// shapes converted against an older origin land shifted. The pixel buffers are static and shared
// between stages, so whatever was drawn last stays in them until ClearCanvas runs. Translucent
// shapes end in Plot, which clips and blends, while Triangle clips for itself and fills opaque
// spans directly.
std::shared_ptr<RonovaJudgmentStage::Pixels> RonovaJudgmentStage::sharedBackPixels;
std::shared_ptr<RonovaJudgmentStage::Pixels> RonovaJudgmentStage::sharedFrontPixels;

namespace {
constexpr float kMargin = 1.5f;
// Upper bound on the steps of one Line. PX and PY can return values up to a million pixels out, so
// without it a line towards a far point would walk that whole distance.
constexpr int kMaxLinePoints = 4000;
// Pixel coordinates stay within this many pixels of the canvas origin; a
// value beyond it lies off every canvas and keeps the integer maths safe.
constexpr float kPixelLimit = 1e6f;

// 64 stays 64 and 65 becomes 128. The slack lets the view grow a little before LayoutCanvases
// needs new textures.
int RoundUp64(int v) { return (v + 63) / 64 * 64; }
}  // namespace

// The corner, not the centre, sits at the local origin, so placing the quad at the canvas origin
// and scaling it by the world size covers the canvas exactly.
std::shared_ptr<sky::Mesh> RonovaJudgmentStage::UnitQuad(const std::string& name, bool withUv) {
    auto mesh = std::make_shared<sky::Mesh>();
    mesh->name = name;
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    if (withUv) mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    mesh->RecalculateBounds();
    return mesh;
}

// The canvas has no texture or pixels yet; LayoutCanvases supplies them once the view size is
// known, and until then Plot, Triangle and Upload return early.
RonovaJudgmentStage::Canvas RonovaJudgmentStage::CreateCanvas(const std::string& name, int order) {
    Canvas c;
    sky::SceneObject* o = sky::SceneObject::Create(name, transform());
    o->transform()->SetLocalPosition({0, 0, 0});
    o->transform()->SetLocalScale({1, 1, 1});
    c.transform = o->transform();
    c.mesh = UnitQuad(name, true);
    o->AddComponent<sky::MeshFilter>()->mesh = c.mesh;
    auto* renderer = o->AddComponent<sky::MeshRenderer>();
    c.material = sky::Material::Create(sky::shaders::kDefaultSprite, name);
    renderer->SetMaterial(c.material);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = order;
    c.renderer = renderer;
    return c;
}

void RonovaJudgmentStage::LayoutCanvases() {
    const sky::Camera* cam = viewCamera.Get();
    if (!cam) return;
    const float ppu = m_pixelsPerUnit;
    const float halfH = cam->orthographic ? cam->orthographicSize : 8.0f;
    const float halfW = halfH * cam->aspect();
    const sky::Vec3 cp = cam->transform()->position();
    // Snapping down to a whole pixel makes the canvas move in pixel steps, so still scenery does
    // not shimmer under a moving camera. At 16 pixels per unit, a left edge at 3.30 gives 52.8,
    // then 52, so 3.25.
    origin = {std::floor(ppu * (cp.x - halfW - kMargin)) / ppu, std::floor(ppu * (cp.y - halfH - kMargin)) / ppu};
    // The two extra pixels cover what the snapping of the origin cuts off at the far edge.
    const int needW = sky::PixelCeil((halfW + kMargin) * 2 * ppu) + 2;
    const int needH = sky::PixelCeil((halfH + kMargin) * 2 * ppu) + 2;
    // The size only grows: a need of 500 allocates 512, a later need of 400 keeps 512, and 520
    // moves to 576. Both canvases follow the back one, so they share one pixel grid.
    const int width = back.texture && back.width >= needW ? back.width : RoundUp64(needW);
    const int height = back.texture && back.height >= needH ? back.height : RoundUp64(needH);
    int slot = 0;
    for (Canvas* c : {&back, &front}) {
        if (!c->texture || c->width != width || c->height != height) {
            DestroyAsset(c->texture);
            c->width = width;
            c->height = height;
            c->pixels = RentPixels(slot, width, height);
            c->texture = sky::Texture::Create(width, height, c->material ? c->material->name() : "");
            if (c->material) c->material->SetMainTexture(c->texture);
        }
        if (sky::Transform* t = c->transform.Get()) {
            t->SetPosition({origin.x, origin.y, 0});
            t->SetLocalScale({static_cast<float>(width) / ppu, static_cast<float>(height) / ppu, 1});
        }
        ++slot;
    }
    if (sky::MeshRenderer* b = backdrop.Get()) {
        b->transform()->SetPosition({origin.x, origin.y, 0});
        b->transform()->SetLocalScale({static_cast<float>(width) / ppu, static_cast<float>(height) / ppu, 1});
    }
    // Distance from the eye to the farthest corner of the visible view, margin excluded; DrawBack
    // sizes the spreading darkness by it.
    viewRadius = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            viewRadius = std::max(viewRadius, (sky::Vec2{cp.x + sx * halfW, cp.y + sy * halfH} - eyeCenter).Length());
}

// The canvas keeps its handle, so a buffer that the next stage replaces
// stays valid for the canvas still holding it.
std::shared_ptr<RonovaJudgmentStage::Pixels> RonovaJudgmentStage::RentPixels(int slot, int w, int h) {
    // A buffer of matching size comes back with its old contents; only a new one starts out clear.
    std::shared_ptr<Pixels>& buffer = slot == 0 ? sharedBackPixels : sharedFrontPixels;
    const size_t size = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
    if (!buffer || buffer->size() != size) buffer = std::make_shared<Pixels>(size, Clear);
    return buffer;
}

void RonovaJudgmentStage::ClearCanvas(Canvas& c) {
    if (c.pixels) std::fill(c.pixels->begin(), c.pixels->end(), Clear);
}

void RonovaJudgmentStage::Upload(Canvas& c) {
    if (!c.texture || !c.pixels) return;
    c.texture->SetPixels32(*c.pixels);
    c.texture->Apply(false);
}

// Coordinates without a pixel (not finite, or farther than any canvas
// reaches) map to a fixed point off the canvas, never to an undefined int.
int RonovaJudgmentStage::PX(float x) const {
    const float v = (x - origin.x) * m_pixelsPerUnit;
    if (!std::isfinite(v)) return kOffCanvas;
    // Floor, not a plain cast, because a cast would pull -0.5 to 0 and draw a point left of the
    // canvas in its first column.
    return static_cast<int>(std::floor(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

int RonovaJudgmentStage::PY(float y) const {
    const float v = (y - origin.y) * m_pixelsPerUnit;
    if (!std::isfinite(v)) return kOffCanvas;
    return static_cast<int>(std::floor(std::clamp(v, -kPixelLimit, kPixelLimit)));
}

void RonovaJudgmentStage::CountWrite(const Canvas& c, int n) {
    // Canvases are told apart by address, so painters must pass the members themselves; a copy of
    // the back canvas would count as front.
    if (&c == &back)
        m_backPixelsDrawn += n;
    else
        m_frontPixelsDrawn += n;
}

void RonovaJudgmentStage::Plot(Canvas& c, int x, int y, Px color, float alpha) {
    // Written as a negated comparison so that a NaN alpha is refused too.
    if (x < 0 || y < 0 || !(alpha > 0) || x >= c.width || y >= c.height || !c.pixels) return;
    if (alpha >= 1) {
        Put(c, x, y, color);
        return;
    }
    Px& dst = c.At(x, y);
    const float dstA = static_cast<float>(dst.a) / 255.0f;
    // Source-over for straight alpha. Red 100 at alpha 0.5 over opaque red 200 gives (50 + 100) /
    // 1 = 150. Over an empty pixel k is 0, and dividing by outA restores 100 with alpha 128, so
    // the colour is not darkened.
    const float k = (1 - alpha) * dstA, outA = alpha + k;
    if (outA <= 0) return;
    const auto channel = [&](uint8_t src, uint8_t d) {
        return static_cast<uint8_t>(std::clamp((static_cast<float>(src) * alpha + static_cast<float>(d) * k) / outA,
                                               0.0f, 255.0f));
    };
    dst = {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b),
           static_cast<uint8_t>(std::clamp(std::nearbyint(outA * 255.0f), 0.0f, 255.0f))};
    CountWrite(c, 1);
}

// Checks nothing: the caller must already have proved that the pixel exists, as Plot does.
void RonovaJudgmentStage::Put(Canvas& c, int x, int y, Px color) {
    c.At(x, y) = color;
    CountWrite(c, 1);
}

void RonovaJudgmentStage::Rect(Canvas& c, int x0, int y0, int x1, int y1, Px color, float alpha) {
    // Both corners are inclusive and reversed corners draw nothing. Clipping before the loops
    // keeps a far-off rectangle cheap.
    const int xa = std::max(x0, 0), xb = std::min(x1, c.width - 1);
    const int ya = std::max(y0, 0), yb = std::min(y1, c.height - 1);
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) Plot(c, x, y, color, alpha);
}

void RonovaJudgmentStage::Line(Canvas& c, int x0, int y0, int x1, int y1, Px color, float alpha, int thick) {
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // The running error decides which axis steps. From (0,0) to (3,1) it starts at 2 and visits
    // (0,0), (1,0), (2,1) and (3,1), both ends included.
    int err = dx - dy;
    int x = x0, y = y0;
    for (int points = 0; points < kMaxLinePoints; ++points) {
        if (thick < 2) {
            Plot(c, x, y, color, alpha);
        } else {
            // An even thickness leans to the low side: 4 at x = 10 covers 8 to 11, while 3 covers
            // 9 to 11.
            const int l = x - thick / 2, b = y - thick / 2;
            Rect(c, l, b, l + thick - 1, b + thick - 1, color, alpha);
        }
        if (x == x1 && y == y1) return;
        const int e2 = 2 * err;
        if (e2 >= -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void RonovaJudgmentStage::WLine(Canvas& c, sky::Vec2 a, sky::Vec2 b, Px color, float alpha, int thick) {
    Line(c, PX(a.x), PY(a.y), PX(b.x), PY(b.y), color, alpha, thick);
}

float RonovaJudgmentStage::Edge(sky::Vec2 a, sky::Vec2 b, sky::Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Narrows lo and hi to the part of row py where Edge(p, q, point) is not negative. Edge equals v -
// dy * x, so a rising edge bounds x from above and a falling one from below; a level edge keeps or
// rejects the whole row.
bool RonovaJudgmentStage::ClipSpan(sky::Vec2 p, sky::Vec2 q, float py, float& lo, float& hi) {
    const float dy = q.y - p.y;
    const float v = (q.x - p.x) * (py - p.y) + p.x * dy;
    if (std::fabs(dy) < 0.00001f) return v >= 0;
    const float x = v / dy;
    if (dy < 0)
        lo = std::max(lo, x);
    else
        hi = std::min(hi, x);
    return lo <= hi;
}

void RonovaJudgmentStage::Triangle(Canvas& c, sky::Vec2 a, sky::Vec2 b, sky::Vec2 d, Px color, float alpha) {
    if (!(alpha > 0) || !c.pixels) return;
    sky::Vec2 A{static_cast<float>(PX(a.x)), static_cast<float>(PY(a.y))};
    sky::Vec2 B{static_cast<float>(PX(b.x)), static_cast<float>(PY(b.y))};
    sky::Vec2 D{static_cast<float>(PX(d.x)), static_cast<float>(PY(d.y))};
    const float area = Edge(A, B, D);
    // The corners are whole pixels, so a doubled area under 0.5 means they lie on one line.
    if (std::fabs(area) < 0.5f) return;
    // ClipSpan keeps the positive side of each edge, which is the inside only for this winding.
    if (area < 0) std::swap(B, D);
    const int xmin = std::max(0, static_cast<int>(std::min({A.x, B.x, D.x})));
    const int xmax = std::min(c.width - 1, static_cast<int>(std::max({A.x, B.x, D.x})));
    const int ymin = std::max(0, static_cast<int>(std::min({A.y, B.y, D.y})));
    const int ymax = std::min(c.height - 1, static_cast<int>(std::max({A.y, B.y, D.y})));
    if (xmin > xmax || ymin > ymax) return;
    for (int y = ymin; y <= ymax; ++y) {
        float lo = static_cast<float>(xmin), hi = static_cast<float>(xmax + 1);
        const float py = static_cast<float>(y) + 0.5f;
        if (!ClipSpan(A, B, py, lo, hi) || !ClipSpan(B, D, py, lo, hi) || !ClipSpan(D, A, py, lo, hi)) continue;
        // A pixel is filled when its centre lies in the span. For corners (0,0), (4,0), (0,4), row
        // 0 gives lo 0 and hi 3.5, so columns 0 to 3; row 3 gives only column 0.
        const int first = std::max(xmin, static_cast<int>(std::ceil(lo - 0.5f)));
        const int last = std::min(xmax, static_cast<int>(std::floor(hi - 0.5f)));
        if (last < first) continue;
        if (alpha >= 1) {
            std::fill_n(&c.At(first, y), last - first + 1, color);
            CountWrite(c, last - first + 1);
        } else {
            for (int x = first; x <= last; ++x) Plot(c, x, y, color, alpha);
        }
    }
}

RonovaJudgmentStage::Px RonovaJudgmentStage::Mix(Px a, Px b, float t) {
    const float u = std::clamp(t, 0.0f, 1.0f);
    const auto lerp = [u](uint8_t x, uint8_t y) {
        // The cast drops the fraction: 10 towards 20 at 0.25 is 12.5 and becomes 12.
        return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * u);
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

float RonovaJudgmentStage::Smooth(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return c * c * (3 - 2 * c);
}
