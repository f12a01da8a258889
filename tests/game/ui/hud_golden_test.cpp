// The HUD's golden frames: "HudSample" played headless as a phone for 90
// frames, and again with a tap on the pause button, each screenshot compared
// with tests/golden/ui/ (see tests/png_golden.h; SKY_UPDATE_GOLDEN=1 rewrites).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "app/options.h"
#include "content/content.h"
#include "content/scenes/hud_sample_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"
#include "tests/png_golden.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

// The exit code starts at -1, so a run that never filled it in can't pass for a success.
struct GoldenRun {
    int exitCode = -1;
    nlohmann::json summary;
};

// Plays the scene once and returns its exit code with the summary it prints. The frame count and
// seed are fixed so that the last picture is repeatable. An empty input means no input file, and
// the folder override is cleared afterwards so it doesn't outlive the run.
GoldenRun PlaySample(const fs::path& folder, const std::string& picture, const std::string& input) {
    app::Options o;
    o.headless = true;
    o.platform = "phone";
    o.scene = content::kHudSampleSceneName;
    o.frames = 90;
    o.seed = 1;
    o.screenshot = (folder / picture).string();
    if (!input.empty()) o.inputFile = (test_files::SourceDir() / input).string();
    // Data folder and log are named after the picture, so the second run doesn't start from what
    // the first one saved.
    o.dataDir = (folder / ("data-" + picture)).string();
    o.logFile = (folder / (picture + ".log")).string();
    // The log counts are global to the process; without the reset, errors and warnings from an
    // earlier test could show up in this run's summary.
    sky::Log::ResetCounts();
    testing::internal::CaptureStdout();
    GoldenRun r;
    r.exitCode = app::RunHeadless(o);
    // The summary goes to stdout, hence the capture around the run. Parsing is told not to throw,
    // so unreadable output gives a discarded value; the tests check the exit code before they look
    // into it.
    r.summary = nlohmann::json::parse(testing::internal::GetCapturedStdout(), nullptr, false);
    sky::UserFolders::Override({});
    return r;
}

class HudGolden : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the folder, so each uses a different picture name.
    fs::path folder = fs::temp_directory_path() / ("skyrend-hud-golden-" + std::to_string(::getpid()));
    void SetUp() override {
        content::RegisterAll();
        fs::create_directories(folder);
    }
};

TEST_F(HudGolden, ThePhoneHudShowsBarsFramesPortraitsControlsAndThePauseButton) {
    GoldenRun r = PlaySample(folder, "hud_phone.png", "");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["paused"], false);
    EXPECT_TRUE(png_golden::Matches(folder / "hud_phone.png", "ui/hud_phone.png", folder));
}

TEST_F(HudGolden, ATapOnThePauseButtonShowsTheMenu) {
    GoldenRun r = PlaySample(folder, "hud_pause.png", "content/input/hud_sample_pause.input");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.summary["errors"], 0);
    EXPECT_EQ(r.summary["warnings"], 0) << "the tap finds the pause button";
    EXPECT_EQ(r.summary["paused"], true);
    // The open menu holds exactly one panel lock, so the tap was handled once.
    EXPECT_EQ(r.summary["locks"], 1);
    EXPECT_TRUE(png_golden::Matches(folder / "hud_pause.png", "ui/hud_pause.png", folder));
}

}  // namespace
