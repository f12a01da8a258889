#pragma once
// One run of the game, shared by the windowed and the headless hosts.
#include <chrono>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "app/agent_run.h"
#include "app/options.h"

namespace sky {
class Engine;
}

namespace app {

class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    bool Start();
    // lastFrame: the run ends after it (its picture is the screenshot).
    void Frame(float unscaledDelta, bool lastFrame = false);
    // Headless: frames are drawn only when written (frames out, the last frame)
    // or read back by the game.
    void RenderOnlyFramesSeen();
    // False when a screenshot or an audio file was asked for and not written.
    bool Finish();
    nlohmann::ordered_json Summary() const;
    // The mix: "device", "seconds", "peak", "rms", "voicesStarted", "mostVoices".
    nlohmann::ordered_json AudioSummary() const;
    sky::Engine& engine() { return *m_engine; }
    int frames() const { return m_frames; }
    AgentRun& agents() { return m_agents; }
    // Wall-clock seconds since Start.
    double WallSeconds() const;

private:
    Options m_options;
    std::unique_ptr<sky::Engine> m_engine;
    AgentRun m_agents;
    std::chrono::steady_clock::time_point m_started;
    int m_frames = 0;
    int m_uncountedWarnings = 0;  // bad input lines past those logged
};

}  // namespace app
