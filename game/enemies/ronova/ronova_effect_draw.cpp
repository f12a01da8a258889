// RonovaEffect: the redraw, in its fixed order, and the painter table.
#include <algorithm>
#include <array>

#include "engine/core/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/enemies/ronova/ronova_effect.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"

using sky::Mathf::Clamp01;

namespace {

// Must equal the number of Shape values and the size 20 written in the header's table types. A new
// shape needs all three changed, plus a table entry.
constexpr int kShapeCount = 20;
constexpr float kBodyAlphaUnderHandDrawn = 0.28f;


// The shapes whose body is dimmed while the hand-drawn layer shows something.
bool IsGroundSpike(RonovaEffect::Shape s) {
    using S = RonovaEffect::Shape;
    return s == S::Crystal || s == S::Beam || s == S::JudgmentBeam;
}

}  // namespace

// The game's painters by shape; CastSkirt has none (the hand-drawn layer alone shows it).
const std::array<RonovaEffect::Painter, kShapeCount>& RonovaEffect::GamePainters() {
    // PainterOf indexes this by enum value, so an entry's position is what binds it to a shape;
    // reordering either list alone would swap painters.
    static const std::array<Painter, kShapeCount> table = {
        [](RonovaEffect& e) { e.DrawCrystal(false); },  // Crystal
        [](RonovaEffect& e) { e.DrawFeather(); },       // Feather
        [](RonovaEffect& e) { e.DrawWheel(); },         // Wheel
        [](RonovaEffect& e) { e.DrawDomain(); },        // Domain
        [](RonovaEffect& e) { e.DrawCross(); },         // Cross
        [](RonovaEffect& e) { e.DrawEye(); },           // Eye
        [](RonovaEffect& e) { e.DrawWings(); },         // Wings
        [](RonovaEffect& e) { e.DrawBirds(); },         // Birds
        [](RonovaEffect& e) { e.DrawSphere(); },        // Sphere
        [](RonovaEffect& e) { e.DrawCrystal(true); },   // Beam
        [](RonovaEffect& e) { e.DrawTrail(); },         // Trail
        [](RonovaEffect& e) { e.DrawVeil(); },          // Veil
        [](RonovaEffect& e) { e.DrawBirds(); },         // TeleportCloud
        [](RonovaEffect& e) { e.DrawJudgmentBeam(); },  // JudgmentBeam
        nullptr,                                        // CastSkirt
        [](RonovaEffect& e) { e.DrawSwordStorm(); },    // SwordStorm
        [](RonovaEffect& e) { e.DrawCrow(); },          // Crow
        [](RonovaEffect& e) { e.DrawOrbMote(); },       // OrbMote
        [](RonovaEffect& e) { e.DrawOrbWave(); },       // OrbWave
        [](RonovaEffect& e) { e.DrawSphere(); },        // OrbCharge
    };
    return table;
}

// The table in use: the game's, unless a tool or a test replaced an entry.
std::array<RonovaEffect::Painter, kShapeCount>& RonovaEffect::Painters() {
    // A copy, so that SetPainter never touches the game's own table and ResetShared can restore
    // from it.
    static std::array<Painter, kShapeCount> table = GamePainters();
    return table;
}

// A kind outside the enum yields null, which Draw treats like an empty slot.
RonovaEffect::Painter RonovaEffect::PainterOf(Shape kind) {
    const int i = static_cast<int>(kind);
    SKY_FAIL_IF(i < 0 || i >= kShapeCount, nullptr);
    return Painters()[static_cast<size_t>(i)];
}

void RonovaEffect::SetPainter(Shape kind, Painter painter) {
    const int i = static_cast<int>(kind);
    SKY_FAIL_IF(i < 0 || i >= kShapeCount);
    Painters()[static_cast<size_t>(i)] = painter;
}

void RonovaEffect::ResetShared() {
    Painters() = GamePainters();
    material.reset();
    orbTrailMaterial.reset();
}

void RonovaEffect::Draw() {
    if (!layers[0].mesh) return;
    if (DrawEndOfLife()) return;
    if (RonovaHandDrawnLayer* layer = handDrawn.Get()) {
        const bool fading = m_currentPhase == Phase::Fading;
        // The floor of 0.05 keeps a zero fade duration from dividing by zero.
        const float tail = fading ? 1 - Clamp01(phaseAge / std::max(fadeDuration, 0.05f)) : 1;
        layer->Draw(shape, m_currentPhase, size, charge, MotionAge(), opacity, tail, flight.x);
    }
    if (DrawBurstTakeover()) return;
    ClearLayers();
    // The overlay factor applies to this redraw only. If opacity were not put back at the end, the
    // factor would compound: 0.5 would become 0.125 after three redraws. The early returns all
    // come before this point.
    const float kept = opacity;
    opacity *= GroundSpikeOverlayOpacity();
    EnsureMaskDeck();
    RonovaMaskDeck* d = deck.Get();
    if (d) d->Begin(opacity);
    if (Painter painter = PainterOf(shape)) painter(*this);
    if (d) d->End();
    // Must run after the painter has filled the colours and before they are uploaded.
    DimBodyUnderHandDrawn();
    UploadLayers();
    opacity = kept;
}

bool RonovaEffect::DrawEndOfLife() {
    // An effect with a domain burst is never cut off here, so the burst keeps receiving its
    // timeline.
    if (domainBurst.Get() || !IsFinished()) return false;
    ClearLayers();
    UploadLayers();
    if (RonovaMaskDeck* d = deck.Get()) d->Hide();
    if (RonovaHandDrawnLayer* h = handDrawn.Get()) h->Hide();
    m_vertexCount = 0;
    return true;
}

bool RonovaEffect::DrawBurstTakeover() {
    RonovaDomainBurst* burst = domainBurst.Get();
    if (!burst) return false;
    float seconds = phaseAge, alpha = opacity;
    if (m_currentPhase == Phase::Fading) {
        // The burst's clock runs on through the fade: starting at 1.2 and 0.3 seconds in, it gets
        // 1.5. With a duration of 0.5 the alpha is then 0.4 of opacity.
        seconds = fadeStartAge + phaseAge;
        alpha = (1 - Clamp01(phaseAge / fadeDuration)) * opacity;
    }
    burst->SetTimeline(m_currentPhase, charge, seconds, alpha);
    for (Layer& layer : layers)
        if (sky::MeshRenderer* r = layer.renderer.Get()) r->SetEnabled(false);
    if (RonovaMaskDeck* d = deck.Get()) d->Hide();
    m_vertexCount = burst->DebrisVertexCount();
    return true;
}

// The four lists are cleared together because they describe the same vertices; a leftover in one
// would no longer match the others.
void RonovaEffect::ClearLayers() {
    for (Layer& layer : layers) {
        layer.vertices.clear();
        layer.colors.clear();
        layer.triangles.clear();
        layer.uv.clear();
    }
}

void RonovaEffect::DimBodyUnderHandDrawn() {
    const RonovaHandDrawnLayer* h = handDrawn.Get();
    if (!h || h->ActiveCount() == 0 || !IsGroundSpike(shape)) return;
    // This does not build up over time, since the colours are rebuilt on each redraw: an alpha of
    // 0.94 becomes about 0.26 every time.
    for (sky::Color& c : layers[1].colors) c.a *= kBodyAlphaUnderHandDrawn;
}

void RonovaEffect::UploadLayers() {
    int total = 0;
    for (Layer& layer : layers) {
        total += static_cast<int>(layer.vertices.size());
        if (!layer.mesh) continue;
        sky::Mesh& mesh = *layer.mesh;
        mesh.vertices.assign(layer.vertices.begin(), layer.vertices.end());
        mesh.colors.assign(layer.colors.begin(), layer.colors.end());
        mesh.uv.assign(layer.uv.begin(), layer.uv.end());
        mesh.triangles.assign(layer.triangles.begin(), layer.triangles.end());
        // The bounds depend on the vertices just copied, so this comes last.
        mesh.RecalculateBounds();
    }
    m_vertexCount = total;
}
