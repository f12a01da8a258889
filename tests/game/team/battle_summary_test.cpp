/*
 * Checks what the manager does when a battle ends: it pays the reward, records the stage, saves,
 * and reveals the summary text over about a second. The fixture joins the manager to a save
 * manager that writes to a disk in memory, so a test can compare the live data, the saved JSON and
 * the label. A test sets up the panel first, calls ShowBattleSummary and then steps frames,
 * because the final text appears only after the reveal.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "gamemanager_fixture.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

class BattleSummaryTest : public ManagerFixture {
protected:
    std::shared_ptr<stages_test::MemoryDisk> disk = std::make_shared<stages_test::MemoryDisk>();
    PlayerDataManager* data = nullptr;
    sky::Text* description = nullptr;

    void SetUp() override {
        ManagerFixture::SetUp();
        // The disk goes in before the save manager exists, so that nothing it reads or writes as
        // it starts touches real files.
        PlayerDataManager::SetFileIo(disk);
        data = sky::SceneObject::Create("PlayerData")->AddComponent<PlayerDataManager>();
    }
    void TearDown() override {
        // The file access and the instance are static and would otherwise carry over into the next
        // test.
        PlayerDataManager::SetFileIo(nullptr);
        PlayerDataManager::ResetInstance();
        ManagerFixture::TearDown();
    }
    // The panel: its first child holds the "Description" text.
    void MakePanel(bool withText = true) {
        sky::SceneObject* panel = sky::SceneObject::Create("BattleSummary");
        sky::SceneObject* body = sky::SceneObject::Create("Body", panel->transform());
        if (withText)
            description = sky::SceneObject::Create("Description", body->transform())->AddComponent<sky::Text>();
        panel->SetActive(false);
        manager->BattleSummary = panel;
    }
    static size_t Count(const std::string& s, char c) { return static_cast<size_t>(std::count(s.begin(), s.end(), c)); }
};

TEST_F(BattleSummaryTest, RewardIsPaidOnceAndTheStageIsRecorded) {
    MakePanel();
    manager->damagedeal = 12.5f;
    manager->gethitcount = 3;
    manager->timecost = 125.4f;
    manager->ShowBattleSummary();
    // The repeated call must add neither a second 100 nor a second record.
    manager->ShowBattleSummary();
    EXPECT_EQ(data->GameCurrency(), 100);  // no scene manager: the plain reward
    EXPECT_TRUE(manager->BattleSummary.Get()->activeSelf());
    ASSERT_EQ(data->GetAllSceneRecords().size(), 1u);
    const SceneRecord& r = data->GetAllSceneRecords()[0];
    EXPECT_EQ(r.sceneName, engine.activeScene().name());
    EXPECT_FLOAT_EQ(r.damageDeal, 12.5f);
    EXPECT_FLOAT_EQ(r.getHitCount, 3);
    ASSERT_TRUE(disk->files.count(stages_test::kSavePath));
    nlohmann::json saved = nlohmann::json::parse(disk->files[stages_test::kSavePath]);
    EXPECT_EQ(saved["gameCurrency"].get<int>(), 100);
    EXPECT_NE(saved.dump().find("damageDeal"), std::string::npos);

    engine.StepFrames(60, 0.02f);  // past the second of reveal
    // The last argument is the reward shown. It is 0 because the second call paid nothing,
    // although the balance holds the 100 from the first.
    EXPECT_EQ(description->text, gamemanager::BuildSummaryText(0, 3, 0, 12.5f, 125.4f, 0));
}

TEST_F(BattleSummaryTest, RevealKeepsLineFeedsAndSpacesAndEndsOnTheFinalText) {
    MakePanel();
    manager->ShowBattleSummary();
    std::string final = gamemanager::BuildSummaryText(0, 0, 0, 0, 0, 100);
    // The scrambled text keeps the line feeds and spaces of the final one, so the layout holds
    // still. The closing remark brings a line feed of its own and is not there yet, or the counts
    // would differ.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Count(description->text, '\n'), Count(final, '\n'));
        EXPECT_EQ(Count(description->text, ' '), Count(final, ' '));
        engine.Tick(0.02f);
    }
    sky::Time::SetTimeScale(0);
    // 80 frames are 1.6 s of unscaled time, longer than the whole reveal, so a reveal on unscaled
    // time would be finished here.
    engine.StepFrames(80, 0.02f);  // no scaled time: still scrambling
    EXPECT_NE(description->text.substr(0, final.size()), final);
    sky::Time::SetTimeScale(1);
    engine.StepFrames(60, 0.02f);
    EXPECT_EQ(description->text, final + "\n你怎么做到的？");  // no damage dealt
}

TEST_F(BattleSummaryTest, PanelWithoutItsTextStillPaysAndSaves) {
    // Without the label there is nothing to reveal, yet the reward and the record must not depend
    // on it; the log names the child that was not found.
    MakePanel(false);
    manager->ShowBattleSummary();
    engine.StepFrames(3, 0.02f);
    EXPECT_EQ(data->GameCurrency(), 100);
    EXPECT_EQ(data->GetAllSceneRecords().size(), 1u);
    EXPECT_TRUE(log.Contains("Description"));
}

TEST_F(BattleSummaryTest, NoSaveManagerPaysNothingAndShowsZero) {
    MakePanel();
    sky::Destroy(data->gameObject());
    // Lets the destruction take effect before the manager looks for its save data.
    engine.Tick(0);
    manager->ShowBattleSummary();
    EXPECT_FALSE(manager->bossRewardGranted);
    engine.StepFrames(60, 0.02f);
    EXPECT_NE(description->text.find("菲林奖励: 0"), std::string::npos);
}

TEST(BattleSummaryFormat, NumbersAndBattleTime) {
    // 1234567 must come out in full, where printf's %g would give 1.23457e+06, and 0.1f without
    // its float rounding digits.
    for (auto [value, text] : std::vector<std::pair<float, std::string>>{
             {0, "0"}, {3, "3"}, {12.5f, "12.5"}, {1234567, "1234567"}, {0.1f, "0.1"}})
        EXPECT_EQ(gamemanager::FormatGeneral(value), text) << value;
    // Seconds are cut, not rounded, so 59.9 stays at 59. Hours wrap after a day: 25 h and 61 s
    // read 01:01:01.
    for (auto [seconds, text] : std::vector<std::pair<float, std::string>>{
             {0, "00:00:00"}, {125.4f, "00:02:05"}, {59.9f, "00:00:59"}, {3600 * 25 + 61, "01:01:01"}})
        EXPECT_EQ(gamemanager::FormatBattleTime(seconds), text) << seconds;
    EXPECT_EQ(gamemanager::BuildSummaryText(2, 1, 4, 12.5f, 61, 300),
              "当前难度: 2\n受击次数: 1 次\n有效闪避: 4 次\n造成伤害: 12.5 点\n通关时间: 00:01:01\n菲林奖励: 300");
    EXPECT_EQ(gamemanager::GlyphPool().size(), 96u);
}

}  // namespace
