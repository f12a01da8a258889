/*
 * Builds one trial in two variants that differ in scene name, hero template and how the played
 * action is read. BuildTrial fills a HeroTrialDesc and leaves the scene itself to the shared
 * builder; its callbacks look up their component on the hero they are given and tolerate its
 * absence. The frame variant also supplies currentAction, which takes the place of the animator's
 * state name in the trial's record.
 */
#include "content/scenes/trial_sirin_scene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "content/heroes/sirin_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "content/scenes/sirin_ult_counters.h"
#include "engine/core/scene.h"
#include "game/heroes/sirin/sirin.h"
#include "game/heroes/sirin/sirin_frame_anim.h"

namespace content {
namespace {

void WriteCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const 西琳* kit = hero.GetComponent<西琳>();
    if (!kit) return;
    trial["starsMax"] = kit->tally.starsMax;
    trial["magicStacksMax"] = kit->tally.magicStacksMax;
    trial["chargesFirstStage"] = kit->tally.chargesFirstStage;
    trial["chargesSecondStage"] = kit->tally.chargesSecondStage;
    trial["waves"] = kit->tally.waves;
    trial["traceDetonations"] = kit->tally.traceDetonations;
    trial["burnTicks"] = kit->tally.burnTicks;
    trial["domainStrikes"] = kit->tally.domainStrikes;
    trial["joinStrikes"] = kit->tally.joinStrikes;
    WriteSirinUltCounters(hero, trial);
}

void BuildTrial(sky::Scene& scene, const char* name, const char* hero) {
    HeroTrialDesc d;
    d.name = name;
    d.heroes = {hero, "旅行者"};
    d.enemyX = {3, 6, 9, 13};
    d.kitCounters = WriteCounters;
    d.cameraSize = 6;  // the domain strike reaches 9 around her
    d.heroTuning = [](sky::SceneObject& h) {
        if (auto* kit = h.GetComponent<西琳>()) kit->ChangeUltEnergy(角色基础代码::kUltEnergyMaximum);
    };
    // The parameter is a plain char pointer, so it is made a std::string to compare text, not
    // addresses.
    if (std::string(hero) == kSirinFramesTemplate)
        d.currentAction = [](sky::SceneObject& h) {
            const auto* frames = h.GetComponent<西琳帧动画>();
            // TrialRecorder::Note drops an empty name, so a hero without frames just leaves the
            // action list empty.
            return frames ? frames->CurrentAction() : std::string();
        };
    BuildHeroTrialScene(scene, d);
}

}  // namespace

void RegisterTrialSirinScenes() {
    RegisterFightSceneContent();
    sky::Scenes::Register(kTrialSirinSceneName,
                          [](sky::Scene& scene) { BuildTrial(scene, kTrialSirinSceneName, kSirinTemplate); });
    sky::Scenes::Register(kTrialSirinFramesSceneName,
                          [](sky::Scene& scene) { BuildTrial(scene, kTrialSirinFramesSceneName, kSirinFramesTemplate); });
}

}  // namespace content
