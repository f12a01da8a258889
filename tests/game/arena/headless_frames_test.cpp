// Headless runs draw only the frames that are written: the pictures and the
// summary are the same as when every frame is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"

namespace {

namespace fs = std::filesystem;

struct HeadlessRun {
    std::string summary;
    std::vector<std::string> pictures;  // frames out in frame order, then the screenshot
};

// Binary mode keeps the PNG bytes unaltered, and a file that cannot be opened comes back as an
// empty string, which the test's per-picture emptiness check then catches.
std::string ReadFileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Plays the same 150 frames with and without drawing the unwritten ones. Apart from the folder
// name, renderAll is the only option that differs, so a mismatch between two results comes from
// the skipped drawing.
HeadlessRun Play(bool renderAll) {
    const fs::path folder =
        fs::temp_directory_path() / ("skyrend-frames-" + std::to_string(::getpid()) + (renderAll ? "-all" : "-seen"));
    // Pictures left by an earlier run under the same process id would be listed with the new ones
    // and upset the count.
    fs::remove_all(folder);
    const char* source = std::getenv("SKY_SOURCE_DIR");
    app::Options o;
    o.headless = true;
    o.scene = content::kArenaSceneName;
    o.frames = 150;
    // 150 / 45 leaves three whole steps, so frames 45, 90 and 135 are written. Frame 150 is not a
    // multiple of 45 and is seen only through the screenshot.
    o.every = 45;
    o.renderAll = renderAll;
    o.inputFile = (fs::path(source ? source : ".") / "content/input/arena_minute.input").string();
    o.framesOutDir = (folder / "frames").string();
    o.screenshot = (folder / "last.png").string();
    o.dataDir = (folder / "data").string();
    sky::Log::ResetCounts();
    HeadlessRun r;
    testing::internal::CaptureStdout();
    // A fatal ASSERT needs a function returning void, so a failed run is recorded here and the
    // reading goes on.
    EXPECT_EQ(app::RunHeadless(o), 0);
    r.summary = testing::internal::GetCapturedStdout();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(o.framesOutDir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    // Added after the sort so that the screenshot stays last whatever the names of the frame
    // files.
    files.push_back(o.screenshot);
    for (const fs::path& p : files) r.pictures.push_back(ReadFileBytes(p));
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return r;
}

TEST(HeadlessFrames, FramesDrawnOnlyWhenWrittenMatchDrawingEveryFrame) {
    const HeadlessRun seen = Play(false), all = Play(true);
    EXPECT_EQ(seen.summary, all.summary);
    ASSERT_EQ(seen.pictures.size(), 4u) << "frames 45, 90 and 135, then the last frame";
    ASSERT_EQ(all.pictures.size(), seen.pictures.size());
    for (size_t i = 0; i < seen.pictures.size(); ++i) {
        EXPECT_FALSE(seen.pictures[i].empty());
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both pictures' raw bytes on a
        // mismatch.
        EXPECT_TRUE(seen.pictures[i] == all.pictures[i]) << "picture " << i << " differs";
    }
    EXPECT_NE(seen.pictures.front(), seen.pictures.back());
}

}  // namespace
