// Team selection over an in-memory settings store: four frames, six heroes
// offered (one without an Id, one offered twice, one missing entry).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/stages/hero_manager.h"
#include "game/stages/scene_loading.h"
#include "game/stages/scenes_manager.h"
#include "game/stages/ui/button_selector.h"
#include "game/team/game_save_prefs.h"
#include "game/team/gamemanager.h"
#include "tests/game/stages/stage_test_support.h"

namespace {

using stages_test::StageWorld;

// Hero data "A" to "F" naming the templates "HeroA" to "HeroF"; "X" has an empty Id.
HeroInfoPtr Info(const std::string& letter) {
    // The template's builder does nothing, since these tests only look at a template's name. Names
    // register again for each test, because gtest builds a new fixture every time.
    sky::Templates::Register("Hero" + letter, [](sky::SceneObject&) {});
    auto info = std::make_shared<HeroInfo>();
    // Only "X" loses its Id. Its template name stays "HeroX", so the stored key for it is
    // "prefab:HeroX", where the others use "id:" and their letter.
    info->Id = letter == "X" ? "" : letter;
    info->hero = "Hero" + letter;
    info->sprite = sky::Sprite::Create(sky::Texture::Create(1, 1), {0, 0, 1, 1}, {0, 0});
    return info;
}

// The world is declared before the offered list, so it is built first and destroyed last, and the
// sprites made by Info() live entirely inside it.
class TeamSelectionTest : public ::testing::Test {
protected:
    StageWorld world;
    std::vector<HeroInfoPtr> offered{Info("A"), Info("B"), nullptr, Info("X"), Info("C"), Info("D"), Info("E")};

    void SetUp() override {
        // The committed selection is static and outlives any one manager, so a team left by an
        // earlier test would otherwise show up in this one.
        HeroManager::ResetSelectionState();
        // The offer becomes A, B, B, null, X, C, D, E. Both B entries are the same pointer. A
        // default team that kept the repeat or the gap would not read "ABXC".
        offered.insert(offered.begin() + 2, offered[1]);  // B offered twice
    }
    // gtest calls this before the fixture's members are destroyed, so the static selection is
    // dropped while the world still exists.
    void TearDown() override { HeroManager::ResetSelectionState(); }

    HeroInfoPtr Offered(const std::string& id) const {
        // Asking for "X" finds the hero with the empty Id. The null entry is skipped, and an
        // unknown letter gives null.
        for (const HeroInfoPtr& i : offered)
            if (i && (i->Id == id || (id == "X" && i->Id.empty()))) return i;
        return nullptr;
    }

    // A frame: a button; child 0 the frame, child 1 a mask holding the portrait.
    static sky::SceneObject* Frame(int i) {
        auto* frame = sky::SceneObject::Create("Frame" + std::to_string(i));
        frame->AddComponent<sky::RectTransform>();
        frame->AddComponent<sky::Button>();
        // The border has to be created before the mask: the portrait is reached as child 0 of
        // child 1, so the order of creation is part of the frame's layout.
        sky::SceneObject::Create("Border", frame->transform())->AddComponent<sky::Image>();
        auto* mask = sky::SceneObject::Create("Mask", frame->transform());
        mask->AddComponent<sky::RectTransform>();
        sky::SceneObject::Create("Portrait", mask->transform())->AddComponent<sky::Image>();
        return frame;
    }

    // A manager past its first frame (null when it removed itself); its first
    // child stands for the panel.
    HeroManager* MakeManager() {
        auto* o = sky::SceneObject::Create("TeamSelection");
        // The object stays inactive while its frames, heroes and start button are filled in, and
        // is activated only after that, so the manager starts up with everything in place.
        o->SetActive(false);
        auto* m = o->AddComponent<HeroManager>();
        sky::SceneObject::Create("Panel", o->transform());
        for (int i = 0; i < 4; ++i) m->UIFrames.push_back(Frame(i));
        m->heroInfos = offered;
        auto* start = sky::SceneObject::Create("Start");
        start->AddComponent<sky::Image>();
        m->startButton = start->AddComponent<sky::Button>();
        o->SetActive(true);
        // A second manager removes itself during the tick, which would leave the raw pointer
        // dangling. The reference is taken beforehand and yields null in that case.
        sky::Ref<HeroManager> made(m);
        world.engine.Tick(1.0f / 60.0f);
        return made.Get();
    }

    // The team as letters, "-" for an empty slot.
    static std::string Letters(const HeroManager& m) {
        std::string s;
        // Dropping the first four characters turns "HeroA" into "A". Empty slots keep their "-",
        // so the text shows positions as well as heroes: "B-A-" is B in slot 0 and A in slot 2.
        for (const auto& t : m.Team) s += t.Get() ? t->name().substr(4) : "-";
        return s;
    }
    // The fallback text tells a missing key apart from a stored empty string.
    static std::string Stored() { return GameSavePrefs::GetString(HeroManager::SavedTeamKey, "<none>"); }
};

// Each row stores a text, starts a new manager on it and reads back the team. An all-empty stored
// team is respected and disables the start button, while a record whose keys match no hero gives
// way to the default team.
TEST_F(TeamSelectionTest, FirstFrameRestoresTheStoredTeamOrFallsBackToTheDefault) {
    struct Row {
        const char* what;
        std::string stored;  // "<none>": nothing stored
        std::string team;
        bool startUsable;
    };
    // The padding alone is 71,680 bytes, above the 65,536 limit. The record is otherwise well
    // formed and would restore "A---", so getting "ABXC" shows that its size made the manager
    // ignore it.
    const std::string big = R"({"slots":["id:A"],"pad":")" + std::string(70 * 1024, 'x') + "\"}";
    const std::vector<Row> rows{
        {"nothing stored: the first four distinct templates", "<none>", "ABXC", true},
        {"B, empty, A", R"({"slots":["id:B","","id:A"]})", "B-A-", true},
        {"by template name for a hero without Id", R"({"slots":["","prefab:HeroX"]})", "-X--", true},
        {"every key unmatched", R"({"slots":["id:Q","prefab:HeroQ"]})", "ABXC", true},
        {"every element empty", R"({"slots":["","","",""]})", "----", false},
        {"a hero named twice fills its first slot", R"({"slots":["id:A","id:A"]})", "A---", true},
        {"an element that is not text is empty", R"({"slots":[5,"id:B"]})", "-B--", true},
        {"malformed", R"({"slots":[)", "ABXC", true},
        {"above 64 KB", big, "ABXC", true},
        {"no slots", R"({"team":["id:A"]})", "ABXC", true},
        {"slots not an array", R"({"slots":"id:A"})", "ABXC", true},
        {"not a record", "null", "ABXC", true},
    };
    for (const Row& r : rows) {
        // The store keeps its value between rows, so the key must be deleted for a row that
        // expects nothing stored.
        if (r.stored == "<none>") GameSavePrefs::DeleteKey(HeroManager::SavedTeamKey);
        else GameSavePrefs::SetString(HeroManager::SavedTeamKey, r.stored);
        HeroManager* m = MakeManager();
        EXPECT_EQ(Letters(*m), r.team) << r.what;
        // This holds for the rows that fall back to the default too, so the flag says that
        // restoring has been done, not that a stored team was found.
        EXPECT_TRUE(m->restoredSavedTeam) << r.what;
        EXPECT_EQ(m->startButton->interactable(), r.startUsable) << r.what;
        // The old manager must be gone before the next row, or the new one would remove itself and
        // MakeManager() would return null. The tick of zero length lets the removal happen without
        // time passing.
        sky::Destroy(m->gameObject());
        world.engine.Tick(0);
    }
}

TEST_F(TeamSelectionTest, FramesShowTheSlotsHeroesAndAnEmptySlotIsTransparent) {
    GameSavePrefs::SetString(HeroManager::SavedTeamKey, R"({"slots":["","id:B"]})");
    HeroManager* m = MakeManager();
    // Child 1 of the frame is the mask and its child 0 the portrait, the layout built by Frame().
    auto portrait = [&](int i) { return m->UIFrames[i]->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<sky::Image>(); };
    EXPECT_EQ(portrait(1)->sprite, Offered("B")->sprite);
    EXPECT_EQ(portrait(1)->color.a, 1.0f);
    EXPECT_EQ(portrait(0)->sprite, nullptr);
    EXPECT_EQ(portrait(0)->color.a, 0.0f);
    EXPECT_EQ(m->teamPortraitPositions.size(), 4u);
    // MakeManager() returns null here because its reference died during the tick. The first
    // manager stays the registered instance.
    EXPECT_EQ(MakeManager(), nullptr) << "a second manager removes itself";
    EXPECT_EQ(HeroManager::instance.Get(), m);
}

TEST_F(TeamSelectionTest, TogglesSaveTheTeamAtOnceAndRaiseOneChange) {
    GameSavePrefs::SetString(HeroManager::SavedTeamKey, R"({"slots":["id:A","","id:C",""]})");
    HeroManager* m = MakeManager();
    int changes = 0;
    m->SelectionChanged.Connect([&] { ++changes; });
    struct Step {
        const char* what;
        std::string hero;
        int preferred;
        bool result;
        std::string team, stored;
    };
    // The steps build on each other, starting from "A-C-". For example B asks for slot 1, which X
    // holds, and so lands in slot 2, the first empty one after C was taken out. For a hero already
    // in the team the preferred slot does not matter.
    const std::vector<Step> steps{
        {"the preferred empty slot", "X", 1, true, "AXC-", R"({"slots":["id:A","prefab:HeroX","id:C",""]})"},
        {"placed in slot 2: taken out", "C", 0, true, "AX--", R"({"slots":["id:A","prefab:HeroX","",""]})"},
        {"preferred slot taken: the first empty one", "B", 1, true, "AXB-", R"({"slots":["id:A","prefab:HeroX","id:B",""]})"},
        {"the last slot", "D", 3, true, "AXBD", R"({"slots":["id:A","prefab:HeroX","id:B","id:D"]})"},
        {"a full team refuses", "E", 0, false, "AXBD", R"({"slots":["id:A","prefab:HeroX","id:B","id:D"]})"},
    };
    for (const Step& s : steps) {
        // The count is taken before each step, so a step answers only for its own signal: one for
        // an accepted toggle, none for a refused one.
        int before = changes;
        EXPECT_EQ(m->ToggleHero(Offered(s.hero), s.preferred), s.result) << s.what;
        EXPECT_EQ(Letters(*m), s.team) << s.what;
        EXPECT_EQ(Stored(), s.stored) << s.what;
        EXPECT_EQ(changes - before, s.result ? 1 : 0) << s.what;
    }
    EXPECT_FALSE(m->ToggleHero(Info("F"), 0)) << "a hero not offered";
    EXPECT_FALSE(m->ToggleHero(nullptr, 0));
    // Slots outside 0 to 3 are ignored without a signal, so the count stays at the four accepted
    // toggles above.
    m->RemoveTeamSlot(7);
    m->RemoveTeamSlot(-1);
    EXPECT_EQ(changes, 4);
    // Removing a hero leaves a gap and does not move the others up: B stays in slot 2 and D in
    // slot 3.
    m->RemoveTeamSlot(1);
    EXPECT_EQ(Letters(*m), "A-BD");
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(m->GetTeamSlot(Offered("D")), 3);
    EXPECT_EQ(m->GetTeamInfo(2), Offered("B"));
    EXPECT_EQ(m->GetTeamInfo(1), nullptr);
    EXPECT_EQ(m->SelectedCount(), 3);
}

TEST_F(TeamSelectionTest, TheCommittedTeamIsACopyInSlotOrderAndAnEmptyCommitClearsIt) {
    GameSavePrefs::SetString(HeroManager::SavedTeamKey, R"({"slots":["id:C","","id:A",""]})");
    HeroManager* m = MakeManager();
    m->CommitSelection();
    HeroManager::HeroTemplates team;
    ASSERT_TRUE(HeroManager::TryGetSelectedTeam(team));
    // The committed list leaves out empty slots but keeps their order, so "C-A-" becomes C, A.
    // Positions in it are therefore not slot numbers.
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0]->name(), "HeroC");
    EXPECT_EQ(team[1]->name(), "HeroA");
    EXPECT_EQ(HeroManager::selectedHeroInfos, (std::vector<HeroInfoPtr>{Offered("C"), Offered("A")}));
    team.clear();
    ASSERT_TRUE(HeroManager::TryGetSelectedTeam(team)) << "the caller's copy was its own";
    EXPECT_EQ(team.size(), 2u);

    // C and A sit in slots 0 and 2, so these two removals empty the team before it is committed
    // again.
    m->RemoveTeamSlot(0);
    m->RemoveTeamSlot(2);
    m->CommitSelection();
    EXPECT_FALSE(HeroManager::TryGetSelectedTeam(team));
    // The list still held two heroes from the read above, so a failed read also clears what the
    // caller passed in.
    EXPECT_TRUE(team.empty());
    EXPECT_TRUE(HeroManager::selectedHeroInfos.empty());
}

TEST_F(TeamSelectionTest, ARuntimeHeroFindsItsDataByPositionElseByName) {
    GameSavePrefs::SetString(HeroManager::SavedTeamKey, R"({"slots":["id:C","id:A"]})");
    // C is committed at position 0 and A at position 1, the positions that the game manager's team
    // is matched against further down.
    MakeManager()->CommitSelection();
    auto* onField = sky::SceneObject::Create("Renamed");
    // The name matches "HeroA" only once the outer spaces and the "(Clone)" ending are left out.
    auto* clone = sky::SceneObject::Create(" HeroA(Clone) ");
    auto* stranger = sky::SceneObject::Create("HeroQ(Clone)");
    HeroInfoPtr info;
    EXPECT_TRUE(HeroManager::TryGetSelectedHeroInfo(clone, info)) << "no game manager: by name";
    EXPECT_EQ(info, Offered("A"));
    EXPECT_FALSE(HeroManager::TryGetSelectedHeroInfo(onField, info));
    // The variable held A from the lookup before, so a miss resets it to null.
    EXPECT_EQ(info, nullptr);

    auto* managerObject = sky::SceneObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<gamemanager>();
    // Position comes before name: "Renamed" finds C and "HeroQ(Clone)" finds A, although neither
    // name belongs to a committed hero.
    manager->Team = {onField, stranger};
    EXPECT_TRUE(HeroManager::TryGetSelectedHeroInfo(onField, info)) << "position 0";
    EXPECT_EQ(info, Offered("C"));
    EXPECT_TRUE(HeroManager::TryGetSelectedHeroInfo(stranger, info)) << "position 1, whatever its name";
    EXPECT_EQ(info, Offered("A"));
    EXPECT_TRUE(HeroManager::TryGetSelectedHeroInfo(clone, info)) << "not in the team: by name";
    EXPECT_EQ(info, Offered("A"));
    EXPECT_FALSE(HeroManager::TryGetSelectedHeroInfo(nullptr, info));
}

// The start button of team selection: a refused challenge leaves the panel
// open, the team committed and the purse untouched.
TEST_F(TeamSelectionTest, ARefusedChallengeKeepsThePanelOpenAndTheTeamCommitted) {
    stages_test::RegisterTestScenes();
    world.MakeDataManager();
    auto* scenes = sky::SceneObject::Create("Scenes")->AddComponent<ScenesManager>();
    auto* menu = sky::SceneObject::Create("Menu")->AddComponent<ButtonSelector>();
    HeroManager* m = MakeManager();
    sky::SceneObject* panel = m->transform()->GetChild(0)->gameObject();
    struct Row {
        std::string scene;
        int difficulty;
        std::string error;
    };
    // The first row is refused over its fee, 50 against an empty purse, and the second because its
    // scene cannot be loaded.
    for (const Row& r : std::vector<Row>{{"StagesFight", 1, "菲林不足，需要 50"}, {"无此场景", 0, "关卡暂时无法加载"}}) {
        // Clearing the committed team first means that the team found after the press was
        // committed by that press. The instance is then set again, so that m is the registered
        // manager when the button is pressed.
        HeroManager::ResetSelectionState();
        HeroManager::instance = m;
        scenes->SetDifficulty(r.difficulty);
        menu->SceneName = r.scene;
        m->startButton->Press();
        EXPECT_EQ(scenes->LastChallengeError, r.error) << r.scene;
        EXPECT_TRUE(panel->activeSelf()) << r.scene;
        HeroManager::HeroTemplates team;
        EXPECT_TRUE(HeroManager::TryGetSelectedTeam(team)) << r.scene;
        EXPECT_EQ(PlayerDataManager::instance->GameCurrency(), 0) << r.scene;
        EXPECT_FALSE(SceneLoading::IsLoading()) << r.scene;
    }
}

}  // namespace
