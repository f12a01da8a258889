#include "content/scenes/trial_sandrone_scene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/heroes/sandrone_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/scene.h"
#include "game/heroes/sandrone/sandrone.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/hero_info.h"

namespace content {
namespace {

constexpr int kTopUpgrade = 6;
constexpr float kTrialCameraSize = 6;  // the drones gather up to 4 above her, the sword falls from 3 over a foe

void WriteCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const 桑多涅* kit = hero.GetComponent<桑多涅>();
    if (!kit) return;
    trial["overheats"] = kit->tally.overheats;
    trial["heatMax"] = kit->tally.heatMax;
    trial["offFieldSeconds"] = kit->tally.offFieldSeconds;
    trial["dronesSpawned"] = kit->squadron.spawned;
    trial["swords"] = kit->tally.swords;
    trial["windingMax"] = kit->tally.windingMax;
    trial["gearShots"] = kit->tally.gearShots;
}

void BuildTrial(sky::Scene& scene, const char* name) {
    HeroTrialDesc d;
    d.name = name;
    d.heroes = {kSandroneTemplate, "旅行者"};
    d.enemyX = {2, 5, 8};  // all within the gatling's 15 units of her start
    d.kitCounters = WriteCounters;
    d.cameraSize = kTrialCameraSize;
    // The trial shows the ultimate at once.
    d.heroTuning = [](sky::SceneObject& hero) {
        if (auto* kit = hero.GetComponent<桑多涅>()) kit->ChangeUltEnergy(角色基础代码::kUltEnergyMaximum);
    };
    BuildHeroTrialScene(scene, d);
}

}  // namespace

void RegisterTrialSandroneScenes() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kTrialSandroneSceneName,
                          [](sky::Scene& scene) { BuildTrial(scene, kTrialSandroneSceneName); });
    sky::Scenes::Register(kTrialSandroneU6SceneName, [](sky::Scene& scene) {
        // Read by the hero's upgrade test; only kept for this run, never saved.
        GameSavePrefs::SetInt(HeroInfo::UpgradeKeyFor(kSandroneTemplate), kTopUpgrade);
        BuildTrial(scene, kTrialSandroneU6SceneName);
    });
}

}  // namespace content
