// The learning agent's arena as the executable runs it: a person drives 星见雅
// through the agent's heuristic, the random policy repeats its run for one
// seed, and each episode puts hero and opponent on the floor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "content/scenes/agent_arena.h"
#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/storage/user_folders.h"
#include "game/team/combat_agent.h"
#include "game/team/gamemanager.h"
#include "game/team/statemachine/player.h"
#include "game/team/statemachine/player_attack_state.h"
#include "tests/source_files.h"

namespace {

namespace fs = std::filesystem;

class AgentArenaTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("skyrend-agent-arena-" + std::to_string(::getpid()));
    std::unique_ptr<app::Session> session;

    void TearDown() override {
        session.reset();
        sky::UserFolders::Override({});
        fs::remove_all(folder);
    }
    app::Options Base() const {
        app::Options o;
        o.headless = true;
        o.scene = content::kAgentArenaSceneName;
        o.dataDir = (folder / "data").string();
        return o;
    }
    void Start(const app::Options& o) {
        session = std::make_unique<app::Session>(o);
        ASSERT_TRUE(session->Start());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    static CombatAgent* Agent() {
        gamemanager* gm = gamemanager::instance.Get();
        sky::SceneObject* hero = gm ? gm->player.Get() : nullptr;
        return hero ? hero->GetComponent<CombatAgent>() : nullptr;
    }
    // A random run of three short episodes: its summary without the clock and its record.
    std::pair<nlohmann::json, std::string> RandomRun(const std::string& name) {
        app::Options o = Base();
        o.agentType = "random";
        o.episodes = 3;
        o.agentMaxStep = 60;
        o.seed = 7;
        o.agentRecord = (folder / name).string();
        Start(o);
        for (int i = 0; i < 1000 && !session->agents().Done(session->engine()); ++i) Frames(1);
        session->agents().Close(session->engine(), session->frames());
        nlohmann::json summary = session->Summary();
        session.reset();
        // The clock, and the log counters (once-only lines are once per process).
        for (const char* field : {"wall_seconds", "speedup", "warnings", "errors"}) summary.erase(field);
        return {summary, test_files::ReadAll(folder / name)};
    }
};

TEST_F(AgentArenaTest, APersonDrivesTheHeroThroughTheHeuristic) {
    Start(Base());
    Frames(90);  // the show-up
    CombatAgent* agent = Agent();
    ASSERT_NE(agent, nullptr);
    Player* hero = agent->player.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isagent);
    EXPECT_FALSE(hero->Controlable);
    const float x0 = hero->transform()->position().x;
    sky::Input::InjectKey(sky::KeyCode::D, true);
    Frames(30);
    sky::Input::InjectKey(sky::KeyCode::D, false);
    EXPECT_GT(hero->transform()->position().x, x0 + 2);
    // A click starts the attacks; they go on after the button is let go, until the right button.
    sky::Input::InjectMouseButton(0, true);
    Frames(8);
    sky::Input::InjectMouseButton(0, false);
    int attacking = 0;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        attacking += hero->InState(hero->AttackState.get()) ? 1 : 0;
    }
    EXPECT_GT(attacking, 40);
    EXPECT_TRUE(hero->ml_leftclick);
    sky::Input::InjectMouseButton(1, true);
    Frames(8);
    sky::Input::InjectMouseButton(1, false);
    EXPECT_FALSE(hero->ml_leftclick);
    // One decision every 5 physics steps, from the first.
    const sky::AgentModule& agents = session->engine().Module<sky::AgentModule>();
    EXPECT_EQ(agents.stats().decisions, (agents.stats().steps + 4) / 5);
    const nlohmann::ordered_json summary = session->Summary();
    EXPECT_EQ(summary["decisions"], agents.stats().decisions);
    EXPECT_TRUE(summary.contains("speedup"));
}

TEST_F(AgentArenaTest, EachEpisodePutsHeroAndOpponentOnTheFloor) {
    app::Options o = Base();
    o.agentMaxStep = 100;  // the heuristic with no key held: she stands where she lands
    Start(o);
    Frames(150);  // the second episode has begun and settled
    CombatAgent* agent = Agent();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->CurrentEpisode, 2);
    sky::SceneObject* opponent = agent->opponent.Get();
    ASSERT_NE(opponent, nullptr);
    const float heroY = agent->transform()->position().y, foeY = opponent->transform()->position().y;
    EXPECT_NEAR(heroY, foeY, 0.6f);
    EXPECT_GT(heroY, -2);  // above the floor's top edge
    EXPECT_LT(heroY, -0.4f);
    for (float x : {agent->transform()->position().x, opponent->transform()->position().x}) {
        EXPECT_GE(x, -17);
        EXPECT_LE(x, 17);
    }
}

TEST_F(AgentArenaTest, ARandomRunRepeatsForOneSeed) {
    const auto first = RandomRun("first.txt");
    const auto second = RandomRun("second.txt");
    EXPECT_EQ(first.first["episodes"], 3);
    EXPECT_EQ(first.first, second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_EQ(first.second.rfind("skyrend-agent 1\nbehaviour CombatAgent agents 1 obs 13 branches 2 5 11 "
                                 "decision_period 5 max_step 60 seed 7\nready\n",
                                 0),
              0u);
    EXPECT_NE(first.second.find(" max_step "), std::string::npos);
    EXPECT_NE(first.second.find("\nbye 3 "), std::string::npos);
}

}  // namespace
