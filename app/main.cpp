#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    if (auto err = app::ParseOptions(args, options)) {
        std::fprintf(stderr, "%s\n%s", err->c_str(), app::UsageText().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    if (options.headless) return app::RunHeadless(options);
    return app::RunWindowed(options);
}
