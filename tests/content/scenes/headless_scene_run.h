#pragma once
// One headless run of a scene through the game's own host, in a fresh temp
// folder (its data folder and any pictures the run writes go there), with the
// summary line it prints parsed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

struct HeadlessSceneRun {
    int exitCode = -1;
    nlohmann::json summary;
    std::filesystem::path folder;
};

// `more` adds options (a screenshot, frames out, recorded input) given the folder.
inline HeadlessSceneRun PlayHeadlessScene(
    const std::string& scene, const std::string& tag, int frames,
    const std::function<void(app::Options&, const std::filesystem::path& folder)>& more = {}) {
    namespace fs = std::filesystem;
    HeadlessSceneRun r;
    r.folder = fs::temp_directory_path() / ("skyrend-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(r.folder);
    fs::create_directories(r.folder);
    app::Options o;
    o.headless = true;
    o.scene = scene;
    o.frames = frames;
    o.dataDir = (r.folder / "data").string();
    if (more) more(o, r.folder);
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    r.exitCode = app::RunHeadless(o);
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    sky::UserFolders::Override({});
    return r;
}
