// Doors, reading zones and signs: what a door writes, starts and loads for
// each kind of destination, the caption and the Interact prompt, the lines of
// a reading zone, and a sign's bubble.
#include "game/stages/interaction.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/assets/text_asset.h"
#include "game/stages/chest.h"
#include "game/stages/interaction_hud.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scriptable/vecter_value.h"
#include "game/stages/sign.h"
#include "tests/game/stages/world_test_support.h"

namespace {

using world_test::MakeZone;
using world_test::WorldFixture;
using Scene = ScenesManager::Scene;

// Builds doors, chests and reading zones over the shared world fixture. The two manager pointers
// stay null until Managers() is called, so a test that reads them must call it first.
class InteractionTest : public WorldFixture {
protected:
    ScenesManager* sm = nullptr;
    PlayerDataManager* data = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        // SetUp() runs for every test, but scene registration lasts for the whole process, so the
        // flag keeps it to one time.
        static bool registered = false;
        if (!registered) {
            registered = true;
            sky::Scenes::Register("蒙德", [](sky::Scene&) { sky::SceneObject::Create("Square"); });
        }
    }
    void Managers() {
        // Both pointers belong to the current world, so this has to run again after NewWorld().
        sm = sky::SceneObject::Create("ScenesManager")->AddComponent<ScenesManager>();
        data = world->MakeDataManager();
    }
    Interaction* Door(Scene to, const char* prompt, float x = 0) {
        auto* door = MakeZone("Door", x, 0)->AddComponent<Interaction>();
        // The chest and the position asset are left unset. A test that needs them assigns them
        // itself, and the test of a door without a position asset relies on the gap.
        door->type = Interaction::Type::ChangeScene;
        door->scene = to;
        door->scenePrompt = prompt;
        return door;
    }
    Chest* OpenedChest(bool opened) {
        auto* chest = sky::SceneObject::Create("Chest")->AddComponent<Chest>();
        chest->openingAnimation = std::make_shared<sky::AnimationClip>("Open", 0.5f);
        // With false this gives a chest that is still closed, despite the method's name. The
        // animation is assigned before the chest is opened.
        if (opened) chest->OpenChest();
        return chest;
    }
    Interaction* ReadingZone(const std::string& text) {
        auto* zone = MakeZone("NoticeBoard", 0, 0)->AddComponent<Interaction>();
        zone->type = Interaction::Type::Text;
        zone->dialogueFile = std::make_shared<sky::TextAsset>(sky::TextAsset{"notice", text});
        zone->fontSize = 16;
        return zone;
    }
};

// One press of a door. The fields up to "loading" set up the row and the rest say what must
// follow: the position stored, its asset marked as valued, hero changing switched back on, and the
// run's result saved.
struct DoorCase {
    const char* name;
    Scene to;
    bool chestOpened, alreadySaved, notisvalued, withManager, loading;
    // Expected:
    const char* bubble;  // the bubble's line after the press; "" when it keeps its caption
    bool positionWritten, marked, newGame, saved;
    const char* loads;  // the destination asked for; "" for none
};

// An ordinary scene gets a position and a new game, the hub saves the run's result if the chest is
// open and none is saved yet, and a destination that cannot be entered only explains itself in the
// bubble.
TEST_F(InteractionTest, ADoorWritesStartsLoadsOrExplainsByItsDestination) {
    const DoorCase cases[] = {
        {"to a scene", Scene::蒙德, false, false, false, true, false, "", true, true, true, false, "蒙德"},
        {"without marking", Scene::蒙德, false, false, true, true, false, "", true, false, true, false, "蒙德"},
        {"without a manager", Scene::蒙德, false, false, false, false, false, "", true, true, false, false, "蒙德"},
        {"while a load runs", Scene::蒙德, true, false, false, true, true, "", false, false, false, false, ""},
        {"the room map", Scene::RougelikeRoom, false, false, false, true, false, "迷宫暂未开放", false, false, false,
         false, ""},
        {"a scene not built", Scene::Dozezi, false, false, false, true, false, "此处暂时无法通行", false, false,
         false, false, ""},
        {"the hub, chest closed", Scene::实战模拟区, false, false, false, true, false, "", false, false, false,
         false, "实战模拟区"},
        {"the hub, chest open", Scene::实战模拟区, true, false, false, true, false, "", false, false, false, true,
         "实战模拟区"},
        {"the hub, already saved", Scene::实战模拟区, true, true, false, true, false, "", false, false, false, false,
         "实战模拟区"},
        {"the hub without a manager", Scene::实战模拟区, true, false, false, false, false, "", false, false, false,
         true, "实战模拟区"},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The dragon's scene counts as not built only until the game's content is
        // registered, which another test of this process may have done.
        if (c.to == Scene::Dozezi && sky::Scenes::CanLoad(ScenesManager::SceneName(c.to))) continue;
        // Every row gets its own world, so a running load, a saved record or a destroyed manager
        // cannot reach the next one.
        NewWorld();
        Managers();
        SetUpWorld();
        // The sevens differ from the run's 400 damage and 61 seconds, so overwriting this record
        // would show.
        if (c.alreadySaved) data->SaveSceneResult("StagesLast", 7, 7, 7, 7);
        Interaction* door = Door(c.to, "出发");
        door->completionChest = OpenedChest(c.chestOpened);
        door->playerPosition = {12, 3};
        door->notisvalued = c.notisvalued;
        door->playerStorage = std::make_shared<VecterValue>();
        // Starting from false makes it visible when the door switches it on.
        manager->changecharacterable = false;
        manager->gethitcount = 2, manager->avoidhitcount = 3, manager->damagedeal = 400, manager->timecost = 61;
        sm->BossName = "Boss";
        // This comes after the manager's fields are filled in, and from here on the pointer may be
        // used only in rows that keep the manager.
        if (!c.withManager) sky::Destroy(manager->gameObject());
        if (c.loading) { ASSERT_TRUE(SceneLoading::Load("StagesFight")); }
        bubble->Follow(door->gameObject());
        // The caption is a marker: rows that expect no explanation check that it is still there
        // after the press.
        bubble->SetDialogue("caption", 20);
        door->HandleSceneChange();

        EXPECT_EQ(bubble->fullLine, *c.bubble ? c.bubble : "caption");
        EXPECT_EQ(door->playerStorage->InitialValue, c.positionWritten ? sky::Vec2(12, 3) : sky::Vec2());
        EXPECT_EQ(door->playerStorage->isValued, c.marked);
        if (c.withManager) { EXPECT_EQ(manager->changecharacterable, c.newGame); }
        const bool loads = *c.loads != 0;
        // A load that the row itself started before the press is not counted as the door's.
        EXPECT_EQ(SceneLoading::IsLoading() && !c.loading, loads);
        if (loads) { EXPECT_EQ(SceneLoading::instance->destination, c.loads); }
        const SceneRecord* record = nullptr;
        for (const SceneRecord& r : data->GetAllSceneRecords())
            if (r.sceneName == "StagesLast") record = &r;
        if (c.saved) {
            ASSERT_NE(record, nullptr);
            // Without a game manager the hub door still saves a record, with zeros in place of the
            // run's figures.
            EXPECT_EQ(record->damageDeal, c.withManager ? 400 : 0);
            EXPECT_EQ(record->timeCost, c.withManager ? 61 : 0);
        } else if (record) {
            // When nothing is to be saved, either no record exists or it is the one stored before
            // the press, still holding its sevens.
            EXPECT_EQ(record->damageDeal, 7) << "a saved result is not written again";
        }
        const bool hub = c.to == Scene::实战模拟区;
        EXPECT_EQ(sm->BossName.empty(), hub) << "only the hub door forgets the boss";
        EXPECT_EQ(log.Contains("no game manager"), !c.withManager);
        // The log is checked for every row, so a message from this one must not count for the
        // next.
        log.Clear();
    }
}

TEST_F(InteractionTest, ADoorWithoutItsPositionAssetStillLoadsAndSaysSoOnce) {
    Managers();
    SetUpWorld();
    // Door() leaves the position asset null, which costs the door a log message but does not stop
    // the load.
    Interaction* door = Door(Scene::蒙德, "前往蒙德");
    door->HandleSceneChange();
    EXPECT_TRUE(SceneLoading::IsLoading());
    EXPECT_TRUE(log.Contains("no position asset"));
}

TEST_F(InteractionTest, TheActiveHeroInADoorSeesTheCaptionAndThePromptAndLeavingHidesThem) {
    Managers();
    SetUpWorld(0, 0);
    Interaction* door = Door(Scene::实战模拟区, "返回实战模拟区", 0);
    door->completionChest = OpenedChest(true);
    Frames(3);
    ASSERT_TRUE(door->isPlayerInRange);
    EXPECT_TRUE(bubble->Follows(door->gameObject()));
    bubble->SetDialogue(bubble->fullLine, 0);
    Press(Action::Jump);
    // The text has three sources: the prefix for an opened chest, the door's own prompt and, on a
    // second line, the Interact prompt with the bound key.
    EXPECT_EQ(BubbleText(), "探索完成 · 返回实战模拟区\n按 F 交互");
    MoveHero(20, 0);
    Frames(3);
    EXPECT_FALSE(door->isPlayerInRange);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(InteractionTest, OnlyTheHeroOnTheFieldCounts) {
    Managers();
    SetUpWorld(0, 0);
    Interaction* door = Door(Scene::蒙德, "前往蒙德");
    // The hero's body still stands in the door, but it is no longer the manager's current player,
    // so the door must not react to it.
    manager->player = nullptr;
    Frames(3);
    EXPECT_FALSE(door->isPlayerInRange);
    manager->player = hero;
    Frames(3);
    ASSERT_TRUE(door->isPlayerInRange);
    // The hero has not moved, yet the door has to let go of it within a single frame once its body
    // leaves the simulation.
    heroBody->SetSimulated(false);  // a hero taken out of the world
    Frames(1);
    EXPECT_FALSE(door->isPlayerInRange);
}

TEST_F(InteractionTest, ThePromptNamesTheInteractKeyOnADesktopAndTheButtonOnAPhone) {
    EXPECT_EQ(interaction_hud::Prompt(), "按 F 交互");
    // The prompt follows the current binding at each call, so rebinding changes the key it names
    // at once. The phone wording further down names no key at all.
    PlayerKeyBindings::SetKey(PlayerKeyBindings::Action::Interact, sky::KeyCode::Return);
    EXPECT_EQ(interaction_hud::Prompt(), "按 回车 交互");
    PlayerKeyBindings::ResetDefaults();
    sky::Input::SetPlatformOverride(sky::Platform::Phone);
    EXPECT_EQ(interaction_hud::Prompt(), "点击交互键");
}

TEST_F(InteractionTest, AReadingZoneShowsALinePerPressKeepsTheLastAndStartsAgainOnReturn) {
    SetUpWorld(0, 0);
    // The text uses Windows line ends, so splitting at the newline alone would leave a carriage
    // return at the end of the first two lines.
    Interaction* zone = ReadingZone("告示一\r\n告示二\r\n告示三");
    Frames(3);
    ASSERT_TRUE(zone->isPlayerInRange);
    // Four presses meet three lines: the fourth shows the last line again instead of running past
    // the end or starting over.
    for (const char* expected : {"告示一", "告示二", "告示三", "告示三"}) {
        Press(Action::Interact);
        Press(Action::Jump);
        EXPECT_EQ(BubbleText(), expected) << "no carriage return, and the last line stays";
        EXPECT_EQ(bubble->text->fontSize, 16);
    }
    MoveHero(20, 0);
    Frames(3);
    // Leaving resets the line index, which is why the first press after coming back shows the
    // first line.
    EXPECT_EQ(zone->line, 0);
    MoveHero(0, 0);
    Frames(3);
    Press(Action::Interact);
    Press(Action::Jump);
    EXPECT_EQ(BubbleText(), "告示一");
}

TEST_F(InteractionTest, AReadingZoneWithoutItsFileOrWithoutABubbleSaysWhatIsMissing) {
    SetUpWorld();
    Interaction* zone = ReadingZone("");
    // The zone gets no file at all here, which is a different case from a file with empty text.
    zone->dialogueFile = nullptr;
    zone->HandleDialogue();
    EXPECT_TRUE(log.Contains("[NoticeBoard] dialogueFile is empty!"));
    zone->dialogueFile = std::make_shared<sky::TextAsset>(sky::TextAsset{"notice", "一行"});
    sky::Destroy(bubble->gameObject());
    zone->HandleDialogue();
    // Three calls give two warnings: one for the missing file and one for the missing bubble,
    // which this second call does not repeat.
    zone->HandleDialogue();
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 2) << "the missing bubble is said once";
    // A line that could not be shown is not counted as read.
    EXPECT_EQ(zone->line, 0);
}

TEST_F(InteractionTest, LeavingAZoneLeavesABubbleThatFollowsSomeoneElse) {
    SetUpWorld(0, 0);
    Interaction* zone = ReadingZone("告示");
    Frames(3);
    sky::SceneObject* other = sky::SceneObject::Create("Other");
    bubble->Follow(other);
    // Called directly while the hero still stands in the zone. The bubble now belongs to another
    // object, so the zone must neither hide it nor change its target.
    zone->ClearRange();
    EXPECT_TRUE(bubble->Follows(other));
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
}

TEST_F(InteractionTest, ASignSpeaksWhileTheHeroStandsInItAndHidesTheBubbleWhoeverItFollows) {
    // The hero starts well outside the sign, so the move to it below is a real entry.
    SetUpWorld(20, 0);
    auto* sign = MakeZone("Sign", 0, 0)->AddComponent<Sign>();
    sign->dialogueLine = "欢迎";
    sign->Fontsize = 22;
    MoveHero(0, 0);
    Frames(3);
    EXPECT_TRUE(bubble->Follows(sign->gameObject()));
    EXPECT_EQ(bubble->fullLine, "欢迎");
    EXPECT_EQ(bubble->text->fontSize, 22);
    // The bubble is handed to another object before the hero leaves. A reading zone would leave it
    // alone in that case, but a sign hides it and clears its target.
    bubble->Follow(sky::SceneObject::Create("Other"));
    MoveHero(20, 0);
    Frames(3);
    EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "a sign hides the bubble on leaving, whoever it follows";
    EXPECT_FALSE(bubble->Target.Get());
}

}  // namespace
