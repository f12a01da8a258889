/*
 * Builds a small summary screen with a panel and a description, then shows the damage table on it
 * and reads back the column texts. Names, damage and damage per second stand in three separate
 * labels, one line per hero, so they must share a font size for the rows to line up. The figures
 * come from the manager's damage statistics and its Team.
 */
#include "game/ui/battle_summary_stats_ui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/team/gamemanager.h"

namespace {
class BattleSummaryTest : public ::testing::Test {
protected:
    sky::Engine engine;
    sky::LogCapture log;
    sky::SceneObject* summary = nullptr;

    void SetUp() override {
        // A fixed screen size gives the font search the same space on each run.
        sky::UI().SetScreenSize({1600, 900});
        summary = sky::SceneObject::Create("BattleSummary");
        summary->AddComponent<sky::Canvas>();
        sky::SceneObject* panel = sky::SceneObject::Create("Panel", summary->transform());
        panel->AddComponent<sky::RectTransform>()->Stretch();
        sky::SceneObject* d = sky::SceneObject::Create("Description", panel->transform());
        d->AddComponent<sky::RectTransform>();
        d->AddComponent<sky::RichLabel>()->text = "战斗结束";
    }
};

TEST_F(BattleSummaryTest, TableShowsDamageAndDpsPerHero) {
    auto* manager = sky::SceneObject::Create("GM")->AddComponent<gamemanager>();
    sky::SceneObject* a = sky::SceneObject::Create("西琳");
    sky::SceneObject* b = sky::SceneObject::Create("知更鸟");
    // The empty third slot adds no row to the table.
    manager->Team = {a, b, nullptr};
    BattleDamageStatistics& stats = manager->BattleDamage();
    // Only the first hero has an entry. The second is still listed, with 0.0 in both columns.
    stats.entries.push_back({a, a->GetInstanceID(), "西琳", 12345.67});
    stats.elapsedSeconds = 60;
    auto* ui = summary->AddComponent<BattleSummaryStatsUI>();
    ui->Show(manager);
    ASSERT_TRUE(ui->characterNames && ui->damageValues && ui->dpsValues);
    EXPECT_EQ(ui->characterNames->text, "<color=#FFD94D>角色</color>\n西琳\n知更鸟");
    EXPECT_EQ(ui->damageValues->text, "<color=#FFD94D>造成伤害</color>\n12,345.7\n0.0");
    // 12345.67 over 60 s is 205.76, shown as 205.8.
    EXPECT_EQ(ui->dpsValues->text, "<color=#FFD94D>平均秒伤</color>\n205.8\n0.0");
    // One size for all three columns, no larger than the first search allows.
    EXPECT_EQ(ui->characterNames->fontSize, ui->damageValues->fontSize);
    EXPECT_EQ(ui->damageValues->fontSize, ui->dpsValues->fontSize);
    EXPECT_LE(ui->characterNames->fontSize, 32);
    EXPECT_GE(ui->characterNames->fontSize, 1);
    ui->Show(manager);  // the table is made once
    // The table sits directly after the description, which is child 0 of the panel.
    EXPECT_EQ(summary->transform()->GetChild(0)->Find("CharacterDamageTable")->GetSiblingIndex(), 1);
    int tables = 0;
    for (int i = 0; i < summary->transform()->GetChild(0)->childCount(); ++i)
        tables += summary->transform()->GetChild(0)->GetChild(i)->gameObject()->name() == "CharacterDamageTable";
    EXPECT_EQ(tables, 1);
}

TEST_F(BattleSummaryTest, SummaryWithoutDescriptionShowsNoTable) {
    sky::Destroy(summary->transform()->GetChild(0)->Find("Description")->gameObject());
    // Destroy takes effect only once a frame has run, so without this tick Show would still find
    // the description.
    engine.Tick(0.02f);
    auto* manager = sky::SceneObject::Create("GM")->AddComponent<gamemanager>();
    auto* ui = summary->AddComponent<BattleSummaryStatsUI>();
    ui->Show(manager);
    // A null manager must be accepted as well, and it creates no table either.
    ui->Show(nullptr);
    EXPECT_FALSE(ui->damageTable.IsSet());
}
}  // namespace
