/*
 * Plays a fixed timetable against the ultimate's presentation and records what came of it.
 * FrameStep starts the clock on the key press and hands each due cue to Give, which calls the
 * matching method of the presentation. The cut's handler comes back through a callback, notes
 * where the enemies stand and lets them go. Report gathers these records for the run report.
 */
#include "content/scenes/sirin_ult_trial_driver.h"

#include <nlohmann/json.hpp>

#include "content/scenes/sirin_ult_counters.h"
#include "engine/core/run_report.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/heroes/sirin/sirin_ult_presentation.h"
#include "game/team/player_key_bindings.h"

namespace content {

// The kit's ultimate in miniature: the mirror a while after the portal, the
// cut after the pulsing, "Finish" once the shatter has cleared everything.
const std::vector<SirinUltTrialDriver::Cue>& SirinUltTrialDriver::Schedule() {
    // Times must ascend: FrameStep looks at the next cue alone, so an early one placed after a
    // late one would wait for it.
    static const std::vector<Cue> cues = {
        {0, "Enter"}, {0.25f, "Portal"}, {0.7f, "Mirror"}, {1.1f, "Prepare"}, {1.7f, "Cut"}, {3.0f, "Finish"},
    };
    return cues;
}

void SirinUltTrialDriver::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    // A new Ref field of this class has to be passed on here as well.
    remap(presentation);
    for (auto& e : enemies) remap(e);
}

void SirinUltTrialDriver::CreationStep() {
    // The writer holds a bare this, so DestroyedStep has to remove it before the driver is gone.
    m_writer = sky::RunReport::AddWriter([this] { sky::RunReport::Set("trial", Report()); });
}

void SirinUltTrialDriver::DestroyedStep() {
    sky::RunReport::RemoveWriter(m_writer);
    // With the writer gone, this last copy keeps the results in the report after the driver's end.
    sky::RunReport::Set("trial", Report());
}

void SirinUltTrialDriver::FrameStep() {
    SirinUltPresentation* show = presentation.Get();
    if (!show) return;
    const float now = sky::Time::GameTime();
    // Negative means not started. The start time is not reset, so later presses change nothing,
    // and "Enter", due at 0, is given in the very frame of the press.
    if (m_startedAt < 0) {
        if (!PlayerKeyBindings::GetKeyDown(PlayerKeyBindings::Action::Ultimate)) return;
        m_startedAt = now;
    }
    // A long frame may owe several cues, and the loop gives them in order: a step from 0.2 to 0.8
    // seconds gives "Portal" and then "Mirror".
    const std::vector<Cue>& cues = Schedule();
    while (m_next < cues.size() && now - m_startedAt >= cues[m_next].at) Give(cues[m_next++].name, *show);
}

void SirinUltTrialDriver::Give(const std::string& cue, SirinUltPresentation& show) {
    // Noted before it is acted on, so "Finish" is listed even when the presentation is already
    // finishing and Clear is skipped.
    m_given.push_back(cue);
    if (cue == "Enter") {
        show.PauseEnemies();
        m_atPause = EnemyPositions();
    } else if (cue == "Portal") {
        show.OpenPortal();
    } else if (cue == "Mirror") {
        show.Reveal();
    } else if (cue == "Prepare") {
        show.PrepareCut();
    } else if (cue == "Cut") {
        // The handler may run after the driver is gone, hence the Ref in place of this. Positions
        // are read before the enemies resume, so they can be compared with those at the pause.
        show.Cut([ref = sky::Ref<SirinUltTrialDriver>(this)] {
            SirinUltTrialDriver* self = ref.Get();
            if (!self) return;
            self->m_atResume = self->EnemyPositions();
            ++self->m_cutCalls;
            if (SirinUltPresentation* p = self->presentation.Get()) p->ResumeEnemies();
        });
    } else if (cue == "Finish" && !show.IsFinishing()) {
        show.Clear();
    }
}

std::vector<sky::Vec2> SirinUltTrialDriver::EnemyPositions() const {
    std::vector<sky::Vec2> at;
    // Enemies that no longer exist are skipped, so the list may be shorter than the enemies and
    // its places may shift.
    for (const auto& ref : enemies)
        if (const sky::SceneObject* e = ref.Get()) at.push_back({e->transform()->position().x, e->transform()->position().y});
    return at;
}

nlohmann::ordered_json SirinUltTrialDriver::Report() const {
    nlohmann::ordered_json trial;
    trial["hero"] = "西琳";
    trial["cues"] = m_given;
    trial["cutCalls"] = m_cutCalls;
    if (const SirinUltPresentation* show = presentation.Get()) WriteSirinUltCounters(*show->gameObject(), trial);
    auto positions = [](const std::vector<sky::Vec2>& list) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (sky::Vec2 p : list) out.push_back({p.x, p.y});
        return out;
    };
    trial["enemiesAtPause"] = positions(m_atPause);
    trial["enemiesAtResume"] = positions(m_atResume);
    return trial;
}

}  // namespace content
