// The concerto's canvases, its lifecycle and its tick.
#include "game/robin/robin_pixel_concerto.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "game/render/entity_render_texture_pixelator.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_origin_kit.h"
#include "game/team/controlable.h"

namespace {
// Room for 6000 quads: four vertices and six indices apiece. It only sets the starting capacity; a
// canvas with more quads makes the vectors grow, and the 32-bit indices still reach them.
constexpr int kCanvasVertices = 24000;
constexpr int kCanvasIndices = 36000;
constexpr float kWorldRedrawSeconds = 1.0f / 24;
}  // namespace

// --- Canvas ------------------------------------------------------------------------

RobinPixelConcerto::Canvas::Canvas(const std::string& name, sky::Transform& parent, int layer,
                                   const sky::MaterialPtr& shared) {
    // The engine saves no scene and has no editor, so the object needs no hide or never-save flag.
    sky::SceneObject* o = sky::SceneObject::Create(name, &parent);
    o->SetLayer(layer);
    root = o;
    mesh = std::make_shared<sky::Mesh>();
    mesh->name = name;
    mesh->MarkDynamic();
    o->AddComponent<sky::MeshFilter>()->mesh = mesh;
    // The engine's renderer casts and receives no shadows: nothing to switch off.
    auto* r = o->AddComponent<sky::MeshRenderer>();
    r->SetSharedMaterial(shared);
    renderer = r;
    vertices.reserve(kCanvasVertices);
    colors.reserve(kCanvasVertices);
    indices.reserve(kCanvasIndices);
}

// Quad converts with the matrix taken here, so a canvas has to be cleared after its parent has
// moved and before new quads are added.
void RobinPixelConcerto::Canvas::Clear() {
    vertices.clear();
    colors.clear();
    indices.clear();
    if (sky::SceneObject* o = root.Get()) worldToLocal = o->transform()->worldToLocalMatrix();
}

void RobinPixelConcerto::Canvas::Quad(sky::Vec3 bl, sky::Vec3 br, sky::Vec3 tr, sky::Vec3 tl, sky::Color color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const sky::Vec3& p : {bl, br, tr, tl}) {
        vertices.push_back(localPixels ? p : worldToLocal.MultiplyPoint(p));
        colors.push_back(color);
    }
    // Two triangles, bl-tr-br and bl-tl-tr, both clockwise with x right and y up. The second quad
    // of a canvas has base 4 and adds 4, 6, 5, 4, 7, 6.
    indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

void RobinPixelConcerto::Canvas::LocalQuad(const sky::Vec3 (&corners)[4], const sky::Color (&cornerColors)[4]) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        vertices.push_back(corners[i]);
        colors.push_back(cornerColors[i]);
    }
    indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// Assigning copies the lists, so they keep their memory for the next Clear. Until this call the
// mesh still shows the previous drawing.
void RobinPixelConcerto::Canvas::Upload() {
    if (!mesh) return;
    mesh->vertices = vertices;
    mesh->colors = colors;
    mesh->uv.clear();
    mesh->triangles = indices;
    mesh->RecalculateBounds();
}

void RobinPixelConcerto::Canvas::SetVisible(bool visible) {
    if (sky::SceneObject* o = root.Get()) o->SetActive(visible);
}

// With the references emptied and the mesh dropped, a second Destroy finds nothing and a later
// Upload returns at its first line.
void RobinPixelConcerto::Canvas::Destroy() {
    if (sky::SceneObject* o = root.Get()) sky::Destroy(o);
    root = {};
    renderer = {};
    mesh.reset();
}

// --- lifecycle ---------------------------------------------------------------------

RobinPixelConcerto::RobinPixelConcerto() { screenPathPoints.resize(97); }

// A copy keeps the tuning; its canvases and show are its own, made at its first Begin.
RobinPixelConcerto::RobinPixelConcerto(const RobinPixelConcerto& other)
    : sky::Behaviour(other),
      stairRiseSpeed(other.stairRiseSpeed),
      stairStopTime(other.stairStopTime),
      stairHeightOffset(other.stairHeightOffset) {
    // DrawScreenLayer writes entries 0 to 96 without resizing, so both constructors must give the
    // list its 97 points: 96 segments and one end.
    screenPathPoints.resize(97);
}

RobinPixelConcerto::~RobinPixelConcerto() = default;

void RobinPixelConcerto::RemapRefs(sky::RefRemap& remap) { remap(viewCamera); }

IRobinOriginKit* RobinPixelConcerto::Owner() const { return dynamic_cast<IRobinOriginKit*>(owner.Get()); }

// Stays 1 until End is called, then falls in a straight line: 0.1 s into the ending it is 0.75.
float RobinPixelConcerto::Fade() const { return ending ? 1 - sky::Mathf::Clamp01(endTime / kEndFade) : 1.0f; }

// Begin holds introDuration at 0.1 s or more, which keeps this division away from zero.
float RobinPixelConcerto::Progress() const { return sky::Mathf::Clamp01(clock / introDuration); }

// Full up to progress 0.52 and gone at 0.94. The ring below comes in from 0.28 to 0.58, so it is
// nearly complete before the stairs start to go.
float RobinPixelConcerto::StaircaseOpacity() const {
    return Fade() * (1 - sky::Mathf::SmoothStep((Progress() - 0.52f) / 0.42f));
}

float RobinPixelConcerto::RingOpacity() const { return Fade() * sky::Mathf::SmoothStep((Progress() - 0.28f) / 0.3f); }

// The three canvases are made together, so testing one is enough. They outlive a show and are
// reused by the next Begin.
void RobinPixelConcerto::EnsureCanvases() {
    if (back) return;
    sky::ShaderPtr shader = sky::Shader::Find(sky::shaders::kUnlitSprite);
    if (!shader) shader = sky::Shader::Find(sky::shaders::kDefaultSprite);
    material = sky::Material::Create(shader, kMaterialName);
    const int layer = gameObject()->layer();
    back = std::make_unique<Canvas>(kBackName, *transform(), layer, material);
    front = std::make_unique<Canvas>(kFrontName, *transform(), layer, material);
    screenMusic = std::make_unique<Canvas>(kScreenName, *transform(), 0, material);
    if (sky::MeshRenderer* r = screenMusic->renderer.Get()) {
        // The staves get a fixed sorting place here, while Draw gives the back and front canvases
        // theirs from Robin's sprite.
        r->SetSortingLayerName("Front");
        r->sortingOrder = -10;
    }
}

void RobinPixelConcerto::Begin(IRobinOriginKit* actor, float duration, sky::Vec3 floor) {
    auto* kit = dynamic_cast<sky::Component*>(actor);
    // An actor that is null or no component is turned away before anything is stopped, so a
    // running show goes on undisturbed.
    if (!kit || !kit->gameObject()) return;
    // Must come before owner is replaced and HideStairsSprite runs: it gives the previous owner's
    // stairs sprite back and empties oldStairs, without which the new owner's sprite would not be
    // hidden.
    StopImmediate();
    ReleaseAllyVisuals();
    owner = kit;
    body = kit->gameObject()->GetComponent<sky::SpriteRenderer>();
    bodyCollider = kit->gameObject()->GetComponent<sky::BoxCollider2D>();
    const Controlable* hero = actor->Body();
    const float facing = hero ? hero->direction : 0.0f;
    // A hero without a direction, or with direction 0, leaves the choice to the sign of the x
    // scale.
    if (facing != 0) stairFacing = facing > 0 ? 1.0f : -1.0f;
    else stairFacing = kit->transform()->lossyScale().x < 0 ? -1.0f : 1.0f;
    ground = floor;
    clock = bloomTime = endTime = redraw = 0;
    introDuration = std::max(duration, 0.1f);
    active = true;
    blooming = ending = false;
    EnsureCanvases();
    HideStairsSprite();
    ShowCanvases(true);
    // Fills the world layers at once, so they do not show the last show's shapes until the first
    // tick.
    Draw();
    RegisterWorldRenderers();
}

void RobinPixelConcerto::RegisterWorldRenderers() const {
    for (const Canvas* c : {back.get(), front.get()})
        if (c && c->renderer) EntityRenderTexturePixelator::RegisterEntityRenderer(c->renderer.Get());
}

// Works once per show, and only after Begin. Drawing at once swaps stairs and doves for the stage
// without waiting for the next timed redraw.
void RobinPixelConcerto::Unfold(sky::Vec3 floor) {
    if (!active || blooming) return;
    ground = floor;
    blooming = true;
    bloomTime = 0;
    Draw();
}

// A repeated call leaves endTime alone, so it cannot restart the fade. Tick does the counting and
// stops the show.
void RobinPixelConcerto::End() {
    if (!active || ending) return;
    ending = true;
    endTime = 0;
}

// Hides the canvases but keeps them for reuse. Calling it with no show running is allowed, since
// missing canvases and an empty oldStairs are passed over.
void RobinPixelConcerto::StopImmediate() {
    active = false;
    for (AllyVisual& v : allyVisuals)
        if (v.canvas) v.canvas->SetVisible(false);
    ShowCanvases(false);
    RestoreStairsSprite();
}

void RobinPixelConcerto::ReleaseAllyVisuals() {
    for (AllyVisual& v : allyVisuals)
        if (v.canvas) v.canvas->Destroy();
    allyVisuals.clear();
}

void RobinPixelConcerto::ShowCanvases(bool visible) {
    for (Canvas* c : {screenMusic.get(), back.get(), front.get()})
        if (c) c->SetVisible(visible);
}

void RobinPixelConcerto::HideStairsSprite() {
    if (oldStairs) return;  // still hidden by the show before
    sky::Transform* child = owner ? owner->transform()->Find(kStairsChild) : nullptr;
    sky::SpriteRenderer* stairs = child ? child->gameObject()->GetComponent<sky::SpriteRenderer>() : nullptr;
    if (!stairs) return;
    oldStairs = stairs;
    // Remembers the state found, so that a sprite already disabled before the show stays disabled
    // after it.
    stairsWereHidden = !stairs->enabled();
    stairs->SetEnabled(false);
}

void RobinPixelConcerto::RestoreStairsSprite() {
    if (sky::SpriteRenderer* stairs = oldStairs.Get()) stairs->SetEnabled(!stairsWereHidden);
    oldStairs = {};
}

void RobinPixelConcerto::AfterFrameStep() {
    if (!active || RobinEffectGate::IsFrozen()) return;
    Tick(sky::Time::DeltaTime());
}

void RobinPixelConcerto::Tick(float dt) {
    clock += dt;
    if (blooming) bloomTime += dt;
    // Checked before drawing, so the tick that reaches 0.4 s hides the show instead of building
    // layers with zero opacity.
    if (ending) {
        endTime += dt;
        if (endTime >= kEndFade) {
            StopImmediate();
            return;
        }
    }
    IRobinOriginKit* kit = Owner();
    // The show cannot outlast its actor or the actor's sprite; losing either ends it without a
    // fade.
    if (!kit || !body) {
        StopImmediate();
        return;
    }
    // In the bloom the stage follows the kit's ground position from tick to tick; during the intro
    // the floor given to Begin stays.
    if (blooming && kit->Body()) ground = kit->StageGroundPosition();
    const float fade = Fade();
    DrawScreenMusic(fade);
    if (blooming) DrawAllyVisuals(fade);
    // At 60 ticks a second, 0.0417 s runs out on the third tick, which makes 20 redraws a second.
    redraw -= dt;
    if (redraw <= 0) {
        redraw = kWorldRedrawSeconds;  // set, not added: the layers step at most 24 times a second
        Draw();
    }
}

void RobinPixelConcerto::DisabledStep() { StopImmediate(); }

// Stopping first gives the stairs sprite back. The halo canvases hang under the teammates, not
// under this object, so they have to be destroyed explicitly.
void RobinPixelConcerto::DestroyedStep() {
    StopImmediate();
    ReleaseAllyVisuals();
    for (std::unique_ptr<Canvas>* c : {&back, &front, &screenMusic})
        if (*c) (*c)->Destroy();
    material.reset();
}
