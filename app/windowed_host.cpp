// The windowed host. Until the renderer presents frames it falls back to a headless run.
#include <cstdio>

#include "app/host.h"

namespace app {

int RunWindowed(const Options& options) {
    std::fprintf(stderr, "no window host yet; running headless\n");
    Options o = options;
    o.headless = true;
    return RunHeadless(o);
}

}  // namespace app
