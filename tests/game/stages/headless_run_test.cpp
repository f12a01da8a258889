// The executable's own session, headless, from its title: the recorded loop
// clicks "开始游戏", picks the arena's stage, raises and lowers the difficulty,
// opens team selection and sends the team into the arena. The save file and
// the settings live in the folder given by --data-dir.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "content/scenes/arena_scene.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/canvas.h"
#include "game/stages/player_data_manager.h"
#include "game/stages/scene_loading.h"
#include "game/team/gamemanager.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

using test_files::ReadAll;
using test_files::SourceDir;

struct LoopRun {
    std::vector<std::string> scenes;  // each scene the run passed through, once
    std::vector<std::string> roster;  // the arena's game manager's templates
    nlohmann::json settings, save, summary;
};

// Plays the loop file (edited by `edit`) from the title until the arena runs.
LoopRun PlayLoop(const fs::path& folder, const std::string& saveText, void (*edit)(std::string&)) {
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::string input = ReadAll(SourceDir() / "content/input/stage_select_loop.input");
    if (edit) edit(input);
    std::ofstream(folder / "loop.input") << input;
    if (!saveText.empty()) std::ofstream(folder / "data" / "playerdata.json") << saveText;
    app::Options options;
    options.headless = true;
    options.inputFile = (folder / "loop.input").string();
    options.dataDir = (folder / "data").string();
    LoopRun run;
    {
        app::Session session(options);
        EXPECT_TRUE(session.Start());
        EXPECT_EQ(sky::UI().ScreenSize(), (sky::Vec2{480, 270}));
        for (int i = 0; i < 900 && !(gamemanager::instance.Alive() && gamemanager::instance->gamestart); ++i) {
            if (run.scenes.empty() || run.scenes.back() != sky::Scenes::ActiveName())
                run.scenes.push_back(sky::Scenes::ActiveName());
            session.Frame(1.0f / 60.0f);
        }
        if (run.scenes.back() != sky::Scenes::ActiveName()) run.scenes.push_back(sky::Scenes::ActiveName());
        run.summary = session.Summary();
        if (gamemanager* m = gamemanager::instance.Get())
            for (const auto& t : m->character) run.roster.push_back(t.Get() ? t->name() : "-");
    }
    sky::UserFolders::Override({});
    run.settings = nlohmann::json::parse(ReadAll(folder / "data" / "settings.json"), nullptr, false);
    run.save = nlohmann::json::parse(ReadAll(folder / "data" / "playerdata.json"), nullptr, false);
    fs::remove_all(folder);
    return run;
}

TEST(HeadlessRun, TheRecordedLoopLeadsFromTheTitleThroughTeamSelectionIntoTheArena) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-loop-" + std::to_string(::getpid()));
    LoopRun run = PlayLoop(folder, "", nullptr);
    const std::vector<std::string> expected{"登录界面", SceneLoading::LoadingSceneName, "MainManu",
                                            SceneLoading::LoadingSceneName, content::kArenaSceneName};
    EXPECT_EQ(run.scenes, expected);
    // The loop picks every playable hero in turn, 星见雅 fourth.
    EXPECT_EQ(run.roster, (std::vector<std::string>{"旅行者", "白厄", "迪卢克", "星见雅"}))
        << "the team chosen, not the scene's own";
    EXPECT_EQ(run.summary["scene"], content::kArenaSceneName);
    EXPECT_EQ(run.summary["team"], nlohmann::json::array({"旅行者", "白厄", "迪卢克", "星见雅"})) << run.summary.dump();
    ASSERT_TRUE(run.settings.is_object());
    EXPECT_EQ(run.settings["Selection.LastTeam.v1"], R"({"slots":["id:旅行者","id:白厄","id:迪卢克","id:星见雅"]})");
    EXPECT_FALSE(run.save.is_object()) << "nothing was spent or earned, so no save file was written";
}

// The same loop with a second "▶" in place of "◀": difficulty 2 costs 100 of the 120 saved.
TEST(HeadlessRun, APaidStageSpendsItsFeeFromTheSaveFile) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-loop-paid-" + std::to_string(::getpid()));
    LoopRun run = PlayLoop(folder, R"({"clearedScenes":[],"heroLevels":[],"gameCurrency":120})", [](std::string& in) {
        const std::string down = "400 mouse move 273 112";
        ASSERT_NE(in.find(down), std::string::npos);
        in.replace(in.find(down), down.size(), "400 mouse move 393 112");
    });
    EXPECT_EQ(run.scenes.back(), content::kArenaSceneName);
    ASSERT_TRUE(run.save.is_object());
    EXPECT_EQ(run.save["gameCurrency"], 20);
}

// The same loop with the first stage button, "veved", in the arena's place.
TEST(HeadlessRun, TheLoopPointedAtTheWaveStageEndsInIt) {
    fs::path folder = fs::temp_directory_path() / ("skyrend-loop-veved-" + std::to_string(::getpid()));
    LoopRun run = PlayLoop(folder, "", [](std::string& in) {
        const std::string arena = "240 mouse move 98 110";
        ASSERT_NE(in.find(arena), std::string::npos);
        in.replace(in.find(arena), arena.size(), "240 mouse move 98 218");
    });
    EXPECT_EQ(run.scenes.back(), "veved");
    EXPECT_EQ(run.summary["scene"], "veved");
    ASSERT_TRUE(run.summary.contains("stage")) << run.summary.dump();
    EXPECT_EQ(run.summary["stage"]["difficulty"], 0);
}

}  // namespace
