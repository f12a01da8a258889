/*
 * Redraws a set of line renderers from a running clock, so a frame's shape follows from the clock,
 * the settings and the object's scale. Configure builds the renderers and the ornaments hidden,
 * and SetRunning then starts the show or begins the fold. FrameStep advances the time and calls
 * Draw, which places the frame and contours first, copies them to the glows and hands the two ends
 * to the ornaments. AfterFrameStep squeezes the transform during the fold and hides everything
 * once it is over.
 */
#include "game/robin/robin_aura_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_aura_ornaments.h"

namespace {

using sky::Mathf::Clamp01;
using sky::Mathf::SmoothStep;

// The pixel staircase: point 2i at (x_i, y_(i-1)), 2i + 1 at (x_i, y_i).
template <class Sample>
void AuraStaircase(sky::LineRenderer& line, Sample sample) {
    sky::Vec2 previous = sample(0);
    for (int i = 0; i < RobinAuraLines::kSamples; ++i) {
        const sky::Vec2 p = sample(i);
        // Going across at the old height and then up or down keeps diagonals out: samples (0, 0),
        // (1, 0), (2, 1) end with (2, 0), (2, 1). The first sample has no predecessor and doubles
        // its own point.
        line.SetPosition(2 * i, {p.x, i == 0 ? p.y : previous.y, 0});
        line.SetPosition(2 * i + 1, {p.x, p.y, 0});
        previous = p;
    }
}

}  // namespace

void RobinAuraLines::ClampSettings() {
    horizontalExpansion = std::max(horizontalExpansion, 1.0f);
    unfoldDuration = std::max(unfoldDuration, 0.01f);
    unfoldLayerDelay = std::max(unfoldLayerDelay, 0.0f);
    endDuration = std::max(endDuration, 0.01f);
}

// Size of one art pixel in local units: at a scale of 2 it is 1/48, which the transform enlarges
// back to 1/24. The floor of 0.001 prevents a division by zero when the fold has brought the x
// scale to 0.
sky::Vec2 RobinAuraLines::PixelStep() const {
    const sky::Vec3 s = transform()->lossyScale();
    return {1 / (kArtPixelsPerUnit * std::max(std::abs(s.x), 0.001f)),
            1 / (kArtPixelsPerUnit * std::max(std::abs(s.y), 0.001f))};
}

sky::Vec2 RobinAuraLines::Curve(float u) const {
    // Only the x of the first and last profile points counts; the height comes from the formula
    // alone. It is 0.18 at both ends, about 0.42 at u = 0.25 and 0.75, and 0.06 in the middle.
    const float x0 = profile.empty() ? 0 : profile.front().x, x1 = profile.empty() ? 0 : profile.back().x;
    const float x = horizontalExpansion * (x0 + Clamp01(u) * (x1 - x0));
    const float y = 0.06f + 0.36f * (1 - std::cos(4 * sky::kPi * u)) / 2 + 0.12f * std::pow(std::abs(2 * u - 1), 8.0f);
    return {x, y};
}

sky::Vec2 RobinAuraLines::Snap(sky::Vec2 p, sky::Vec2 pixel) {
    return {sky::Mathf::Round(p.x / pixel.x) * pixel.x, sky::Mathf::Round(p.y / pixel.y) * pixel.y};
}

sky::LineRenderer* RobinAuraLines::MakeLine(const char* name, const std::string& layer, int order) {
    sky::SceneObject* o = sky::SceneObject::Create(name, transform());
    o->SetLayer(gameObject()->layer());
    auto* line = o->AddComponent<sky::LineRenderer>();
    line->SetSharedMaterial(material);
    line->useWorldSpace = false;
    line->SetPositionCount(kPoints);
    line->numCapVertices = 0;
    line->numCornerVertices = 0;
    line->SetSortingLayerName(layer);
    line->sortingOrder = order;
    line->SetEnabled(false);
    return line;
}

// Call it once per component, as the line and glow lists are appended to and not rebuilt. The
// material has to exist before the first MakeLine, which assigns it.
void RobinAuraLines::Configure(const std::vector<sky::Vec2>& points, const std::string& sortingLayer, int order) {
    ClampSettings();
    profile = points;
    material = sky::Material::Create(sky::shaders::kDefaultSprite, "知更鸟光环流线材质");
    const float py = PixelStep().y;
    for (int i = 0; i < kLineCount; ++i) {
        const std::string name = kLineName + std::to_string(i);
        // Sorting orders from the top down: contours at order + 8 to order, the frame at order -
        // 1, the ornaments from order - 2, and the glows at order - 12 to order - 22.
        sky::LineRenderer* line = MakeLine(name.c_str(), sortingLayer, order + i);
        line->SetWidth(py, py);
        line->useGradient = true;
        line->colorGradient.SetKeys({{{0.65f, 0.56f, 0.95f, 1}, 0}, {{1, 0.88f, 1, 1}, 0.65f}, {{0.8f, 0.77f, 1, 1}, 1}},
                                    {{0, 0}, {0.7f, 0.5f}, {0, 1}});
        lines.emplace_back(line);
    }
    sky::LineRenderer* f = MakeLine(kFrameName, sortingLayer, order - 1);
    f->loop = false;
    f->startColor = f->endColor = {0.9f, 0.7f, 1, 0.7f};
    frame = f;
    // Glows come after the colours are set, because AddGlow reads the alpha keys once; the frame's
    // later alpha pulse does not reach its glows.
    AddGlow(f);
    for (const auto& line : lines) AddGlow(line.Get());
    sky::SceneObject* o = sky::SceneObject::Create(kOrnamentsName, transform());
    o->SetLayer(gameObject()->layer());
    auto* orn = o->AddComponent<RobinAuraOrnaments>();
    // The lambda holds a bare this pointer, so the curve may be called only while this component
    // lives.
    orn->Configure(material, sortingLayer, order - 2, [this](float u) { return Curve(u); });
    ornaments = orn;
}

// Two soft copies of a line: a pale violet inner glow and a wide blue-violet outer glow.
void RobinAuraLines::AddGlow(sky::LineRenderer* source) {
    const std::string layer = source->sortingLayerName();
    // A source without a gradient gets two keys from its end colours: the frame's 0.7 becomes 0.14
    // in the inner glow and 0.0455 in the outer.
    const std::vector<sky::GradientAlphaKey> keys = source->useGradient
        ? source->colorGradient.alphaKeys()
        : std::vector<sky::GradientAlphaKey>{{source->startColor.a, 0}, {source->endColor.a, 1}};
    const struct {
        const char* name;
        int order;
        float alpha;
        sky::Color colour;
    } copies[] = {{kInnerGlowName, 20, 0.2f, {0.65f, 0.46f, 1, 1}}, {kOuterGlowName, 21, 0.065f, {0.3f, 0.4f, 0.9f, 1}}};
    for (const auto& c : copies) {
        sky::LineRenderer* glow = MakeLine(c.name, layer, source->sortingOrder - c.order);
        glow->loop = source->loop;
        glow->SetPositionCount(source->positionCount());
        std::vector<sky::GradientAlphaKey> alphas = keys;
        for (auto& k : alphas) k.alpha *= c.alpha;
        glow->useGradient = true;
        glow->colorGradient.SetKeys({{c.colour, 0}, {c.colour, 1}}, alphas);
        // The three glow lists share one index, and each source adds its inner copy before its
        // outer one; DrawGlow tells them apart by even and odd.
        glowSources.emplace_back(source);
        glowLayers.emplace_back(glow);
        glowPoints.emplace_back(source->positionCount());
    }
}

void RobinAuraLines::SetAllEnabled(bool value) {
    for (const auto& l : lines)
        if (sky::LineRenderer* r = l.Get()) r->SetEnabled(value);
    for (const auto& l : glowLayers)
        if (sky::LineRenderer* r = l.Get()) r->SetEnabled(value);
    if (sky::LineRenderer* f = frame.Get()) f->SetEnabled(value);
    if (RobinAuraOrnaments* o = ornaments.Get()) o->SetVisible(value);
}

void RobinAuraLines::SetRunning(bool value) {
    if (value) {
        // A restart in mid-fold first puts back the scale saved when the fold began, so the
        // squeezed one is not kept.
        if (ending) transform()->SetLocalScale(endScale);
        running = true;
        ending = false;
        clock = endTime = 0;
        // Enabling comes before Draw, which then switches off the lines whose unfolding has not
        // begun.
        SetAllEnabled(true);
        Draw();
    } else if (running && !ending) {
        // The fold works from this saved scale. A second stop during the fold matches no branch,
        // so it neither restarts nor cuts short the fold.
        endScale = transform()->localScale();
        ending = true;
        endTime = 0;
    } else if (!running) {
        HideImmediately();
    }
}

void RobinAuraLines::HideImmediately() {
    running = ending = false;
    endTime = 0;
    SetAllEnabled(false);
}

void RobinAuraLines::FrameStep() {
    if (!running || RobinEffectGate::IsFrozen()) return;
    const float dt = sky::Time::DeltaTime();
    // The clock keeps running during the fold, so the waves go on streaming while the aura closes.
    clock += dt;
    if (ending) endTime += dt;
    Draw();
}

// The fold runs after every other update of the frame, so it has the last word on the scale.
void RobinAuraLines::AfterFrameStep() {
    if (!ending) return;
    const float f = SmoothStep(Clamp01(endTime / std::max(endDuration, 0.01f)));
    // Scaled from the saved value and not the current one, so the shrinking does not compound. At
    // f = 0.5 the width is halved and the height is at 57.5 %; at the end they are 0 and 15 %.
    transform()->SetLocalScale({endScale.x * (1 - f), endScale.y * (1 - 0.85f * f), endScale.z});
    if (endTime >= endDuration) HideImmediately();
}

void RobinAuraLines::Draw() {
    if (profile.size() < 2) return;
    ClampSettings();
    const sky::Vec2 pixel = PixelStep();
    // h is the middle of the curve in x, the point from which frame and contours open.
    const float t = clock, h = (Curve(0).x + Curve(1).x) / 2;
    DrawFrame(t, h, pixel);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) DrawContour(i, t, h, pixel);
    // Must follow the frame and contours, whose fresh positions and enabled flags it copies.
    DrawGlow(pixel);
    if (RobinAuraOrnaments* o = ornaments.Get())
        o->Draw(t, Snap(Curve(0), pixel).x, Snap(Curve(1), pixel).x, pixel);
}

void RobinAuraLines::DrawFrame(float t, float h, sky::Vec2 pixel) {
    sky::LineRenderer* f = frame.Get();
    if (!f) return;
    const float open = SmoothStep(Clamp01(t / unfoldDuration));
    f->SetEnabled(running && open > 0);
    f->SetWidth(pixel.y, pixel.y);
    f->startColor = f->endColor = {0.9f, 0.7f, 1, 0.58f + 0.1f * std::sin(1.5f * t)};
    AuraStaircase(*f, [&](int i) {
        const sky::Vec2 c = Curve(static_cast<float>(i) / (kSamples - 1));
        return Snap({h + open * (c.x - h), c.y}, pixel);
    });
}

void RobinAuraLines::DrawContour(int i, float t, float h, sky::Vec2 pixel) {
    sky::LineRenderer* line = lines[i].Get();
    if (!line) return;
    const int l = i / 3, k = i % 3;
    const float a = 0.08f + unfoldLayerDelay * l + 0.035f * k;
    const float grow = SmoothStep(Clamp01((t - a) / unfoldDuration));
    line->SetEnabled(running && grow > 0);
    line->SetWidth(pixel.y, pixel.y);
    // The middle layer streams against the other two.
    const float speed = l == 1 ? -0.26f : 0.28f + 0.035f * l;
    const float e = std::max(t - a, 0.0f);
    // The line covers a stretch 0.4 long whose start runs from -0.4 to 1. At both limits the clamp
    // below gathers all samples at one end of the curve, so the jump back is not seen.
    const float start = -0.4f + sky::Mathf::Repeat(0.09f * l + k / 3.0f + speed * e, 1.4f);
    AuraStaircase(*line, [&](int j) {
        const float v = Clamp01(start + 0.4f * j / (kSamples - 1));
        const sky::Vec2 c = Curve(v);
        // The sin(pi v) factor holds the wave at zero at both ends of the curve. The layers sit
        // two pixels below, on and two pixels above it.
        const float wave = 0.045f * std::sin(sky::kPi * v) * std::sin(12 * v - 3 * e + 1.8f * l);
        return Snap({h + grow * (c.x - h), c.y + wave + 2 * (l - 1) * pixel.y}, pixel);
    });
}

void RobinAuraLines::DrawGlow(sky::Vec2 pixel) {
    for (size_t g = 0; g < glowLayers.size(); ++g) {
        sky::LineRenderer* source = glowSources[g].Get();
        sky::LineRenderer* glow = glowLayers[g].Get();
        if (!source || !glow) continue;
        glowPoints[g] = source->positions();
        glow->SetPositions(glowPoints[g]);
        glow->SetEnabled(running && source->enabled());
        // Inner glows are 3 art pixels wide, outer ones 7.
        const float w = pixel.y * (g % 2 == 0 ? 3 : 7);
        glow->SetWidth(w, w);
    }
}

void RobinAuraLines::DisabledStep() { HideImmediately(); }

void RobinAuraLines::DestroyedStep() { material.reset(); }
