// The headless host: a fixed frame time of 1/60 s, no devices, a JSON summary at exit.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace app {

int RunHeadless(const Options& options) {
    Session session(options);
    if (!session.Start()) return 2;
    // Frames nobody will see are not drawn, so recorded runs go at simulation speed.
    if (!options.renderAll) session.RenderOnlyFramesSeen();
    int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames; ++i) session.Frame(1.0f / 60.0f, i == frames - 1);
    session.Finish();
    nlohmann::ordered_json j = session.Summary();
    std::printf("%s\n", j.dump().c_str());
    std::fflush(stdout);
    // A screenshot that was asked for and not written fails the run.
    if (!options.screenshot.empty() && !std::filesystem::exists(options.screenshot)) {
        std::fprintf(stderr, "screenshot %s was not written\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
