/*
 * Builds the composite monster's arena from the shared fight builder, then adds the raised step
 * and the boss. Two callbacks handed over in the description read the boss's phase, moves and leg
 * health from its CompositeMonsterBoss component. The boss is created from a template found by
 * name, so the registration function has to run before the scene is built.
 */
#include "content/scenes/composite_arena.h"

#include <optional>
#include <string>

#include "content/enemies/composite_prefabs.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "game/combat/enemy.h"
#include "game/enemies/composite/composite_monster_boss.h"
#include "game/enemies/composite/composite_monster_leg.h"

namespace content {
namespace {

std::string MoveText(const CompositeMonsterBoss::OptionalMove& m) {
    // An empty optional means that no move runs on that layer; it is dereferenced only when set.
    return m ? CompositeMonsterBoss::MoveName(*m) : "none";
}

int LegHealth(const sky::Ref<CompositeMonsterLeg>& leg) {
    const CompositeMonsterLeg* l = leg.Get();
    // A leg that no longer exists reads 0. The fraction is cut off, so a leg with 0.9 left reads 0
    // too.
    return l ? static_cast<int>(l->health) : 0;
}

std::optional<int> BossPhase(const Enemy& boss) {
    const auto* brain = boss.gameObject()->GetComponent<CompositeMonsterBoss>();
    // An enemy without this component has no phase, which is different from being in phase 1.
    if (!brain) return std::nullopt;
    return brain->PhaseTwo() ? 2 : 1;
}

// The moves running on both layers and what is left of each leg.
FightSceneDesc::BossFacts BossFacts(const Enemy& boss) {
    const auto* brain = boss.gameObject()->GetComponent<CompositeMonsterBoss>();
    if (!brain) return {};
    return {{"lowerMove", MoveText(brain->activeMove)},
            {"upperMove", MoveText(brain->upperMove)},
            {"leftLeg", LegHealth(brain->leftLeg)},
            {"rightLeg", LegHealth(brain->rightLeg)}};
}

}  // namespace

void BuildCompositeArena(sky::Scene& scene) {
    FightSceneDesc desc;
    desc.name = kCompositeArenaScene;
    desc.groundTop = kCompositeGroundTop;
    desc.halfWidth = kCompositeHalfWidth;
    desc.cameraSize = 7.5f;  // wide enough that the hero sees the boss drop in
    // Tall enough for a jump's apex over the step.
    desc.boundsMin = {-kCompositeHalfWidth - 1, kCompositeGroundTop - 2};
    // With the minimum above, the box runs from -41 to 41 across and from -4 to 18 in height.
    desc.boundsMax = {kCompositeHalfWidth + 1, kCompositeGroundTop + 20};
    desc.background = {0.22f, 0.18f, 0.26f, 1};
    desc.heroes = ArenaHeroNames();
    desc.heroStart = {kCompositeHeroX, kCompositeGroundTop + 1.5f, 0};
    desc.bossPhase = BossPhase;
    desc.bossFacts = BossFacts;
    BuildFightScene(scene, desc);
    // The step's top lies at -2 + 2.5 = 0.5, and it spans x from 28 to the right wall at 40.
    BuildStoneFloor(kCompositeStepLeft, kCompositeHalfWidth, kCompositeGroundTop + kCompositeStepHeight,
                    kCompositeStepHeight);
    sky::SceneObject* source = sky::Templates::Get(kCompositeTemplate);
    // The arena and heroes are already built here, so a missing template costs the boss and leaves
    // the rest standing.
    if (!source) {
        sky::Log::Error(std::string(kCompositeArenaScene) + ": no composite monster template; the fight has no boss");
        return;
    }
    if (sky::SceneObject* boss = sky::Instantiate(*source, {0, kCompositeGroundTop + kCompositeFeetBelow, 0}))
        boss->SetName(kCompositeTemplate);
}

void RegisterCompositeArena() {
    RegisterFightSceneContent();
    RegisterCompositePrefabs();
    sky::Scenes::Register(kCompositeArenaScene, BuildCompositeArena);
}

}  // namespace content
