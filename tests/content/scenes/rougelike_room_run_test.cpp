// The room map through the executable's session, headless: the recorded click
// on "生成迷宫" builds the road and the summary line reports it, the same line
// for the same seed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "content/scenes/rougelike_room.h"
#include "engine/storage/user_folders.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

// Plays the recorded click in a fresh session and returns its summary. The folder is wiped before
// and after, so a second call with the same path starts without anything the first one saved.
nlohmann::ordered_json RunRoomMap(const fs::path& folder) {
    fs::remove_all(folder);
    app::Options options;
    options.headless = true;
    options.scene = content::kRougelikeRoomSceneName;
    options.seed = 7;
    options.inputFile = (test_files::SourceDir() / "content/input/room_map_generate.input").string();
    options.dataDir = folder.string();
    nlohmann::ordered_json summary;
    {
        // The block ends the session before the folder override is lifted and the folder deleted;
        // the summary is declared outside it to outlive the session.
        app::Session session(options);
        EXPECT_TRUE(session.Start());
        // A fixed step makes the 90 frames 1.5 seconds of game time on a machine of any speed.
        for (int i = 0; i < 90; ++i) session.Frame(1.0f / 60.0f);
        summary = session.Summary();
    }
    sky::UserFolders::Override({});
    fs::remove_all(folder);
    return summary;
}

TEST(RougelikeRoomRun, TheGenerateClickBuildsTheRoadAndTheSameSeedReportsTheSameLine) {
    const fs::path folder = fs::temp_directory_path() / ("skyrend-room-run-" + std::to_string(::getpid()));
    const nlohmann::ordered_json first = RunRoomMap(folder);
    ASSERT_TRUE(first.contains("roomMap")) << first.dump();
    EXPECT_GE(first["roomMap"]["rooms"].get<int>(), 5) << first.dump();
    EXPECT_GT(first["roomMap"]["enemies"].get<int>(), 0);
    EXPECT_EQ(first["errors"], 0);
    // Comparing the dumped text covers every field of the summary and, with ordered_json, the
    // order of the keys too.
    EXPECT_EQ(RunRoomMap(folder).dump(), first.dump());
}

}  // namespace
