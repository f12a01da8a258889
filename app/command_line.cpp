/*
 * Turns the arguments into options and picks the host; a parse error exits with 2 and help with 0,
 * both before any host starts.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"

namespace app {

int RunCommandLine(const std::vector<std::string>& args) {
    Options options;
    if (auto err = ParseOptions(args, options)) {
        std::fprintf(stderr, "%s\n%s", err->c_str(), UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (options.headless) return RunHeadless(options);
    return RunWindowed(options);
}

}  // namespace app
