/*
 * Checks how the game manager builds its team, starts play, switches slots, hands out passive
 * energy, drives a cut scene director and restarts the training hub. Most team tests go through
 * NewManager, which returns once a frame has built the team; NewScene must follow before a member
 * stands on the field. The hero selection and the hub's startup flag are static and outlive a
 * manager, so tests that depend on them set them first.
 */
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/timeline/playable_director.h"
#include "gamemanager_fixture.h"

namespace {

// Keeps the multiplier of each call and drops the time argument, so a test can tell both whether a
// member was reached and at what rate. Each clone fills its own list.
class EnergyRecorder : public sky::Behaviour, public IPassiveEnergyRecovery {
    SKY_COMPONENT(EnergyRecorder)

public:
    std::vector<float> multipliers;
    void RecoverPassiveEnergy(float, float m) override { multipliers.push_back(m); }
};

sky::Ref<sky::SceneObject> HeroTemplate(const std::string& name) {
    // One registration per name, so tests and loop cases can ask for the same hero again. The
    // builder captures the name by value because it is stored and can run after the caller's
    // string is gone.
    if (!sky::Templates::Has(name))
        sky::Templates::Register(name, [name](sky::SceneObject& root) {
            root.SetName(name);
            root.SetTag("Player");
            auto* h = root.AddComponent<RecordingHero>();
            h->team = Mainbehavier::Team::Player;
            h->MaxHealth = h->health = 100;
            h->Initialized = 1;
            root.AddComponent<EnergyRecorder>();
        });
    return sky::Templates::Get(name);
}

class TeamBuildTest : public ManagerFixture {
protected:
    // A newer manager whose scene fields are set before its creation runs.
    gamemanager* NewManager(const gamemanager::Objects& roster, bool locked = false) {
        sky::SceneObject* o = sky::SceneObject::Create("GameManager2");
        o->SetTag("GameController");
        // Without this the component would be created with an empty roster and the default lock,
        // and the two assignments below would come too late.
        o->SetActive(false);
        auto* m = o->AddComponent<gamemanager>();
        m->character = roster;
        m->lockTeamToSceneRoster = locked;
        o->SetActive(true);
        engine.Tick(0);  // its first frame builds the team
        return m;
    }
    // An empty slot reads as "-", so a whole team compares as a list of names, holes included.
    static std::string NameOf(const sky::Ref<sky::SceneObject>& r) { return r.Get() ? r.Get()->name() : "-"; }
};

TEST_F(TeamBuildTest, RosterCopiesAreMadeInactiveAndTheNewerManagerTakesOver) {
    // Held as a Ref because it is asked again after the takeover, when a raw pointer would dangle.
    sky::Ref<sky::SceneObject> older = manager->gameObject();
    gamemanager* m = NewManager({HeroTemplate("HeroA"), HeroTemplate("HeroB"), nullptr});
    EXPECT_EQ(gamemanager::instance.Get(), m);
    EXPECT_EQ(older.Get(), nullptr);
    // The null roster entry keeps its place: three entries give three slots with the third empty,
    // so slot numbers stay in line with roster positions.
    ASSERT_EQ(m->Team.size(), 3u);
    EXPECT_EQ(NameOf(m->Team[0]), "HeroA(Clone)");
    EXPECT_EQ(NameOf(m->Team[1]), "HeroB(Clone)");
    EXPECT_EQ(m->Team[2].Get(), nullptr);
    EXPECT_FALSE(m->Team[0].Get()->activeSelf());
    ASSERT_EQ(m->characterdatas.size(), 3u);
    EXPECT_EQ(m->characterdatas[1].characterx.Get(), m->Team[1].Get());
    // Building the team does not start play; the flag turns true in NewScene, together with the
    // first member's activation.
    EXPECT_FALSE(m->gamestart);

    m->NewScene();
    EXPECT_EQ(m->player.Get(), m->Team[0].Get());
    EXPECT_TRUE(m->Team[0].Get()->activeSelf());
    EXPECT_TRUE(m->gamestart);
    // The index counts from 1 while Team counts from 0, so 1 here goes with Team[0].
    EXPECT_EQ(m->characterindex, 1);
    EXPECT_TRUE(m->changecharacterable);
}

TEST_F(TeamBuildTest, RosterSourcesByPriority) {
    struct Case {
        std::string name;
        bool commitSelection, placeHero, locked;
        // Length counts as well as names: a selection of one hero gives a team of one, while the
        // other two cases keep three slots.
        std::vector<std::string> expected;  // Team by name
    };
    const std::vector<Case> cases = {
        {"a placed hero stands alone in slot 1", false, true, false, {"Placed", "-", "-"}},
        {"the committed selection replaces roster and placed hero", true, true, false, {"HeroB(Clone)"}},
        {"a locked roster ignores the selection and the placed hero", true, true, true,
         {"HeroA(Clone)", "HeroB(Clone)", "-"}},
    };
    for (const Case& c : cases) {
        // A selection committed for one case would otherwise carry over to the next.
        HeroManager::ResetSelectionState();
        if (c.commitSelection) HeroManager::selectedTeam = {HeroTemplate("HeroB")};
        sky::Ref<sky::SceneObject> placed;
        if (c.placeHero) {
            sky::SceneObject* o = sky::SceneObject::Create("Placed");
            o->SetTag("Player");
            o->AddComponent<RecordingHero>()->team = Mainbehavier::Team::Player;
            placed = o;
        }
        // The placed hero has to be in the scene before this call, since the team is built by the
        // tick inside it.
        gamemanager* m = NewManager({HeroTemplate("HeroA"), HeroTemplate("HeroB"), nullptr}, c.locked);
        std::vector<std::string> names;
        for (const auto& r : m->Team) names.push_back(NameOf(r));
        EXPECT_EQ(names, c.expected) << c.name;
        if (c.placeHero) {
            // The placed hero survives only when it becomes the team, which is the first case; a
            // selection or a lock removes it.
            EXPECT_EQ(placed.Get() == nullptr, c.commitSelection || c.locked) << c.name;
        }
        // A survivor is destroyed and one frame run, so the next case does not start with it in
        // the scene.
        if (sky::SceneObject* o = placed.Get()) sky::Destroy(o);
        engine.Tick(0);
    }
    HeroManager::ResetSelectionState();
}

// With nobody to put on the field, NewScene logs the text and leaves gamestart false instead of
// starting with a null player.
TEST_F(TeamBuildTest, EmptyTeamDoesNotBeginPlay) {
    manager->NewScene();
    EXPECT_TRUE(log.Contains(gamemanager::kNoPlayableMemberText));
    EXPECT_FALSE(manager->gamestart);
}

TEST_F(TeamBuildTest, NewGameResetsTheSlotNumberButNotTheMemberOnTheField) {
    gamemanager* m = NewManager({HeroTemplate("HeroA"), HeroTemplate("HeroB"), HeroTemplate("HeroC")});
    m->NewScene();
    m->adjustplayer(3);
    sky::SceneObject* third = m->Team[2].Get();
    m->NewGame();
    // From here the number and the field disagree: slot 1 counts as current while the third member
    // is still the player. That is why asking for slot 1 below changes nothing.
    EXPECT_EQ(m->characterindex, 1);
    EXPECT_EQ(m->player.Get(), third);
    m->cd = 0;
    m->adjustplayer(1);  // refused as the current slot
    EXPECT_EQ(m->player.Get(), third);
}

TEST_F(TeamBuildTest, PassiveEnergyDoublesOnTheFieldAndReachesBenchedMembers) {
    gamemanager* m = NewManager({HeroTemplate("HeroA"), HeroTemplate("HeroB"), nullptr});
    m->NewScene();
    engine.Tick(0.02f);
    auto* onField = m->Team[0].Get()->GetComponent<EnergyRecorder>();
    auto* benched = m->Team[1].Get()->GetComponent<EnergyRecorder>();
    ASSERT_FALSE(onField->multipliers.empty());
    ASSERT_FALSE(benched->multipliers.empty());
    EXPECT_FLOAT_EQ(onField->multipliers.back(), 2);
    EXPECT_FLOAT_EQ(benched->multipliers.back(), 1);
    // The count is compared, not the values, because a paused frame must not make the call at all.
    size_t before = benched->multipliers.size();
    m->PauseGame();
    engine.StepFrames(3, 0.02f);
    EXPECT_EQ(benched->multipliers.size(), before);
}

}  // namespace

namespace {

class CutSceneTest : public ManagerFixture {};

TEST_F(CutSceneTest, DialogueMomentFreezesTheDirectorAndSkipJumpsToTheLineEnd) {
    auto* director = sky::SceneObject::Create("Director")->AddComponent<sky::PlayableDirector>();
    // This hands over the line's end, 2.5, which SkipTimeLine uses later. PauseTimeLine freezes
    // the director through speed 0, so its time can still be moved.
    manager->findTimePoint(director, 2.5f);
    manager->PauseTimeLine(director);
    EXPECT_EQ(manager->gameMode, gamemanager::GameMode::DialogueMoment);
    EXPECT_FLOAT_EQ(director->speed(), 0);
    manager->SkipTimeLine();
    EXPECT_NEAR(director->time(), 2.5, 1e-6);
    director->SetTime(3);
    manager->SkipTimeLine();  // already past: nothing
    EXPECT_NEAR(director->time(), 3, 1e-6);
    manager->ResumeTimeLine();
    // Resuming leads to GamePlay, not Normal; it takes FinishCG to return to Normal.
    EXPECT_EQ(manager->gameMode, gamemanager::GameMode::GamePlay);
    EXPECT_FLOAT_EQ(director->speed(), 1);
    manager->FinishCG();
    EXPECT_EQ(manager->gameMode, gamemanager::GameMode::Normal);
}

}  // namespace

namespace {

class HubReloadTest : public ManagerFixture {};

TEST_F(HubReloadTest, FirstManagerOfTheLaunchInTheTrainingHubReloadsItOnce) {
    if (!sky::Scenes::IsRegistered(gamemanager::kTrainingHubScene))
        sky::Scenes::Register(gamemanager::kTrainingHubScene, [](sky::Scene&) {
            sky::SceneObject* o = sky::SceneObject::Create("GameManager");
            o->SetTag("GameController");
            o->AddComponent<gamemanager>();
        });
    gamemanager::startupReloadHandled = false;  // as at launch
    sky::Scenes::Load(gamemanager::kTrainingHubScene);
    engine.StepFrames(4, 0.02f);
    ASSERT_EQ(sky::Scenes::ActiveName(), gamemanager::kTrainingHubScene);
    gamemanager* first = gamemanager::instance.Get();
    ASSERT_NE(first, nullptr);
    // The request is counted on the manager, and the test plays the reload itself with the second
    // Load.
    EXPECT_EQ(first->restartsRequested, 1);

    sky::Scenes::Load(gamemanager::kTrainingHubScene);  // the reloaded hub
    engine.StepFrames(4, 0.02f);
    gamemanager* second = gamemanager::instance.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The static flag stays set after the first manager, so the second asks for nothing; otherwise
    // the hub would reload without end.
    EXPECT_EQ(second->restartsRequested, 0);
}

}  // namespace
