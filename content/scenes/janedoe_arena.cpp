/*
 * Builds a boss arena from the shared fight scene, then adds a stage-settings object that fills
 * the Ember of any 白厄 and places the boss from its template. Two callbacks in the description read
 * the boss's component for the run report, one giving the state's number and the other its name
 * and the attack count. The boss's prefabs must be registered before the scene is built.
 */
#include "content/scenes/janedoe_arena.h"

#include <optional>
#include <string>

#include "content/enemies/janedoe_art.h"
#include "content/enemies/janedoe_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/full_ember_on_entry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/janedoe/jane_doe.h"

namespace content {
namespace {

// Gives null for an enemy without a JaneDoe component, so both callbacks below check it before
// reading.
const JaneDoe* Brain(const Enemy& boss) { return boss.gameObject()->GetComponent<JaneDoe>(); }

// The report's boss phase is her state by number; its name and the attacks
// counted toward the ultimate come beside it.
std::optional<int> BossPhase(const Enemy& boss) {
    const JaneDoe* brain = Brain(boss);
    if (!brain) return std::nullopt;
    return static_cast<int>(brain->currentstate);
}

FightSceneDesc::BossFacts BossFacts(const Enemy& boss) {
    const JaneDoe* brain = Brain(boss);
    if (!brain) return {};
    // Name and number both come from currentstate, so the report can be read without knowing the
    // enum's order.
    return {{"state", EnumName(brain->currentstate)}, {"count", static_cast<int>(brain->count)}};
}

}  // namespace

void BuildJaneDoeArena(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kJaneDoeArenaScene;
    desc.groundTop = kJaneDoeGroundTop;
    desc.halfWidth = kJaneDoeHalfWidth;
    desc.cameraSize = 5.5f;
    desc.background = {0.22f, 0.16f, 0.26f, 1};
    desc.heroes = {"旅行者", "白厄"};
    desc.heroStart = {kJaneDoeHeroX, kJaneDoeGroundTop + 1.5f, 0};
    desc.bossPhase = BossPhase;
    desc.bossFacts = BossFacts;
    BuildFightScene(scene, desc);
    sky::SceneObject::Create("StageSettings")->AddComponent<FullEmberOnEntry>();
    sky::SceneObject* source = sky::Templates::Get(kJaneDoeTemplate);
    // The heroes and floor are already in place here, so a missing template costs only the boss,
    // and the log says so.
    if (!source) {
        sky::Log::Error(std::string(kJaneDoeArenaScene) + ": no JaneDoe template; the fight has no boss");
        return;
    }
    // The pivot lies above the feet, so this offset puts the feet, not the pivot, at ground
    // height.
    const sky::Vec3 at{kJaneDoeBossX, kJaneDoeGroundTop + kJaneDoeFeetBelowPivot, 0};
    if (sky::SceneObject* boss = sky::Instantiate(*source, at)) boss->SetName("JaneDoe");
}

void RegisterJaneDoeArena() {
    RegisterFightSceneContent();
    RegisterJaneDoePrefabs();
    sky::Scenes::Register(kJaneDoeArenaScene, BuildJaneDoeArena);
}

}  // namespace content
