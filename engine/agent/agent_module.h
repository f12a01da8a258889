#pragma once
// The stepping of every agent of the run, in the engine's early slot of each
// physics step (before any behaviour's PhysicsStep): each live agent's episode
// begins when idle, the agents due a decision (by their DecisionRequester or a
// RequestDecision) are observed in creation order, their policies answer in
// one call (one "sync" of the line protocol), OnActionReceived runs once per
// decision, then every agent's step count advances and MaxStep is enforced.
// Nothing is decided without a physics step (time scale 0).
//
// The host configures the run (command-line overrides, the seed of the random
// policy), may connect an outside policy and a recording, and reads the
// statistics for its summary.
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <vector>

#include "engine/agent/agent_answer_reader.h"
#include "engine/agent/agent_line_writer.h"
#include "engine/agent/behaviour_parameters.h"
#include "engine/agent/vector_sensor.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"

namespace sky {

class Agent;

struct AgentRunOptions {
    bool overrideType = false;  // every agent takes `type`
    BehaviourType type = BehaviourType::Heuristic;
    int maxStep = -1;           // >= 0 replaces each agent's MaxStep
    int decisionPeriod = -1;    // >= 1 replaces each requester's period
    uint64_t seed = 1;          // the random policy's stream
};

struct AgentRunStats {
    int agents = 0;       // agents that came alive in the run
    int episodes = 0;     // episodes ended, every reason
    long decisions = 0;
    long steps = 0;       // agent steps (one per live agent per physics step)
    double rewardSum = 0;  // of the ended episodes' rewards
    float rewardMin = std::numeric_limits<float>::infinity();
    float rewardMax = -std::numeric_limits<float>::infinity();
    double RewardMean() const { return episodes > 0 ? rewardSum / episodes : 0; }
};

class AgentModule final : public EngineModule {
public:
    AgentModule();
    ~AgentModule() override;

    void PhysicsStepBegin(float fixedDelta) override;

    // Before the first agent comes alive.
    void Configure(const AgentRunOptions& options);
    const AgentRunOptions& options() const { return m_options; }
    // Agents of type External ask the program on the other end of these
    // streams. The streams outlive the engine, or the run is closed first.
    void ConnectExternal(std::istream& in, std::ostream& out);
    // Every decision with its action and every episode end, in protocol lines.
    void Record(std::ostream& out);
    // The run is over: "bye" goes out and nothing more after it.
    void Close(int frames);

    // The outside policy quit or broke the protocol: the host ends the run
    // with ExitCode (0 after quit, 2 after a bad line, 3 after the input ended).
    bool StopRequested() const { return m_stopped; }
    int ExitCode() const { return m_exitCode; }
    const AgentRunStats& stats() const { return m_stats; }
    long PhysicsSteps() const { return m_physicsStep; }

    // Called by agents.
    void Register(Agent& agent);
    void Unregister(Agent& agent);
    void ReportEpisodeEnd(Agent& agent, EpisodeEndReason reason);

private:
    struct Decision {
        Agent* agent;
        ActionBuffers actions;
        bool external;
    };
    std::vector<Agent*> LiveAgents() const;
    void ApplyResets();
    void WriteHeader();
    void Choose(Decision& d);
    bool AskExternal(std::vector<Decision>& due);
    void Stop(int exitCode, const std::string& error);

    AgentRunOptions m_options;
    RandomGenerator m_random;
    std::vector<Ref<Agent>> m_agents;  // live, in creation order
    int m_agentsEver = 0;
    std::unique_ptr<AgentLineWriter> m_external, m_recording;
    std::unique_ptr<AgentAnswerReader> m_answers;
    std::vector<int> m_pendingResets;
    AgentRunStats m_stats;
    long m_physicsStep = 0;
    bool m_headerWritten = false;
    bool m_stopped = false;
    bool m_closed = false;
    int m_exitCode = 0;
};

}  // namespace sky
