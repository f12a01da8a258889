/*
 * Holds an agent's rewards, episode state and observations, and ties them to the AgentModule.
 * Enabling looks up the components, runs Initialize once and registers the agent. For a decision,
 * TakeDecisionRequest fills m_sensor and Act takes the actions chosen. Finish closes an episode
 * with a last observation and, if asked, begins the next. The step reward gathers from one Act to
 * the next, the cumulative reward over the whole episode.
 */
#include "engine/agent/agent.h"

#include <string>

#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace sky {

namespace {
AgentModule* ModuleIfAny() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindModule<AgentModule>() : nullptr;
}
}  // namespace

void Agent::AddReward(float r) {
    m_stepReward += r;
    m_cumulativeReward += r;
}

void Agent::SetReward(float r) {
    // Swaps this step's share in the total: with a step reward of 2 in a total of 5, setting 0.5
    // gives 3.5.
    m_cumulativeReward += r - m_stepReward;
    m_stepReward = r;
}

// The last parameters seen stand while they go away with the object, so the
// terminal observation of a destroyed agent keeps its size.
AgentSetup Agent::Setup() const {
    if (!m_parameters && gameObject() && !IsDestroyed()) m_parameters = gameObject()->GetComponent<BehaviourParameters>();
    if (const BehaviourParameters* p = m_parameters.Get()) {
        m_setup.name = p->behaviourName;
        m_setup.observationSize = p->observationSize;
        m_setup.branchSizes = p->branchSizes;
        m_setup.type = p->behaviourType;
    }
    return m_setup;
}

void Agent::EnabledStep() {
    m_parameters = gameObject()->GetComponent<BehaviourParameters>();
    m_requester = gameObject()->GetComponent<DecisionRequester>();
    Setup();
    if (!m_parameters)
        Log::WarningOnce("agent.parameters." + std::to_string(GetInstanceID()),
                         "agent " + gameObject()->name() +
                             " has no BehaviourParameters: it observes nothing and has no action branches",
                         this);
    if (!m_initialized) {
        // Set before the call, so Initialize cannot run twice even if it leads back here.
        m_initialized = true;
        Initialize();
    }
    if (Engine* e = Engine::TryCurrent()) e->Module<AgentModule>().Register(*this);
}

void Agent::DisabledStep() {
    // The end is reported while the agent is still registered with the module.
    if (m_episodeRunning) Finish(EpisodeEndReason::Interrupted, false);
    if (AgentModule* m = ModuleIfAny()) m->Unregister(*this);
}

void Agent::BeginEpisodeIfIdle() {
    if (m_episodeRunning) return;
    m_episodeRunning = true;
    m_stepCount = 0;
    m_cumulativeReward = 0;
    m_stepReward = 0;
    ++m_episodeNumber;
    OnEpisodeBegin();
}

// The end goes to the policy with the terminal observation at once, so one
// call ends exactly one episode wherever it comes from.
void Agent::Finish(EpisodeEndReason reason, bool beginNext) {
    // An idle agent gets a begin first, so the end reported below has one to match.
    BeginEpisodeIfIdle();
    Observe();
    m_episodeRunning = false;
    m_decisionRequested = false;
    ++m_completedEpisodes;
    if (AgentModule* m = ModuleIfAny()) m->ReportEpisodeEnd(*this, reason);
    m_stepReward = 0;
    if (beginNext && isActiveAndEnabled()) BeginEpisodeIfIdle();
}

void Agent::Observe() {
    m_sensor.Clear();
    CollectObservations(m_sensor);
    const int size = Setup().observationSize;
    const std::string id = std::to_string(GetInstanceID());
    if (m_sensor.NonFiniteCount() > 0)
        Log::ErrorOnce("agent.nonfinite." + id,
                       "agent " + gameObject()->name() + " observed a value that is not a finite number; it reads 0",
                       this);
    if (m_sensor.Count() != size)
        Log::WarningOnce("agent.observations." + id,
                         "agent " + gameObject()->name() + " observed " + std::to_string(m_sensor.Count()) +
                             " values, expected " + std::to_string(size) +
                             (m_sensor.Count() < size ? "; the rest read 0" : "; the surplus is dropped"),
                         this);
    // With 8 expected, 6 values gain two zeros and 10 lose the last two.
    m_sensor.FitTo(size);
}

bool Agent::TakeDecisionRequest() {
    if (!m_requester) m_requester = gameObject()->GetComponent<DecisionRequester>();
    if (m_requester && m_requester->isActiveAndEnabled() && m_requester->Due()) m_decisionRequested = true;
    if (!m_decisionRequested) return false;
    // Cleared before observing, so a request made while collecting stands for the next call.
    m_decisionRequested = false;
    Observe();
    return true;
}

void Agent::Act(const ActionBuffers& actions) {
    m_actions = actions;
    // Reset before the callback, so rewards given there count towards this decision's step.
    m_stepReward = 0;
    ++m_decisionCount;
    OnActionReceived(m_actions);
}

bool Agent::AdvanceStep() {
    ++m_stepCount;
    // A MaxStep of 3 gives true on the third call, and 0 or less means no limit; ending the
    // episode is left to the caller.
    return MaxStep > 0 && m_stepCount >= MaxStep;
}

}  // namespace sky
