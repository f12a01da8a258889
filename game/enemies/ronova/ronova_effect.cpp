/*
 * Runs one attack effect from charge through release to impact or fade. Create builds a scaled
 * object with four batched mesh layers, then adds a mask deck and a hand-drawn layer when their
 * art is available; a domain burst can be attached later. Advance moves phaseAge forward, samples
 * the motion trail and redraws, while the phase calls reset phaseAge and redraw at once. Geometry
 * lives in a unit space scaled by size, so the deck and the hand-drawn layer carry the inverse
 * scale.
 */
#include "game/enemies/ronova/ronova_effect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/enemies/ronova/ronova_domain_burst.h"
#include "game/enemies/ronova/ronova_hand_drawn_layer.h"
#include "game/enemies/ronova/ronova_mask_deck.h"
#include "game/enemies/ronova/ronova_mask_library.h"

using sky::Mathf::Clamp01;

// Shared by all effects and created by the first one that needs it.
std::shared_ptr<sky::Material> RonovaEffect::material;
std::shared_ptr<sky::Material> RonovaEffect::orbTrailMaterial;

namespace {

constexpr const char* kLayerNames[RonovaEffect::kLayerCount] = {"01_预警层", "02_主体层", "03_粒子层", "04_反馈层"};
constexpr const char* kDeckName = "05_蒙版层";
constexpr const char* kHandDrawnName = "00_手绘主体层";
// Layers 0 to 3 sort at 16 to 19. A Veil puts all of its layers at -20 instead.
constexpr int kLayerOrder = 16;
constexpr int kVeilOrder = -20;
// Keeps the divisions in InverseScale away from zero.
constexpr float kMinSize = 0.01f;
constexpr float kTrailInterval = 0.022f;
constexpr float kOrbWaveTrailInterval = 0.045f;
// Compared with a squared length, so the shortest accepted direction is about 0.032 long.
constexpr float kMinDirection = 0.001f;

// Cancels the parent's scale for a child: an effect of size (4, 2) gives (0.25, 0.5), so the child
// works in unscaled units.
sky::Vec3 InverseScale(sky::Vec2 size) {
    return {1 / std::max(size.x, kMinSize), 1 / std::max(size.y, kMinSize), 1};
}

bool SamplesTrail(RonovaEffect::Shape s) {
    using S = RonovaEffect::Shape;
    return s == S::Feather || s == S::SwordStorm || s == S::OrbWave;
}

}  // namespace

// Shape, library and size must be set before InitializeLayers, which reads them to choose
// materials, sort orders and child scales. The first Draw comes last, when the layers exist.
RonovaEffect* RonovaEffect::Create(Shape kind, sky::Vec2 position, sky::Vec2 scale, sky::Transform* parent,
                                   std::shared_ptr<RonovaMaskLibrary> library) {
    sky::SceneObject* object = sky::SceneObject::Create("davFX_" + EnumName(kind), parent);
    object->transform()->SetPosition({position.x, position.y, 0});
    auto* effect = object->AddComponent<RonovaEffect>();
    effect->shape = kind;
    effect->maskLibrary = std::move(library);
    effect->size = {std::max(scale.x, kMinSize), std::max(scale.y, kMinSize)};
    object->transform()->SetLocalScale({effect->size.x, effect->size.y, 1});
    effect->InitializeLayers();
    effect->Draw();
    return effect;
}

void RonovaEffect::InitializeLayers() {
    if (!material) {
        material = std::make_shared<sky::Material>(*sky::Material::DefaultSprite());
        material->SetName("Ronova effect layers");
    }
    for (int i = 0; i < kLayerCount; ++i) BuildLayer(i);
    // Goes before the hand-drawn check because it may load the default library, which that check
    // then uses.
    EnsureMaskDeck();
    // The frame count must match exactly; otherwise the effect runs without a hand-drawn layer.
    if (maskLibrary && maskLibrary->handDrawnFrames.size() == RonovaMaskLibrary::kHandDrawnFrameCount) {
        sky::SceneObject* child = sky::SceneObject::Create(kHandDrawnName, transform());
        child->transform()->SetLocalScale(InverseScale(size));
        auto* layer = child->AddComponent<RonovaHandDrawnLayer>();
        layer->Initialize(maskLibrary->handDrawnFrames, shape == Shape::SwordStorm ? 32 : 8);
        handDrawn = layer;
    }
    if (RonovaMaskDeck* d = deck.Get()) d->Hide();
}

void RonovaEffect::BuildLayer(int index) {
    sky::SceneObject* child = sky::SceneObject::Create(kLayerNames[index], transform());
    Layer& layer = layers[index];
    layer.mesh = std::make_shared<sky::Mesh>();
    layer.mesh->name = "Ronova batched layer " + std::to_string(index);
    layer.mesh->MarkDynamic();
    layer.vertices.reserve(512);
    layer.colors.reserve(512);
    layer.triangles.reserve(1024);
    child->AddComponent<sky::MeshFilter>()->mesh = layer.mesh;
    auto* renderer = child->AddComponent<sky::MeshRenderer>();
    std::shared_ptr<sky::Material> use = material;
    // Only the bottom layer of the two orb shapes uses the trail shader. If the shader is not
    // found, the static stays null, this layer falls back to the common material, and the next orb
    // effect tries again.
    if (index == 0 && (shape == Shape::OrbMote || shape == Shape::OrbWave)) {
        if (!orbTrailMaterial)
            if (sky::ShaderPtr program = sky::Shader::Find(kOrbTrailShader))
                orbTrailMaterial = sky::Material::Create(program, kOrbTrailShader);
        if (orbTrailMaterial) use = orbTrailMaterial;
    }
    renderer->SetSharedMaterial(use);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = shape == Shape::Veil ? kVeilOrder : kLayerOrder + index;
    layer.renderer = renderer;
}

// Keeps an existing deck. With no usable library the effect goes on without one, and the flag
// limits the warning to one per instance.
void RonovaEffect::EnsureMaskDeck() {
    if (deck.Get()) return;
    if (!maskLibrary) maskLibrary = RonovaMaskLibrary::LoadDefault();
    if (maskLibrary && maskLibrary->IsUsable()) {
        sky::SceneObject* child = sky::SceneObject::Create(kDeckName, transform());
        child->transform()->SetLocalScale(InverseScale(size));
        auto* d = child->AddComponent<RonovaMaskDeck>();
        d->Initialize(maskLibrary, shape == Shape::OrbMote ? 8 : 40);
        deck = d;
        return;
    }
    if (missingMaskWarning) return;
    missingMaskWarning = true;
    sky::Log::WarningOnce("RonovaEffect.MissingMasks#" + std::to_string(GetInstanceID()), kMissingLibraryWarning,
                          gameObject());
}

// Null is ignored and the current library stays. The new value is stored first because
// EnsureMaskDeck reads the member.
void RonovaEffect::SetMaskLibrary(std::shared_ptr<RonovaMaskLibrary> value) {
    if (!value) return;
    maskLibrary = std::move(value);
    if (RonovaMaskDeck* d = deck.Get()) d->Initialize(maskLibrary, 40);
    else EnsureMaskDeck();
}

// A direction that is too short leaves the previous one in place. OrbWave also keeps the raw
// vector, since its length is lost in flight. A Feather turns to face its path: (0, 1) gives 90
// degrees.
void RonovaEffect::SetDirection(sky::Vec2 value) {
    if (value.SqrLength() < kMinDirection) return;
    if (shape == Shape::OrbWave) orbVelocity = value;
    flight = value.Normalized();
    if (shape == Shape::Feather)
        transform()->SetRotation(sky::Quat::Euler(0, 0, std::atan2(flight.y, flight.x) * sky::kRad2Deg));
}

// Progress is taken even when the direction is too short to use.
void RonovaEffect::SetBirdTravel(float progress, sky::Vec2 direction) {
    travel = Clamp01(progress);
    if (direction.SqrLength() > kMinDirection) flight = direction.Normalized();
}

void RonovaEffect::ConfigureDashStorm(float groundY, sky::Vec2 direction) {
    dashStorm = true;
    SetDirection(direction);
    if (RonovaHandDrawnLayer* layer = handDrawn.Get()) {
        layer->hideBlade = true;
        layer->groundWorldY = groundY;
    }
}

// Accepts one burst per effect; later calls and a null template do nothing. The copy's local
// transform is reset so that it fills the effect's unit space, and unlike the deck it gets no
// inverse scale.
void RonovaEffect::AttachDomainBurst(const RonovaDomainBurst* burstTemplate) {
    if (domainBurst.IsSet() || !burstTemplate) return;
    sky::SceneObject* copy = sky::Instantiate(*burstTemplate->gameObject(), transform());
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalRotation(sky::Quat::Identity());
    copy->transform()->SetLocalScale({1, 1, 1});
    domainBurst = copy->GetComponent<RonovaDomainBurst>();
    if (RonovaMaskDeck* d = deck.Get()) d->Hide();
    Draw();
}

void RonovaEffect::BindViewport(sky::Camera* camera) {
    viewportCamera = camera;
    FitViewport();
    Draw();
}

// Centres a Veil on the camera view and sizes it to cover it. Other shapes and an unbound camera
// are left alone.
void RonovaEffect::FitViewport() {
    sky::Camera* camera = viewportCamera.Get();
    if (shape != Shape::Veil || !camera) return;
    const sky::Vec3 eye = camera->transform()->position();
    // Distance along the view direction to the effect's z plane. At zero or below the plane is not
    // in front of the camera, so the last fit is kept.
    const float depth = sky::Vec3::Dot(sky::Vec3{0, 0, transform()->position().z} - eye, camera->transform()->forward());
    if (depth <= 0) return;
    const sky::Vec3 a = camera->ViewportToWorldPoint({0, 0, depth});
    const sky::Vec3 b = camera->ViewportToWorldPoint({1, 1, depth});
    transform()->SetPosition((a + b) * 0.5f);
    // The factor leaves a 10 percent margin on each side: a 16 by 9 view gives 19.2 by 10.8.
    size = {std::max(1.2f * std::fabs(b.x - a.x), kMinSize), std::max(1.2f * std::fabs(b.y - a.y), kMinSize)};
    transform()->SetLocalScale({size.x, size.y, 1});
    // The size has just changed, so the children's inverse scales must be renewed or they would
    // stretch with the veil.
    if (RonovaMaskDeck* d = deck.Get()) d->transform()->SetLocalScale(InverseScale(size));
    if (RonovaHandDrawnLayer* h = handDrawn.Get()) h->transform()->SetLocalScale(InverseScale(size));
}

void RonovaEffect::BeginCharge() {
    m_currentPhase = Phase::Charging;
    phaseAge = 0;
    charge = 0;
    Draw();
}

// Ignored outside Charging, so a late call cannot lower the full charge set by Release. The new
// value shows at the next redraw.
void RonovaEffect::SetCharge(float value) {
    if (m_currentPhase == Phase::Charging) charge = Clamp01(value);
}

// Works only from Charging, so a repeated call does not restart the active phase. The age is
// zeroed before RecordHistory so the first OrbWave sample is stamped 0.
void RonovaEffect::Release() {
    if (m_currentPhase != Phase::Charging) return;
    m_currentPhase = Phase::Active;
    phaseAge = 0;
    charge = 1;
    if (shape == Shape::OrbWave) orbOrigin = sky::Vec2(transform()->position());
    RecordHistory();
    Draw();
}

// Allowed from any phase. The trail is dropped so it does not carry over into the impact.
void RonovaEffect::Impact() {
    m_currentPhase = Phase::Impact;
    phaseAge = 0;
    historyCount = 0;
    Draw();
}

void RonovaEffect::FadeOut(float duration) {
    if (m_currentPhase != Phase::Charging && m_currentPhase != Phase::Active) return;
    // Must be saved before phaseAge is cleared, because MotionAge adds the two.
    fadeStartAge = phaseAge;
    phaseAge = 0;
    m_currentPhase = Phase::Fading;
    fadeDuration = std::max(duration, 0.05f);
    Draw();
}

// Age is advanced before sampling because trail samples are stamped with it. A delta of 0 still
// applies the new alpha and redraws.
void RonovaEffect::Advance(float deltaTime, float alpha) {
    // A negative (or not-a-number) frame time is dropped whole.
    if (!(deltaTime >= 0)) return;
    phaseAge += deltaTime;
    opacity = Clamp01(alpha);
    SampleTrail(deltaTime);
    Draw();
}

void RonovaEffect::SampleTrail(float deltaTime) {
    if (m_currentPhase != Phase::Active || !SamplesTrail(shape)) return;
    trailClock += deltaTime;
    if (trailClock < (shape == Shape::OrbWave ? kOrbWaveTrailInterval : kTrailInterval)) return;
    // Resets instead of subtracting the interval, so a long frame adds one sample, not several. At
    // 60 frames per second the 0.022 s interval is met on every second frame.
    trailClock = 0;
    RecordHistory();
}

void RonovaEffect::RecordHistory() {
    const bool timed = shape == Shape::OrbWave;
    // The newest sample sits at index 0. Copying runs from the back so nothing is overwritten
    // before it has moved, and the bound drops the oldest entry once the array is full.
    for (int i = std::min(historyCount, kHistoryLength - 1); i >= 1; --i) {
        history[i] = history[i - 1];
        if (timed) historyTimes[i] = historyTimes[i - 1];
    }
    history[0] = transform()->position();
    historyCount = std::min(historyCount + 1, kHistoryLength);
    if (timed) historyTimes[0] = phaseAge;
}

// Lets motion run on through a fade instead of jumping back: fading from age 1.5, 0.2 s in, gives
// 1.7.
float RonovaEffect::MotionAge() const {
    return m_currentPhase == Phase::Fading ? fadeStartAge + phaseAge : phaseAge;
}

// Charging and Active never end by themselves; a call to Impact or FadeOut has to come first.
bool RonovaEffect::IsFinished() const {
    if (m_currentPhase == Phase::Impact) return phaseAge >= kImpactSeconds;
    if (m_currentPhase == Phase::Fading) return phaseAge >= fadeDuration;
    return false;
}

int RonovaEffect::MaskPieceCount() const {
    const RonovaMaskDeck* d = deck.Get();
    return d ? d->ActiveCount() : 0;
}

int RonovaEffect::MaskPoolCapacity() const {
    const RonovaMaskDeck* d = deck.Get();
    return d ? d->Capacity() : 0;
}

int RonovaEffect::MaskHighlightCount() const {
    const RonovaMaskDeck* d = deck.Get();
    return d ? d->AdditiveCount() : 0;
}

int RonovaEffect::HandDrawnCount() const {
    const RonovaHandDrawnLayer* h = handDrawn.Get();
    return h ? h->ActiveCount() : 0;
}

float RonovaEffect::GroundSpikeOverlayOpacity() const {
    if (!handDrawn.Get() || (shape != Shape::Crystal && shape != Shape::Beam) || m_currentPhase == Phase::Charging)
        return 1;
    // Once a Crystal or Beam with a hand-drawn layer is released, this holds 1 until 0.18 s and
    // reaches 0 at 0.45 s; at 0.315 s it is 0.5.
    return 1 - Clamp01((MotionAge() - 0.18f) / 0.27f);
}

// Refits and redraws each frame while a camera is bound, so a Veil follows camera movement and
// zoom.
void RonovaEffect::AfterFrameStep() {
    if (!viewportCamera.Get()) return;
    FitViewport();
    Draw();
}

void RonovaEffect::DestroyedStep() {
    for (Layer& layer : layers) {
        // The mesh filter shares ownership of the mesh, so clearing it frees the geometry even if
        // the filter outlives this component. The shared static materials are left for other
        // effects.
        if (layer.mesh) layer.mesh->Clear();
        layer.mesh.reset();
    }
}

void RonovaEffect::RemapRefs(sky::RefRemap& remap) {
    for (Layer& layer : layers) remap(layer.renderer);
    remap(domainBurst, deck, handDrawn, viewportCamera);
}
