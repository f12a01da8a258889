/*
 * Assembles reaction effects as trees of child objects under a root the caller supplies, and draws
 * the sprites they need. Each Build function names the root, adds the component that runs the
 * effect, then creates children and hands their renderers to that component or sets them up in
 * place. Sprites are function-local statics, drawn on first use and shared by later effects.
 * Sorting orders count up from kReactionEffectOrder, so the layers within one effect stack
 * predictably.
 */
#include "content/effects/reaction_effect_looks.h"

#include <utility>

#include "content/effects/pixel_art.h"
#include "engine/core/colour.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_freeze_fx.h"
#include "game/combat/element/element_reaction_fx_player.h"
#include "game/combat/element/element_reaction_particle_fx.h"

namespace content {

// The position is local, so the sprite follows its parent. The returned renderer lets callers go
// on to scale or tint it, or list it in the effect's component.
sky::SpriteRenderer* EffectSprite(sky::SceneObject& parent, const char* name, sky::SpritePtr sprite, sky::Vec3 at,
                                  int order) {
    sky::SceneObject* obj = sky::SceneObject::Create(name, parent.transform());
    obj->transform()->SetLocalPosition(at);
    auto* r = obj->AddComponent<sky::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = order;
    return r;
}

namespace {

// 24 rows at the default 16 pixels per unit make it 1.5 units tall, standing on its bottom middle.
// The inner ink has alpha 120 against 230 for the rim, so whatever is behind the block shows
// through.
const sky::SpritePtr& IceBlock() {
    static const sky::SpritePtr s = PixelSprite("IceShell",
                                                {"..wwwwwwwwwwwwww..", ".wiiiiiiiiiiiiiiw.", "wiiwiiiiiiiiiiiiiw",
                                                 "wiwiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiwiiw",
                                                 "wiiiiiiiiiiiiwiiiw", "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw",
                                                 "wiiiiwiiiiiiiiiiiw", "wiiiwiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw",
                                                 "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiwiiw", "wiiiiiiiiiiiiwiiiw",
                                                 "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw",
                                                 "wiiiiiiiiiiiiiiiiw", "wiiiwiiiiiiiiiiiiw", "wiiwiiiiiiiiiiiiiw",
                                                 "wiiiiiiiiiiiiiiiiw", "wiiiiiiiiiiiiiiiiw", ".wwwwwwwwwwwwwwww."},
                                                {{'w', {225, 252, 255, 230}}, {'i', {129, 245, 249, 120}}}, {0.5f, 0});
    return s;
}

// The pivot is at the base, so a vertical scale makes the spike grow upwards while its foot stays
// put.
const sky::SpritePtr& IceSpike() {
    static const sky::SpritePtr s = PixelSprite(
        "IceSpike", {"..w..", "..w..", ".wiw.", ".wiw.", ".wiw.", "wiiiw", "wiiiw", "wiiiw", "wiiiw", "wwwww"},
        {{'w', {235, 255, 255, 255}}, {'i', {100, 220, 240, 230}}}, {0.5f, 0});
    return s;
}

const sky::SpritePtr& IceChip() {
    static const sky::SpritePtr s = PixelSprite("IceChip", {".w.", "wiw", ".w."},
                                                {{'w', {235, 255, 255, 255}}, {'i', {129, 245, 249, 255}}});
    return s;
}

}  // namespace

// Fills the three lists of ElementFreezeFx: the shell at the base order, crystals one above it and
// fragments two above. This function only places the pieces; their later behaviour is up to the
// component.
void BuildFreezeShell(sky::SceneObject& root) {
    root.SetName("冻结");
    auto* ice = root.AddComponent<ElementFreezeFx>();
    ice->shells.push_back(EffectSprite(root, "Shell", IceBlock(), {0, 0, 0}, kReactionEffectOrder));
    // Pairs of x offset and vertical scale. The spike is 10 rows or 0.625 units tall, so 1.6 makes
    // the middle one 1 unit high.
    const float spikes[][2] = {{-0.62f, 1.2f}, {0.05f, 1.6f}, {0.6f, 1.0f}};
    for (const auto& spike : spikes) {
        sky::SpriteRenderer* r = EffectSprite(root, "Crystal", IceSpike(), {spike[0], 0, 0}, kReactionEffectOrder + 1);
        r->transform()->SetLocalScale({1, spike[1], 1});
        ice->crystals.push_back(r);
    }
    for (int i = 0; i < 8; ++i) {
        // x steps evenly from -0.5 to 0.48 while y climbs four steps and starts again, giving two
        // rising diagonals: fragment 5 sits at (0.2, 0.46).
        float x = -0.5f + 0.14f * static_cast<float>(i), y = 0.3f + 0.16f * static_cast<float>(i % 4);
        ice->fragments.push_back(EffectSprite(root, "Fragment", IceChip(), {x, y, 0}, kReactionEffectOrder + 2));
    }
}

// The root carries the component that follows the target, and the particle system sits on a child.
void BuildBurnFlames(sky::SceneObject& root) {
    root.SetName("燃烧");
    auto* fx = root.AddComponent<ElementReactionParticleFx>();
    fx->followTarget = true;
    fx->holdWhileBurning = true;
    fx->followOffset = {0, -0.2f, 0};
    sky::SceneObject* flames = sky::SceneObject::Create("Flames", root.transform());
    auto* ps = flames->AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = kReactionEffectOrder;
    ps->main.startLifetime = sky::MinMaxCurve::Between(0.35f, 0.7f);
    // No launch speed: the rise comes wholly from velocityOverLifetime below, so flames go
    // straight up from where they appear in the box.
    ps->main.startSpeed = sky::MinMaxCurve{0.0f};
    ps->main.startSize = sky::MinMaxCurve::Between(0.25f, 0.5f);
    ps->main.startColor = sky::MinMaxGradient::Between({1, 0.55f, 0.1f, 1}, {1, 0.9f, 0.3f, 1});
    // In world space, flames already emitted stay behind when the root moves, so a running
    // creature trails fire.
    ps->main.simulationSpace = sky::SimulationSpace::World;
    // 50 a second living at most 0.7 seconds is about 35 at once, so the cap leaves headroom.
    // Raising the rate or lifetime much would need a higher cap.
    ps->main.maxParticles = 64;
    ps->emission.rateOverTime = sky::MinMaxCurve{50.0f};
    ps->shape.shapeType = sky::ShapeType::Box;
    ps->shape.scale = {0.8f, 0.6f, 0};
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.y = sky::MinMaxCurve::Between(1.0f, 2.2f);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.mode = sky::MinMaxGradient::Mode::Gradient;
    // Colour keys first, then alpha keys, each a value with its time: pale yellow turns red while
    // the alpha falls from 1 to 0, so flames fade out instead of vanishing.
    ps->colorOverLifetime.color.gradient.SetKeys({{{1, 1, 0.6f, 1}, 0}, {{1, 0.15f, 0, 1}, 1}}, {{1, 0}, {0, 1}});
}

// Three sparks play one after another through ElementReactionFxPlayer, and a beam to a neighbour
// is prepared alongside them but is not one of the player's parts.
void BuildElectroArc(sky::SceneObject& root) {
    root.SetName("感电");
    auto* player = root.AddComponent<ElementReactionFxPlayer>();
    // Has to outlast the last spark, which starts at 0.16 and runs 0.35 seconds, ending at 0.51.
    player->lifetime = 0.6f;
    // Drawn in white so that the part's start and end colours alone decide the tint.
    static const sky::SpritePtr bolt =
        PixelSprite("ElectroBolt", {"..##", ".##.", "####", ".##.", "##..", "#..."}, {{'#', {255, 255, 255, 255}}});
    const float spots[][2] = {{-0.35f, 0.4f}, {0.3f, 0.1f}, {0.0f, -0.35f}};
    for (int i = 0; i < 3; ++i) {
        ElementReactionFxPlayer::Part part;
        part.sprite = EffectSprite(root, "Spark", bolt, {spots[i][0], spots[i][1], 0}, kReactionEffectOrder + 1);
        part.startScale = {1.6f, 1.6f, 1};
        part.endScale = {0.8f, 0.8f, 1};
        part.startColor = {0.74f, 0.4f, 1, 1};
        part.endColor = {0.39f, 0.28f, 0.98f, 0};
        // Staggers the sparks at 0, 0.08 and 0.16 seconds, so the flicker jumps from spot to spot.
        part.delay = 0.08f * static_cast<float>(i);
        part.duration = 0.35f;
        player->parts.push_back(part);
    }
    // The arc to a neighbour stays off until a link names its two ends.
    static const sky::SpritePtr beam = PixelSprite(
        "ElectroBeam",
        {"......##..........##.........##", "....##..#.......##..#......##..#", "##.#.....##...##.....##..##.....",
         "..#........###.........##......"},
        {{'#', {230, 210, 255, 255}}}, {0, 0.5f}, 8);
    // The beam's pivot is the middle of its left edge, so turning or stretching it keeps that end
    // in place. Its 32 columns at 8 pixels per unit make it 4 units long at scale 1.
    sky::SpriteRenderer* arc = EffectSprite(root, "电弧", beam, {0, 0, 0}, kReactionEffectOrder + 2);
    arc->color = {0.74f, 0.4f, 1, 1};
    arc->gameObject()->AddComponent<电磁>();
    arc->gameObject()->SetActive(false);
}

// Ink keys are case-sensitive: g is the dark rim and G the bright body. Callers get a handle to
// the one shared sprite.
sky::SpritePtr DendroCoreSprite() {
    static const sky::SpritePtr s = PixelSprite(
        "DendroCore", {"...ggg...", "..gGGGg..", ".gGGLGGg.", "gGGLLLGGg", "gGLLWLLGg", "gGGLLLGGg", ".gGGLGGg.", "..gGGGg..", "...ggg..."},
        {{'g', {20, 120, 30, 255}}, {'G', {0, 219, 15, 255}}, {'L', {147, 230, 76, 255}}, {'W', {240, 255, 220, 255}}});
    return s;
}

// The default middle pivot makes it turn about its own centre.
sky::SpritePtr SeekerSprite() {
    // Points along +x: the seeker turns to face its target.
    static const sky::SpritePtr s = PixelSprite(
        "HyperbloomSeeker", {"pp.........", ".pPPp......", "..pPLLPp...", "..pLWWLLPp.", "..pPLLPp...", ".pPPp......", "pp........."},
        {{'p', {90, 60, 170, 255}}, {'P', {170, 135, 255, 255}}, {'L', {147, 230, 76, 255}}, {'W', {240, 255, 220, 255}}});
    return s;
}

}  // namespace content
