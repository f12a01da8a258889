// The stage show's generated objects and its requests; the per-frame motion
// is in robin_stage_effects_update.cpp.
#include "game/robin/robin_stage_effects.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_performer.h"

void RobinStageEffects::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(targetAnimator);
}

// The generated pieces belong to one object: a copy builds its own.
void RobinStageEffects::CreationStep() {
    // The lists are only emptied, not destroyed: in a copy they could still point at the source's
    // pieces.
    waveLines.clear();
    notes.clear();
    stageLights.clear();
    bars.clear();
    beams.clear();
    effectRoot = nullptr;
    lineMaterial.reset();
    // ClampSettings never yields -1, so the next EnsureBuilt sees a mismatch and builds, even when
    // noteCount is 0.
    builtWaveCount = builtNoteCount = -1;
    ClampSettings();
}

// Keeps later divisions sound: BeatShape divides by bpm, where 30 gives a beat of at most two
// seconds, and UpdateWaves divides by wavePointCount - 1.
void RobinStageEffects::ClampSettings() {
    noteCount = std::max(noteCount, 0);
    bpm = std::max(bpm, 30.0f);
    waveLineCount = std::max(waveLineCount, 1);
    wavePointCount = std::max(wavePointCount, 16);
}

// The request is reset to playOnEnable on every enable, so one made before a disable is not
// carried over. Building comes before ApplyActiveState, which does nothing without a root.
void RobinStageEffects::EnabledStep() {
    requestedActive = playOnEnable;
    if (!targetAnimator) targetAnimator = gameObject()->GetComponent<sky::Animator>();
    EnsureBuilt();
    ApplyActiveState(ShouldPlay());
}

void RobinStageEffects::DisabledStep() { DestroyGeneratedObjects(); }

// --- requests -----------------------------------------------------------------------

void RobinStageEffects::PlayStageEffects() {
    // The root is not shown here: the next FrameStep does that if ShouldPlay agrees, so
    // onlyWhileDancing can still hold the show back.
    requestedActive = true;
    beatPulse = 1;
}

void RobinStageEffects::StopStageEffects() {
    requestedActive = false;
    ApplyActiveState(false);
}

// The point is in world space. It is stored first, so a call made before the root exists still
// counts: EnsureBuilt positions the root when it makes one.
void RobinStageEffects::SetGroundAnchor(sky::Vec3 position) {
    hasGroundAnchor = true;
    groundAnchor = position;
    PositionEffectRoot();
}

void RobinStageEffects::ClearGroundAnchor() {
    hasGroundAnchor = false;
    PositionEffectRoot();
}

// Decides in order: no request means no show; a performing kit on this object wins over the dance
// condition; without that condition, or without an animator, the request is enough; otherwise
// layer 0 must be in danceStateName.
bool RobinStageEffects::ShouldPlay() const {
    if (!requestedActive) return false;
    for (sky::Component* c : gameObject()->GetComponents<sky::Component>())
        if (auto* kit = dynamic_cast<IRobinPerformer*>(c); kit && kit->IsPerforming()) return true;
    const sky::Animator* animator = targetAnimator.Get();
    if (!onlyWhileDancing || !animator) return true;
    return animator->GetCurrentAnimatorStateInfo(0).IsName(danceStateName);
}

// Called every frame, so SetActive is reached only on a change. Only the child root is switched;
// this component stays active and can show it again.
void RobinStageEffects::ApplyActiveState(bool show) {
    if (sky::Transform* root = effectRoot.Get())
        if (root->gameObject()->activeSelf() != show) root->gameObject()->SetActive(show);
}

void RobinStageEffects::PositionEffectRoot() {
    sky::Transform* root = effectRoot.Get();
    if (!root) return;
    // An anchored root gets a world position and EnsureBuilt repeats this every frame, so the show
    // stays at the anchor while the hero, its parent, moves. Only the offset goes through the
    // hero's transform.
    if (hasGroundAnchor) root->SetPosition(groundAnchor + transform()->TransformVector(stageOffset));
    else root->SetLocalPosition(stageOffset);
}

// Works without the generated root, so confetti can fire while the show is hidden. The spot is
// worked out as for the root, with confettiOffset added.
void RobinStageEffects::PlayConfetti() {
    sky::SceneObject* shape = confettiTemplate.Get();
    if (!shape) return;
    const sky::Vec3 local = stageOffset + confettiOffset;
    const sky::Vec3 at =
        hasGroundAnchor ? groundAnchor + transform()->TransformVector(local) : transform()->TransformPoint(local);
    sky::SceneObject* copy = sky::Instantiate(*shape, at);
    if (!copy) return;
    auto* burst = copy->GetComponent<sky::ParticleSystem>();
    float life = 1;
    if (burst) {
        burst->Play(true);
        // The copy outlasts the emission plus the longest particle life by one second: a duration
        // of 2 and a lifetime of 3 give 6. Without a particle system it goes after 1.
        life += burst->main.duration + burst->main.startLifetime.constantMax;
    }
    sky::Destroy(copy, life);
}

// --- building -----------------------------------------------------------------------

sky::SceneObject* RobinStageEffects::CreateGeneratedChild(const std::string& name) {
    sky::SceneObject* o = sky::SceneObject::Create(name, effectRoot.Get());
    o->SetLayer(gameObject()->layer());
    return o;
}

// Runs on enable and every frame. It compares what was built with the settings, so a changed count
// rebuilds its group and an unchanged one costs only comparisons. The root and material come first
// because the builders use them.
void RobinStageEffects::EnsureBuilt() {
    if (!effectRoot) {
        sky::SceneObject* root = sky::SceneObject::Create(kRootName, transform());
        root->transform()->SetLocalPosition(stageOffset);
        effectRoot = root->transform();
    }
    PositionEffectRoot();
    if (!lineMaterial && sky::Shader::Find(sky::shaders::kDefaultSprite))
        lineMaterial = sky::Material::Create(sky::shaders::kDefaultSprite, kMaterialName);
    // Waves and notes share one rebuild, so a change to either count replaces both. wavePointCount
    // is left out because WaveVisual::Resize handles it in place.
    if (builtWaveCount != waveLineCount || builtNoteCount != noteCount) RebuildVisuals();
    if (static_cast<int>(bars.size()) != barCount) BuildBars();
    const int lights = spotlightCount + (enableAmbientStageLights ? kAmbientLights : 0);
    if (static_cast<int>(stageLights.size()) != lights) RebuildLights();
}

// The mesh goes both to the MeshFilter and, through the reference, to the caller's visual, so the
// vertices written there each frame are the ones drawn.
sky::MeshRenderer* RobinStageEffects::MakeMeshChild(const std::string& name, const char* meshName,
                                                    sky::MeshPtr& mesh) {
    sky::SceneObject* o = CreateGeneratedChild(name);
    mesh = std::make_shared<sky::Mesh>();
    mesh->name = meshName;
    mesh->MarkDynamic();
    o->AddComponent<sky::MeshFilter>()->mesh = mesh;
    auto* r = o->AddComponent<sky::MeshRenderer>();
    r->SetSharedMaterial(Material());
    r->SetSortingLayerName(sortingLayerName);
    return r;
}

void RobinStageEffects::RebuildVisuals() {
    ClearWaves();
    ClearNotes();
    for (int i = 0; i < waveLineCount; ++i) {
        WaveVisual& wave = waveLines.emplace_back();
        wave.renderer = MakeMeshChild("Sound Wave " + std::to_string(i + 1), kWaveMeshName, wave.mesh);
        wave.Resize(wavePointCount);
    }
    for (int i = 0; i < noteCount; ++i) {
        sky::SceneObject* o = CreateGeneratedChild("Music Note " + std::to_string(i + 1));
        NoteVisual& note = notes.emplace_back();
        note.transform = o->transform();
        note.renderer = o->AddComponent<sky::SpriteRenderer>();
        note.renderer->SetSharedMaterial(Material());
        // Ten notes start 36 degrees apart. Phase and radius are computed from the index instead
        // of drawn at random, so a rebuild gives the same layout. The radius scale stays from 0.72
        // up to 1.15; note 3 has f = 1.11, so about 0.77.
        note.angle = static_cast<float>(i) * 360 / static_cast<float>(std::max(noteCount, 1));
        note.phase = 1.73f * static_cast<float>(i);
        const float f = 0.37f * static_cast<float>(i);
        note.radiusScale = 0.72f + 0.43f * (f - std::floor(f));
    }
    builtWaveCount = waveLineCount;
    builtNoteCount = noteCount;
    RefreshRendererSettings();
}

void RobinStageEffects::BuildBars() {
    ClearBars();
    for (int i = 0; i < barCount; ++i) {
        BarVisual& bar = bars.emplace_back();
        bar.renderer = MakeMeshChild("Spectrum Bar " + std::to_string(i), kBarMeshName, bar.mesh);
    }
}

void RobinStageEffects::RebuildLights() {
    for (const auto& light : stageLights)
        if (sky::Light2D* l = light.Get()) ReleaseGenerated(l->gameObject());
    for (const auto& beam : beams)
        if (sky::LineRenderer* b = beam.Get()) ReleaseGenerated(b->gameObject());
    stageLights.clear();
    beams.clear();
    // Spotlights go in first, because UpdateLights treats indices below spotlightCount as
    // spotlights. Each cone has the same index in beams as its light in stageLights.
    for (int i = 0; i < spotlightCount; ++i) {
        CreateStageLight("Ground Spotlight " + std::to_string(i), lightOffset, centerLightColor, 1);
        auto* cone = CreateGeneratedChild("Visible Light Cone " + std::to_string(i))->AddComponent<sky::LineRenderer>();
        ConfigureLine(*cone, 0.1f, waveSortingOrder - 20);
        cone->useWorldSpace = false;
        cone->SetPositionCount(2);
        beams.emplace_back(cone);
    }
    if (!enableAmbientStageLights) return;
    const struct {
        const char* name;
        sky::Vec3 at;
        sky::Color color;
        float scale;
    } ambient[] = {{"Center Vocal Light", {0, 1.3f, 0}, centerLightColor, 1},
                   {"Left Stage Light", {-3.8f, 2.6f, 0}, sideLightColor, 0.62f},
                   {"Right Stage Light", {3.8f, 2.6f, 0}, noteColorA, 0.62f}};
    for (const auto& a : ambient) {
        sky::Light2D* light = CreateStageLight(a.name, a.at, a.color, a.scale);
        // CreateStageLight leaves a cone of 18 to 40 degrees; ambient lights shine all round.
        light->pointLightInnerAngle = light->pointLightOuterAngle = 360;
    }
}

sky::Light2D* RobinStageEffects::CreateStageLight(const std::string& name, sky::Vec3 localPosition, sky::Color color,
                                                  float intensityScale) {
    sky::SceneObject* o = nullptr;
    if (sky::SceneObject* shape = stageLightTemplate.Get()) o = sky::Instantiate(*shape, effectRoot.Get(), false);
    else o = CreateGeneratedChild(name);
    o->SetName(name);
    o->transform()->SetLocalPosition(localPosition);
    auto* light = o->GetOrAddComponent<sky::Light2D>();
    light->lightType = sky::Light2DType::Point;
    light->pointLightInnerAngle = 18;
    light->pointLightOuterAngle = 40;
    light->color = color;
    light->intensity = baseLightIntensity * intensityScale;
    light->pointLightInnerRadius = 0.15f * lightRadius;
    light->pointLightOuterRadius = lightRadius;
    light->falloffIntensity = lightFalloff;
    stageLights.emplace_back(light);
    return light;
}

void RobinStageEffects::ConfigureLine(sky::LineRenderer& line, float width, int order) {
    line.SetSharedMaterial(Material());
    line.alignment = sky::LineAlignment::TransformZ;
    line.numCapVertices = 0;
    line.numCornerVertices = 0;
    line.SetWidth(width, width);
    line.SetSortingLayerName(sortingLayerName);
    line.sortingOrder = order;
}

void RobinStageEffects::RefreshRendererSettings() {
    for (size_t i = 0; i < waveLines.size(); ++i) {
        WaveVisual& wave = waveLines[i];
        wave.Resize(wavePointCount);
        if (sky::MeshRenderer* r = wave.renderer.Get()) {
            r->SetSortingLayerName(sortingLayerName);
            // Later waves lie further back: with the defaults -8, -9 and -10, still in front of
            // the bars at -18.
            r->sortingOrder = waveSortingOrder - static_cast<int>(i);
        }
    }
    for (size_t i = 0; i < notes.size(); ++i) {
        sky::SpriteRenderer* r = notes[i].renderer.Get();
        if (!r) continue;
        if (!noteSprites.empty()) r->SetSprite(noteSprites[i % noteSprites.size()]);
        r->SetSortingLayerName(sortingLayerName);
        r->sortingOrder = noteSortingOrder + static_cast<int>(i % 3);
    }
    for (const auto& ref : stageLights)
        if (sky::Light2D* l = ref.Get()) {
            l->pointLightInnerRadius = 0.15f * lightRadius;
            l->pointLightOuterRadius = lightRadius;
            l->falloffIntensity = lightFalloff;
        }
}

// --- taking down --------------------------------------------------------------------

void RobinStageEffects::ReleaseGenerated(sky::SceneObject* object) {
    if (object) sky::Destroy(object);
}

void RobinStageEffects::ClearWaves() {
    for (WaveVisual& w : waveLines)
        if (sky::MeshRenderer* r = w.renderer.Get()) ReleaseGenerated(r->gameObject());
    waveLines.clear();
}

void RobinStageEffects::ClearNotes() {
    for (NoteVisual& n : notes)
        if (sky::Transform* t = n.transform.Get()) ReleaseGenerated(t->gameObject());
    notes.clear();
}

void RobinStageEffects::ClearBars() {
    for (BarVisual& b : bars)
        if (sky::MeshRenderer* r = b.renderer.Get()) ReleaseGenerated(r->gameObject());
    bars.clear();
}

// The notes, lights and cones go with the root.
void RobinStageEffects::ClearListObjects() {
    notes.clear();
    stageLights.clear();
    beams.clear();
}

void RobinStageEffects::DestroyGeneratedObjects() {
    ClearWaves();
    ClearBars();
    ClearListObjects();
    // Without the reset, the next EnsureBuilt could find matching counts and leave waves and notes
    // empty.
    builtWaveCount = builtNoteCount = -1;
    if (sky::Transform* root = effectRoot.Get()) ReleaseGenerated(root->gameObject());
    effectRoot = nullptr;
    lineMaterial.reset();
}

// --- mesh layouts ---------------------------------------------------------------------

namespace {
// A mesh made again for a new count: its arrays, UVs and triangles.
void Refill(sky::Mesh& mesh, const std::vector<sky::Vec3>& vertices, const std::vector<sky::Color>& colors,
            const std::vector<sky::Vec2>& uv, std::vector<uint32_t> triangles) {
    // Old triangles must go before the vertex array can shrink, or they could index past its end.
    mesh.Clear();
    mesh.vertices = vertices;
    mesh.colors = colors;
    mesh.SetUVs(uv);
    mesh.triangles = std::move(triangles);
}
}  // namespace

// Called every frame, so it returns at once when the size already fits. At least two points are
// used, which keeps n - 1 above zero. Even vertices take the base line, odd ones the wave's top.
void RobinStageEffects::WaveVisual::Resize(int points) {
    const size_t n = static_cast<size_t>(std::max(points, 2));
    if (vertices.size() == 2 * n || !mesh) return;
    vertices.assign(2 * n, {});
    colors.assign(2 * n, sky::Color::White());
    std::vector<sky::Vec2> uv(2 * n);
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * (n - 1));
    for (size_t k = 0; k < n; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(n - 1);
        uv[2 * k] = {u, 0};
        uv[2 * k + 1] = {u, 1};
        if (k + 1 == n) continue;
        const auto v = static_cast<uint32_t>(2 * k);
        // Two triangles per gap between columns: column 1 gives 2, 3, 4 and 4, 3, 5. The last
        // column has no right neighbour, so 3 points need 12 indices.
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    Refill(*mesh, vertices, colors, uv, std::move(triangles));
}

void RobinStageEffects::BarVisual::Resize(int blocks) {
    const size_t s = static_cast<size_t>(std::max(blocks, 1));
    if (vertices.size() == 4 * s || !mesh) return;
    vertices.assign(4 * s, {});
    // Blocks have their own four vertices, so neighbours can differ in alpha and leave gaps. They
    // start invisible until UpdateBars colours them.
    colors.assign(4 * s, sky::Color::Clear());
    std::vector<sky::Vec2> uv;
    std::vector<uint32_t> triangles;
    for (size_t b = 0; b < s; ++b) {
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        const auto v = static_cast<uint32_t>(4 * b);
        triangles.insert(triangles.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
    Refill(*mesh, vertices, colors, uv, std::move(triangles));
}
