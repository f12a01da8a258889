#pragma once
#include "app/options.h"

namespace app {

// Runs the game with the given options; returns the process exit code.
int RunHeadless(const Options& options);
int RunWindowed(const Options& options);

}  // namespace app
