// RonovaJudgmentStage: creation (canvases, the optional shader layers, the
// eye and the seeded layout), the tick in its fixed order, the finale wave,
// the phase progress and the assets it frees on destruction.
#include "game/enemies/ronova/ronova_judgment_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/enemies/ronova/ronova_judgment_shaders.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"

// Read at the moment a shader is looked up, so a change affects layers created later and not those
// that already exist.
bool RonovaJudgmentStage::withholdShaders = false;

// Drops only the static holds on the buffers; a canvas that still shares one keeps it alive.
void RonovaJudgmentStage::ResetShared() {
    sharedBackPixels.reset();
    sharedFrontPixels.reset();
    withholdShaders = false;
}

namespace {
// The boss's trail keeps at most 24 points, each recorded after a move of more than 0.15 units.
constexpr size_t kTrailLength = 24;
constexpr float kTrailStep = 0.15f;
constexpr int kChunkCount = 34, kStarCount = 70;

// A supported judgment program, unless the stage is told to go without.
std::shared_ptr<sky::Shader> JudgmentShader(const char* resource, const char* name = nullptr) {
    // Null is an ordinary answer here: the creators below then skip their layer. The second name
    // is tried only when the first finds nothing.
    if (RonovaJudgmentStage::withholdShaders) return nullptr;
    ronova_judgment_shaders::Register();
    std::shared_ptr<sky::Shader> s = sky::Shader::Find(resource);
    if (!s && name) s = sky::Shader::Find(name);
    return s && s->isSupported() ? s : nullptr;
}
}  // namespace

// The order of the steps matters. The grid density, lanes and ground must be set before
// CreateFinaleWave copies them into its material, the front canvas must exist before the wave that
// borrows its mesh, and the generator must be seeded before Prebuild draws from it.
RonovaJudgmentStage* RonovaJudgmentStage::Create(sky::Camera* camera, float ground, float centerX, float halfSpan,
                                                 const std::vector<sky::Vec2>& pillarLanes, const Timeline& timing,
                                                 float pixelsPerUnit, int seed, float cameraSize, float cameraDrop) {
    sky::SceneObject* o = sky::SceneObject::Create(kObjectName);
    auto* stage = o->AddComponent<RonovaJudgmentStage>();
    stage->viewCamera = camera;
    stage->groundY = ground;
    stage->timeline = timing;
    stage->framingHalfHeight = cameraSize;
    stage->framingDrop = cameraDrop;
    // At least 2 pixels per unit, which also keeps zero and negative densities out of the grid
    // arithmetic.
    stage->m_pixelsPerUnit = std::max(pixelsPerUnit, 2.0f);
    stage->pillars = pillarLanes;
    // Going through 32 unsigned bits keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295.
    stage->random = sky::RandomGenerator(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
    stage->back = stage->CreateCanvas("01_背景画布", -30);
    stage->front = stage->CreateCanvas("02_前景画布", 60);
    stage->CreateBackdrop();
    stage->CreateFinaleWave(centerX);
    stage->CreateEye();
    stage->Prebuild(centerX, halfSpan);
    return stage;
}

void RonovaJudgmentStage::CreateBackdrop() {
    std::shared_ptr<sky::Shader> shader = JudgmentShader(kBackdropShader, kBackdropShaderName);
    // Without the program no object is made and backdrop stays null, so its users have to test it.
    if (!shader) return;
    sky::SceneObject* o = sky::SceneObject::Create("00_黑幕着色器", transform());
    o->transform()->SetLocalPosition({0, 0, 0});
    o->transform()->SetLocalScale({1, 1, 1});
    backdropMesh = UnitQuad("巨眼裁决黑幕", false);
    o->AddComponent<sky::MeshFilter>()->mesh = backdropMesh;
    auto* renderer = o->AddComponent<sky::MeshRenderer>();
    backdropMaterial = sky::Material::Create(shader, "巨眼裁决黑幕");
    renderer->SetMaterial(backdropMaterial);
    renderer->SetSortingLayerName("Entity");
    // One below the back canvas's order of -30, so the darkness lies behind what that canvas
    // shows.
    renderer->sortingOrder = -31;
    renderer->SetEnabled(false);
    backdrop = renderer;
}

void RonovaJudgmentStage::CreateFinaleWave(float centerX) {
    std::shared_ptr<sky::Shader> shader = JudgmentShader(kFinaleShader);
    sky::MeshRenderer* frontRenderer = front.renderer.Get();
    if (!shader || !frontRenderer) return;
    // As a child of the front canvas with an identity local transform and the same mesh, the wave
    // covers exactly the canvas's quad and follows it when it is laid out again.
    sky::SceneObject* o = sky::SceneObject::Create("03_地裂浪潮", front.transform.Get());
    o->transform()->SetLocalPosition({0, 0, 0});
    o->transform()->SetLocalScale({1, 1, 1});
    o->AddComponent<sky::MeshFilter>()->mesh = front.mesh;
    auto* renderer = o->AddComponent<sky::MeshRenderer>();
    finaleWaveMaterial = sky::Material::Create(shader, "03_地裂浪潮");
    renderer->SetMaterial(finaleWaveMaterial);
    renderer->SetSortingLayerID(frontRenderer->sortingLayerID());
    renderer->sortingOrder = frontRenderer->sortingOrder + 1;
    renderer->SetEnabled(false);
    finaleWave = renderer;
    // The array always has its full 8 entries, and lanes beyond the eighth get no source.
    std::vector<sky::Vec4> sources(FinaleSourceCount);
    const int count = std::min(static_cast<int>(pillars.size()), FinaleSourceCount);
    for (int i = 0; i < count; ++i) {
        const sky::Vec2 lane = pillars[static_cast<size_t>(i)];
        // x is stored relative to centerX because the program adds the origin's x back. y is the
        // starting spread, at least 1.
        sources[static_cast<size_t>(i)] = {lane.x - centerX, std::max(lane.y, 1.0f), 0, 0};
    }
    // With no lanes a single source with a spread of 3 rises at the centre, and the count below is
    // raised to 1 to match.
    if (count == 0) sources[0] = {0, 3, 0, 0};
    finaleWaveMaterial->SetInt("_SourceCount", std::max(count, 1));
    finaleWaveMaterial->SetVectorArray("_Sources", sources);
    finaleWaveMaterial->SetVector("_GroundOrigin", {centerX, groundY, 0, 0});
    finaleWaveMaterial->SetFloat("_PixelsPerUnit", m_pixelsPerUnit);
}

// The draws happen in exactly this order, so one seed always gives one layout.
void RonovaJudgmentStage::Prebuild(float centerX, float halfSpan) {
    const float lo = centerX - halfSpan - 6, hi = centerX + halfSpan + 6;
    std::vector<float> xs;
    for (const sky::Vec2& lane : pillars) xs.push_back(lane.x);
    // Four random sources join the lanes, so there are cracks even when no lanes are given.
    for (int i = 0; i < 4; ++i) xs.push_back(Rand(lo, hi));
    for (const float source : xs) {
        // Every source sends out two cracks, one to the left and one to the right.
        for (const float d : {-1.0f, 1.0f}) {
            Crack crack;
            float x = source, y = groundY - Rand(0.05f, 0.30f);
            crack.points.push_back({x, y});
            // The upper bound is excluded, as the lane index further down also relies on, so a
            // crack has 5 to 9 steps and one point more.
            const int n = random.NextInt(5, 10);
            for (int k = 0; k < n; ++k) {
                x += Rand(0.5f, 1.4f) * d;
                // The path wanders but stays between 0.05 and 2.2 units below the ground line.
                y = std::clamp(y + Rand(-0.35f, 0.25f), groundY - 2.2f, groundY - 0.05f);
                crack.points.push_back({x, y});
            }
            crack.delay = Rand(0, 0.25f);
            cracks.push_back(std::move(crack));
        }
    }
    for (int i = 0; i < kChunkCount; ++i) {
        float x;
        // Odd chunks land anywhere in the span; even ones start within 1.5 units of a random lane.
        // The test for no lanes also prevents indexing an empty list.
        if (i % 2 == 1 || pillars.empty())
            x = Rand(lo, hi);
        else
            x = pillars[static_cast<size_t>(random.NextInt(0, static_cast<int>(pillars.size())))].x + Rand(-1.5f, 1.5f);
        Chunk c;
        c.start = {x, groundY + Rand(-0.2f, 0.4f)};
        c.drift.x = Rand(-0.6f, 0.6f);
        c.drift.y = Rand(1.6f, 4.2f);
        c.size = Rand(0.15f, 0.6f);
        c.delay = Rand(0, 0.5f);
        c.spin = Rand(0, 6.3f);
        chunks.push_back(c);
    }
    for (int i = 0; i < kStarCount; ++i) {
        // Separate declarators are evaluated from left to right, so sx is drawn before sy. As
        // arguments of one function call their order would not be fixed.
        const float sx = Rand(0, 1), sy = Rand(0.25f, 1);
        stars.push_back({sx, sy, Rand(0, 6.3f)});
    }
}

void RonovaJudgmentStage::AddSpike(RonovaJudgmentSpike* spike) {
    if (!spike) return;
    // The true argument keeps the spike where it stands in the world while its parent changes.
    spike->transform()->SetParent(transform(), true);
    spikes.push_back(spike);
}

void RonovaJudgmentStage::Tick(float castTime, sky::Vec2 bossPosition) {
    time = std::max(castTime, 0.0f);
    // std::max returns a NaN given as its first argument unchanged, so this test is what catches
    // it; infinity is reset to 0 as well.
    if (!std::isfinite(time)) time = 0;
    boss = bossPosition;
    // A boss that stands still adds no points. The newest point is at the back and the oldest is
    // dropped first.
    if (trail.empty() || (boss - trail.back()).Length() > kTrailStep) {
        trail.push_back(boss);
        if (trail.size() > kTrailLength) trail.erase(trail.begin());
    }
    if (!viewCamera.Get()) viewCamera = sky::Camera::main();
    const sky::Camera* cam = viewCamera.Get();
    // Without a camera nothing is drawn, but the time has already been taken over, so Finished
    // still works.
    if (!cam) return;
    // Zero means not measured yet, so the eye is sized once, on the first tick with a camera, and
    // keeps that size if the aspect changes later. With a half height of 15, a drop of 0.4 and an
    // aspect of 16:9, the width is capped at 9 and the height above the boss is the smaller of
    // 4.75 and 2.43.
    if (eyeHalfWidth == 0) {
        eyeHalfWidth = std::min(framingHalfHeight * cam->aspect() * 0.62f, 9.0f);
        eyeHeightAboveBoss =
            std::min(eyeHalfWidth * 0.24f * 2.2f, framingHalfHeight * (1 - framingDrop) - 0.73f * eyeHalfWidth);
    }
    eyeCenter = boss + sky::Vec2{0, eyeHeightAboveBoss};
    // Layout comes first because it sets up the canvases that the next steps clear and paint; the
    // uploads come last so the textures show the finished pixels of this tick.
    LayoutCanvases();
    ClearCanvas(back);
    ClearCanvas(front);
    DrawBack();
    DrawFront();
    DrawFinaleWave();
    Upload(back);
    Upload(front);
}

void RonovaJudgmentStage::DrawFinaleWave() {
    sky::MeshRenderer* wave = finaleWave.Get();
    if (!wave) return;
    // Visible from just after the flash begins until the restore is complete; outside that the
    // renderer is switched off.
    const bool on = FlashP() > 0 && RestoreP() < 1;
    wave->SetEnabled(on);
    if (!on || !finaleWaveMaterial) return;
    const sky::Camera* cam = viewCamera.Get();
    // The camera needs no null test because Tick returns early without one. A perspective camera
    // gets 8 more units of height.
    const float top = cam->transform()->position().y + cam->orthographicSize + (cam->orthographic ? 0.0f : 8.0f);
    finaleWaveMaterial->SetFloat("_Height", std::max(framingHalfHeight * 1.75f, top - groundY));
    finaleWaveMaterial->SetFloat("_Rise", FlashP());
    finaleWaveMaterial->SetFloat("_Dissolve", RestoreP());
    // Time since the flash began: with the default timeline it starts at 12.7 s, so a time of 13.0
    // gives 0.3.
    finaleWaveMaterial->SetFloat("_FlowTime",
                                 time - (timeline.rise + timeline.open + timeline.charge + timeline.pillar));
}

float RonovaJudgmentStage::Phase(float start, float length) const {
    // The minimum length turns a phase of zero length into a very short step instead of a division
    // by zero. With a start of 1.4 and a length of 7.5, a time of 5.15 gives 0.5.
    return std::clamp((time - start) / std::max(length, 0.01f), 0.0f, 1.0f);
}

// Each call advances the shared generator, so an added, removed or reordered call changes the
// layout of every seed.
float RonovaJudgmentStage::Rand(float a, float b) { return a + (b - a) * random.NextFloat(); }

// The half width is still 0 before the first tick with a camera; this gives a positive value to
// divide by.
float RonovaJudgmentStage::SafeEyeHalfWidth() const { return std::max(eyeHalfWidth, 0.01f); }

// The loaded sprites and the effect library's glow are shared and stay.
void RonovaJudgmentStage::DestroyedStep() {
    // Only this stage's holds are released, so a pixel buffer that is also shared lives on. The
    // wave's mesh is the front canvas's and needs no release of its own.
    for (Canvas* c : {&back, &front}) {
        DestroyAsset(c->texture);
        DestroyAsset(c->material);
        DestroyAsset(c->mesh);
        c->pixels.reset();
    }
    DestroyAsset(backdropMaterial);
    DestroyAsset(backdropMesh);
    DestroyAsset(finaleWaveMaterial);
    DestroyAsset(irisMaterial);
}

void RonovaJudgmentStage::RemapRefs(sky::RefRemap& remap) {
    remap(back.transform, back.renderer, front.transform, front.renderer, backdrop, finaleWave, viewCamera,
          eyeRenderer, eyeGlow, eyeWave, irisRenderer);
    // The spikes sit in a list that grows at run time, so they are remapped one by one.
    for (sky::Ref<RonovaJudgmentSpike>& s : spikes) remap(s);
}
