#pragma once
// The per-user folders: settings under the XDG config home, saves under the
// XDG data home, each in a "skyrend" folder. `--data-dir DIR` replaces both
// with DIR (tests and headless runs), so nothing of the real user is touched.
#include <filesystem>

namespace sky {

class UserFolders {
public:
    static constexpr const char* kApplicationName = "skyrend";
    static constexpr const char* kSettingsFileName = "settings.json";

    // $XDG_CONFIG_HOME/skyrend, else $HOME/.config/skyrend, else ./skyrend-config.
    static std::filesystem::path ConfigFolder();
    // $XDG_DATA_HOME/skyrend, else $HOME/.local/share/skyrend, else ./skyrend-data.
    // The game joins its save file name to this path.
    static std::filesystem::path DataFolder();
    static std::filesystem::path SettingsFile() { return ConfigFolder() / kSettingsFileName; }

    // Both folders become this one (empty clears the override). Process-wide.
    static void Override(const std::filesystem::path& folder);
    static bool IsOverridden();
};

}  // namespace sky
