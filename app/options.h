#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string scene;          // empty: "Arena" (else the first scene of the build list)
    int frames = -1;            // -1: until the window closes (headless default 600)
    uint64_t seed = 1;
    std::string inputFile;
    std::string screenshot;
    std::string audioOut;       // headless: the run's mix as a WAV file
    std::string framesOutDir;
    int every = 1;
    bool renderAll = false;     // headless: draw every frame, not only those written
    std::string dataDir;
    std::string platform;       // "desktop", "phone" or "console"; empty: the built platform
    std::string logFile;
    std::string logLevel = "info";  // "debug", "info" or "warning"
    bool help = false;
    // Learning agents: the behaviour type of every agent (empty: as the scene
    // sets it), episodes to run (the run ends once that many ended in all),
    // overrides of the step limit and the decision period, a recording file.
    std::string agentType;
    int episodes = -1;
    int agentMaxStep = -1;
    int agentDecisionPeriod = -1;
    std::string agentRecord;
};

// Parses the command line; returns an error text on bad arguments.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
std::string UsageText();

}  // namespace app
