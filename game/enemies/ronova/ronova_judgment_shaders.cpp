/*
 * Three pixel programs run on the CPU, each split into a bind step and a per-fragment step. The
 * bind step reads the material's properties through cached ids, clamps the ones that need it and
 * returns a closure that has captured them by value. The closure then decides fragment by
 * fragment: it returns false to leave a fragment uncoloured, or writes the colour and returns
 * true. Register hands the bind functions to the shader registry, so they must be registered
 * before a lookup by name can find them.
 */
#include "game/enemies/ronova/ronova_judgment_shaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/material.h"

namespace ronova_judgment_shaders {
namespace {

using sky::Color;
using sky::Vec2;
using sky::Vec4;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases in and out with zero slope at both ends; input outside 0..1 is clamped first. For example
// 0.25 gives 0.0625 * 2.5 = 0.156.
float SmoothStep(float v) {
    const float c = Clamp01(v);
    return c * c * (3 - 2 * c);
}
// Does not clamp t, so callers keep it in 0..1 themselves; alpha is blended along with the colour.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// A repeatable noise value in 0..1, both ends included, for one grid cell. The casts to unsigned
// make negative cells and overflowing products wrap in a defined way. The same cell gives the same
// value each frame, so a pixel that has dissolved stays gone instead of flickering.
float JudgmentHash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return static_cast<float>((h ^ (h >> 13)) & 0xFFFFu) / 65535.0f;
}
// The centre of the canvas pixel holding a world point, so every program
// shades on the same grid as the canvases.
Vec2 Snap(Vec2 world, float ppu) {
    // Without a positive grid there is nothing to snap to, and zero would be a divisor below.
    if (ppu <= 0) return world;
    // floor, not truncation, keeps cells equally wide on both sides of zero. At 10 pixels per
    // unit, 1.23 falls in cell 12 and becomes 12.5 / 10 = 1.25.
    return {(std::floor(world.x * ppu) + 0.5f) / ppu, (std::floor(world.y * ppu) + 0.5f) / ppu};
}

// The darkness: a disc around "_Center" that grows to "_MaxRadius" with
// "_Progress", sky above "_GroundY" and floor below, ringed by a red edge.
sky::FragmentFn BindBackdrop(const sky::ShaderBinding& b) {
    // The ids are static, so the names are looked up on the first bind and reused by later ones.
    static const int center = sky::Shader::PropertyToID("_Center"), progress = sky::Shader::PropertyToID("_Progress");
    static const int maxRadius = sky::Shader::PropertyToID("_MaxRadius"), ground = sky::Shader::PropertyToID("_GroundY");
    // The local named sky does not hide the namespace: a name before :: is looked up only among
    // namespaces and types.
    static const int ppu = sky::Shader::PropertyToID("_PixelsPerUnit"), sky = sky::Shader::PropertyToID("_SkyColor");
    static const int floor = sky::Shader::PropertyToID("_FloorColor"), edge = sky::Shader::PropertyToID("_EdgeColor");
    const Vec4 c = b.props.Vector(center);
    const float level = Clamp01(b.props.Float(progress, 0));
    const float radius = level * b.props.Float(maxRadius, 20);
    const float groundY = b.props.Float(ground, 0), grid = b.props.Float(ppu, 10);
    const Color skyColor = b.props.GetColor(sky, {0.04f, 0.01f, 0.03f, 1});
    const Color floorColor = b.props.GetColor(floor, {0.1f, 0.07f, 0.09f, 1});
    const Color edgeColor = b.props.GetColor(edge, {0.84f, 0.09f, 0.17f, 1});
    const Color night{9 / 255.0f, 3 / 255.0f, 8 / 255.0f, 1};
    return [=](const sky::Fragment& f, Color& out) {
        const Vec2 p = Snap(f.world, grid);
        const float d = (p - Vec2{c.x, c.y}).Length();
        // The radius test matters at progress 0, where a pixel exactly at the centre has distance
        // 0 and would pass the distance test.
        if (radius <= 0 || d > radius) return false;
        // The sky fades to night over the first 30 units above the ground; the floor is one flat
        // colour.
        Color body = p.y < groundY ? floorColor : Lerp(skyColor, night, Clamp01((p.y - groundY) / 30));
        // band is the distance inward from the rim. Over the last half unit the body blends into
        // the edge colour: 0.25 inside the rim is an even mix.
        const float band = std::max(radius - d, 0.0f);
        if (band < 0.5f) body = Lerp(edgeColor, body, band / 0.5f);
        // Opacity runs ahead of the growth: it reaches its 0.97 ceiling once the level passes 1 /
        // 1.4, about 0.71.
        body.a = Clamp01(0.97f * SmoothStep(level * 1.4f));
        out = body;
        return body.a > 0.002f;
    };
}

// The finale wave: a red tide of "_Height" rising from the ground line
// around each source as "_Rise" grows, rippling with "_FlowTime" and
// eaten away pixel by pixel as "_Dissolve" goes to 1.
sky::FragmentFn BindFinale(const sky::ShaderBinding& b) {
    static const int height = sky::Shader::PropertyToID("_Height"), rise = sky::Shader::PropertyToID("_Rise");
    static const int dissolve = sky::Shader::PropertyToID("_Dissolve"), flow = sky::Shader::PropertyToID("_FlowTime");
    static const int count = sky::Shader::PropertyToID("_SourceCount"), sources = sky::Shader::PropertyToID("_Sources");
    static const int originId = sky::Shader::PropertyToID("_GroundOrigin"), ppu = sky::Shader::PropertyToID("_PixelsPerUnit");
    const float h = b.props.Float(height, 20), up = Clamp01(b.props.Float(rise, 0));
    const float gone = Clamp01(b.props.Float(dissolve, 0)), t = b.props.Float(flow, 0);
    const float grid = b.props.Float(ppu, 10);
    const Vec4 origin = b.props.Vector(originId);
    std::vector<Vec4> list;
    // The array is copied, so the closure owns its sources and does not depend on the property
    // block later.
    if (const std::vector<Vec4>* s = b.props.VectorArray(sources)) list = *s;
    // The count is clamped to the array's size, so a negative or oversized count can neither wrap
    // nor add empty sources.
    list.resize(static_cast<size_t>(std::clamp(static_cast<int>(b.props.Float(count, 0)), 0, static_cast<int>(list.size()))));
    return [=](const sky::Fragment& f, Color& out) {
        if (up <= 0 || list.empty()) return false;
        const Vec2 p = Snap(f.world, grid);
        const float above = p.y - origin.y;
        if (above < 0) return false;
        float crest = 0;
        for (const Vec4& s : list) {
            // Each source is a bell curve that widens as the wave rises. With a base spread of 3
            // and a rise of 0.5 the spread is 11, so a pixel 11 units away gets exp(-1), about
            // 0.37.
            const float spread = s.y + 16 * up;
            const float u = (p.x - (origin.x + s.x)) / std::max(spread, 0.5f);
            // Taking the maximum rather than the sum keeps the crest at 1 or less where sources
            // overlap.
            crest = std::max(crest, std::exp(-u * u));
        }
        // Two sines moving in opposite directions keep the ripple between 0.72 and 1, so it can
        // lower the crest but not lift it above the wave's height.
        const float ripple = 0.86f + 0.14f * std::sin(1.3f * p.x - 6 * t) * std::sin(0.7f * p.x + 2.5f * t);
        // The factor 1.25 brings the wave to full height at a rise of 0.8; after that it only
        // spreads sideways.
        const float top = h * SmoothStep(up * 1.25f) * crest * ripple;
        if (above > top) return false;
        const int cx = static_cast<int>(std::floor(p.x * grid)), cy = static_cast<int>(std::floor(p.y * grid));
        // The hash can be exactly 1 and the test is strict, so the 1.05 is what guarantees that no
        // pixel survives a full dissolve.
        if (gone > 0 && JudgmentHash(cx, cy) < gone * 1.05f) return false;
        // Runs from 0 at the ground to 1 at the local crest. The floor on top avoids 0 / 0 where
        // the wave has no height.
        const float k = Clamp01(above / std::max(top, 0.01f));
        const Color deep{0.18f, 0.01f, 0.05f, 1}, red{0.84f, 0.09f, 0.17f, 1}, hot{1, 0.36f, 0.38f, 1};
        // The lowest 80 percent goes from deep to red and the rest from red to hot; k = 0.9 lies
        // halfway between red and hot.
        Color c = k < 0.8f ? Lerp(deep, red, k / 0.8f) : Lerp(red, hot, (k - 0.8f) / 0.2f);
        c.a = (0.55f + 0.35f * k) * (1 - 0.5f * gone);
        out = c;
        return true;
    };
}

// The iris, shown only inside the eye's opening: "_EyeAperture" holds the
// eye's centre, the world size of one eye pixel and the opening's height in
// eye pixels (0 shut, 28 half open, 76 fully open).
sky::FragmentFn BindIris(const sky::ShaderBinding& b) {
    static const int aperture = sky::Shader::PropertyToID("_EyeAperture");
    const Vec4 a = b.props.Vector(aperture);
    // The lower bound on unit keeps the divisions below finite when the aperture has no size set.
    const float unit = std::max(a.z, 1e-4f), halfOpen = std::max(a.w, 0.0f) * 0.5f;
    const float halfWide = 100.0f;
    const sky::TextureBase* tex = b.mainTexture;
    return [=](const sky::Fragment& f, Color& out) {
        const float ex = (f.world.x - a.x) / unit, ey = (f.world.y - a.y) / unit;
        const float across = 1 - (ex * ex) / (halfWide * halfWide);
        // The opening is an ellipse 100 eye pixels to each side of its centre. At ex = 60 across
        // is 0.64, so the half height shrinks to 80 percent: 30.4 of 38 when fully open. Testing
        // across first keeps a negative number out of the square root.
        if (across <= 0 || std::fabs(ey) > halfOpen * std::sqrt(across)) return false;
        const Color c = tex->Sample({f.uv.x, f.uv.y}) * f.color;
        if (c.a <= 0) return false;
        out = c;
        return true;
    };
}

}  // namespace

// The flag makes repeated calls cheap, so code that needs a program can call this before each
// lookup.
void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    sky::Shader::Register({"RonovaJudgmentBackdrop",
                           {"Ronova/JudgmentBackdrop"},
                           {"_Center", "_Progress", "_MaxRadius", "_GroundY", "_PixelsPerUnit", "_SkyColor", "_FloorColor",
                            "_EdgeColor"},
                           sky::BlendMode::Alpha,
                           false,
                           BindBackdrop});
    sky::Shader::Register({"RonovaJudgmentFinale",
                           {},
                           {"_MainTex", "_Height", "_Rise", "_Dissolve", "_FlowTime", "_SourceCount", "_Sources",
                            "_GroundOrigin", "_PixelsPerUnit"},
                           sky::BlendMode::Alpha,
                           false,
                           BindFinale});
    sky::Shader::Register({"RonovaJudgmentIris", {}, {"_MainTex", "_EyeAperture"}, sky::BlendMode::Alpha, false, BindIris});
}

}  // namespace ronova_judgment_shaders
