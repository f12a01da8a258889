/*
 * Builds the triangles of UI graphics and decides whether a screen point hits them. Rebuild lets a
 * graphic fill a VertexHelper through OnPopulateMesh, then passes that mesh through the modifiers,
 * where shadows and outlines unpack it and write it back with extra copies. Images pick a layout
 * by type; most end in AddRectQuad, while the radial fill builds its own fan. Hit tests use the
 * rectangle and not the mesh, so mesh effects do not widen the area that takes the pointer. Masks
 * offer a local test for pointers and a world rectangle for clipping.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace sky {

// ---- VertexHelper ----

void VertexHelper::AddTriangle(int a, int b, int c) {
    // Indices are checked against the vertices present now, so the vertices must be added before
    // the triangle.
    int n = currentVertCount();
    SKY_FAIL_IF(a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n);
    m_indices.push_back(static_cast<uint32_t>(a));
    m_indices.push_back(static_cast<uint32_t>(b));
    m_indices.push_back(static_cast<uint32_t>(c));
}

// The corners must go round the outline, because the two triangles share the diagonal from corner
// 0 to corner 2. With 8 vertices present they are 8, 9, 10 and 10, 11, 8.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    SKY_FAIL_IF(index < 0 || index >= currentVertCount());
    v = m_vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    SKY_FAIL_IF(index < 0 || index >= currentVertCount());
    m_vertices[static_cast<size_t>(index)] = v;
}

// Unpacks the indices into three vertices per triangle, so a quad of 4 vertices becomes 6. Mesh
// effects can then copy triangles without adjusting indices.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (uint32_t i : m_indices) stream.push_back(m_vertices[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // One or two vertices left over at the end are ignored: 7 vertices give two triangles.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        int start = currentVertCount();
        for (size_t k = 0; k < 3; ++k) AddVert(stream[i + k]);
        AddTriangle(start, start + 1, start + 2);
    }
}

// ---- Graphic ----

Graphic::Graphic(const Graphic& o)
    : Behaviour(o), color(o.color), raycastTarget(o.raycastTarget), raycastPadding(o.raycastPadding),
      m_material(o.m_material) {}

RectTransform& Graphic::rectTransform() const { return *gameObject()->GetOrAddComponent<RectTransform>(); }

// Refreshes the cache on each call and returns a reference to it, so a later call may change lists
// that a caller is still walking.
const UIAncestry& Graphic::ancestry() const {
    m_ancestry.Refresh(*gameObject());
    return m_ancestry;
}

Canvas* Graphic::canvas() const {
    // Disabled canvases are skipped, so the graphic belongs to the next enabled one in its
    // ancestry.
    for (Canvas* c : ancestry().canvases)
        if (c->enabled()) return c;
    return nullptr;
}

void Graphic::EnabledStep() {
    // Adds the components a graphic needs if they are absent, then asks for a first mesh.
    gameObject()->GetOrAddComponent<RectTransform>();
    gameObject()->GetOrAddComponent<CanvasRenderer>();
    m_dirty = true;
}

// Modifiers run in list order, each on the output of the one before. Inactive ones are skipped, so
// the mesh must be rebuilt when one is switched on or off.
void Graphic::Rebuild() {
    m_mesh.Clear();
    OnPopulateMesh(m_mesh);
    if (!ancestry().modifiers.empty()) {
        // A copy: a modifier may look things up on this graphic while it runs.
        auto modifiers = ancestry().modifiers;
        for (auto [m, c] : modifiers)
            if (c && c->isActiveAndEnabled()) m->ModifyMesh(m_mesh);
    }
    m_dirty = false;
}

float Graphic::InheritedAlpha() const {
    const UIAncestry& a = ancestry();
    // The two factors multiply: a renderer alpha of 0.5 under a group alpha of 0.5 gives 0.25.
    // Without a renderer its factor is 1.
    return (a.canvasRenderer ? a.canvasRenderer->GetAlpha() : 1.0f) * CanvasGroup::GroupAlpha(a.groups);
}

// Corners run bottom left, top left, top right, bottom right, the round-the-outline order that
// AddUIVertexQuad needs.
void Graphic::AddRectQuad(VertexHelper& vh, Rect r, Rect uv, Color c) const {
    UIVertex q[4] = {
        {{r.x, r.y, 0}, c, {uv.x, uv.y}},
        {{r.x, r.yMax(), 0}, c, {uv.x, uv.yMax()}},
        {{r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()}},
        {{r.xMax(), r.y, 0}, c, {uv.xMax(), uv.y}},
    };
    vh.AddUIVertexQuad(q);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) { AddRectQuad(vh, rectTransform().rect(), {0, 0, 1, 1}, color); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera, local))
        return false;
    Rect r = rectTransform().rect();
    // Positive padding widens the hit area here: with a left edge at 0 and padding.x of 10, a
    // local x of -5 still hits. The order is left, bottom, right, top. In the masks below,
    // positive padding shrinks instead.
    if (local.x < r.x - raycastPadding.x || local.x > r.xMax() + raycastPadding.z ||
        local.y < r.y - raycastPadding.y || local.y > r.yMax() + raycastPadding.w)
        return false;
    // A single filter that refuses the point is enough to reject it.
    for (auto [f, c] : ancestry().filters)
        if (c && c->enabled() && !f->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    return true;
}

// ---- Image ----

void Image::SetFillAmount(float v) {
    // clamp would let NaN through, since its comparisons with NaN are all false.
    if (std::isnan(v)) return;
    m_fillAmount = std::clamp(v, 0.0f, 1.0f);
}

const TextureBase* Image::mainTexture() const {
    const SpritePtr& s = activeSprite();
    return s ? s->texture().get() : nullptr;
}

// Texels per canvas unit, always above zero so that callers can divide by it. A sprite at 200 on a
// canvas with reference 100 gives 2, so 64 texels prefer 32 units. Without a sprite or canvas, 100
// stands in for its value.
float Image::PixelsPerUnit() const {
    const SpritePtr& s = activeSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit : 100;
    float ppu = ref > 0 ? spritePpu / ref : 1;
    return ppu > 0 ? ppu : 1;
}

float Image::preferredWidth() const {
    const SpritePtr& s = activeSprite();
    return s ? s->rect().width / PixelsPerUnit() : 0;
}

float Image::preferredHeight() const {
    const SpritePtr& s = activeSprite();
    return s ? s->rect().height / PixelsPerUnit() : 0;
}

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point there is no stretch, so the size delta is the whole size.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta({preferredWidth(), preferredHeight()});
}

// The sprite's place in its texture as fractions: a 64 by 64 sprite at (32, 0) in a 128 by 128
// texture gives (0.25, 0, 0.5, 0.5). An unusable sprite or texture gives the full 0 to 1 range,
// which also avoids dividing by zero.
Rect Image::OuterUv() const {
    const SpritePtr& s = activeSprite();
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(s->texture()->width());
    float th = static_cast<float>(s->texture()->height());
    Rect r = s->rect();
    return {r.x / tw, r.y / th, r.width / tw, r.height / th};
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform().rect();
    const SpritePtr& s = activeSprite();
    if (!preserveAspect || !s || s->rect().width <= 0 || s->rect().height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    // Fit the sprite's aspect inside the rectangle, placed by the pivot.
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vec2 pivot = rectTransform().pivot();
    // The wider shape keeps the full width and loses height. A 2:1 sprite in a 100 by 100
    // rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Sliced and tiled drawing use the sprite unchecked and rely on this test.
    if (!activeSprite()) {
        // Without a sprite the image is a white rectangle, still filled by its amount.
        if (type == ImageType::Filled) AddFilled(vh);
        else Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type) {
        case ImageType::Simple: AddRectQuad(vh, DrawingRect(), OuterUv(), color); break;
        case ImageType::Sliced: AddSliced(vh); break;
        case ImageType::Tiled: AddTiled(vh); break;
        case ImageType::Filled: AddFilled(vh); break;
    }
}

// Cuts the rectangle into a 3 by 3 grid. Corners keep their border size while edges stretch one
// way and the centre both ways.
void Image::AddSliced(VertexHelper& vh) const {
    const SpritePtr& s = activeSprite();
    Vec4 b = s->border;  // left, bottom, right, top texels
    Rect r = rectTransform().rect();
    Rect uv = OuterUv();
    // A larger multiplier means thinner borders: 2 halves them.
    float unit = PixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
    float bl = b.x / unit, bb = b.y / unit, br = b.z / unit, bt = b.w / unit;
    // Borders wider than the rectangle shrink together.
    if (bl + br > r.width && bl + br > 0) {
        // Both sides use one factor, so their proportions hold. Borders of 20 and 20 in a width of
        // 30 give k = 0.75 and become 15 each, leaving no middle.
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    float sw = s->rect().width > 0 ? s->rect().width : 1;
    float sh = s->rect().height > 0 ? s->rect().height : 1;
    float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    // Texture cuts use the unshrunk texel borders, so a shrunken border shows its full art
    // squeezed and not cropped.
    float us[4] = {uv.x, uv.x + uv.width * b.x / sw, uv.xMax() - uv.width * b.z / sw, uv.xMax()};
    float vs[4] = {uv.y, uv.y + uv.height * b.y / sh, uv.yMax() - uv.height * b.w / sh, uv.yMax()};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            // Drops pieces with no area, such as the outer columns and rows of a sprite without
            // borders.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddRectQuad(vh, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
                        {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]}, color);
        }
}

// Lays tiles from the bottom left and cuts the last column and row with their texture. Tiles of 40
// across a width of 100 start at 0, 40 and 80; the last is 20 wide and shows half the sprite.
void Image::AddTiled(VertexHelper& vh) const {
    const SpritePtr& s = activeSprite();
    Rect r = rectTransform().rect();
    Rect uv = OuterUv();
    float unit = PixelsPerUnit() * (pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1);
    float tw = s->rect().width / unit, th = s->rect().height / unit;
    constexpr int kMaxTiles = 16384;
    // Written as !(tw > 0) so that NaN is caught along with zero. The limit is tested before the
    // loops, which keeps a tiny tile in a large rectangle from producing a huge mesh.
    if (!(tw > 0) || !(th > 0) || (r.width / tw) * (r.height / th) > kMaxTiles) {
        Log::WarningOnce("Image.tiles", "Image: too many tiles for its sprite; drawn stretched", this);
        AddRectQuad(vh, r, uv, color);
        return;
    }
    // The small margin stops rounding errors from adding a sliver of a tile at the far edge.
    for (float y = r.y; y < r.yMax() - 1e-4f; y += th) {
        float h = std::min(th, r.yMax() - y);
        for (float x = r.x; x < r.xMax() - 1e-4f; x += tw) {
            float w = std::min(tw, r.xMax() - x);
            AddRectQuad(vh, {x, y, w, h}, {uv.x, uv.y, uv.width * w / tw, uv.height * h / th}, color);
        }
    }
}

void Image::AddFilled(VertexHelper& vh) const {
    Rect r = DrawingRect();
    Rect uv = OuterUv();
    float a = m_fillAmount;
    if (a <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = fillOrigin == 1;
        // Position and texture are cut by the same share, so the fill uncovers the picture and
        // does not squeeze it. At 0.25 from the far end, a width of 200 leaves the last 50 units
        // and the last quarter of the texture.
        Rect pr = r, pu = uv;
        if (horizontal) {
            pr.width = r.width * a;
            pu.width = uv.width * a;
            if (fromEnd) {
                pr.x = r.xMax() - pr.width;
                pu.x = uv.xMax() - pu.width;
            }
        } else {
            pr.height = r.height * a;
            pu.height = uv.height * a;
            if (fromEnd) {
                pr.y = r.yMax() - pr.height;
                pu.y = uv.yMax() - pu.height;
            }
        }
        AddRectQuad(vh, pr, pu, color);
        return;
    }
    AddRadial(vh, r, uv);
}

namespace {

// Where a ray from c (inside or on the rectangle) leaves it.
Vec2 RayExit(Rect r, Vec2 c, float angleDeg) {
    // Angles run counter-clockwise from the positive x axis. Each side the ray faces gives a
    // distance, and the smallest is where it leaves. From the corner (0, 0) of a 100 by 50
    // rectangle, 45 degrees reaches the top first, at (50, 50).
    float rad = angleDeg * kDeg2Rad;
    Vec2 d{std::cos(rad), std::sin(rad)};
    float t = 1e30f;
    // Near-zero components are skipped: the ray runs along those sides, and dividing would blow
    // up.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return {c.x + d.x * t, c.y + d.y * t};
}

// Centre, the counter-clockwise end of the fill's range and its span, per method and origin.
void RadialFrame(FillMethod method, int origin, Rect r, Vec2& center, float& ccwStart, float& range) {
    Vec2 mid{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Wraps any value into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        // Each start angle makes the quarter turn point into the rectangle. The bottom left corner
        // covers 0 to 90 degrees, the top left -90 to 0.
        const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
        const float starts[4] = {0, -90, 180, 90};
        center = corners[origin];
        ccwStart = starts[origin];
        range = 90;
    } else if (method == FillMethod::Radial180) {
        // Bottom, left, top and right edge midpoints. The half turn faces inward: from the bottom
        // it covers 0 to 180 degrees, from the left -90 to 90.
        const Vec2 edges[4] = {{mid.x, r.y}, {r.x, mid.y}, {mid.x, r.yMax()}, {r.xMax(), mid.y}};
        const float starts[4] = {0, -90, 180, 90};
        center = edges[origin];
        ccwStart = starts[origin];
        range = 180;
    } else {
        const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        center = mid;
        ccwStart = starts[origin];
        range = 360;
    }
}

}  // namespace

// Builds a triangle fan around the centre, with outline points at the start, at each rectangle
// corner the sweep passes, and at the end. Without the corner points, the fan would cut straight
// across the corners.
void Image::AddRadial(VertexHelper& vh, Rect r, Rect uv) const {
    Vec2 c;
    float ccwStart, range;
    RadialFrame(fillMethod, fillOrigin, r, c, ccwStart, range);
    // Radial360 starts at its origin side whichever way it turns; the partial
    // fills start at the end of their range that the direction leaves from.
    float sweep = range * m_fillAmount;
    float start = fillMethod == FillMethod::Radial360 ? ccwStart : (fillClockwise ? ccwStart + range : ccwStart);
    float dir = fillClockwise ? -1.0f : 1.0f;
    std::vector<float> angles{start};
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    std::vector<float> steps;
    for (const Vec2& k : corners) {
        Vec2 d = k - c;
        // A corner that is itself the fan's centre has no direction.
        if (d.SqrLength() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // Degrees travelled from the start to this corner in the turning direction; adding 720
        // keeps fmod's input positive. For a clockwise full circle from the bottom, start is -90,
        // so a corner at -135 lies 45 degrees along.
        float rel = std::fmod((a - start) * dir + 720.0f, 360.0f);
        // Corners at either end of the sweep are left out, since the start and end points already
        // cover them and would form empty triangles.
        if (rel > 1e-3f && rel < sweep - 1e-3f) steps.push_back(rel);
    }
    // The corner list follows the outline and not the sweep, and the fan needs its points in sweep
    // order.
    std::sort(steps.begin(), steps.end());
    for (float s : steps) angles.push_back(start + dir * s);
    angles.push_back(start + dir * sweep);
    auto uvOf = [&](Vec2 p) {
        // A flat rectangle would otherwise divide by zero.
        float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
        float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
        return Vec2{uv.x + uv.width * u, uv.y + uv.height * v};
    };
    // Indices are counted from here because the helper may already hold vertices.
    int centerIndex = vh.currentVertCount();
    vh.AddVert({c.x, c.y, 0}, color, uvOf(c));
    for (float a : angles) {
        Vec2 p = RayExit(r, c, a);
        vh.AddVert({p.x, p.y, 0}, color, uvOf(p));
    }
    // Each neighbouring pair of outline points makes one triangle, so four angles give three.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        vh.AddTriangle(centerIndex, centerIndex + 1 + static_cast<int>(i), centerIndex + 2 + static_cast<int>(i));
}

// ---- RawImage ----

void RawImage::OnPopulateMesh(VertexHelper& vh) { AddRectQuad(vh, rectTransform().rect(), uvRect, color); }

// ---- Mesh effects ----

Graphic* BaseMeshEffect::graphic() const { return gameObject()->GetComponent<Graphic>(); }

void BaseMeshEffect::EnabledStep() {
    // The effect is part of the built mesh, so switching it on or off shows after a rebuild.
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::DisabledStep() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::AppendCopy(const std::vector<UIVertex>& source, std::vector<UIVertex>& out, Vec2 offset) const {
    // Takes each vertex by value, so the source stays intact for further copies. Texture
    // coordinates are kept, which gives the copy the graphic's shape in the effect colour. With
    // useGraphicAlpha, an effect alpha of 0.5 on a vertex alpha of 0.5 gives 0.25.
    for (UIVertex v : source) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        Color c = effectColor;
        if (useGraphicAlpha) c.a = effectColor.a * v.color.a;
        v.color = c;
        out.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> original, result;
    vh.GetUIVertexStream(original);
    AppendCopy(original, result, effectDistance);
    // The originals go last so that they draw over the shadow.
    result.insert(result.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(result);
}

// Puts a copy at each of the four diagonal offsets and the original on top, so the mesh grows
// fivefold: a quad's 6 stream vertices become 30.
void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> original, result;
    vh.GetUIVertexStream(original);
    Vec2 d = effectDistance;
    for (Vec2 o : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) AppendCopy(original, result, o);
    result.insert(result.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(result);
}

// ---- Masks ----

namespace {
// The upright box around the padded rectangle in world space. A rotated rectangle gets a box
// larger than itself: a square of side 100 turned by 45 degrees gives about 141 each way.
Rect WorldBounds(const RectTransform& rt, Vec4 pad) {
    Rect r = rt.rect();
    r = {r.x + pad.x, r.y + pad.y, r.width - pad.x - pad.z, r.height - pad.y - pad.w};
    const Mat4& m = rt.transform()->localToWorldMatrix();
    Vec3 c[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec3& p : c) {
        p = m.MultiplyPoint(p);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Tests in the rectangle's own space, so it follows rotation exactly where WorldBounds would be
// too wide. Points on the edge count as inside.
bool LocalInside(const RectTransform& rt, Vec2 screenPoint, const Camera* cam, Vec4 pad) {
    Vec2 p;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, cam, p)) return false;
    Rect r = rt.rect();
    return p.x >= r.x + pad.x && p.x <= r.xMax() - pad.z && p.y >= r.y + pad.y && p.y <= r.yMax() - pad.w;
}
}  // namespace

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint, const Camera* cam) const {
    // A mask that is switched off, or has no rectangle, restricts nothing and lets the point pass.
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return !rt || LocalInside(*rt, screenPoint, cam, padding);
}

Rect RectMask2D::WorldClipRect() const {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    // Without a RectTransform the clip rectangle is a default Rect. Whether the mask is enabled is
    // not considered here, unlike in the pointer test.
    return rt ? WorldBounds(*rt, padding) : Rect{};
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* cam) const {
    if (!isActiveAndEnabled()) return true;
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    // Same rule as RectMask2D but with no padding, so the full rectangle counts.
    return !rt || LocalInside(*rt, screenPoint, cam, {});
}

Rect Mask::WorldClipRect() const {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    return rt ? WorldBounds(*rt, {}) : Rect{};
}

}  // namespace sky
