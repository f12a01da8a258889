#pragma once
// The recorder of a hero trial: it follows the hero on the field and writes a
// "trial" object into the run report: the hero, the kit states it entered and
// the animator states it played (repeats in a row merged), the enemies killed
// and whatever counters the kit's trial adds.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Enemy;

namespace content {

class TrialRecorder final : public sky::Behaviour {
public:
    SKY_COMPONENT(TrialRecorder)

    std::string hero;  // the template the trial is for
    // Adds the kit's own counters to the "trial" object.
    std::function<void(sky::SceneObject& hero, nlohmann::ordered_json& trial)> kitCounters;
    // The trial's tuning of the hero, applied once when it is first seen on the field.
    std::function<void(sky::SceneObject& hero)> heroTuning;
    // The action the hero plays, for a hero that plays without the animator; empty: its animator state.
    std::function<std::string(sky::SceneObject& hero)> currentAction;

    const std::vector<std::string>& states() const { return m_states; }
    const std::vector<std::string>& anim() const { return m_anim; }
    int enemiesKilled() const { return static_cast<int>(m_killed.size()); }
    nlohmann::ordered_json Report() const;

    void CreationStep() override;
    void FrameStep() override;
    void DestroyedStep() override;

private:
    int m_writer = -1;
    std::vector<std::string> m_states, m_anim;
    std::vector<sky::Ref<Enemy>> m_enemies;
    std::unordered_set<int> m_killed;
    sky::Ref<sky::SceneObject> m_hero;

    void Note(std::vector<std::string>& list, const std::string& entry);
    void WatchEnemies();
};

}  // namespace content
