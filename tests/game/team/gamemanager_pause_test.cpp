/*
 * Checks how the game manager stops and restarts play: menu and defeat pauses, the time scale, the
 * battle clock, and the defeat of a whole team. Both pauses take input locks from one shared
 * count, and the time scale is shared as well, so tests that run several cases put this state back
 * between them. The defeat tests fill the team slots directly and then either call changecharacter
 * or step frames.
 */
#include <string>
#include <vector>

#include "game/combat/battle_damage_statistics.h"
#include "game/render/attack_sense.h"
#include "game/team/gameplay_panel_input_lock.h"
#include "gamemanager_fixture.h"

namespace {

// Sets the time scale in the ordinary after-frame slot, as a time effect would.
class TimeMeddler : public sky::Behaviour {
    SKY_COMPONENT(TimeMeddler)

public:
    // Runs every frame, so a pause that set the scale to 0 just once would be overwritten here.
    void AfterFrameStep() override { sky::Time::SetTimeScale(0.5f); }
};

class PauseTest : public ManagerFixture {};

// The scale and the lock count are the values expected after the operation has run.
struct PauseStep {
    char op;  // P menu pause, R resume, D defeat begins, E defeat ends
    float scale;
    int locks;
};

TEST_F(PauseTest, MenuAndDefeatPausesInEitherOrderHoldOneLockEach) {
    // In the first row the menu takes one lock and the defeat a second; resuming the menu leaves
    // one, so the scale stays 0 until the defeat ends too. Repeating a pause adds no lock, and
    // ending one that isn't held changes nothing.
    const std::vector<std::pair<std::string, std::vector<PauseStep>>> cases = {
        {"menu then defeat, menu resumed first", {{'P', 0, 1}, {'D', 0, 2}, {'R', 0, 1}, {'E', 1, 0}}},
        {"defeat then menu, defeat ended first", {{'D', 0, 1}, {'P', 0, 2}, {'E', 0, 1}, {'R', 1, 0}}},
        {"defeat begun twice, ended once", {{'D', 0, 1}, {'D', 0, 1}, {'E', 1, 0}, {'E', 1, 0}}},
        {"menu paused twice, resumed twice", {{'P', 0, 1}, {'P', 0, 1}, {'R', 1, 0}, {'R', 1, 0}}},
        {"resume and end without any pause", {{'R', 1, 0}, {'E', 1, 0}}},
    };
    for (const auto& [name, steps] : cases) {
        sky::Time::SetTimeScale(1);
        for (size_t i = 0; i < steps.size(); ++i) {
            switch (steps[i].op) {
                case 'P': manager->PauseGame(); break;
                case 'R': manager->ResumeGame(); break;
                case 'D': manager->BeginDefeatPresentationPause(); break;
                case 'E': manager->EndDefeatPresentationPause(); break;
            }
            EXPECT_FLOAT_EQ(sky::Time::TimeScale(), steps[i].scale) << name << " step " << i;
            EXPECT_EQ(GameplayPanelInputLock::LockCount(), steps[i].locks) << name << " step " << i;
            EXPECT_EQ(gamemanager::IsGameplayPaused(), steps[i].locks > 0) << name << " step " << i;
        }
        // The lock count outlives the row, so a failed row would otherwise spoil the counts of the
        // next.
        GameplayPanelInputLock::ForceResetForPlayMode();
    }
}

TEST_F(PauseTest, GameplayTimeScaleRefusesNegativesAndHoldsZeroWhilePaused) {
    struct Case {
        bool paused;
        float value, expected;
    };
    // Negative values become 0 and 2 passes uncapped; while paused, even 1 is held at 0.
    for (const Case& c : std::vector<Case>{{false, 0.4f, 0.4f}, {false, 2, 2}, {false, -0.5f, 0}, {true, 0.4f, 0},
                                           {true, 1, 0}}) {
        // Sets the pause flag directly, so no lock is taken and the scale isn't touched before the
        // call.
        manager->gameStatus = c.paused;
        gamemanager::SetGameplayTimeScale(c.value);
        EXPECT_FLOAT_EQ(sky::Time::TimeScale(), c.expected) << c.paused << " " << c.value;
    }
}

TEST_F(PauseTest, PausedFrameEndsAtTimeScaleZeroWhateverAnEffectSet) {
    sky::SceneObject::Create("Effect")->AddComponent<TimeMeddler>();
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.5f);  // unpaused: the effect's scale stands
    manager->PauseGame();
    engine.Tick(0.02f);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0);
}

// Resuming does not bring back the scale from before the pause: 0.2 goes to 0 and then to 1.
TEST_F(PauseTest, MenuPauseDuringBulletTimeResumesAtFullSpeed) {
    sky::SceneObject::Create("Feedback")->AddComponent<AttackSense>();
    gamemanager::SetGameplayTimeScale(0.2f);
    manager->PauseGame();
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0);
    manager->ResumeGame();
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1);
}

TEST_F(PauseTest, BattleClockStandsStillWhilePausedLockedOrFinalised) {
    // Ten frames of 0.02 s give 0.2; the fixture's own first frame has length 0 and adds nothing.
    engine.StepFrames(10, 0.02f);
    EXPECT_NEAR(manager->timecost, 0.2f, 1e-4f);
    manager->PauseGame();
    engine.StepFrames(10, 0.02f);
    manager->ResumeGame();
    // The game is running again here, so the lock alone has to stop the clock.
    GameplayPanelInputLock::Acquire();
    engine.StepFrames(10, 0.02f);
    GameplayPanelInputLock::Release();
    EXPECT_NEAR(manager->timecost, 0.2f, 1e-4f);
    // Neither a pause nor a lock is held now, so only the finalised battle keeps the clock at 0.2.
    manager->BattleDamage().FinalizeBattle(manager->timecost, 0);
    engine.StepFrames(10, 0.02f);
    EXPECT_NEAR(manager->timecost, 0.2f, 1e-4f);
}

// ---- Team defeat and restart ----------------------------------------------

class DefeatTest : public ManagerFixture {};

TEST_F(DefeatTest, LastDeathRestartsWhateverTheRosterShape) {
    struct Case {
        std::string name;
        std::vector<int> members;  // slots holding a member
        std::vector<int> deadBefore;
        int onField;
        bool restart;
    };
    const std::vector<Case> cases = {
        {"full roster, last of three", {1, 2, 3}, {1, 2}, 3, true},
        {"a hero placed alone in slot 1", {1}, {}, 1, true},
        {"roster with an empty slot", {1, 2}, {2}, 1, true},
        {"a living member remains", {1, 2}, {}, 1, false},
    };
    for (const Case& c : cases) {
        // This loop destroys no members, so emptying the slots is what takes the previous row's
        // heroes off the team.
        manager->Team.assign(3, nullptr);
        manager->Deadcharacter = c.deadBefore;
        for (int n : c.members) Member(n, 0);
        // Members are made with health 0; the row that expects no restart needs slot 2 alive.
        if (!c.restart) manager->Team[1].Get()->GetComponent<RecordingHero>()->health = 100;
        OnField(c.onField);
        // The counter runs on across rows, so each row compares the difference.
        int before = manager->restartsRequested;
        manager->changecharacter();
        EXPECT_EQ(manager->restartsRequested - before, c.restart ? 1 : 0) << c.name;
        EXPECT_EQ(gamemanager::IsTeamDefeated(), c.restart) << c.name;
    }
}

// Slot 1 is dead and already listed, so the list stays {1} while the living member in slot 2 takes
// the field.
TEST_F(DefeatTest, DeathOfAMemberAlreadyListedIsNotListedTwice) {
    Member(1, 0);
    Member(2);
    Member(3);
    OnField(1);
    manager->Deadcharacter = {1};
    manager->changecharacter();
    EXPECT_EQ(manager->Deadcharacter, std::vector<int>{1});
    EXPECT_EQ(manager->characterindex, 2);
}

// Zero health counts as dead only once the body is initialised, so a hero still being set up does
// not end the game.
TEST_F(DefeatTest, DefeatAnswersFalseForEmptyTeamsAndBodiesNotYetInitialised) {
    EXPECT_FALSE(gamemanager::IsTeamDefeated());  // an all-empty team
    RecordingHero* h = Member(1, 0);
    h->Initialized = 0;
    EXPECT_FALSE(gamemanager::IsTeamDefeated());
    h->Initialized = 1;
    EXPECT_TRUE(gamemanager::IsTeamDefeated());
}

TEST_F(DefeatTest, DefeatedTeamStopsTheFrameStep) {
    RecordingHero* h = Member(1);
    OnField(1);
    engine.Tick(0);  // the body initialises
    h->health = 0;
    // The defeat check passes over uninitialised bodies, so without this the frame step might go
    // on.
    h->Initialized = 1;
    manager->cd = 0.5f;
    engine.StepFrames(5, 0.02f);
    // The cool-down stands still over five frames of defeat and runs again once the hero has
    // health.
    EXPECT_FLOAT_EQ(manager->cd, 0.5f);
    h->health = 100;
    engine.StepFrames(5, 0.02f);
    EXPECT_LT(manager->cd, 0.5f);
}

}  // namespace
