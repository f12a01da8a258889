/*
 * Watches the hero on the field frame by frame and turns what it sees into one JSON object for the
 * run report. FrameStep gathers states, actions and kills, while Report only formats them.
 * CreationStep hooks up a writer that calls Report, and DestroyedStep unhooks it and stores the
 * result a last time.
 */
#include "content/scenes/trial_recorder.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/run_report.h"
#include "game/combat/enemy.h"
#include "game/team/gamemanager.h"
#include "game/team/kit_base.h"

namespace content {

void TrialRecorder::CreationStep() {
    m_writer = sky::RunReport::AddWriter([this] { sky::RunReport::Set("trial", Report()); });
}

// The writer holds a bare this, so it must be unhooked before the component goes.
void TrialRecorder::DestroyedStep() {
    // The report keeps the last state the trial wrote.
    sky::RunReport::RemoveWriter(m_writer);
    sky::RunReport::Set("trial", Report());
}

nlohmann::ordered_json TrialRecorder::Report() const {
    nlohmann::ordered_json trial;
    trial["hero"] = hero;
    trial["states"] = m_states;
    trial["anim"] = m_anim;
    trial["enemiesKilled"] = enemiesKilled();
    if (sky::SceneObject* h = m_hero.Get(); h && kitCounters) kitCounters(*h, trial);
    return trial;
}

void TrialRecorder::Note(std::vector<std::string>& list, const std::string& entry) {
    if (!entry.empty() && (list.empty() || list.back() != entry)) list.push_back(entry);
}

void TrialRecorder::FrameStep() {
    // Runs before the early return, so kills count even while another hero is on the field.
    WatchEnemies();
    gamemanager* gm = gamemanager::instance.Get();
    sky::SceneObject* onField = gm ? gm->player.Get() : nullptr;
    // A prefix test: an instance whose name adds a suffix to the template's still matches.
    if (!onField || onField->name().rfind(hero, 0) != 0) return;
    // An empty m_hero marks the first sighting, so it may be set only after this test.
    if (!m_hero && heroTuning) heroTuning(*onField);
    m_hero = onField;
    if (auto* kit = onField->GetComponent<角色基础代码>()) Note(m_states, 角色基础代码::StateName(kit->currentState));
    if (currentAction)
        Note(m_anim, currentAction(*onField));
    else if (auto* animator = onField->GetComponent<sky::Animator>())
        Note(m_anim, animator->GetCurrentStateName(0));
}

// An enemy counts as killed once it is seen with no health left, or gone.
void TrialRecorder::WatchEnemies() {
    for (Enemy* e : sky::FindObjectsOfType<Enemy>()) {
        bool known = false;
        for (const auto& r : m_enemies) known = known || r.Get() == e;
        if (!known) m_enemies.push_back(e);
    }
    for (const auto& r : m_enemies) {
        // Ids stay in the set, so an enemy healed or destroyed later is not counted twice.
        if (m_killed.count(r.Id())) continue;
        const Enemy* e = r.Get();
        if (!e || e->health <= 0) m_killed.insert(r.Id());
    }
}

}  // namespace content
