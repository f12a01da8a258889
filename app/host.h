#pragma once
#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// Runs the game with the given options; returns the process exit code.
int RunHeadless(const Options& options);
int RunWindowed(const Options& options);
// False for SDL's stand-in drivers (offscreen, dummy) and none: the windowed
// host then runs headless.
bool IsRealVideoDriver(const char* name);
// The largest whole-number scale of the frame that fits the display's usable
// area (at least 1, so a tiny or unknown display still gets a window).
int WindowScaleFor(int usableWidth, int usableHeight, int frameWidth, int frameHeight);
// The whole command line: parses it, then runs a host (exit 2 with the usage on bad arguments).
int RunCommandLine(const std::vector<std::string>& args);

// Exit code of a headless run stopped by SIGINT or SIGTERM.
constexpr int kInterruptedExitCode = 130;
// What the headless host's signal handler does: the frame under way is finished
// and the run ends with its summary.
void RequestStop();

}  // namespace app
