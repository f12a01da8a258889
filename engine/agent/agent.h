#pragma once
// Learning agents: a behaviour that observes, acts through discrete action
// branches and collects rewards over episodes, stepped by the engine once per
// physics step. The actions come from the agent's own heuristic, a seeded
// random policy or an outside program over a line protocol; nothing trains here.
//
// Implemented:
//   - Agent: Initialize (once, at its first enable), OnEpisodeBegin (before the
//     episode's first decision), CollectObservations, OnActionReceived with one
//     value per discrete branch, Heuristic; AddReward, SetReward,
//     GetCumulativeReward, GetReward (since the last decision); EndEpisode and
//     EpisodeInterrupted (the terminal observation goes to the policy, the next
//     episode begins at once); MaxStep (reaching it interrupts the episode);
//     an agent disabled or destroyed mid-episode ends it as interrupted
//   - BehaviourParameters beside the agent: name, observation size, branch
//     sizes, type (Heuristic, Random, External); DecisionRequester: period and offset
//   - VectorSensor: floats, whole numbers, bools, 2D and 3D vectors; padded or
//     cut to the declared size with one warning per agent; a value that is not
//     a finite number becomes 0 with one error per agent
//   - stepping (AgentModule): in an early slot of every physics step, before any
//     behaviour's PhysicsStep, decisions in agent creation order, one policy call
//     per step; run settings and overrides; run statistics
//   - the external line protocol (AgentLineWriter, AgentAnswerReader) and the
//     recording of every decision and episode end in its format
// Not yet:
//   - training inside the game, a built-in learned policy
//   - continuous actions, action masks, stacked observations, image observations
//   - repeating the last action between decisions
#include <string>
#include <vector>

#include "engine/agent/agent_line_writer.h"
#include "engine/agent/behaviour_parameters.h"
#include "engine/agent/decision_requester.h"
#include "engine/agent/vector_sensor.h"
#include "engine/core/component.h"

namespace sky {

class AgentModule;

// What the agent's policy is told, from its BehaviourParameters.
struct AgentSetup {
    std::string name = "Agent";
    int observationSize = 0;
    std::vector<int> branchSizes;
    BehaviourType type = BehaviourType::Heuristic;
};

class Agent : public Behaviour {
public:
    SKY_COMPONENT(Agent)
    Agent() = default;
    // A copy takes the settings, not the episode under way.
    Agent(const Agent& other) : Behaviour(other), MaxStep(other.MaxStep) {}

    // Physics steps an episode may last; 0: no limit.
    int MaxStep = 0;

    // What a concrete agent overrides.
    virtual void Initialize() {}
    virtual void OnEpisodeBegin() {}
    virtual void CollectObservations(VectorSensor& sensor) {}
    virtual void OnActionReceived(const ActionBuffers& actions) {}
    virtual void Heuristic(ActionBuffers& actionsOut) {}

    void AddReward(float r);
    void SetReward(float r);
    float GetCumulativeReward() const { return m_cumulativeReward; }
    float GetReward() const { return m_stepReward; }
    // Ends the episode (a terminal end, "dead" in the protocol) and begins the next at once.
    void EndEpisode() { Finish(EpisodeEndReason::Dead, true); }
    // Ends the episode as cut short, and begins the next at once.
    void EpisodeInterrupted() { Finish(EpisodeEndReason::Interrupted, true); }
    void RequestDecision() { m_decisionRequested = true; }
    int StepCount() const { return m_stepCount; }
    int CompletedEpisodes() const { return m_completedEpisodes; }
    int DecisionCount() const { return m_decisionCount; }
    // 1 for the first episode; 0 before any began.
    int EpisodeNumber() const { return m_episodeNumber; }
    // From 0 in the order agents first came alive in the run; -1 before.
    int AgentNumber() const { return m_agentNumber; }
    const std::vector<float>& LastObservations() const { return m_sensor.values(); }
    const ActionBuffers& LastActions() const { return m_actions; }
    // The parameters beside the agent (defaults without them).
    AgentSetup Setup() const;

    // A subclass that overrides these calls them first.
    void EnabledStep() override;
    void DisabledStep() override;

private:
    friend class AgentModule;
    void BeginEpisodeIfIdle();
    void Finish(EpisodeEndReason reason, bool beginNext);
    void Observe();
    // Stepping, called by the module.
    bool TakeDecisionRequest();
    void Act(const ActionBuffers& actions);
    bool AdvanceStep();  // true when the step reached MaxStep
    void DeclinedReward() { m_stepReward = 0; }

    VectorSensor m_sensor;
    ActionBuffers m_actions;
    // Found at enable, or later when added after it.
    mutable Ref<BehaviourParameters> m_parameters;
    mutable AgentSetup m_setup;
    Ref<DecisionRequester> m_requester;
    float m_cumulativeReward = 0;
    float m_stepReward = 0;
    int m_stepCount = 0;
    int m_completedEpisodes = 0;
    int m_decisionCount = 0;
    int m_episodeNumber = 0;
    int m_agentNumber = -1;
    bool m_initialized = false;
    bool m_episodeRunning = false;
    bool m_decisionRequested = false;
};

}  // namespace sky
