// The headless host: a fixed frame time of 1/60 s, no devices, a JSON summary at exit.
#include <csignal>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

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
    const int frames = options.frames < 0 ? 600 : options.frames;
    bool interrupted = false;
    for (int i = 0; i < frames && !interrupted; ++i) {
        // A stop asked for during a frame makes the next one the last: it is drawn, for the screenshot.
        interrupted = g_stopRequested != 0;
        session.Frame(1.0f / 60.0f, interrupted || i == frames - 1);
    }
    interrupted = interrupted || g_stopRequested != 0;
    g_stopRequested = 0;
    RestoreDefaultHandlers();
    const bool outputsWritten = session.Finish();
    nlohmann::ordered_json j = session.Summary();
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
    if (interrupted) return kInterruptedExitCode;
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
