// The executable's own session, headless: started in the menu, a recorded
// click on the start button leads through the loading scene into the first
// stage, and the save file lives in the folder given by --data-dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/session.h"
#include "engine/core/engine.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/canvas.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRun, ARecordedClickOnStartReachesTheFirstStage) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-headless-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path input = folder / "start.input";
    // The start button is at the centre of the default 480 x 270 headless screen.
    std::ofstream(input) << "2 mouse move 240 135\n3 mouse down 0\n4 mouse up 0\n";

    app::Options options;
    options.headless = true;
    options.scene = "MainManu";
    options.inputFile = input.string();
    options.dataDir = (folder / "data").string();
    {
        app::Session session(options);
        ASSERT_TRUE(session.Start());
        ASSERT_EQ(sky::UI().ScreenSize(), (sky::Vec2{480, 270}));
        EXPECT_EQ(sky::Scenes::ActiveName(), "MainManu");
        bool sawLoadingScene = false;
        for (int i = 0; i < 240 && sky::Scenes::ActiveName() != "SampleScene"; ++i) {
            session.Frame(1.0f / 60.0f);
            sawLoadingScene = sawLoadingScene || sky::Scenes::ActiveName() == SceneLoading::LoadingSceneName;
        }
        EXPECT_TRUE(sawLoadingScene);
        EXPECT_EQ(sky::Scenes::ActiveName(), "SampleScene");
        ASSERT_TRUE(PlayerDataManager::instance.Alive());
        EXPECT_EQ(fs::path(PlayerDataManager::instance->savePath), folder / "data" / "playerdata.json");
        // The file is first written by the first change of the save.
        EXPECT_FALSE(fs::exists(folder / "data" / "playerdata.json"));
        PlayerDataManager::instance->AddGameCurrency(1);
        EXPECT_TRUE(fs::exists(folder / "data" / "playerdata.json"));
    }
    sky::UserFolders::Override({});
    fs::remove_all(folder);
}

}  // namespace
