#pragma once
// What a run does for its learning agents: the command line's overrides and
// the random policy's seed handed to the engine's agent stepping, the
// recording file, the outside policy on standard input and output (external
// mode), the end of a run after --episodes, and the run's agent summary.
#include <fstream>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "app/options.h"

namespace sky {
class Engine;
}

namespace app {

class AgentRun {
public:
    explicit AgentRun(const Options& options) : m_options(options) {}
    // Once the engine exists, before launch. False, with a message on stderr,
    // when the recording file cannot be made.
    bool Attach(sky::Engine& engine);
    // External mode: standard output carries protocol lines only.
    bool External() const { return m_options.agentType == "external"; }
    // A run counted in episodes in a scene without agents ends after this many frames.
    static constexpr int kFramesWithoutAgents = 600;
    // The episodes asked for have ended, or the outside policy quit or failed.
    bool Done(const sky::Engine& engine) const;
    // The outside policy's verdict (0 when it quit or never spoke).
    int ExitCode(const sky::Engine& engine) const;
    // The run is over: "bye" to the outside policy and the recording.
    void Close(sky::Engine& engine, int frames);
    // episodes, decisions, steps, reward_mean/min/max, game_seconds,
    // wall_seconds, speedup; nothing for a run without agents.
    void AddSummary(nlohmann::ordered_json& j, const sky::Engine& engine, double wallSeconds) const;

private:
    Options m_options;
    std::unique_ptr<std::ofstream> m_record;
};

}  // namespace app
