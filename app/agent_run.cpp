/*
 * Carries a run's learning-agent options into the engine's agent module and reads the outcome
 * back. Attach comes once, before launch; the hosts then poll Done after each frame and call Close
 * when the loop ends, while ExitCode and AddSummary only read the module's state. The recording
 * stream is owned here and lent to the module, so it has to outlive the module's use of it.
 */
#include "app/agent_run.h"

#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace app {

bool AgentRun::Attach(sky::Engine& engine) {
    sky::AgentModule& agents = engine.Module<sky::AgentModule>();
    sky::AgentRunOptions o;
    // The && skips parsing when no type was given, and a text that does not parse also leaves the
    // override off, so the scene's own types stand.
    o.overrideType = !m_options.agentType.empty() && sky::ParseBehaviourType(m_options.agentType, o.type);
    // Passed on as -1 when the flag is absent. ParseOptions refuses negative values, so -1 can
    // only mean "not given"; the decision period works the same way.
    o.maxStep = m_options.agentMaxStep;
    o.decisionPeriod = m_options.agentDecisionPeriod;
    o.seed = m_options.seed;
    agents.Configure(o);
    if (!m_options.agentRecord.empty()) {
        m_record = std::make_unique<std::ofstream>(m_options.agentRecord, std::ios::binary | std::ios::trunc);
        if (!*m_record) {
            std::fprintf(stderr, "cannot write the agent record %s\n", m_options.agentRecord.c_str());
            return false;
        }
        agents.Record(*m_record);
    }
    if (External()) agents.ConnectExternal(std::cin, std::cout);
    return true;
}

bool AgentRun::Done(const sky::Engine& engine) const {
    const sky::AgentModule* agents = engine.FindModule<sky::AgentModule>();
    if (!agents) return false;
    // Tested before the episode goal, so a stop request also ends runs that count no episodes.
    if (agents->StopRequested()) return true;
    if (m_options.episodes <= 0) return false;
    // A scene without agents would never end a run counted in episodes.
    if (agents->stats().agents == 0 && engine.time().frameCount >= kFramesWithoutAgents) {
        sky::Log::WarningOnce("agent.run.none", "--episodes: the scene has no learning agent; the run ends after " +
                                                    std::to_string(kFramesWithoutAgents) + " frames");
        return true;
    }
    // Compared with >=, since several agents may finish in one frame and carry the total past the
    // goal.
    return agents->stats().episodes >= m_options.episodes;
}

int AgentRun::ExitCode(const sky::Engine& engine) const {
    const sky::AgentModule* agents = engine.FindModule<sky::AgentModule>();
    return agents && agents->StopRequested() ? agents->ExitCode() : 0;
}

void AgentRun::Close(sky::Engine& engine, int frames) {
    if (sky::AgentModule* agents = engine.FindModule<sky::AgentModule>()) agents->Close(frames);
    // Flushed after the module's Close, so that anything it wrote last also reaches the file.
    if (m_record) m_record->flush();
}

void AgentRun::AddSummary(nlohmann::ordered_json& j, const sky::Engine& engine, double wallSeconds) const {
    const sky::AgentModule* agents = engine.FindModule<sky::AgentModule>();
    if (!agents || agents->stats().agents == 0) return;
    const sky::AgentRunStats& s = agents->stats();
    const double gameSeconds = engine.time().unscaledTime;
    j["episodes"] = s.episodes;
    j["decisions"] = s.decisions;
    j["steps"] = s.steps;
    j["reward_mean"] = s.RewardMean();
    // With no finished episode there is no minimum or maximum yet, so 0 is reported instead of the
    // fields' starting values.
    j["reward_min"] = s.episodes > 0 ? s.rewardMin : 0.0f;
    j["reward_max"] = s.episodes > 0 ? s.rewardMax : 0.0f;
    j["game_seconds"] = gameSeconds;
    j["wall_seconds"] = wallSeconds;
    // Game seconds per wall second: 100 game seconds in 4 wall seconds give 25. The test avoids
    // dividing by zero.
    j["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
}

}  // namespace app
