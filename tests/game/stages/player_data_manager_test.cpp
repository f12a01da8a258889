/*
 * Checks how the player data manager loads, changes and saves its data, first on an in-memory disk
 * and then on real files. In the StageWorld tests a save text is placed under kSavePath before the
 * manager is made, because it loads as it is created; the tests then compare the balance, the
 * raised events and the stored JSON. The PlayerDataOnDisk tests do the same in a temporary folder
 * and add damaged, oversized, unreadable and blocked files. The manager's instance and file access
 * are static, so that fixture resets both before a manager is created.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_folders.h"
#include "game/stages/scenes_manager.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::kSavePath;
using stages_test::StageWorld;
namespace fs = std::filesystem;

// Collects the balances raised by a manager, in order. The connected lambda captures this, so a
// Watch must not be copied or moved once On has been called.
struct Watch {
    std::vector<int> raised;
    void On(PlayerDataManager* m) {
        m->GameCurrencyChanged.Connect([this](int v) { raised.push_back(v); });
    }
};

// Text that is not JSON, or that has no such number, throws here and fails the test.
int StoredCurrency(const std::string& text) { return nlohmann::json::parse(text)["gameCurrency"].get<int>(); }

TEST(PlayerDataManager, NoFileGivesANewSaveAndTheFirstChangeCreatesIt) {
    StageWorld w;
    PlayerDataManager* m = w.MakeDataManager();
    EXPECT_EQ(PlayerDataManager::instance.Get(), m);
    EXPECT_EQ(m->savePath, kSavePath);
    EXPECT_EQ(m->GameCurrency(), 0);
    EXPECT_FALSE(m->HasClearedScene("蒙德"));
    EXPECT_TRUE(w.disk->files.empty()) << "nothing is written at load";
    // Loading left the disk empty, so this first change is what creates the file.
    m->AddGameCurrency(30);
    ASSERT_TRUE(w.disk->files.count(kSavePath));
    EXPECT_EQ(StoredCurrency(w.disk->files[kSavePath]), 30);
}

// One change to a starting balance. The event and the write are expected together or not at all,
// hence a single flag for both.
struct CurrencyCase {
    const char* name;
    int start;
    bool spend;  // else add
    int amount;
    bool expectResult;
    int expectBalance;
    bool expectEventAndWrite;
};

TEST(PlayerDataManager, CurrencyChanges) {
    // Adding never wraps: INT_MAX - 3 plus 10 stops at INT_MAX. Adding zero or less changes
    // nothing and writes nothing, while spending zero or less succeeds and still raises the event
    // and writes. A refused spend, such as 100 out of 99, leaves both balance and file alone.
    const CurrencyCase cases[] = {
        {"add", 10, false, 5, true, 15, true},
        {"add zero", 10, false, 0, true, 10, false},
        {"add negative", 10, false, -5, true, 10, false},
        {"add saturates", INT_MAX - 3, false, 10, true, INT_MAX, true},
        {"spend exact", 100, true, 100, true, 0, true},
        {"spend too much", 99, true, 100, false, 99, false},
        {"spend zero", 7, true, 0, true, 7, true},
        {"spend negative counts as zero", 0, true, -5, true, 0, true},
    };
    for (const CurrencyCase& c : cases) {
        // A new world for each case starts replaceCalls at 0 and keeps one case's file from the
        // next.
        StageWorld w;
        w.disk->files[kSavePath] = "{\"gameCurrency\": " + std::to_string(c.start) + "}";
        PlayerDataManager* m = w.MakeDataManager();
        Watch watch;
        watch.On(m);
        // Adding has no result to check here, so the add cases keep true and expect true.
        bool result = true;
        if (c.spend) result = m->TrySpendGameCurrency(c.amount);
        else m->AddGameCurrency(c.amount);
        EXPECT_EQ(result, c.expectResult) << c.name;
        EXPECT_EQ(m->GameCurrency(), c.expectBalance) << c.name;
        EXPECT_EQ(w.disk->replaceCalls, c.expectEventAndWrite ? 1 : 0) << c.name;
        if (c.expectEventAndWrite) {
            // The whole list is compared, so a second event for the same change would fail too.
            EXPECT_EQ(watch.raised, std::vector<int>{c.expectBalance}) << c.name;
            EXPECT_EQ(StoredCurrency(w.disk->files[kSavePath]), c.expectBalance) << c.name;
        } else {
            EXPECT_TRUE(watch.raised.empty()) << c.name;
        }
    }
}

TEST(PlayerDataManager, SceneResultsReplaceTheLatestAndKeepTheBestDifficulty) {
    StageWorld w;
    auto* sm = sky::SceneObject::Create("Scenes")->AddComponent<ScenesManager>();
    PlayerDataManager* m = w.MakeDataManager();
    // Saved before any difficulty is set, so this record is expected to hold difficulty 0.
    m->SaveSceneResult("一", 1, 1, 1, 1);
    sm->SetDifficulty(3);
    m->SaveSceneResult("蒙德", 5, 2, 900, 40);
    sm->SetDifficulty(1);
    // The second result for the same scene, on a lower difficulty, must overwrite the figures but
    // not the best difficulty.
    m->SaveSceneResult("蒙德", 1, 8, 1500, 30);

    auto& records = m->GetAllSceneRecords();
    // Three results for two scene names give two records, in the order the scenes were first
    // saved.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].sceneName, "一");
    EXPECT_EQ(records[0].difficulty, 0);
    const SceneRecord& r = records[1];
    // The latest clear was on 1 and the best on 3, so the two fields have to differ.
    EXPECT_EQ(r.difficulty, 1);
    EXPECT_EQ(r.highestClearedDifficulty, 3);
    EXPECT_FLOAT_EQ(r.getHitCount, 1);
    EXPECT_FLOAT_EQ(r.damageDeal, 1500);
    EXPECT_TRUE(m->HasClearedScene("蒙德"));
    // Names are compared whole: the first character of a cleared scene's name does not count as
    // that scene.
    EXPECT_FALSE(m->HasClearedScene("蒙"));
    auto stored = nlohmann::json::parse(w.disk->files[kSavePath]);
    EXPECT_EQ(stored["clearedScenes"].size(), 2u);
    EXPECT_EQ(stored["clearedScenes"][1]["highestClearedDifficulty"], 3);
}

TEST(PlayerDataManager, AnUntrustedRecordDoesNotKeepItsHighestDifficulty) {
    StageWorld w;
    // The record claims a best of 3 but lacks hasDifficultyRecord, so the claim is not carried
    // over when the scene is saved again.
    w.disk->files[kSavePath] = R"({"clearedScenes": [{"sceneName": "a", "highestClearedDifficulty": 3}]})";
    PlayerDataManager* m = w.MakeDataManager();
    m->SaveSceneResult("a", 0, 0, 0, 0);  // no scene manager: difficulty 0
    EXPECT_EQ(m->GetAllSceneRecords()[0].highestClearedDifficulty, 0);
    // Saving sets the mark, so from now on the stored best counts.
    EXPECT_TRUE(m->GetAllSceneRecords()[0].hasDifficultyRecord);
}

TEST(PlayerDataManager, HeroLevelsAreCarriedThroughWrites) {
    StageWorld w;
    w.disk->files[kSavePath] = R"({"heroLevels": [{"heroId": "duz", "level": 3}], "gameCurrency": 1})";
    PlayerDataManager* m = w.MakeDataManager();
    EXPECT_EQ(m->GetHeroLevel("duz"), 3);
    // A hero with no entry is at level 1.
    EXPECT_EQ(m->GetHeroLevel("西琳"), 1);
    m->SaveHeroLevel("西琳", 2);
    // An existing hero is updated in place and a new one goes to the end, so "duz" keeps index 0
    // with level 5.
    m->SaveHeroLevel("duz", 5);
    auto stored = nlohmann::json::parse(w.disk->files[kSavePath]);
    ASSERT_EQ(stored["heroLevels"].size(), 2u);
    EXPECT_EQ(stored["heroLevels"][0]["level"], 5);
    EXPECT_EQ(stored["heroLevels"][1]["heroId"], "西琳");
}

TEST(PlayerDataManager, ASecondCopyDestroysItselfAndTheFirstKeepsItsData) {
    StageWorld w;
    PlayerDataManager* first = w.MakeDataManager();
    first->AddGameCurrency(40);
    Watch watch;
    watch.On(first);
    // Created while the first manager is alive, so this one must give way and leave the shared
    // instance alone.
    PlayerDataManager* second = w.MakeDataManager();
    EXPECT_TRUE(second->gameObject()->IsDestroyed());
    EXPECT_EQ(PlayerDataManager::instance.Get(), first);
    first->AddGameCurrency(2);
    // The single value 42 is 40 plus 2: the first manager kept both its balance and its listeners.
    EXPECT_EQ(watch.raised, std::vector<int>{42});
}

TEST(PlayerDataManager, AFailedWriteKeepsThePreviousFileAndTheDataInMemory) {
    StageWorld w;
    w.disk->files[kSavePath] = R"({"gameCurrency": 500})";
    PlayerDataManager* m = w.MakeDataManager();
    // Set after loading, so only the save that follows a change fails.
    w.disk->failReplace = true;
    sky::LogCapture log;
    // The spend succeeds even though saving fails: the result tells whether the balance was
    // enough, not whether the file was written.
    EXPECT_TRUE(m->TrySpendGameCurrency(200));
    EXPECT_EQ(m->GameCurrency(), 300);
    EXPECT_EQ(w.disk->files[kSavePath], R"({"gameCurrency": 500})");
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
    w.disk->failReplace = false;
    m->AddGameCurrency(1);
    EXPECT_EQ(StoredCurrency(w.disk->files[kSavePath]), 301) << "the next change writes everything";
}

TEST(PlayerDataManager, AMalformedFileIsKeptAsideAndNeverReplacedByAnEmptySave) {
    StageWorld w;
    // Cut off inside a key, as an interrupted write would leave it.
    const std::string torn = R"({"clearedScenes": [{"sceneName": "蒙德"}], "gameCurr)";
    w.disk->files[kSavePath] = torn;
    sky::LogCapture log;
    PlayerDataManager* m = w.MakeDataManager();
    EXPECT_EQ(m->GameCurrency(), 0);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
    EXPECT_FALSE(w.disk->files.count(kSavePath));
    // The only file left is the backup, so loading has moved the damaged text and written no new
    // save.
    ASSERT_EQ(w.disk->files.size(), 1u);
    const auto& [backupPath, backupText] = *w.disk->files.begin();
    // rfind with position 0 can match only at the start, which makes it a prefix test. The rest of
    // the name is left open.
    EXPECT_EQ(backupPath.rfind(kSavePath + ".corrupt-", 0), 0u) << backupPath;
    EXPECT_EQ(backupText, torn);
    // The next change writes a new save under the normal name and must leave the backup as it was.
    m->AddGameCurrency(5);
    EXPECT_EQ(w.disk->files[backupPath], torn);
    EXPECT_EQ(StoredCurrency(w.disk->files[kSavePath]), 5);
}

// The real disk, in a folder of its own.
class PlayerDataOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running at the same time out of
        // each other's folders.
        m_folder = fs::temp_directory_path() /
                   ("skyrend-stages-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring old saves into this
        // test.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // The override must be in place before a test creates its manager, which then loads from
        // this folder.
        sky::UserFolders::Override(m_folder);
        // Null selects the real disk in place of a file access set by another test.
        PlayerDataManager::SetFileIo(nullptr);
        PlayerDataManager::ResetInstance();
    }
    void TearDown() override {
        // The override is lifted first, so the user folder no longer points to a directory that is
        // about to go.
        sky::UserFolders::Override({});
        fs::remove_all(m_folder);
    }
    std::string SavePath() const { return (m_folder / "playerdata.json").string(); }
    // Binary mode returns the bytes as stored, without line-end translation.
    static std::string ReadText(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path m_folder;
};

TEST_F(PlayerDataOnDisk, WritesThePrettyFileInTheDataFolderAndReadsItNextRun) {
    {
        // The inner scope ends this engine before the second one starts, which stands for closing
        // and reopening the game.
        sky::Engine engine;
        auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
        m->AddGameCurrency(120);
        m->SaveSceneResult("酒庄", 2, 3, 400, 55);
    }
    ASSERT_TRUE(fs::exists(SavePath()));
    // The line break and four spaces before the key show that the file is indented.
    EXPECT_NE(ReadText(SavePath()).find("\n    \"gameCurrency\": 120"), std::string::npos);
    // Forgets the first run's manager, so the values below can only come from the file.
    PlayerDataManager::ResetInstance();
    sky::Engine engine;
    auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
    EXPECT_EQ(m->GameCurrency(), 120);
    EXPECT_TRUE(m->HasClearedScene("酒庄"));
}

TEST_F(PlayerDataOnDisk, ACorruptFileIsRenamedWithATimestamp) {
    { std::ofstream(SavePath()) << "{not json"; }
    sky::Engine engine;
    sky::LogCapture log;
    auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
    // The damaged file has been renamed, so this change can create a save under the normal name.
    m->AddGameCurrency(1);
    std::vector<fs::path> backups;
    for (const auto& e : fs::directory_iterator(m_folder))
        if (e.path().filename().string().rfind("playerdata.json.corrupt-", 0) == 0) backups.push_back(e.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadText(backups[0]), "{not json");
    EXPECT_EQ(StoredCurrency(ReadText(SavePath())), 1);
    // The log names the backup, so the player's old data can be found.
    EXPECT_TRUE(log.Contains(backups[0].filename().string()));
}

TEST_F(PlayerDataOnDisk, ASaveTooDeepOrTooLargeIsSetAsideAsDamaged) {
    // The expected reason tells the two limits apart in the log.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // The large text is a valid object followed by kMaxTextBytes spaces, so it is over the limit
    // by the object's own length. Only its size can be the reason to refuse it.
    const Case cases[] = {
        // Parsed as it stands, a few megabytes of brackets would take gigabytes.
        {"deep", std::string(3u * 1024u * 1024u, '['), "nested deeper"},
        {"large", R"({"gameCurrency": 9})" + std::string(player_data_json::kMaxTextBytes, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        { std::ofstream(SavePath()) << c.text; }
        PlayerDataManager::ResetInstance();
        sky::Engine engine;
        sky::LogCapture log;
        auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
        // Once the file is set aside nothing can be overwritten, so writing stays allowed, unlike
        // with a file that cannot be read.
        EXPECT_FALSE(m->WritesBlocked()) << c.name;
        EXPECT_EQ(m->GameCurrency(), 0) << c.name;
        EXPECT_FALSE(fs::exists(SavePath())) << c.name;
        EXPECT_TRUE(log.Contains(c.reason)) << c.name;
        // Removes this case's backup as well, so the next case starts in an empty folder.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
}

TEST_F(PlayerDataOnDisk, AStaleTemporaryIsRemovedAtLoad) {
    { std::ofstream(SavePath()) << R"({"gameCurrency": 5})"; }
    { std::ofstream(SavePath() + ".tmp") << R"({"gameCur)"; }
    sky::Engine engine;
    auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
    // The balance comes from the finished save. The half-written temporary is deleted and not
    // used.
    EXPECT_EQ(m->GameCurrency(), 5);
    EXPECT_FALSE(fs::exists(SavePath() + ".tmp"));
}

TEST_F(PlayerDataOnDisk, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory where the file should be: it exists but cannot be read as text.
    fs::create_directories(SavePath());
    sky::Engine engine;
    sky::LogCapture log;
    auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
    // The save may still hold good data, so the manager stops writing for this run. Changes still
    // count in memory.
    EXPECT_TRUE(m->WritesBlocked());
    m->AddGameCurrency(10);
    EXPECT_EQ(m->GameCurrency(), 10);
    EXPECT_TRUE(fs::is_directory(SavePath()));
    EXPECT_GE(log.Count(sky::LogLevel::Error), 1);
}

TEST_F(PlayerDataOnDisk, AWriteThatCannotFinishLeavesThePreviousFileWhole) {
    { std::ofstream(SavePath()) << R"({"gameCurrency": 77})"; }
    sky::Engine engine;
    // Created before the temporary path is blocked, so loading works normally and only the later
    // write meets the obstacle.
    auto* m = sky::SceneObject::Create("Data")->AddComponent<PlayerDataManager>();
    // The temporary file's place is taken, so the write fails before the rename.
    fs::create_directories(sky::Files::TemporaryPath(SavePath()) / "blocker");
    sky::LogCapture log;
    m->AddGameCurrency(1);
    EXPECT_EQ(ReadText(SavePath()), R"({"gameCurrency": 77})");
    // 77 plus 1 is kept in memory although the file still says 77.
    EXPECT_EQ(m->GameCurrency(), 78);
}

}  // namespace
