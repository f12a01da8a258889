/*
 * Registers the same hero trial under two names, plain and prepared for the transformation.
 * RegisterDuzTrial stores a builder for each name; when it runs, it describes the roster and
 * callbacks and leaves the rest to the shared trial builder.
 */
#include "content/scenes/trial_duz_scene.h"

#include <nlohmann/json.hpp>

#include "content/heroes/duz_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/scene.h"
#include "game/heroes/duz/duz.h"

namespace content {
namespace {

void WriteDuzTrialCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const duz* kit = hero.GetComponent<duz>();
    // A hero without this kit adds nothing to the report.
    if (!kit) return;
    trial["pipsMax"] = kit->tally.pipsMax;
    trial["guanzhiMax"] = kit->tally.guanzhiMax;
    trial["fullSkills"] = kit->tally.fullSkills;
    trial["alternativeSkills"] = kit->tally.alternativeSkills;
    trial["parryCounters"] = kit->tally.parryCounters;
    trial["clonesSpawned"] = kit->tally.clonesSpawned;
    trial["swordsSpawned"] = kit->tally.swordsSpawned;
    trial["transformations"] = kit->tally.transformations;
    trial["ultPhasesCompleted"] = kit->tally.ultPhasesCompleted;
    trial["endSequences"] = kit->tally.endSequences;
    // The one figure asked of the kit through a method; the others are read from its tally.
    trial["afterimagesEmitted"] = kit->AfterimagesEmitted();
    trial["ringSwords"] = kit->tally.ringSwords;
    trial["rainSwords"] = kit->tally.rainSwords;
}

// The form's trial starts where the form opens: full pips and a full ultimate.
void TuneDuzForTheForm(sky::SceneObject& hero) {
    duz* kit = hero.GetComponent<duz>();
    if (!kit) return;
    // Both amounts come from the kit's own limits, so the trial still starts ready if those are
    // retuned.
    kit->transformCounter = kit->maxTransformCounter;
    kit->ult_energy = kit->ultTransformEnergyCost;
    // The fields above are written directly, so the resource display is refreshed by hand
    // afterwards.
    kit->setResourceUI();
}

void RegisterDuzTrial(const char* name, bool forTheForm) {
    // Captured by value because the builder runs after this function has returned. Only the name's
    // pointer is copied, so the text must outlive the registration, as the constants passed below
    // do.
    sky::Scenes::Register(name, [name, forTheForm](sky::Scene& scene) {
        HeroTrialDesc d;
        d.name = name;
        d.heroes = {kDuzTemplate, "旅行者"};
        d.kitCounters = WriteDuzTrialCounters;
        if (forTheForm) d.heroTuning = TuneDuzForTheForm;
        BuildHeroTrialScene(scene, d);
    });
}

}  // namespace

void RegisterTrialDuzScene() {
    RegisterFightSceneContent();
    RegisterDuzTrial(kTrialDuzSceneName, false);
    RegisterDuzTrial(kTrialDuzTransformSceneName, true);
}

}  // namespace content
