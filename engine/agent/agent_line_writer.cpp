/*
 * Formats each protocol message as one line of text and sends it through Line, which also decides
 * about flushing. Obs and Act lines may wait in the stream's buffer; the lines that close a group
 * or stand alone (ready, sync, end, bye, error) flush, so a reader blocked on the other end gets
 * everything written before them as well.
 */
#include "engine/agent/agent_line_writer.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace sky {

const char* EpisodeEndReasonName(EpisodeEndReason reason) {
    switch (reason) {
        case EpisodeEndReason::Dead: return "dead";
        case EpisodeEndReason::MaxStep: return "max_step";
        case EpisodeEndReason::Interrupted: return "interrupted";
    }
    return "interrupted";
}

// Nine significant digits are enough to read back the same float: 0.1f becomes "0.100000001",
// while 1.5f stays "1.5". The comparison with 0 also catches negative zero, which would otherwise
// print as "-0". to_chars ignores the locale, so the decimal mark is always a point.
std::string AgentLineWriter::Number(float v) {
    if (!std::isfinite(v) || v == 0) return "0";
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

namespace {
void AppendValues(std::string& line, const std::vector<float>& values) {
    for (float v : values) {
        line += ' ';
        line += AgentLineWriter::Number(v);
    }
}
}  // namespace

void AgentLineWriter::Line(const std::string& text, bool flush) {
    m_out << text << '\n';
    if (flush) m_out.flush();
}

// The number of branches goes before their sizes, so a reader knows where the list stops: sizes 3
// and 2 are written as "branches 2 3 2".
void AgentLineWriter::Header(const std::vector<AgentBehaviourLine>& behaviours) {
    Line("skyrend-agent " + std::to_string(kVersion), false);
    for (const AgentBehaviourLine& b : behaviours) {
        std::string line = "behaviour " + b.name + " agents " + std::to_string(b.agents) + " obs " +
                           std::to_string(b.observationSize) + " branches " + std::to_string(b.branchSizes.size());
        for (int s : b.branchSizes) line += " " + std::to_string(s);
        line += " decision_period " + std::to_string(b.decisionPeriod) + " max_step " + std::to_string(b.maxStep) +
                " seed " + std::to_string(b.seed);
        Line(line, false);
    }
    Line("ready", true);
}

void AgentLineWriter::Obs(int agent, int episode, int step, float reward, const std::vector<float>& obs) {
    std::string line = "obs " + std::to_string(agent) + " " + std::to_string(episode) + " " + std::to_string(step) +
                       " " + Number(reward);
    AppendValues(line, obs);
    Line(line, false);
}

void AgentLineWriter::Act(int agent, const std::vector<int>& actions) {
    std::string line = "act " + std::to_string(agent);
    for (int a : actions) line += " " + std::to_string(a);
    Line(line, false);
}

void AgentLineWriter::Sync(long physicsStep) { Line("sync " + std::to_string(physicsStep), true); }

// Reward covers the time since the last decision, cumulative the whole episode; the terminal
// observation follows the reason to the end of the line.
void AgentLineWriter::End(int agent, int episode, int step, float reward, float cumulative, EpisodeEndReason reason,
                          const std::vector<float>& obs) {
    std::string line = "end " + std::to_string(agent) + " " + std::to_string(episode) + " " + std::to_string(step) +
                       " " + Number(reward) + " " + Number(cumulative) + " " + EpisodeEndReasonName(reason);
    AppendValues(line, obs);
    Line(line, true);
}

void AgentLineWriter::Bye(int episodes, int frames) {
    Line("bye " + std::to_string(episodes) + " " + std::to_string(frames), true);
}

void AgentLineWriter::Error(const std::string& text) { Line("error " + text, true); }

}  // namespace sky
