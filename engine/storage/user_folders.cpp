/*
 * Works out the per-user config and data folders from one process-wide override or from the
 * environment, read afresh on each call. No folder is created here.
 */
#include "engine/storage/user_folders.h"

#include <cstdlib>
#include <string>

namespace sky {

namespace fs = std::filesystem;

namespace {

// An empty path means no override.
fs::path g_override;

// XDG base folders must be absolute; a relative value is ignored, as the base
// directory rules ask.
fs::path XdgBase(const char* variable, const char* homeSuffix, const char* lastResort) {
    const char* value = std::getenv(variable);
    // With XDG_CONFIG_HOME=/tmp/c the result is /tmp/c/skyrend. An unset, empty or relative value
    // falls through to HOME, and then to a folder relative to the working directory.
    if (value && value[0] == '/') return fs::path(value) / UserFolders::kApplicationName;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / homeSuffix / UserFolders::kApplicationName;
    return fs::path(lastResort);
}

}  // namespace

fs::path UserFolders::ConfigFolder() {
    if (!g_override.empty()) return g_override;
    return XdgBase("XDG_CONFIG_HOME", ".config", "skyrend-config");
}

fs::path UserFolders::DataFolder() {
    if (!g_override.empty()) return g_override;
    return XdgBase("XDG_DATA_HOME", ".local/share", "skyrend-data");
}

void UserFolders::Override(const fs::path& folder) { g_override = folder; }

bool UserFolders::IsOverridden() { return !g_override.empty(); }

}  // namespace sky
