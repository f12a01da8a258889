// Agents: decisions in the early slot of each physics step, heuristic and
// random actions, rewards and episodes, and what a policy is told.
#include "engine/agent/agent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;

namespace {

// Steps agents through physics steps and checks both their own counters and the lines recorded
// about them. TestAgent answers from its heuristic and stores what it receives, while two helper
// behaviours on the same object observe the timing or end an episode. The fixture's agent has no
// DecisionRequester, so a test adds one or requests each decision itself. It observes two values
// where three are declared, which is why recorded lines end in "1 2 0".
class TestAgent : public Agent {
public:
    SKY_COMPONENT(TestAgent)
    int initialized = 0;
    int episodes = 0;
    std::vector<float> observe{1, 2};
    std::vector<ActionBuffers> received;
    void Initialize() override { ++initialized; }
    void OnEpisodeBegin() override { ++episodes; }
    void CollectObservations(VectorSensor& s) override {
        for (float v : observe) s.AddObservation(v);
    }
    void Heuristic(ActionBuffers& a) override {
        // The highest value of each branch, as the fixture sets sizes 3 and 4.
        a.discrete[0] = 2;
        a.discrete[1] = 3;
    }
    void OnActionReceived(const ActionBuffers& a) override { received.push_back(a); }
};

// Records, in its own physics step, how many decisions the agent beside it has had.
class DecisionWitness : public Behaviour {
public:
    SKY_COMPONENT(DecisionWitness)
    int ExecutionOrder() const override { return -100000; }
    std::vector<int> seen;
    // The very low execution order runs this ahead of ordinary behaviours, so a count already
    // raised here shows that the decision came earlier in the same step.
    void PhysicsStep() override { seen.push_back(gameObject()->GetComponent<TestAgent>()->DecisionCount()); }
};

// Ends its agent's episode in its frame step when asked.
class FrameEnder : public Behaviour {
public:
    SKY_COMPONENT(FrameEnder)
    bool endNow = false;
    void FrameStep() override {
        if (!endNow) return;
        // Cleared before the call, so one request ends one episode and the next frame does not end
        // another.
        endNow = false;
        gameObject()->GetComponent<TestAgent>()->EndEpisode();
    }
};

struct AgentTest : ::testing::Test {
    std::stringstream record;  // outlives the engine, which writes into it at teardown
    Engine engine;
    LogCapture log;
    SceneObject* obj = nullptr;
    TestAgent* agent = nullptr;

    void SetUp() override { agent = MakeAgent("hero"); }
    TestAgent* MakeAgent(const char* name, int period = 0) {
        // The member obj moves on to the newest object, while agent keeps pointing at the one made
        // in SetUp. With period 0 no requester is added.
        obj = SceneObject::Create(name);
        obj->SetActive(false);
        auto* p = obj->AddComponent<BehaviourParameters>();
        p->behaviourName = "Test";
        p->observationSize = 3;
        p->branchSizes = {3, 4};
        if (period > 0) obj->AddComponent<DecisionRequester>()->DecisionPeriod = period;
        auto* a = obj->AddComponent<TestAgent>();
        obj->SetActive(true);
        return a;
    }
    AgentModule& module() { return engine.Module<AgentModule>(); }
    // 0.02 s frames: one physics step each.
    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    std::vector<std::string> Lines(const char* word) const {
        std::vector<std::string> out;
        std::istringstream in(record.str());
        // A line matches when the word stands alone or is followed by a space, so a longer word
        // with the same beginning is not taken.
        for (std::string l; std::getline(in, l);)
            if (l.rfind(std::string(word) + " ", 0) == 0 || l == word) out.push_back(l);
        return out;
    }
};

TEST_F(AgentTest, DecisionsComeEveryPeriodFromTheOffsetBeforeAnyBehavioursPhysicsStep) {
    auto* requester = obj->AddComponent<DecisionRequester>();
    requester->DecisionPeriod = 5;
    auto* witness = obj->AddComponent<DecisionWitness>();
    Steps(10);
    EXPECT_EQ(agent->initialized, 1);
    EXPECT_EQ(agent->episodes, 1);
    EXPECT_EQ(agent->StepCount(), 10);
    EXPECT_EQ(agent->DecisionCount(), 2);
    // Decided at steps 1 and 6, already when the earliest behaviour of those steps runs.
    ASSERT_EQ(witness->seen.size(), 10u);
    // Index 0 is step 1. The count is still 1 at step 5 and becomes 2 at step 6, one period of 5
    // after the first decision.
    EXPECT_EQ(witness->seen[0], 1);
    EXPECT_EQ(witness->seen[4], 1);
    EXPECT_EQ(witness->seen[5], 2);
    EXPECT_EQ(agent->received.back().discrete, (std::vector<int>{2, 3}));

    TestAgent* other = MakeAgent("offset", 4);
    // By now obj is the second object, so this shifts the new agent's requester. With offset 2 and
    // period 4 it decides at its own steps 3 and 7, counted from its start and not the engine's.
    obj->GetComponent<DecisionRequester>()->DecisionOffset = 2;
    Steps(8);
    EXPECT_EQ(other->DecisionCount(), 2);  // at its steps 3 and 7
    EXPECT_EQ(other->StepCount(), 8);
}

TEST_F(AgentTest, NoDecisionWithoutARequestAndNoneAtTimeScaleZero) {
    Steps(3);
    EXPECT_EQ(agent->DecisionCount(), 0);
    engine.SetTimeScale(0);
    // The request is made while time stands still. No physics step runs, so it is neither served
    // nor lost, and the first step after time resumes decides.
    agent->RequestDecision();
    Steps(3);
    EXPECT_EQ(agent->DecisionCount(), 0);
    EXPECT_EQ(agent->StepCount(), 3);
    engine.SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(agent->DecisionCount(), 1);
}

TEST_F(AgentTest, RandomPolicyStaysInsideEachBranchAndRepeatsForOneSeed) {
    // Each call builds its own engine and agent, so nothing but the seed can differ between two
    // sequences.
    auto run = [](uint64_t seed) {
        std::vector<int> seen;
        Engine e;
        AgentRunOptions o;
        o.overrideType = true;
        o.type = BehaviourType::Random;
        o.seed = seed;
        e.Module<AgentModule>().Configure(o);
        SceneObject* s = SceneObject::Create("r");
        auto* p = s->AddComponent<BehaviourParameters>();
        p->branchSizes = {5, 11};
        s->AddComponent<DecisionRequester>()->DecisionPeriod = 1;
        auto* a = s->AddComponent<TestAgent>();
        for (int i = 0; i < 40; ++i) {
            e.StepFrames(1, 0.02f);
            const auto& d = a->LastActions().discrete;
            EXPECT_TRUE(d[0] >= 0 && d[0] < 5 && d[1] >= 0 && d[1] < 11) << d[0] << " " << d[1];
            // The second value stays below 11, so each pair packs into one distinct number: 4 and
            // 10 give 410.
            seen.push_back(d[0] * 100 + d[1]);
        }
        return seen;
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(AgentTest, RewardsSumBetweenDecisionsAndAcrossTheEpisode) {
    module().Record(record);
    Steps(1);
    agent->AddReward(0.25f);
    agent->AddReward(-0.125f);
    // 0.25 and -0.125 add up before any decision has collected them.
    EXPECT_FLOAT_EQ(agent->GetReward(), 0.125f);
    agent->RequestDecision();
    Steps(1);
    // The decision carries the pending reward away and starts it again at 0, while the episode's
    // total keeps it.
    EXPECT_FLOAT_EQ(agent->GetReward(), 0.0f);
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0.125f);
    agent->SetReward(0.5f);
    // The pending reward was 0, so setting 0.5 lifts the total from 0.125 to 0.625.
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0.625f);
    // Everything before the first obs line is the header. The decision period reads 0 because this
    // agent has no requester.
    EXPECT_EQ(record.str().substr(0, record.str().find("\nobs")),
              "skyrend-agent 1\nbehaviour Test agents 1 obs 3 branches 2 3 4 decision_period 0 max_step 0 seed 1\nready");
    ASSERT_EQ(Lines("obs").size(), 1u);
    // Decided at the start of the second step, so one step is counted so far, with the 0.125
    // earned since.
    EXPECT_EQ(Lines("obs")[0], "obs 0 1 1 0.125 1 2 0");
    EXPECT_EQ(Lines("act")[0], "act 0 2 3");
}

// One call ends exactly one episode, from a frame step or a physics callback;
// the end reaches the policy with the terminal observation.
TEST_F(AgentTest, EndEpisodeEndsOneEpisodeFromAFrameStepOrAPhysicsCallback) {
    module().Record(record);
    auto* ender = obj->AddComponent<FrameEnder>();
    Steps(2);
    agent->AddReward(-1);
    ender->endNow = true;
    // The third physics step runs before this frame's FrameStep, so the episode ends with three
    // steps counted.
    Steps(1);
    EXPECT_EQ(agent->CompletedEpisodes(), 1);
    EXPECT_EQ(agent->episodes, 2);
    EXPECT_EQ(agent->EpisodeNumber(), 2);
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0.0f);
    ASSERT_EQ(Lines("end").size(), 1u);
    EXPECT_EQ(Lines("end")[0], "end 0 1 3 -1 -1 dead 1 2 0");

    // Entering and leaving by hand puts the call below in the state the engine has during a
    // physics callback.
    engine.EnterPhysicsCallback();
    agent->observe = {4, 5, 6, 7};
    agent->EndEpisode();
    engine.LeavePhysicsCallback();
    EXPECT_EQ(agent->CompletedEpisodes(), 2);
    EXPECT_EQ(agent->episodes, 3);
    // The second episode ended before any step, hence 0 steps. Four values were observed and the
    // terminal line is cut to three.
    EXPECT_EQ(Lines("end")[1], "end 0 2 0 0 0 dead 4 5 6");
    EXPECT_EQ(agent->initialized, 1);
    EXPECT_EQ(module().stats().episodes, 2);
    // The two episode totals are -1 and 0.
    EXPECT_FLOAT_EQ(module().stats().rewardMin, -1);
    EXPECT_FLOAT_EQ(module().stats().rewardMax, 0);
}

TEST_F(AgentTest, MaxStepInterruptsTheEpisodeAsMaxStep) {
    module().Record(record);
    agent->MaxStep = 4;
    // Nine steps make two full episodes of four and leave one step in the third.
    Steps(9);
    EXPECT_EQ(agent->CompletedEpisodes(), 2);
    EXPECT_EQ(agent->StepCount(), 1);
    ASSERT_EQ(Lines("end").size(), 2u);
    EXPECT_EQ(Lines("end")[0], "end 0 1 4 0 0 max_step 1 2 0");
}

TEST_F(AgentTest, DisabledOrDestroyedMidEpisodeEndsItAsInterrupted) {
    module().Record(record);
    Steps(3);
    obj->SetActive(false);
    // Disabling ends the episode at once, before another step is taken.
    EXPECT_EQ(agent->CompletedEpisodes(), 1);
    Steps(2);
    EXPECT_EQ(agent->episodes, 1);  // nothing begins while disabled
    obj->SetActive(true);
    Steps(2);
    EXPECT_EQ(agent->episodes, 2);
    // The new episode counts from 0 after enabling, not on from the 3 steps of the first.
    EXPECT_EQ(agent->StepCount(), 2);
    Destroy(obj);
    // The step gives the destruction time to take effect, and the agent's last episode is still
    // reported.
    Steps(1);
    ASSERT_EQ(Lines("end").size(), 2u);
    EXPECT_EQ(Lines("end")[0], "end 0 1 3 0 0 interrupted 1 2 0");
    EXPECT_EQ(Lines("end")[1], "end 0 2 2 0 0 interrupted 1 2 0");
    EXPECT_EQ(module().stats().episodes, 2);
}

TEST_F(AgentTest, ObservationsArePaddedOrCutAndNonNumbersReadZeroWithOneLineEach) {
    struct Case {
        std::vector<float> observed;
        std::vector<float> expected;
        int warnings, errors;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{1}, {1, 0, 0}, 1, 0},
        {{1, 2, 3, 4, 5}, {1, 2, 3}, 1, 0},
        {{nan, -inf, 2}, {0, 0, 2}, 0, 1},
        {{1, 2, 3}, {1, 2, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new agent for each case, because the complaint comes once per agent: three decisions
        // below must still give one line. The log is cleared after it is made, so earlier cases do
        // not count.
        TestAgent* a = MakeAgent("sizes");
        a->observe = c.observed;
        log.Clear();
        for (int i = 0; i < 3; ++i) {
            a->RequestDecision();
            Steps(1);
        }
        EXPECT_EQ(a->LastObservations(), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.observed.size();
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.observed.size();
    }
}

TEST(AgentLineWriter, NumbersHaveNineDigitsAndNeverNanOrInf) {
    // Nine significant digits are enough to read a float back exactly, which is why 0.1f shows its
    // rounding. Negative zero loses its sign, and non-numbers become 0 so that a reader always
    // gets a plain number.
    EXPECT_EQ(AgentLineWriter::Number(0.1f), "0.100000001");
    EXPECT_EQ(AgentLineWriter::Number(-1), "-1");
    EXPECT_EQ(AgentLineWriter::Number(20), "20");
    EXPECT_EQ(AgentLineWriter::Number(1e-12f), "9.99999996e-13");
    EXPECT_EQ(AgentLineWriter::Number(-0.0f), "0");
    EXPECT_EQ(AgentLineWriter::Number(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(AgentLineWriter::Number(-std::numeric_limits<float>::infinity()), "0");
}

}  // namespace
