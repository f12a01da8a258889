/*
 * Drives the agents through each physics step and keeps the run's protocol output and statistics.
 * PhysicsStepBegin gathers the due decisions first, then has them answered locally or by the
 * outside policy, records them, and only then lets the agents act and advance. Agents enter and
 * leave through Register and Unregister and report episode ends back here, which can happen in the
 * middle of a step. Two flags limit the output: m_stopped after the outside policy quit or failed,
 * m_closed after the host finished the run.
 */
#include "engine/agent/agent_module.h"

#include <algorithm>
#include <string>

#include "engine/agent/agent.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace sky {

AgentModule::AgentModule() { m_random.Seed(m_options.seed); }
AgentModule::~AgentModule() = default;

// Seeding again restarts the random stream, so the same seed gives the same draws whatever was
// drawn before.
void AgentModule::Configure(const AgentRunOptions& options) {
    m_options = options;
    m_random.Seed(options.seed);
}

void AgentModule::ConnectExternal(std::istream& in, std::ostream& out) {
    m_external = std::make_unique<AgentLineWriter>(out);
    m_answers = std::make_unique<AgentAnswerReader>(in);
}

void AgentModule::Record(std::ostream& out) { m_recording = std::make_unique<AgentLineWriter>(out); }

// An agent that is enabled again keeps its number and is not counted twice, since only a negative
// number is replaced. The overrides are applied at every call. A maxStep of 0 is a real override
// that lifts the limit; -1 leaves the agent's own value.
void AgentModule::Register(Agent& agent) {
    if (agent.m_agentNumber < 0) {
        agent.m_agentNumber = m_agentsEver++;
        ++m_stats.agents;
    }
    if (m_options.overrideType)
        if (BehaviourParameters* p = agent.m_parameters.Get()) p->behaviourType = m_options.type;
    if (m_options.maxStep >= 0) agent.MaxStep = m_options.maxStep;
    if (m_options.decisionPeriod >= 1)
        if (DecisionRequester* r = agent.m_requester.Get()) r->DecisionPeriod = m_options.decisionPeriod;
    Ref<Agent> ref(&agent);
    // The list is sorted by instance id, and the search for an equal entry keeps an agent from
    // being stepped twice. With ids 4 and 9 present, 7 goes between them.
    if (std::find(m_agents.begin(), m_agents.end(), ref) != m_agents.end()) return;
    auto at = std::upper_bound(m_agents.begin(), m_agents.end(), ref, [](const Ref<Agent>& a, const Ref<Agent>& b) {
        return a.Id() < b.Id();
    });
    m_agents.insert(at, ref);
}

void AgentModule::Unregister(Agent& agent) {
    const int id = agent.GetInstanceID();
    m_agents.erase(std::remove_if(m_agents.begin(), m_agents.end(), [id](const Ref<Agent>& r) { return r.Id() == id; }),
                   m_agents.end());
}

// Returns a separate list, so callbacks that register or unregister agents do not disturb a
// caller's loop over it.
std::vector<Agent*> AgentModule::LiveAgents() const {
    std::vector<Agent*> live;
    for (const Ref<Agent>& r : m_agents)
        if (Agent* a = r.Get(); a && a->isActiveAndEnabled()) live.push_back(a);
    return live;
}

// Runs once, for both writers together, so a writer attached later gets no header. Agents are
// grouped by behaviour name: the first one supplies the settings on the line and the others only
// raise its count. A decision period of 0 tells that the first agent has no requester.
void AgentModule::WriteHeader() {
    if (m_headerWritten || (!m_external && !m_recording)) return;
    m_headerWritten = true;
    std::vector<AgentBehaviourLine> lines;
    for (Agent* a : LiveAgents()) {
        const AgentSetup setup = a->Setup();
        auto same = std::find_if(lines.begin(), lines.end(), [&](const AgentBehaviourLine& l) { return l.name == setup.name; });
        if (same != lines.end()) {
            ++same->agents;
            continue;
        }
        AgentBehaviourLine l;
        l.name = setup.name;
        l.agents = 1;
        l.observationSize = setup.observationSize;
        l.branchSizes = setup.branchSizes;
        const DecisionRequester* r = a->m_requester.Get();
        l.decisionPeriod = r ? std::max(1, r->DecisionPeriod) : 0;
        l.maxStep = a->MaxStep;
        l.seed = m_options.seed;
        lines.push_back(l);
    }
    for (AgentLineWriter* w : {m_external.get(), m_recording.get()})
        if (w) w->Header(lines);
}

// Swapping empties the pending list before any agent code runs, so each request is served once.
// Numbers without a live agent are passed over.
void AgentModule::ApplyResets() {
    std::vector<int> resets;
    resets.swap(m_pendingResets);
    for (int number : resets)
        for (Agent* a : LiveAgents())
            if (a->AgentNumber() == number) a->EpisodeInterrupted();
}

// Handles the decisions not sent outside. An External agent gets here only when no outside policy
// is connected, and then falls through to its heuristic.
void AgentModule::Choose(Decision& d) {
    const AgentSetup setup = d.agent->Setup();
    d.actions.discrete.assign(setup.branchSizes.size(), 0);
    if (setup.type == BehaviourType::Random) {
        for (size_t b = 0; b < setup.branchSizes.size(); ++b) d.actions.discrete[b] = m_random.NextInt(0, setup.branchSizes[b]);
        return;
    }
    if (setup.type == BehaviourType::External)
        Log::WarningOnce("agent.external.none", "no outside policy is connected; external agents use their heuristic");
    d.agent->Heuristic(d.actions);
    // The heuristic may have resized the buffer; this restores one value per branch, with 0 for
    // those it left out.
    d.actions.discrete.resize(setup.branchSizes.size(), 0);
}

void AgentModule::Stop(int exitCode, const std::string& error) {
    m_stopped = true;
    m_exitCode = exitCode;
    if (!error.empty() && m_external) m_external->Error(error);
    if (!error.empty()) Log::Error("agent protocol: " + error);
}

// Sends all observations before the one sync, whose flush lets the other side start answering;
// Read then blocks until the answers are complete. False means the run was stopped and the step
// must not go on.
bool AgentModule::AskExternal(std::vector<Decision>& due) {
    std::vector<AgentAsk> asks;
    for (const Decision& d : due) {
        if (!d.external) continue;
        m_external->Obs(d.agent->AgentNumber(), d.agent->EpisodeNumber(), d.agent->StepCount(), d.agent->GetReward(),
                        d.agent->LastObservations());
        asks.push_back({d.agent->AgentNumber(), d.agent->Setup().branchSizes});
    }
    if (asks.empty()) return true;
    m_external->Sync(m_physicsStep);
    AgentAnswers answers;
    std::string error;
    const AnswerStatus status = m_answers->Read(asks, m_agentsEver, answers, error);
    // Resets are kept whatever the status and take effect at the start of the next physics step,
    // not in this one.
    m_pendingResets.insert(m_pendingResets.end(), answers.resets.begin(), answers.resets.end());
    if (status == AnswerStatus::Quit) Stop(0, {});
    if (status == AnswerStatus::Malformed) Stop(2, error);
    if (status == AnswerStatus::EndOfInput) Stop(3, error);
    if (status != AnswerStatus::Complete) return false;
    // Complete guarantees an entry for each agent asked, so the lookup does not create an empty
    // action.
    for (Decision& d : due)
        if (d.external) d.actions.discrete = answers.actions[d.agent->AgentNumber()];
    return true;
}

void AgentModule::PhysicsStepBegin(float) {
    ++m_physicsStep;
    if (m_stopped || m_closed) return;
    ApplyResets();
    std::vector<Agent*> live = LiveAgents();
    if (!live.empty()) WriteHeader();
    for (Agent* a : live) a->BeginEpisodeIfIdle();
    std::vector<Decision> due;
    // Beginning an episode can run agent code, so the active state is checked again before a
    // request is taken.
    for (Agent* a : live)
        if (a->isActiveAndEnabled() && a->TakeDecisionRequest())
            due.push_back({a, {}, m_external && a->Setup().type == BehaviourType::External});
    for (Decision& d : due)
        if (!d.external) Choose(d);
    if (!AskExternal(due)) return;
    // Recorded before Act, because the action may add reward or end the episode and so change the
    // numbers written here.
    if (m_recording && !due.empty()) {
        for (const Decision& d : due) {
            m_recording->Obs(d.agent->AgentNumber(), d.agent->EpisodeNumber(), d.agent->StepCount(),
                             d.agent->GetReward(), d.agent->LastObservations());
            m_recording->Act(d.agent->AgentNumber(), d.actions.discrete);
        }
        m_recording->Sync(m_physicsStep);
    }
    for (Decision& d : due) {
        ++m_stats.decisions;
        d.agent->Act(d.actions);
    }
    // The live agents are collected anew, since the actions just taken may have disabled some or
    // brought in others.
    for (Agent* a : LiveAgents()) {
        ++m_stats.steps;
        if (a->AdvanceStep()) a->Finish(EpisodeEndReason::MaxStep, true);
    }
}

// The statistics count every end, even after the run has stopped or closed; only the lines are
// held back. The recording gets the ends of all agents, the outside policy just those of External
// ones. Episode rewards of 3 and -1 leave sum 2, min -1, max 3 and a mean of 1.
void AgentModule::ReportEpisodeEnd(Agent& agent, EpisodeEndReason reason) {
    ++m_stats.episodes;
    const float reward = agent.GetCumulativeReward();
    m_stats.rewardSum += reward;
    m_stats.rewardMin = std::min(m_stats.rewardMin, reward);
    m_stats.rewardMax = std::max(m_stats.rewardMax, reward);
    if (m_closed || m_stopped) return;
    WriteHeader();
    const bool external = m_external && agent.Setup().type == BehaviourType::External;
    for (AgentLineWriter* w : {external ? m_external.get() : nullptr, m_recording.get()})
        if (w)
            w->End(agent.AgentNumber(), agent.EpisodeNumber(), agent.StepCount(), agent.GetReward(),
                   agent.GetCumulativeReward(), reason, agent.LastObservations());
}

void AgentModule::Close(int frames) {
    if (m_closed) return;
    m_closed = true;
    // After a protocol failure the error was the last word, so no bye follows. A plain quit has
    // exit code 0 and still gets one.
    if (m_stopped && m_exitCode != 0) return;
    for (AgentLineWriter* w : {m_external.get(), m_recording.get()})
        if (w) w->Bye(m_stats.episodes, frames);
}

}  // namespace sky
