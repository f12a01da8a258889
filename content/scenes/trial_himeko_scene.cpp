/*
 * Assembles one hero's trial by filling a HeroTrialDesc for the shared builder, then adding what
 * only this trial needs. Two callbacks carry the kit-specific work: one fills the ultimate energy,
 * the other copies the kit's tallies into the report. The boss legs come after the builder,
 * because they attach to an enemy that must already exist.
 */
#include "content/scenes/trial_himeko_scene.h"

#include <nlohmann/json.hpp>

#include "content/heroes/himeko_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "content/scenes/trial_boss_legs.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/combat/enemy.h"
#include "game/heroes/himeko/himeko.h"
#include "game/render/impact_flash_fallback.h"

namespace content {
namespace {

constexpr const char* kBossStandIn = "敌人3";
constexpr float kTrialCameraSize = 8;

// A hero without this kit adds no keys at all, so a reader of the report must allow for them being
// absent.
void WriteCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const 姬子启行* kit = hero.GetComponent<姬子启行>();
    if (!kit) return;
    trial["normalShots"] = kit->tally.normalShots;
    trial["homingShots"] = kit->tally.homingShots;
    trial["lasers"] = kit->tally.lasers;
    trial["dronesSpawned"] = kit->squadron.spawned;
    trial["transformations"] = kit->tally.transformations;
    trial["mechMelee"] = kit->tally.mechMelee;
    trial["endSkillLasers"] = kit->tally.endSkillLasers;
    trial["riftsExploded"] = kit->tally.riftsExploded;
    trial["impactPath"] = kit->tally.impactPath;
}

void BuildTrial(sky::Scene& scene) {
    HeroTrialDesc d;
    d.name = kTrialHimekoSceneName;
    d.heroes = {kHimekoTemplate, "旅行者"};
    d.kitCounters = WriteCounters;
    d.cameraSize = kTrialCameraSize;  // the drones cross 10 above her
    // The trial shows the mech at once.
    d.heroTuning = [](sky::SceneObject& hero) {
        if (auto* kit = hero.GetComponent<姬子启行>()) kit->ChangeUltEnergy(姬子启行::MaxUltEnergy);
    };
    BuildHeroTrialScene(scene, d);
    // Looked up by object name, so the constant has to match the name the builder gives its enemy.
    // With no match, or no Enemy on it, the trial goes on without legs.
    if (sky::SceneObject* boss = sky::FindObjectByName(kBossStandIn))
        if (auto* enemy = boss->GetComponent<Enemy>()) AddTrialBossLegs(*enemy);
    // No frames for the impact flash in this scene: the ink fallback plays.
    sky::SceneObject::Create("ImpactFlashFallback")->AddComponent<ImpactFlashFallback>();
}

}  // namespace

void RegisterTrialHimekoScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kTrialHimekoSceneName, BuildTrial);
}

}  // namespace content
