#include "content/scenes/trial_duz_scene.h"

#include "content/heroes/duz_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/scene.h"
#include "game/heroes/duz/duz.h"

namespace content {

void RegisterTrialDuzScene() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kTrialDuzSceneName, [](sky::Scene& scene) {
        HeroTrialDesc d;
        d.name = kTrialDuzSceneName;
        d.heroes = {kDuzTemplate, "旅行者"};
        d.kitCounters = [](sky::SceneObject& hero, nlohmann::ordered_json& trial) {
            const duz* kit = hero.GetComponent<duz>();
            if (!kit) return;
            trial["pipsMax"] = kit->tally.pipsMax;
            trial["guanzhiMax"] = kit->tally.guanzhiMax;
            trial["fullSkills"] = kit->tally.fullSkills;
            trial["alternativeSkills"] = kit->tally.alternativeSkills;
            trial["parryCounters"] = kit->tally.parryCounters;
            trial["clonesSpawned"] = kit->tally.clonesSpawned;
            trial["swordsSpawned"] = kit->tally.swordsSpawned;
        };
        BuildHeroTrialScene(scene, d);
    });
}

}  // namespace content
