// The headless host: a fixed frame time of 1/60 s, no devices, a JSON summary at exit.
#include <csignal>
#include <cstdio>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/render_module.h"

namespace app {

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

// Ctrl-C or a kill ends a long recorded run with its summary instead of nothing.
void InstallStopHandlers() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void RestoreDefaultHandlers() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}
}  // namespace

void RequestStop() { g_stopRequested = 1; }

int RunHeadless(const Options& options) {
    Session session(options);
    if (!session.Start()) return 2;
    // Frames nobody will see are not drawn, so recorded runs go at simulation speed.
    if (!options.renderAll) session.RenderOnlyFramesSeen();
    InstallStopHandlers();
    // With --episodes and no --frames the run lasts until that many episodes ended.
    const bool untilEpisodes = options.episodes > 0 && options.frames < 0;
    const int frames = options.frames >= 0 ? options.frames : untilEpisodes ? std::numeric_limits<int>::max() : 600;
    bool interrupted = false, agentsDone = false;
    for (int i = 0; i < frames && !interrupted && !agentsDone; ++i) {
        // A stop asked for during a frame makes the next one the last: it is drawn, for the screenshot.
        interrupted = g_stopRequested != 0;
        session.Frame(1.0f / 60.0f, interrupted || i == frames - 1);
        agentsDone = session.agents().Done(session.engine());
    }
    // Ended by the agents: the screenshot shows the frame they ended in.
    if (agentsDone && !options.screenshot.empty()) session.engine().Module<sky::RenderModule>().CaptureScreen();
    interrupted = interrupted || g_stopRequested != 0;
    g_stopRequested = 0;
    RestoreDefaultHandlers();
    session.agents().Close(session.engine(), session.frames());
    const bool outputsWritten = session.Finish();
    nlohmann::ordered_json j = session.Summary();
    // An outside policy owns standard output: the summary goes with the log to standard error.
    std::FILE* summaryOut = session.agents().External() ? stderr : stdout;
    std::fprintf(summaryOut, "%s\n", j.dump().c_str());
    std::fflush(summaryOut);
    if (interrupted) return kInterruptedExitCode;
    if (const int agentStatus = session.agents().ExitCode(session.engine())) return agentStatus;
    // A screenshot or audio file asked for and not written (a folder, a missing folder) fails the run.
    if (!outputsWritten) {
        const std::string what = options.audioOut.empty() ? "screenshot " + options.screenshot
                                                          : "screenshot or audio file";
        std::fprintf(stderr, "%s was not written\n", what.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
