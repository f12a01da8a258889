/*
 * Builds the confetti template as a particle system set up in code and hands out the stage's note
 * pictures. Registration must run before the template is asked for.
 */
#include "content/prefabs/robin_stage_prefabs.h"

#include "content/effects/pixel_art.h"
#include "content/effects/robin_fx_art.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_system.h"

namespace content {
namespace {

void BuildConfetti(sky::SceneObject& root) {
    root.SetName(kRobinConfettiTemplate);
    auto* ps = root.AddComponent<sky::ParticleSystem>();
    ps->SetSortingLayerName("Entity");
    ps->sortingOrder = 20;
    ps->main.duration = 1;
    ps->main.loop = false;
    // With this off, a copy shows nothing until it is told to play.
    ps->main.playOnAwake = false;
    ps->main.startLifetime = sky::MinMaxCurve::Between(1.2f, 2.2f);
    ps->main.startSpeed = sky::MinMaxCurve::Between(2.0f, 6.0f);
    ps->main.startSize = sky::MinMaxCurve::Between(0.1f, 0.18f);
    ps->main.startColor = sky::MinMaxGradient::Between({1, 0.55f, 0.82f, 1}, {0.35f, 0.85f, 1, 1});
    ps->main.gravityModifier = 1;
    ps->main.simulationSpace = sky::SimulationSpace::World;
    ps->main.maxParticles = 120;
    ps->emission.rateOverTime = sky::MinMaxCurve{0.0f};
    // Three bursts of 40 at 0, 0.3 and 0.6 s fill maxParticles exactly: the shortest life is 1.2
    // s, so the first squares still live when the last appear.
    ps->emission.bursts = {sky::ParticleSystem::Burst{0, 40, 3, 0.3f}};
    ps->shape.shapeType = sky::ShapeType::Cone;
    ps->shape.angle = 50;
    // Tips the cone's axis from z to straight up, so the squares fly upwards before gravity brings
    // them down.
    ps->shape.rotation = {-90, 0, 0};
}

}  // namespace

const std::vector<sky::SpritePtr>& RobinStageNoteSprites() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<sky::SpritePtr> notes = {
        RobinNoteSprite(),
        PixelSprite("RobinStageNote.Beamed", {"..pppppp", "..p....p", "..p....p", "ppp..ppp", "ppp..ppp", ".p....p."},
                    {{'p', {255, 170, 220, 255}}}, {0.5f, 0.5f}, 16),
        PixelSprite("RobinStageNote.Quarter", {"...g", "...g", "...g", ".ggg", "gggg", ".gg."},
                    {{'g', {255, 220, 140, 255}}}, {0.5f, 0.5f}, 16),
    };
    return notes;
}

void RegisterRobinStageProps() { sky::Templates::Register(kRobinConfettiTemplate, BuildConfetti); }

}  // namespace content
