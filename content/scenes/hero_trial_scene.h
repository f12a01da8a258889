#pragma once
// The shared builder of a hero's trial scene, on the fight-scene builder: the
// roster, a step and a slope on the ground, three training enemies (one close
// by attacks on a fixed rhythm with parryable strikes), the ultimate label on
// the fight HUD and the trial recorder that reports into the run report.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/prefabs/fight_scene.h"
#include "engine/core/math.h"

namespace sky {
class Scene;
class SceneObject;
}  // namespace sky

namespace content {

struct HeroTrialDesc {
    std::string name;                 // the scene's name and log voice
    std::vector<std::string> heroes;  // the roster; the first is the hero on trial
    std::vector<float> enemyX{3, 9, 13};
    sky::Vec2 step{5.5f, 1};           // centre x and height of the step
    float stepWidth = 2;
    std::vector<FightLedge> ledges;  // one-way ledges over the floor
    sky::Vec2 slopeFrom{-14, 0}, slopeTo{-9, 1.5f};  // rising from the floor
    std::function<void(sky::SceneObject& hero, nlohmann::ordered_json& trial)> kitCounters;
    // The trial's own tuning of the hero, applied once when it first takes the field.
    std::function<void(sky::SceneObject& hero)> heroTuning;
    // The action the hero plays, when it plays without the animator (reported as "anim").
    std::function<std::string(sky::SceneObject& hero)> currentAction;
    // Above 0: a dim global light of this intensity, with the ground drawn lit,
    // so the glow of the heroes' point lights shows on it.
    float ambientLight = 0;
    float cameraSize = 5;  // half the view's height
};

void BuildHeroTrialScene(sky::Scene& scene, const HeroTrialDesc& desc);

}  // namespace content
