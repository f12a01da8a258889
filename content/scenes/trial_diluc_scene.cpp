/*
 * Registers two trial scenes that share one description and differ only in the upgrade level
 * written beforehand. BuildTrial fills in the roster, the light and two callbacks, one tuning a
 * hero and one reporting its counters, and passes them to the shared trial builder.
 */
#include "content/scenes/trial_diluc_scene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/heroes/diluc_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/scene.h"
#include "game/heroes/diluc/diluc.h"
#include "game/team/game_save_prefs.h"

namespace content {
namespace {

constexpr float kTrialAmbient = 0.55f;
constexpr int kTopUpgrade = 6;

// The roster also holds a hero without this kit; for such a hero the report is left untouched. The
// JSON type keeps insertion order, so the order of these lines is the order in the report.
void WriteCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const 迪卢克* kit = hero.GetComponent<迪卢克>();
    if (!kit) return;
    trial["infusionMax"] = kit->tally.infusionMax;
    trial["heldSlashSeconds"] = kit->tally.heldSlashSeconds;
    trial["firebirds"] = kit->tally.firebirds;
    trial["flameBlades"] = kit->tally.flameBlades;
    trial["airComboSteps"] = kit->tally.airComboSteps;
    trial["dodgeCounters"] = kit->tally.dodgeCounters;
    trial["parryCounters"] = kit->tally.parryCounters;
    trial["shortBursts"] = kit->tally.shortBursts;
}

void BuildTrial(sky::Scene& scene, const char* name) {
    HeroTrialDesc d;
    d.name = name;
    d.heroes = {kDilucTemplate, "旅行者"};
    d.ambientLight = kTrialAmbient;
    d.kitCounters = WriteCounters;
    // The trial shows the ultimate at once.
    d.heroTuning = [](sky::SceneObject& hero) {
        // The same check as in WriteCounters: a hero without the kit is passed over.
        if (auto* kit = hero.GetComponent<迪卢克>()) kit->ChangeUltEnergy(角色基础代码::kUltEnergyMaximum);
    };
    BuildHeroTrialScene(scene, d);
}

}  // namespace

void RegisterTrialDilucScenes() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kTrialDilucSceneName, [](sky::Scene& scene) { BuildTrial(scene, kTrialDilucSceneName); });
    // The level is written when this scene is built, not at registration, and before BuildTrial,
    // so it is already stored when the hero is created.
    sky::Scenes::Register(kTrialDilucU6SceneName, [](sky::Scene& scene) {
        // Read by the hero's upgrade test; only kept for this run, never saved.
        GameSavePrefs::SetInt(std::string("HeroUpgrade.") + kDilucTemplate + ".Level", kTopUpgrade);
        BuildTrial(scene, kTrialDilucU6SceneName);
    });
}

}  // namespace content
