/*
 * Builds a boss fight by filling one description for the shared fight-scene builder, then adding
 * to the finished scene what that builder isn't asked for: the clone collision rule, a separate
 * music source and the boss itself. The description also carries a callback that reads the boss's
 * state for the report. The boss is instantiated from a template, so its prefabs must be
 * registered before the scene is built.
 */
#include "content/scenes/flame_reaver_arena.h"

#include <optional>

#include "content/audio/placeholder_sounds.h"
#include "content/prefabs/fight_scene.h"
#include "content/prefabs/flame_reaver_art.h"
#include "content/prefabs/flame_reaver_prefabs.h"
#include "content/scenes/arena_scene.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/flame_reaver/flame_reaver.h"

namespace content {
namespace {

// The boss's theme waits on its own source until the boss's entrance starts it.
void AddMusicSource() {
    sky::SceneObject* bgm = sky::SceneObject::Create(盗火行者::kMusicSourceName);
    auto* source = bgm->AddComponent<sky::AudioSource>();
    source->clip = FlameReaverTheme();
    source->loop = true;
    source->volume = 0.6f;
}

// The report's boss phase is the brain's state, by its number.
std::optional<int> BossPhase(const Enemy& boss) {
    // A boss without this component reports no phase at all, which keeps it distinct from state
    // number 0.
    const auto* brain = boss.gameObject()->GetComponent<盗火行者>();
    if (!brain) return std::nullopt;
    return static_cast<int>(brain->currentState);
}

}  // namespace

void BuildFlameReaverArena(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kFlameReaverArenaScene;
    desc.groundTop = kFlameReaverGroundTop;
    desc.halfWidth = 35;
    desc.cameraSize = 5.5f;
    desc.background = {0.20f, 0.11f, 0.14f, 1};
    desc.music = false;
    desc.heroes = ArenaHeroNames();
    desc.heroStart = {kFlameReaverHeroX, kFlameReaverGroundTop + 1.5f, 0};
    desc.bossPhase = BossPhase;
    BuildFightScene(scene, desc);
    IgnoreFlameReaverCloneCollisions();
    AddMusicSource();
    sky::SceneObject* source = sky::Templates::Get(kFlameReaverTemplate);
    // Without the template the scene still has its floor, heroes and music source, but no boss.
    if (!source) return;
    // Raises the pivot above the ground by its distance from the feet, so the boss stands on the
    // floor.
    const sky::Vec3 at{kFlameReaverBossX, kFlameReaverGroundTop + kReaverFeetBelowPivot, 0};
    if (sky::SceneObject* boss = sky::Instantiate(*source, at)) boss->SetName("盗火行者");
}

void RegisterFlameReaverArena() {
    RegisterFightSceneContent();
    RegisterFlameReaverPrefabs();
    sky::Scenes::Register(kFlameReaverArenaScene, BuildFlameReaverArena);
}

}  // namespace content
