// Agents: decisions on request, heuristic and random actions, rewards and episodes.
#include "engine/agent/agent.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;

namespace {

class TestAgent : public Agent {
public:
    SKY_COMPONENT(TestAgent)
    int initialized = 0;
    int episodes = 0;
    int observeCount = 2;
    std::vector<ActionBuffers> received;
    void Initialize() override { ++initialized; }
    void OnEpisodeBegin() override { ++episodes; }
    void CollectObservations(VectorSensor& s) override {
        for (int i = 0; i < observeCount; ++i) s.AddObservation(static_cast<float>(i + 1));
    }
    void Heuristic(ActionBuffers& a) override {
        a.discrete[0] = 3;
        a.discrete[1] = 7;
    }
    void OnActionReceived(const ActionBuffers& a) override { received.push_back(a); }
};

struct AgentTest : ::testing::Test {
    Engine engine;
    SceneObject* obj = SceneObject::Create("hero");
    TestAgent* agent = obj->AddComponent<TestAgent>();
    // 0.02 s frames: one physics step each.
    void Steps(int n) { engine.StepFrames(n, 0.02f); }
};

TEST_F(AgentTest, RequesterAsksEveryPeriodAndObservationsArePaddedToTheDeclaredSize) {
    obj->AddComponent<DecisionRequester>()->decisionPeriod = 5;
    Steps(10);
    EXPECT_EQ(agent->initialized, 1);
    EXPECT_EQ(agent->episodes, 1);
    EXPECT_EQ(agent->StepCount(), 10);
    ASSERT_EQ(agent->DecisionCount(), 2);
    std::vector<float> expected(13, 0.0f);
    expected[0] = 1;
    expected[1] = 2;
    EXPECT_EQ(agent->LastObservations(), expected);
    EXPECT_EQ(agent->received.back().discrete, (std::vector<int>{3, 7}));
}

TEST_F(AgentTest, NoDecisionWithoutARequestAndNoStepsAtTimeScaleZero) {
    Steps(3);
    EXPECT_EQ(agent->DecisionCount(), 0);
    engine.SetTimeScale(0);
    agent->RequestDecision();
    Steps(3);
    EXPECT_EQ(agent->DecisionCount(), 0);
    engine.SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(agent->DecisionCount(), 1);
}

TEST_F(AgentTest, RandomPolicyStaysInsideEachBranchAndRepeatsWithItsSeed) {
    auto run = [&](TestAgent* a) {
        a->backend = AgentBackend::RandomPolicy;
        a->randomSeed = 42;
        std::vector<int> seen;
        for (int i = 0; i < 50; ++i) {
            a->RequestDecision();
            Steps(1);
            const auto& d = a->LastActions().discrete;
            EXPECT_GE(d[0], 0);
            EXPECT_LT(d[0], 5);
            EXPECT_GE(d[1], 0);
            EXPECT_LT(d[1], 11);
            seen.push_back(d[0] * 100 + d[1]);
        }
        return seen;
    };
    auto first = run(agent);
    auto* other = SceneObject::Create("other")->AddComponent<TestAgent>();
    EXPECT_EQ(run(other), first);
}

TEST_F(AgentTest, EndEpisodeCountsItResetsTheRewardAndBeginsTheNext) {
    Steps(1);
    agent->AddReward(0.2f);
    agent->AddReward(-0.1f);
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0.1f);
    agent->AddReward(-1.0f);
    agent->EndEpisode();
    EXPECT_EQ(agent->CompletedEpisodes(), 1);
    EXPECT_EQ(agent->episodes, 2);
    EXPECT_EQ(agent->StepCount(), 0);
    EXPECT_FLOAT_EQ(agent->GetCumulativeReward(), 0.0f);
    EXPECT_EQ(agent->initialized, 1);
}

TEST_F(AgentTest, MaxStepEndsTheEpisode) {
    agent->maxStep = 4;
    Steps(9);
    EXPECT_EQ(agent->CompletedEpisodes(), 2);
    EXPECT_EQ(agent->StepCount(), 1);
}

TEST_F(AgentTest, SurplusObservationsAreCutWithOneWarning) {
    LogCapture log;
    agent->observeCount = 20;
    for (int i = 0; i < 3; ++i) {
        agent->RequestDecision();
        Steps(1);
    }
    EXPECT_EQ(agent->LastObservations().size(), 13u);
    EXPECT_EQ(agent->LastObservations()[12], 13.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
