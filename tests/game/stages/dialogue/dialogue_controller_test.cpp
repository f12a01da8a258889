// Conversations: a line per Interact over the character or the hero, "#"
// opening the stage menu, the panel input lock that stops gameplay but lets
// Interact through, the zones the hero walks between, and a lock that never
// outlives its controller.
#include "game/stages/dialogue/dialogue_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/text_asset.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigid_body_2d.h"
#include "game/combat/mainbehavier.h"
#include "game/stages/dialogue/interaction_for_dialogue.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "tests/game/stages/dialogue/dialogue_fixture.h"

namespace {

using Action = PlayerKeyBindings::Action;

// The guide's file: a greeting, a hero's line, the stage menu, a last line; CR LF ends.
constexpr const char* kGuideFile = "欢迎来到实战模拟区。\r\n/  我想试试身手。\r\n#\r\n选好关卡就出发吧。";

class ConversationTest : public dialogue_test::DialogueFixture {
protected:
    sky::SceneObject* hero = nullptr;
    sky::RigidBody2D* heroBody = nullptr;
    TextSign* bubble = nullptr;
    DialogueController* controller = nullptr;

    // The hero comes last because MakeHero runs a frame and then registers the hero with the
    // manager, which the base fixture has to have made by then.
    void SetUp() override {
        DialogueFixture::SetUp();
        bubble = MakeBubble();
        controller = sky::SceneObject::Create("Dialogue")->AddComponent<DialogueController>();
        MakeHero(0, 0);
    }
    TextSign* MakeBubble() {
        sky::SceneObject* root = sky::SceneObject::Create("Bubble");
        sky::SceneObject* background = sky::SceneObject::Create("Background", root->transform());
        auto* label = sky::SceneObject::Create("Text", root->transform())->AddComponent<sky::Text>();
        // The root stays inactive while the sign is added and wired, so the sign first becomes
        // active with its Image and text already set.
        root->SetActive(false);
        auto* sign = root->AddComponent<TextSign>();
        sign->Image = background;
        sign->text = label;
        root->SetActive(true);
        return sign;
    }
    void MakeHero(float x, float y) {
        hero = sky::SceneObject::Create("Hero");
        hero->SetTag("Player");
        hero->transform()->SetPosition({x, y, 0});
        heroBody = hero->AddComponent<sky::RigidBody2D>();
        heroBody->SetBodyType(sky::BodyType::Kinematic);  // stays where it is put
        // The hero is 1 wide and a zone is 3 wide, so the two overlap while their centres are less
        // than 0.5 + 1.5 = 2 apart. The positions in the zone tests follow from this.
        hero->AddComponent<sky::BoxCollider2D>()->SetSize({1, 2});
        auto* body = hero->AddComponent<Mainbehavier>();
        body->team = Mainbehavier::Team::Player;
        body->MaxHealth = body->health = 100;
        Frames(1);
        manager->player = hero;
    }
    // A character's zone at x with the file; its first child "w" is the "!" indicator.
    InteractionForDialogue* Zone(float x, const std::string& file, const char* name = "Townsman") {
        sky::SceneObject* o = sky::SceneObject::Create(name);
        o->transform()->SetPosition({x, 0, 0});
        sky::SceneObject::Create("w", o->transform());
        auto* box = o->AddComponent<sky::BoxCollider2D>();
        box->SetSize({3, 3});
        // A trigger reports the overlap without blocking the hero, who has to be able to stand
        // inside it.
        box->SetIsTrigger(true);
        auto* zone = o->AddComponent<InteractionForDialogue>();
        // The text is handed over in memory, so each test can spell out its line ends exactly.
        zone->dialogueFile = std::make_shared<sky::TextAsset>(sky::TextAsset{name, file});
        zone->fontSize = 18;
        return zone;
    }
    // A stage menu whose first child, the stage panel, starts hidden.
    sky::SceneObject* StageMenu() {
        // Returns the panel, not the menu, because the panel is what the tests watch. The menu is
        // reached as its parent. The panel is hidden before the ButtonSelector is added.
        sky::SceneObject* menu = sky::SceneObject::Create("StageMenu");
        sky::SceneObject* panel = sky::SceneObject::Create("StagePanel", menu->transform());
        panel->SetActive(false);
        menu->AddComponent<ButtonSelector>();
        return panel;
    }
    // Body and transform are moved together so that they agree on the position, and two frames
    // follow for the contacts to catch up.
    void MoveHero(float x) {
        heroBody->SetPosition({x, 0});
        hero->transform()->SetPosition({x, 0, 0});
        Frames(2);
    }
    // The key is down for one frame and up for the next, so each call is a fresh press. The key
    // comes from the bindings, so a changed default doesn't break the tests.
    void Press() {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(Action::Interact), true);
        Frames(1);
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(Action::Interact), false);
        Frames(1);
    }
    // Reads the full line rather than the part shown so far, so the checks don't depend on how far
    // the typing has come.
    std::string Said() const { return bubble->fullLine; }
    bool BubbleShown() const { return bubble->gameObject()->activeSelf(); }
};

TEST_F(ConversationTest, TheGuidesFourLinesGoOverCharacterHeroAndOpenTheStageMenu) {
    sky::SceneObject* panel = StageMenu();
    InteractionForDialogue* guide = Zone(0, kGuideFile, "Guide");
    Frames(2);
    EXPECT_TRUE(guide->playerInRange);
    EXPECT_TRUE(guide->indicator->activeSelf()) << "the \"!\" shows while the hero is in range";
    EXPECT_EQ(controller->current.Get(), guide);

    // The file holds three spoken lines and a "#", and four presses go through it: greeting,
    // hero's line, "#" together with the last line, and the end.
    Press();
    EXPECT_EQ(Said(), "欢迎来到实战模拟区。");
    EXPECT_TRUE(bubble->Follows(guide->gameObject()));
    EXPECT_TRUE(controller->IsDialogueActive());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1);
    EXPECT_FALSE(PlayerKeyBindings::IsActionAllowed(Action::Attack)) << "gameplay input stops while talking";
    EXPECT_TRUE(PlayerKeyBindings::IsActionAllowed(Action::Interact)) << "but Interact reaches the conversation";

    // The "/" hands the line to the hero. The mark, the spaces behind it and the carriage return
    // are all stripped from what is said.
    Press();
    EXPECT_EQ(Said(), "我想试试身手。");
    EXPECT_TRUE(bubble->Follows(hero));

    // The "#" doesn't use up a press: the same one opens the panel and goes on to the line after
    // it.
    Press();
    EXPECT_TRUE(panel->activeSelf()) << "the \"#\" line opens the stage panel";
    EXPECT_EQ(Said(), "选好关卡就出发吧。");
    EXPECT_TRUE(bubble->Follows(guide->gameObject()));
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 2) << "the panel holds its own lock beside the conversation's";

    // Locks are counted, so ending the talk takes back just its own and the panel's stays. Input
    // is free again only at a count of zero.
    Press();
    EXPECT_FALSE(controller->IsDialogueActive());
    EXPECT_FALSE(BubbleShown());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1) << "only the open panel still holds the input";
    panel->SetActive(false);
    Frames(1);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
}

// `said` holds one entry for each press that leaves the talk running. The press after the last
// entry has to end it.
struct FileCase {
    const char* name;
    const char* file;
    std::vector<std::string> said;  // after each press while the conversation runs
    bool panelOpens;
};

TEST_F(ConversationTest, FilesEndAfterTheirLastLine) {
    // In the first case the second press opens the panel and ends the talk, as nothing follows the
    // "#". In the second the final line feed makes a third, empty line that still takes a press of
    // its own. In the third a single press opens the panel and says the next line with its "/"
    // kept.
    const FileCase cases[] = {
        {"a last line \"#\" opens the panel and ends at once", "还有事吗？\n#", {"还有事吗？"}, true},
        {"a trailing line feed is an empty last line", "早上好。\n今天风很大。\n", {"早上好。", "今天风很大。", ""}, false},
        {"a line after \"#\" is the character's even with \"/\"", "#\n/我说的", {"/我说的"}, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is there for every case, so a panel that stays hidden means that no "#" was
        // met, not that the menu was lacking.
        sky::SceneObject* panel = StageMenu();
        InteractionForDialogue* zone = Zone(0, c.file);
        Frames(2);
        EXPECT_TRUE(zone->playerInRange);
        EXPECT_EQ(controller->current.Get(), zone);
        for (const std::string& line : c.said) {
            Press();
            EXPECT_TRUE(controller->IsDialogueActive());
            EXPECT_EQ(Said(), line);
        }
        Press();
        EXPECT_FALSE(controller->IsDialogueActive());
        EXPECT_EQ(panel->activeSelf(), c.panelOpens);
        // The panel holds a lock while it is open, so it is hidden and then removed with its menu
        // and the zone. The next case has to start with no lock and no old target.
        panel->SetActive(false);
        sky::Destroy(zone->gameObject());
        sky::Destroy(panel->transform()->parent()->gameObject());
        Frames(2);
        EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    }
}

TEST_F(ConversationTest, ASecondZoneEndsTheTalkAndLeavingItReturnsToTheFirst) {
    InteractionForDialogue* first = Zone(0, "一\n二", "First");
    Frames(2);
    Press();
    ASSERT_TRUE(controller->IsDialogueActive());
    // Made while the hero stands at 0, which is 2.5 away and out of its reach, so the talk goes on
    // until the move.
    InteractionForDialogue* second = Zone(2.5f, "三", "Second");
    // At 1.25 the hero is 1.25 from both centres, within the reach of 2, and the zone entered
    // later becomes the target.
    MoveHero(1.25f);  // inside both
    EXPECT_FALSE(controller->IsDialogueActive()) << "entering a second zone ends the conversation";
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_EQ(controller->current.Get(), second);
    // At -0.5 the second zone is 3 away and the first 0.5, so the target falls back to the zone
    // the hero never left.
    MoveHero(-0.5f);  // out of the second, still in the first
    EXPECT_FALSE(second->playerInRange);
    EXPECT_EQ(controller->current.Get(), first);
    // At -5 both are out of reach, so there is no target left and the indicator goes out.
    MoveHero(-5);
    EXPECT_FALSE(controller->HasTarget());
    EXPECT_FALSE(first->indicator->activeSelf());
}

TEST_F(ConversationTest, ADestroyedControllerLeavesNoLockHeld) {
    // Two lines, so the conversation is still running, with its lock held, when the controller is
    // destroyed.
    Zone(0, "你好。\n再见。");
    Frames(2);
    Press();
    ASSERT_EQ(GameplayPanelInputLock::LockCount(), 1);
    sky::Destroy(controller->gameObject());
    Frames(1);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_FALSE(DialogueController::DialogueRunning());
}

TEST_F(ConversationTest, AHashLineWithoutAStageMenuSkipsToTheNextLineAndWarnsOnce) {
    // No StageMenu() is made here, so the "#" finds nothing to open. The press must still reach
    // the next line instead of being lost.
    Zone(0, "#\n那就下次吧。");
    Frames(2);
    // The talk is held twice so that the "#" is met twice, while the log may gain only one
    // warning.
    for (int talk = 0; talk < 2; ++talk) {
        Press();
        EXPECT_EQ(Said(), "那就下次吧。");
        Press();
        EXPECT_FALSE(controller->IsDialogueActive());
    }
    int warnings = 0;
    for (const sky::LogLine& l : log.Lines()) warnings += l.text.find("#") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(ConversationTest, OnlyTheActiveHerosCollidersCountAndAChangeSceneZoneTakesNone) {
    InteractionForDialogue* zone = Zone(0, "你好。");
    // The hero stands inside the zone for the whole test and never moves. Its range must therefore
    // follow changes to the type, the active hero and the enabled state, not just new entries.
    zone->type = InteractionForDialogue::Type::ChangeScene;
    Frames(2);
    EXPECT_FALSE(zone->playerInRange);
    zone->type = InteractionForDialogue::Type::Text;
    Frames(2);
    ASSERT_TRUE(zone->playerInRange);
    // The hero's collider is still inside the zone, but it no longer belongs to the manager's
    // player, so the zone must drop it and the controller its target.
    manager->player = nullptr;  // the hero left the field
    Frames(1);
    EXPECT_FALSE(zone->playerInRange);
    EXPECT_FALSE(controller->HasTarget());
    manager->player = hero;
    Frames(2);
    ASSERT_TRUE(zone->playerInRange);
    // No frame runs after this: disabling the zone has to clear the range and its contacts at
    // once, so nothing stale is left for when it is enabled again.
    zone->SetEnabled(false);
    EXPECT_FALSE(zone->playerInRange);
    EXPECT_TRUE(zone->playerContacts.empty());
}

}  // namespace
