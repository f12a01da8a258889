// The pause menu's input editor played through the game's own set-up: a key
// rebound by keyboard and mouse then used in the arena, and a touch control
// moved on a phone, found where it was left on the next start and still
// pressed there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/session.h"
#include "content/content.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/input_editor_sample_scene.h"
#include "engine/core/log.h"
#include "engine/storage/user_folders.h"
#include "engine/ui/rect_transform.h"
#include "game/heroes/traveler/traveler.h"
#include "game/ui/in_game_ui.h"
#include "game/ui/input_customization_ui.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

constexpr float kEditorHeroFloorY = -1.0f;  // the field hero's y standing on the arena floor

class ArenaInputEditor : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-input-editor-" + std::to_string(::getpid()));
    void SetUp() override {
        content::RegisterAll();
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    app::Options Run(const std::string& platform, const fs::path& input) const {
        app::Options o;
        o.headless = true;
        o.platform = platform;
        o.scene = content::kArenaSceneName;
        o.seed = 1;
        o.inputFile = input.string();
        o.dataDir = (folder / "data").string();
        return o;
    }
    nlohmann::json Settings() const {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "data", ec))
            if (entry.path().filename() == "settings.json")
                return nlohmann::json::parse(test_files::ReadAll(entry.path()), nullptr, false);
        return {};
    }
};

// Escape, "自定义按键", "电脑", the Jump row's key, F; three Escapes back out of
// the key list, the editor and the menu; F then jumps.
TEST_F(ArenaInputEditor, JumpReboundToFByKeyboardAndMouseThenJumps) {
    sky::LogCapture log;
    nlohmann::ordered_json summary;
    {
        app::Session session(Run("desktop", test_files::SourceDir() / "content/input/arena_rebind_jump.input"));
        ASSERT_TRUE(session.Start());
        for (int i = 0; i < 135; ++i) session.Frame(1.0f / 60.0f);
        summary = session.Summary();
    }
    const nlohmann::json settings = Settings();
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings["KeyBinding.Jump"], 102);
    EXPECT_EQ(settings["KeyBinding.Interact"], 119) << "Interact takes Jump's W";
    EXPECT_EQ(summary["paused"], false);
    EXPECT_EQ(summary["locks"], 0);
    EXPECT_GT(summary["hero"]["y"].get<double>(), kEditorHeroFloorY + 1) << "F jumps";
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 0) << "every control the script names is found";
}

// The attack button's preview dragged to the upper left; on the next start the
// button is there, and a finger on it attacks.
TEST_F(ArenaInputEditor, ATouchControlMovedOnAPhoneStaysMovedAndStillAttacks) {
    {
        app::Session session(Run("phone", test_files::SourceDir() / "content/input/arena_touch_layout.input"));
        ASSERT_TRUE(session.Start());
        for (int i = 0; i < 70; ++i) session.Frame(1.0f / 60.0f);
    }
    const nlohmann::json settings = Settings();
    for (const char* field : {".x", ".y", ".scale"})
        EXPECT_TRUE(settings.contains(std::string("MobileLayout.TouchControls/AttackButton") + field)) << field;

    const fs::path tap = folder / "tap.input";
    std::ofstream(tap) << "5 touch begin 0 @HUD/TouchControls/AttackButton\n90 touch end 0 @HUD/TouchControls/AttackButton\n";
    sky::LogCapture log;
    std::optional<sky::Vec2> at;
    {
        app::Session session(Run("phone", tap));
        ASSERT_TRUE(session.Start());
        for (int i = 0; i < 120; ++i) session.Frame(1.0f / 60.0f);
        at = sky::RectTransformUtility::ScreenPointOfPath("HUD/TouchControls/AttackButton", {0, 0});
    }
    ASSERT_TRUE(at.has_value());
    EXPECT_LT(at->x, 480 / 4.0f) << "at the left";
    EXPECT_GT(at->y, 270 * 0.75f) << "at the top";
    const std::string hero = content::ArenaHeroNames().front();
    EXPECT_TRUE(log.Contains("Arena: " + hero + " plays " + 旅行者::kAttackStatePrefix) ||
                log.Contains("Arena: " + hero + " plays " + 旅行者::kJumpAttackState));
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

// The sample scene's HUD carries its own editor tree, which the editor binds.
TEST_F(ArenaInputEditor, TheSampleScenesHudBindsItsOwnEditorTree) {
    sky::LogCapture log;
    app::Options o = Run("desktop", {});
    o.inputFile.clear();
    o.scene = content::kInputEditorSampleSceneName;
    app::Session session(o);
    ASSERT_TRUE(session.Start());
    for (int i = 0; i < 5; ++i) session.Frame(1.0f / 60.0f);
    InGameUI* hud = InGameUI::instance.Get();
    ASSERT_NE(hud, nullptr);
    InputCustomizationUI* editor = hud->inputCustomization.Get();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->root.IsSet());
    EXPECT_EQ(editor->root->transform()->parent()->gameObject()->name(), InputCustomizationUI::kPrefabName);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

}  // namespace
