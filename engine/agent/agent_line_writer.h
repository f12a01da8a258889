#pragma once
// The lines of the agent protocol that the game writes: to an outside policy
// over standard output, and to a recording of a run (--agent-record). Fields
// are separated by one space, lines end in LF, numbers are written in the C
// locale with up to 9 significant digits and never as "nan" or "inf".
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace sky {

enum class EpisodeEndReason { Dead, MaxStep, Interrupted };
// "dead", "max_step", "interrupted".
const char* EpisodeEndReasonName(EpisodeEndReason reason);

struct AgentBehaviourLine {
    std::string name;
    int agents = 0;
    int observationSize = 0;
    std::vector<int> branchSizes;
    int decisionPeriod = 0;
    int maxStep = 0;
    uint64_t seed = 0;
};

class AgentLineWriter {
public:
    static constexpr int kVersion = 1;
    explicit AgentLineWriter(std::ostream& out) : m_out(out) {}

    // "skyrend-agent 1", a "behaviour" line each, then "ready".
    void Header(const std::vector<AgentBehaviourLine>& behaviours);
    void Obs(int agent, int episode, int step, float reward, const std::vector<float>& obs);
    void Act(int agent, const std::vector<int>& actions);
    void Sync(long physicsStep);
    void End(int agent, int episode, int step, float reward, float cumulative, EpisodeEndReason reason,
             const std::vector<float>& obs);
    void Bye(int episodes, int frames);
    void Error(const std::string& text);

    // 9 significant digits, C locale; 0 for NaN and the infinities.
    static std::string Number(float v);

private:
    void Line(const std::string& text, bool flush);
    std::ostream& m_out;
};

}  // namespace sky
