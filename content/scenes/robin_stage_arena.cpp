/*
 * Fills one descriptor for the shared trial builder, then adds an object of its own that turns key
 * presses into messages for the singer's object. The descriptor carries two callbacks, one for the
 * report's counters and one for starting energy; each looks up its component on the hero it is
 * handed and does nothing when that is absent. Registration brings in the fight-scene and hero
 * content as well as the scene itself.
 */
#include "content/scenes/robin_stage_arena.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/heroes/robin_content.h"
#include "content/prefabs/fight_scene.h"
#include "content/scenes/hero_trial_scene.h"
#include "engine/core/engine.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "game/robin/robin_kit.h"
#include "game/team/controlable.h"

namespace content {
namespace {

constexpr float kFullUltimate = 1000;

// Keys bound to operations of the singer's kit, called by name on her object.
class RobinStageKeys final : public sky::Behaviour {
public:
    SKY_COMPONENT(RobinStageKeys)

    struct Binding {
        sky::KeyCode key;
        std::string operation;
        sky::CallArg argument;
    };
    std::vector<Binding> bindings;

    void FrameStep() override {
        for (const Binding& b : bindings) {
            if (!sky::Input::GetKeyDown(b.key)) continue;
            // The kit is looked up at each press and not held, so this behaviour keeps no
            // reference to her; with no kit in the scene the press is dropped.
            if (知更鸟* kit = sky::Engine::Current().FindObjectOfType<知更鸟>())
                kit->gameObject()->SendMessage(b.operation, b.argument);
        }
    }
};

void WriteRobinCounters(sky::SceneObject& hero, nlohmann::ordered_json& trial) {
    const 知更鸟* kit = hero.GetComponent<知更鸟>();
    // A hero without the kit leaves the trial entry untouched, so these keys are absent and not
    // zero.
    if (!kit) return;
    const 知更鸟::Tally& t = kit->tally;
    trial["comboSteps"] = t.comboSteps;
    trial["waves"] = t.waves;
    trial["notes"] = t.notes;
    trial["lasers"] = t.lasers;
    trial["chargedWaves"] = t.chargedWaves;
    trial["birdsSummoned"] = t.birdsSummoned;
    trial["ultimates"] = t.ultimates;
    trial["selfSwitches"] = t.selfSwitches;
    trial["performanceSeconds"] = t.performanceSeconds;
    trial["damageDealt"] = t.damageDealt;
    trial["ultEnergy"] = kit->ult_energy;
}

void BuildRobinStageArena(sky::Scene& scene) {
    HeroTrialDesc d;
    d.name = kRobinStageArenaSceneName;
    d.heroes = {kRobinHeroTemplate, "旅行者", "白厄"};
    d.kitCounters = WriteRobinCounters;
    d.cameraSize = 6;  // she floats 3 above the field hero
    // The trial shows the birds at once: she starts with full skill energy.
    d.heroTuning = [](sky::SceneObject& hero) {
        // The hook does not test which hero it was given: whichever one the builder passes gets
        // the energy, provided it has a Controlable.
        if (auto* body = hero.GetComponent<Controlable>()) body->ChangeEnergy(角色基础代码::kSkillEnergyMaximum, 角色基础代码::kSkillEnergyMaximum);
    };
    BuildHeroTrialScene(scene, d);
    auto* keys = sky::SceneObject::Create("RobinStageKeys")->AddComponent<RobinStageKeys>();
    // Operations are matched by their text, so renaming one on the kit means changing it here too.
    keys->bindings = {{kRobinStageDanceKey, "StartPerformance", {}},
                      {kRobinStageEnergyKey, "GrantEnergy", sky::CallArg::Float(kFullUltimate)}};
}

}  // namespace

void RegisterRobinStageArena() {
    RegisterFightSceneContent();
    RegisterRobinHeroContent();
    sky::Scenes::Register(kRobinStageArenaSceneName, BuildRobinStageArena);
}

}  // namespace content
