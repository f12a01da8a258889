// The roster panel team selection opens, made from the game's own template:
// cards per offered hero, team slots, the messages, the one panel lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/team_selection.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/stages/hero_manager.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "game/ui/hero_roster_panel.h"
#include "game/ui/hero_selection_details.h"

namespace {

// Registers an empty template under the name the hero's `hero` field carries, so id "A" gives
// template "RosterA" and the manager has something registered to look up for each test hero.
HeroInfoPtr Hero(const std::string& id) {
    sky::Templates::Register("Roster" + id, [](sky::SceneObject&) {});
    auto info = std::make_shared<HeroInfo>();
    info->Id = id;
    info->hero = "Roster" + id;
    return info;
}

class HeroRosterPanelTest : public ::testing::Test {
protected:
    sky::Engine engine;
    HeroManager* manager = nullptr;
    HeroInfoPtr a = Hero("A"), b = Hero("B"), c = Hero("C");

    // Static state is reset first, since the selection and the panel lock outlive a single test.
    // The manager's object stays inactive while its frames, heroes and panel template are filled
    // in, so all three are in place before it is activated and gets its first tick.
    void SetUp() override {
        HeroManager::ResetSelectionState();
        GameplayPanelInputLock::ForceResetForPlayMode();
        content::RegisterTeamSelectionTemplates();
        auto* o = sky::SceneObject::Create("TeamSelection");
        o->SetActive(false);
        manager = o->AddComponent<HeroManager>();
        for (int i = 0; i < 2; ++i) manager->UIFrames.push_back(sky::SceneObject::Create("Frame"));
        manager->heroInfos = {a, b, a, c};  // a twice: one card
        manager->rosterPanelPrefab =
            sky::Templates::Get(content::kHeroRosterPanelTemplate)->GetComponent<HeroRosterPanel>();
        o->SetActive(true);
        engine.Tick(1.0f / 60.0f);  // the default team: A, B
    }
    void TearDown() override {
        HeroManager::ResetSelectionState();
        GameplayPanelInputLock::ForceResetForPlayMode();
    }
    // Dereferences the panel handle without a check, so a test must call OpenRoster before using
    // this or Message().
    HeroRosterPanel& Panel() { return *manager->rosterPanel.Get(); }
    std::string Message() { return Panel().message->text; }
    // Writes one character per slot, because the test ids are single letters and "-" stands for an
    // empty slot. "-B" therefore means slot 0 is empty and B is in slot 1, so the string checks
    // position as well as membership.
    std::string Team() {
        std::string s;
        for (int i = 0; i < manager->TeamCapacity(); ++i) s += manager->GetTeamInfo(i) ? manager->GetTeamInfo(i)->Id : "-";
        return s;
    }
};

TEST_F(HeroRosterPanelTest, OpeningBuildsOneCardPerHeroAndOneSlotPerFrameUnderOneLock) {
    manager->OpenRoster(1);
    // The second call finds the panel already open. It must neither take a second lock nor build
    // the cards and slots again, which the counts and name lists below would show.
    manager->OpenRoster(1);
    ASSERT_TRUE(manager->rosterPanel.Alive());
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 1) << "opened twice, locked once";
    std::vector<std::string> cards, slots;
    for (const auto& card : Panel().cards) cards.push_back(card.root->name());
    for (const auto& slot : Panel().slots) slots.push_back(slot->name());
    EXPECT_EQ(cards, (std::vector<std::string>{"Card_A", "Card_B", "Card_C"}));
    EXPECT_EQ(slots, (std::vector<std::string>{"TeamSlot_1", "TeamSlot_2"}));
    EXPECT_EQ(Panel().focusedHero, b) << "the hero of the slot it was opened for";
    EXPECT_EQ(Message(), HeroRosterPanel::kOpenMessage);
    // Three and not four: heroInfos has four entries, but the repeated A is counted once.
    EXPECT_EQ(Panel().rosterCount->text, "03  /  角色");
    EXPECT_EQ(Panel().teamCount->text, "出战队伍  2 / 2");
    // Slots are counted from 0 in code and from 1 on screen, so B in slot 1 reads "02".
    EXPECT_EQ(Panel().cards[1].state->text, "已入队  /  02");
    EXPECT_EQ(Panel().cards[2].state->text, "点击入队");
    Panel().Close();
    // One Close has to release the lock despite the two openings. The panel object is only
    // deactivated, which is why Panel() can still be read on the next line.
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
}

TEST_F(HeroRosterPanelTest, CardsAndSlotsToggleTheTeamWithTheirMessages) {
    manager->OpenRoster(0);
    struct Step {
        const char* what;
        HeroInfoPtr hero;  // none: click team slot 1
        std::string team, message;
    };
    // The steps share one panel, so each starts from the team the previous one left and their
    // order matters. AB is full and refuses C, selecting A again takes it out and leaves "-B", and
    // only then does C fit into slot 0 to give "CB".
    const std::vector<Step> steps{
        {"a full team", c, "AB", HeroRosterPanel::kFullMessage},
        {"take A out", a, "-B", std::string(HeroRosterPanel::kLeftMessage) + "A"},
        {"C into the free slot", c, "CB", std::string(HeroRosterPanel::kJoinedMessage) + "C"},
    };
    for (const Step& s : steps) {
        Panel().Select(s.hero);
        EXPECT_EQ(Team(), s.team) << s.what;
        EXPECT_EQ(Message(), s.message) << s.what;
    }
    // A team slot empties itself and becomes the slot the next hero takes.
    Panel().slots[1]->GetComponent<sky::Button>()->Press();
    EXPECT_EQ(Team(), "C-");
    EXPECT_EQ(Panel().preferredSlot, 1);
    // Emptying the slot takes B out of the team but leaves it as the focused hero, so focus
    // doesn't imply membership.
    EXPECT_EQ(Panel().focusedHero, b);
    EXPECT_EQ(Panel().slots[1]->transform()->Find("Label")->gameObject()->GetComponent<sky::Text>()->text, "空位 +");
    // Card 0 is A, which left the team in the second step. It goes to slot 1, the preferred slot
    // since the press above, turning "C-" into "CA".
    Panel().cards[0].root->GetComponent<sky::Button>()->Press();
    EXPECT_EQ(Team(), "CA");
}

TEST_F(HeroRosterPanelTest, EscapeClosesThePanelAndTheSummaryFollowsTheTeam) {
    // The summary is wired by hand here: one name text and one progression text per slot, in slot
    // order, because the checks below index both lists by slot.
    auto* details = manager->gameObject()->AddComponent<HeroSelectionDetails>();
    details->owner = manager;
    for (int i = 0; i < 2; ++i) {
        details->names.push_back(sky::SceneObject::Create("Name")->AddComponent<sky::Text>());
        details->progression.push_back(sky::SceneObject::Create("Level")->AddComponent<sky::Text>());
    }
    details->readiness = sky::SceneObject::Create("Ready")->AddComponent<sky::Text>();
    details->teamCount = sky::SceneObject::Create("Count")->AddComponent<sky::Text>();
    // The first fill is asked for explicitly. After the removals below there is neither a Refresh
    // nor a tick before the texts are read, so RemoveTeamSlot itself has to bring the summary up
    // to date.
    details->Refresh();
    EXPECT_EQ(details->teamCount->text, "2 / 2");
    EXPECT_EQ(details->readiness->text, HeroSelectionDetails::kReadyText);
    EXPECT_EQ(details->progression[0]->text, "影画 0 / 6");
    manager->RemoveTeamSlot(0);
    manager->RemoveTeamSlot(1);
    EXPECT_EQ(details->teamCount->text, "0 / 2");
    EXPECT_EQ(details->readiness->text, HeroSelectionDetails::kEmptyText);
    EXPECT_EQ(details->names[0]->text, "空位  +");
    EXPECT_EQ(details->progression[1]->text, "点击添加角色");

    manager->OpenRoster(0);
    // The open panel gets one frame before the key goes down. The key is then held for a single
    // tick and released, so Escape isn't left pressed in the static input state.
    engine.Tick(1.0f / 60.0f);
    sky::Input::InjectKey(sky::KeyCode::Escape, true);
    engine.Tick(1.0f / 60.0f);
    sky::Input::InjectKey(sky::KeyCode::Escape, false);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    EXPECT_EQ(GameplayPanelInputLock::LockCount(), 0);
}

}  // namespace
