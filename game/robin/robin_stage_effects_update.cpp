// The stage show's motion every frame: the beat, the wave bands, the bars,
// the orbiting notes and the lights.
#include <algorithm>
#include <cmath>

#include "engine/core/colour.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_stage_effects.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kBeatFall = 3.5f;  // per second

// Subtracting the floor wraps negative input too: -0.25 gives 0.75.
float Frac(float v) { return v - std::floor(v); }
}  // namespace

// Hue turns with elapsed time: at a speed of 0.08 a full cycle takes 12.5 seconds. The offset is
// counted in turns, so 0.25 is a quarter of the colour wheel.
sky::Color RobinStageEffects::CyclingColor(float offset, float alpha) const {
    const float hue = sky::Mathf::Clamp01(Frac(elapsed * colorCycleSpeed + offset));
    sky::Color c = sky::HSVToRGB(hue, 0.48f, 1);
    c.a = alpha;
    return c;
}

float RobinStageEffects::GetWaveHeightEnvelope(float t) const {
    // The float kPi is slightly above pi, so the sine at t = 1 can fall below zero; without the
    // max, pow with a fractional exponent would return NaN.
    const float s = std::max(0.0f, std::sin(kPi * sky::Mathf::Clamp01(t)));
    return waveEdgeHeightRatio + (1 - waveEdgeHeightRatio) * sky::Mathf::Clamp01(std::pow(s, waveEdgeTaperPower));
}

// At 112 bpm a beat lasts about 0.536 s. The value is 1 on the beat and 0.5^5, about 0.03, halfway
// through, so it reads as a sharp flash.
float RobinStageEffects::BeatShape() const {
    const float beat = 60 / bpm;
    const float phase = elapsed - beat * std::floor(elapsed / beat);
    return std::pow(1 - sky::Mathf::Clamp(phase, 0.0f, beat) / beat, 5.0f);
}

void RobinStageEffects::FrameStep() {
    EnsureBuilt();
    if (settingsDirty) {
        RefreshRendererSettings();
        settingsDirty = false;
    }
    const float dt = sky::Time::DeltaTime();
    const bool show = ShouldPlay();
    ApplyActiveState(show);
    if (!show) return;  // hidden: the show's time stands still
    elapsed += dt;
    beatPulse = std::max(0.0f, beatPulse - kBeatFall * dt);
    // The larger of the two is taken, not the sum, so a struck beat landing on a regular one stays
    // at 1. A strike alone fades out in 1 / 3.5, about 0.29 s.
    const float pulse = std::max(BeatShape(), beatPulse);
    UpdateWaves(pulse);
    UpdateBars(pulse);
    UpdateNotes(pulse);
    UpdateLights(pulse);
}

void RobinStageEffects::UpdateWaves(float pulse) {
    const int lines = static_cast<int>(waveLines.size());
    const int n = wavePointCount;
    for (int i = 0; i < lines; ++i) {
        WaveVisual& wave = waveLines[static_cast<size_t>(i)];
        sky::MeshRenderer* r = wave.renderer.Get();
        if (!r || !wave.mesh) continue;
        const float fi = static_cast<float>(i);
        // Centres the stack on waveOffset: three lines spaced 0.48 lie at -0.48, 0 and 0.48.
        r->transform()->SetLocalPosition(
            waveOffset + sky::Vec3{0, (fi - static_cast<float>(lines - 1) / 2) * waveVerticalSpacing, 0});
        // Must come before the loop, which writes n columns into arrays of 2n entries.
        wave.Resize(n);
        const float alpha = (1 - 0.12f * fi) * (0.62f + 0.38f * sky::Mathf::Clamp01(pulse)) * waveColor.a;
        // The first line keeps the full amplitude and the last 55% of it; the inner max avoids
        // dividing by zero for a single line.
        const float a = (1 + 0.45f * pulse) * waveAmplitude *
                        (1 - 0.45f * sky::Mathf::Clamp01(fi / static_cast<float>(std::max(lines - 1, 1))));
        const float phi = 0.9f * fi + elapsed * waveSpeed;
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n - 1);
            const float x = (t - 0.5f) * waveWidth;
            const float s1 = std::sin(phi + x * waveFrequency);
            const float s2 = std::sin(2.13f * x * waveFrequency - 1.3f * phi);
            // The two sines together reach at most 1.22a below zero, so adding 1.22a keeps the top
            // at waveLineWidth or higher before the envelope lowers it towards the edges.
            const float top =
                std::max(waveLineWidth, waveLineWidth + 1.22f * a + a * s1 + 0.22f * a * s2) * GetWaveHeightEnvelope(t);
            const sky::Color c = CyclingColor(0.16f * fi + 0.2f * t, alpha);
            wave.vertices[static_cast<size_t>(2 * k)] = {x, 0, 0};
            wave.vertices[static_cast<size_t>(2 * k + 1)] = {x, top, 0};
            wave.colors[static_cast<size_t>(2 * k)] = wave.colors[static_cast<size_t>(2 * k + 1)] = c;
        }
        wave.mesh->vertices = wave.vertices;
        wave.mesh->colors = wave.colors;
        // The heights change every frame, and culling against old bounds could hide a visible
        // band.
        wave.mesh->RecalculateBounds();
    }
}

void RobinStageEffects::UpdateBars(float pulse) {
    const int m = static_cast<int>(bars.size());
    const int s = std::clamp(barSegmentCount, 2, 64);
    const float h = barHeight / static_cast<float>(s);
    for (int i = 0; i < m; ++i) {
        BarVisual& bar = bars[static_cast<size_t>(i)];
        sky::MeshRenderer* r = bar.renderer.Get();
        if (!r || !bar.mesh) continue;
        const float fi = static_cast<float>(i);
        const float u = m < 2 ? 0.5f : fi / static_cast<float>(m - 1);
        r->transform()->SetLocalPosition(barOffset + sky::Vec3{(u - 0.5f) * waveWidth, 0, 0});
        // Bars take their sorting here each frame because RefreshRendererSettings does not touch
        // them.
        r->SetSortingLayerName(sortingLayerName);
        r->sortingOrder = waveSortingOrder - 10;
        bar.Resize(s);
        const float noise = sky::Mathf::PerlinNoise(0.27f * fi, 1.8f * elapsed);
        // With noise 0.5, no pulse and the envelope at 1, level is 0.37; times 12 segments is
        // 4.44, so 5 blocks light. The clamp keeps at least one lit at the edges.
        const float level =
            (0.5f * noise + 0.12f + 0.4f * pulse * (0.5f * std::sin(0.8f * fi + elapsed) + 0.5f)) *
            GetWaveHeightEnvelope(u);
        const int lit = std::clamp(static_cast<int>(std::ceil(level * static_cast<float>(s))), 1, s);
        const sky::Color hue = CyclingColor(0, 1);
        for (int b = 0; b < s; ++b) {
            const float y0 = static_cast<float>(b) * h, y1 = y0 + h * (1 - barSegmentGap);
            const float x0 = -barWidth / 2, x1 = barWidth / 2;
            const size_t v = static_cast<size_t>(4 * b);
            bar.vertices[v] = {x0, y0, 0};
            bar.vertices[v + 1] = {x0, y1, 0};
            bar.vertices[v + 2] = {x1, y0, 0};
            bar.vertices[v + 3] = {x1, y1, 0};
            // Blocks brighten upwards, from about 0.20 to 0.68 with 12 segments. Unlit ones stay
            // in the mesh at alpha 0, so the layout need not change with the level.
            const float alpha =
                b < lit ? 0.18f + 0.52f * sky::Mathf::Clamp01((static_cast<float>(b) + 0.5f) / static_cast<float>(s))
                        : 0.0f;
            for (size_t k = 0; k < 4; ++k) bar.colors[v + k] = {hue.r, hue.g, hue.b, alpha};
        }
        bar.mesh->vertices = bar.vertices;
        bar.mesh->colors = bar.colors;
        bar.mesh->RecalculateBounds();
    }
}

void RobinStageEffects::UpdateNotes(float pulse) {
    for (size_t i = 0; i < notes.size(); ++i) {
        NoteVisual& note = notes[i];
        sky::Transform* t = note.transform.Get();
        sky::SpriteRenderer* r = note.renderer.Get();
        if (!t || !r) continue;
        const float fi = static_cast<float>(i);
        // Odd notes circle the other way at 72% of the speed.
        const float d = i % 2 == 0 ? 1.0f : -0.72f;
        const float theta = (note.angle + d * elapsed * noteOrbitSpeed) * kPi / 180;
        const float radius = noteRadius * note.radiusScale;
        t->SetLocalPosition(noteOffset + sky::Vec3{radius * std::cos(theta),
                                                   1.4f + 0.58f * radius * std::sin(theta) +
                                                       noteBobHeight * std::sin(2.1f * elapsed + note.phase),
                                                   0});
        t->SetLocalEulerAngles({0, 0, 12 * std::sin(1.4f * elapsed + note.phase)});
        const float scale = noteSize * (1 + 0.22f * pulse) * (0.82f + 0.3f * Frac(note.phase));
        t->SetLocalScale({scale, scale, scale});
        // Without a pulse alpha swings between about 0.62 and 0.95; a full pulse adds 0.2 before
        // the clamp.
        const float alpha = sky::Mathf::Clamp01(
            0.2f * pulse + 0.95f * (0.65f + 0.35f * (0.5f + 0.5f * std::sin(1.8f * elapsed + note.phase))));
        r->color = CyclingColor(0.09f * fi, alpha);
    }
}

// Expects i to be valid in stageLights. Light and cone get the same position and sway, so the
// visible beam stays on its light; each is skipped on its own if gone.
void RobinStageEffects::UpdateSpotlight(int i, float pulse, float wobble) {
    sky::Light2D* light = stageLights[static_cast<size_t>(i)].Get();
    const int n = spotlightCount;
    const float fi = static_cast<float>(i);
    const float sway = std::sin(2 * fi + 0.65f * elapsed) * beamSwayAngle;
    const sky::Vec3 at = lightOffset + sky::Vec3{(fi - static_cast<float>(n - 1) / 2) * lightSpacing, lightGroundY, 0.3f};
    if (light) {
        // On a full beat the defaults give 0.8 + 1.8 = 2.6 for the first spotlight and about 1.61
        // for the others, before the wobble.
        light->intensity = std::max(0.0f, (i == 0 ? 1.0f : 0.62f) * (baseLightIntensity + wobble + beatLightIntensity * pulse));
        light->transform()->SetLocalPosition(at);
        light->transform()->SetLocalEulerAngles({0, 0, sway});
        light->color = CyclingColor(0.25f * fi, 1);
    }
    if (static_cast<size_t>(i) >= beams.size()) return;
    sky::LineRenderer* cone = beams[static_cast<size_t>(i)].Get();
    if (!cone) return;
    cone->transform()->SetLocalPosition(at);
    cone->transform()->SetLocalEulerAngles({0, 0, sway});
    cone->SetPositionCount(2);
    cone->SetPosition(0, {0, 0, 0});
    cone->SetPosition(1, {0, beamHeight, 0});
    // Point 0 is the pivot at the narrow end; the cone widens upwards and endColor fades it to
    // nothing.
    cone->SetWidth(0.12f, beamTopWidth);
    cone->startColor = CyclingColor(0.25f * fi, (0.65f + 0.35f * pulse) * beamOpacity);
    cone->endColor = CyclingColor(0.25f * fi, 0);
}

void RobinStageEffects::UpdateLights(float pulse) {
    const int n = spotlightCount;
    for (int i = 0; i < static_cast<int>(stageLights.size()); ++i) {
        const float wobble = 0.08f * std::sin(2.1f * static_cast<float>(i) + 2.4f * elapsed);
        if (sky::Light2D* light = stageLights[static_cast<size_t>(i)].Get())
            light->pointLightOuterRadius = (1 + 0.12f * pulse) * lightRadius;
        if (i < n) {
            UpdateSpotlight(i, pulse, wobble);
            continue;
        }
        sky::Light2D* light = stageLights[static_cast<size_t>(i)].Get();
        if (!light) continue;
        const int k = i - n;
        // The order must match the ambient table in RebuildLights, as k is the light's place in
        // it. k > 2 is skipped because both arrays hold three entries.
        const sky::Color colors[] = {centerLightColor, sideLightColor, noteColorA};
        const sky::Vec3 places[] = {{0, 1.3f, 0}, {-3.8f, 2.6f, 0}, {3.8f, 2.6f, 0}};
        if (k > 2) continue;
        light->color = colors[k];
        light->transform()->SetLocalPosition(lightOffset + places[k]);
        light->transform()->SetLocalEulerAngles({0, 0, 0});
        light->intensity =
            std::max(0.0f, (k == 0 ? 1.0f : 0.62f) * (baseLightIntensity + wobble + beatLightIntensity * pulse));
    }
}
