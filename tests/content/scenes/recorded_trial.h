#pragma once
// A hero trial played headless through the game's own host, 3600 frames (or
// as many as given) with seed 1 and its recorded input from content/input, in
// a data folder of its own: the one-line JSON summary it prints (null when
// none), and whether clips were played in an order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace recorded_trial {

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("SKY_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

inline nlohmann::json Play(const std::string& scene, const std::string& inputFile, int frames = 3600) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("skyrend-" + scene + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    app::Options o;
    o.headless = true;
    o.scene = scene;
    o.frames = frames;
    o.seed = 1;
    o.inputFile = (SourceDir() / "content/input" / inputFile).string();
    o.dataDir = (folder / "data").string();
    o.logFile = (folder / "run.log").string();
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    const int code = app::RunHeadless(o);
    const std::string line = testing::internal::GetCapturedStdout();
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    EXPECT_EQ(code, 0);
    return nlohmann::json::parse(line, nullptr, false);
}

// The clips in the given order, each found after the one before.
inline bool InOrder(const nlohmann::json& anim, const std::vector<std::string>& wanted) {
    size_t at = 0;
    for (const std::string& w : wanted) {
        while (at < anim.size() && anim[at] != w) ++at;
        if (at == anim.size()) return false;
    }
    return true;
}

}  // namespace recorded_trial
