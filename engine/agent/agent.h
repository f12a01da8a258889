#pragma once
// Learning agents: a behaviour that observes, acts through discrete action
// branches and collects rewards over episodes. No training happens here; the
// actions come from the agent's own heuristic or from a seeded random policy.
//
// Implemented:
//   - Agent base: Initialize (once, at its first physics step), OnEpisodeBegin,
//     CollectObservations into a fixed-size float vector, OnActionReceived with
//     one value per discrete branch, Heuristic filling the action buffer
//   - rewards: AddReward, SetReward, GetCumulativeReward; EndEpisode (starts the
//     next episode at once), max step (ends the episode when reached), step count
//   - decisions: RequestDecision (served at the agent's next physics step), and
//     DecisionRequester asking every N physics steps
//   - backends: heuristic only, random policy (seeded)
// Not yet:
//   - continuous actions, action masks, stacked observations, visual sensors
//   - trained policies, inference and any training
//   - repeating the last action between decisions
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace sky {

// The observations of one decision, padded with zeros or cut to the declared size.
class VectorSensor {
public:
    void AddObservation(float v) { m_values.push_back(v); }
    void AddObservation(int v) { m_values.push_back(static_cast<float>(v)); }
    void AddObservation(bool v) { m_values.push_back(v ? 1.0f : 0.0f); }
    void AddObservation(Vec2 v);
    void AddObservation(const Vec3& v);
    const std::vector<float>& values() const { return m_values; }
    int Count() const { return static_cast<int>(m_values.size()); }
    void Clear() { m_values.clear(); }
    // Pads with zeros or drops the surplus; true when the count already matched.
    bool FitTo(int size);

private:
    std::vector<float> m_values;
};

// One value per discrete branch.
struct ActionBuffers {
    std::vector<int> discrete;
    int Get(int branch) const {
        return branch >= 0 && branch < static_cast<int>(discrete.size()) ? discrete[static_cast<size_t>(branch)] : 0;
    }
};

enum class AgentBackend { HeuristicOnly, RandomPolicy };

class Agent : public Behaviour {
public:
    SKY_COMPONENT(Agent)
    Agent() = default;

    // Settings set on the object.
    int maxStep = 0;  // 0: no limit
    int observationSize = 13;
    std::vector<int> branchSizes{5, 11};
    AgentBackend backend = AgentBackend::HeuristicOnly;
    uint64_t randomSeed = 1;

    // What a concrete agent overrides.
    virtual void Initialize() {}
    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(VectorSensor& sensor) {}
    virtual void OnActionReceived(const ActionBuffers& actions) {}
    virtual void Heuristic(ActionBuffers& actionsOut) {}

    void AddReward(float r);
    void SetReward(float r);
    float GetCumulativeReward() const { return m_cumulativeReward; }
    // The reward since the last decision.
    float GetReward() const { return m_stepReward; }
    // Closes the episode and begins the next one at once.
    void EndEpisode();
    void RequestDecision() { m_decisionRequested = true; }
    int StepCount() const { return m_stepCount; }
    int CompletedEpisodes() const { return m_completedEpisodes; }
    int DecisionCount() const { return m_decisionCount; }
    const std::vector<float>& LastObservations() const { return m_sensor.values(); }
    const ActionBuffers& LastActions() const { return m_actions; }

    // Counts the step and serves a pending decision. A subclass that overrides
    // it calls this first.
    void PhysicsStep() override;

private:
    void EnsureStarted();
    void Decide();

    VectorSensor m_sensor;
    ActionBuffers m_actions;
    RandomGenerator m_random;
    float m_cumulativeReward = 0;
    float m_stepReward = 0;
    int m_stepCount = 0;
    int m_completedEpisodes = 0;
    int m_decisionCount = 0;
    bool m_initialized = false;
    bool m_episodeRunning = false;
    bool m_decisionRequested = false;
};

// Asks the agent on the same object for a decision every decisionPeriod physics steps.
class DecisionRequester : public Behaviour {
public:
    SKY_COMPONENT(DecisionRequester)
    int decisionPeriod = 5;
    // Runs before agents, so a request is served in the same step.
    int ExecutionOrder() const override { return -1000; }
    void PhysicsStep() override;

private:
    int m_steps = 0;
};

}  // namespace sky
