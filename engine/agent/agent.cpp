#include "engine/agent/agent.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace sky {

void VectorSensor::AddObservation(Vec2 v) {
    m_values.push_back(v.x);
    m_values.push_back(v.y);
}

void VectorSensor::AddObservation(const Vec3& v) {
    m_values.push_back(v.x);
    m_values.push_back(v.y);
    m_values.push_back(v.z);
}

bool VectorSensor::FitTo(int size) {
    if (size < 0) size = 0;
    bool matched = Count() == size;
    m_values.resize(static_cast<size_t>(size), 0.0f);
    return matched;
}

void Agent::AddReward(float r) {
    m_stepReward += r;
    m_cumulativeReward += r;
}

void Agent::SetReward(float r) {
    m_cumulativeReward += r - m_stepReward;
    m_stepReward = r;
}

void Agent::EnsureStarted() {
    if (!m_initialized) {
        m_initialized = true;
        m_random.Seed(randomSeed);
        Initialize();
    }
    if (!m_episodeRunning) {
        m_episodeRunning = true;
        m_stepCount = 0;
        m_cumulativeReward = 0;
        m_stepReward = 0;
        OnEpisodeBegin();
    }
}

void Agent::EndEpisode() {
    if (!m_initialized) EnsureStarted();
    ++m_completedEpisodes;
    m_episodeRunning = false;
    m_decisionRequested = false;
    EnsureStarted();
}

void Agent::PhysicsStep() {
    EnsureStarted();
    ++m_stepCount;
    if (m_decisionRequested) {
        m_decisionRequested = false;
        Decide();
    }
    if (maxStep > 0 && m_stepCount >= maxStep && m_episodeRunning) EndEpisode();
}

void Agent::Decide() {
    m_sensor.Clear();
    CollectObservations(m_sensor);
    if (m_sensor.Count() > observationSize)
        Log::WarningOnce("agent.observations." + std::string(TypeName()),
                         "agent observed " + std::to_string(m_sensor.Count()) + " values, expected " +
                             std::to_string(observationSize) + "; the surplus is dropped",
                         this);
    // Fewer values than declared (nothing to observe yet) read as zeros.
    m_sensor.FitTo(observationSize);
    m_actions.discrete.assign(branchSizes.size(), 0);
    if (backend == AgentBackend::RandomPolicy) {
        for (size_t i = 0; i < branchSizes.size(); ++i) m_actions.discrete[i] = m_random.NextInt(0, branchSizes[i]);
    } else {
        Heuristic(m_actions);
        m_actions.discrete.resize(branchSizes.size(), 0);
    }
    m_stepReward = 0;
    ++m_decisionCount;
    OnActionReceived(m_actions);
}

void DecisionRequester::PhysicsStep() {
    int period = decisionPeriod > 0 ? decisionPeriod : 1;
    if (m_steps++ % period != 0) return;
    for (Agent* a : gameObject()->GetComponents<Agent>())
        if (a->isActiveAndEnabled()) a->RequestDecision();
}

}  // namespace sky
