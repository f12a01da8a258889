/*
 * Registers the looks of Robin's hits, drum ring and staff pulse. Hit effects are animated sprites
 * that differ only in name and frames, while the ring is a mesh whose assembly is shared with
 * other prefabs. The staff pulse needs no template, only a shader that can be found by name and
 * loaded as a resource.
 */
#include "content/prefabs/robin_fx_prefabs.h"

#include "content/effects/robin_fx_art.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/robin/robin_drum_wave_visual.h"
#include "game/robin/robin_sound_wave_hit_effect.h"
#include "game/robin/robin_water_score_pulse.h"

namespace content {
namespace {

constexpr int kHitEffectOrder = 12;
constexpr int kDrumWaveOrder = 2;

// Takes a function instead of finished frames, so the art is requested when the template is built
// and not at registration.
void HitEffect(const char* name, std::vector<sky::SpritePtr> (*frames)()) {
    sky::Templates::Register(name, [name, frames](sky::SceneObject& root) {
        root.SetName(name);
        auto* r = root.AddComponent<sky::SpriteRenderer>();
        r->SetSortingLayerName("Entity");
        r->sortingOrder = kHitEffectOrder;
        root.AddComponent<RobinSoundWaveHitEffect>()->frames = frames();
    });
}

void DrumWave() {
    sky::Templates::Register(kRobinDrumWaveTemplate, [](sky::SceneObject& root) {
        root.SetName(kRobinDrumWaveTemplate);
        AddDrumWaveVisual(root);
    });
}

// The staff pulse draws its vertex colours with straight alpha: the unlit
// vertex-colour program under the pulse's own name.
void PixelScoreProgram() {
    // Copies the vertex-colour program only when the name is still free. The copy gets its own
    // name and loses its aliases, so it does not compete with the source for them.
    if (!sky::Shader::Find(RobinWaterScorePulse::kShaderName)) {
        sky::ShaderProgram program = sky::Shader::Find(sky::shaders::kVertexColor)->program();
        program.name = RobinWaterScorePulse::kShaderName;
        program.aliases.clear();
        sky::Shader::Register(std::move(program));
    }
    // The resource looks the shader up when it is loaded, so it yields whichever shader holds the
    // name then.
    sky::Resources::Register<sky::Shader>(RobinWaterScorePulse::kShaderResource,
                                          [] { return sky::Shader::Find(RobinWaterScorePulse::kShaderName); });
}

}  // namespace

// Each call creates its own material, so changing one ring's material does not touch another's.
// The mesh filter and renderer are in place before the visual is added. The caller owns the object
// and may use a root or a child.
RobinDrumWaveVisual* AddDrumWaveVisual(sky::SceneObject& o) {
    o.AddComponent<sky::MeshFilter>();
    auto* r = o.AddComponent<sky::MeshRenderer>();
    r->SetSharedMaterial(sky::Material::Create(sky::shaders::kVertexColor, "Robin drum wave"));
    r->SetSortingLayerName("Entity");
    r->sortingOrder = kDrumWaveOrder;
    return o.AddComponent<RobinDrumWaveVisual>();
}

// Later calls return at once, so other registrations can call this freely to make sure their hit
// effects exist.
void RegisterRobinFxContent() {
    static bool done = false;
    if (done) return;
    done = true;
    HitEffect(kRobinHitEffectTemplate, RobinHitFrames);
    HitEffect(kRobinSmallHitEffectTemplate, RobinSmallHitFrames);
    DrumWave();
    PixelScoreProgram();
}

}  // namespace content
