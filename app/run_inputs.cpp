/*
 * Checks and applies what a run takes from outside, in three calls that Session::Start makes in
 * order. The first two can fail and run before the engine is built; AttachRunInputs needs the
 * engine and takes over the loaded script.
 */
#include "app/run_inputs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/input/input.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/user_folders.h"

namespace app {

bool PrepareUserFolders(const Options& options) {
    if (options.dataDir.empty()) return true;
    std::error_code ec;
    // Made absolute, so a later change of the working directory does not move the folder.
    std::filesystem::path dir = std::filesystem::absolute(options.dataDir, ec);
    if (!ec) std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "cannot use --data-dir %s: %s\n", options.dataDir.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    sky::UserFolders::Override(dir);
    return true;
}

bool LoadInputScript(const Options& options, std::optional<sky::InputScript>& script) {
    // No --input is a success with script left empty; AttachRunInputs then starts no playback.
    if (options.inputFile.empty()) return true;
    std::string why;
    script = sky::InputScript::Load(options.inputFile, &why);
    if (!script) {
        std::fprintf(stderr, "cannot read the input file %s: %s\n", options.inputFile.c_str(), why.c_str());
        return false;
    }
    return true;
}

void AttachRunInputs(const Options& options, std::optional<sky::InputScript> script) {
    sky::Settings::OpenUserFile();
    if (!options.platform.empty()) sky::Input::SetPlatformOverride(sky::Input::ParsePlatform(options.platform));
    if (script) sky::InputScriptPlayer::Play(std::move(*script));
}

}  // namespace app
