// The external line protocol over in-memory streams: the header, decisions
// and their answers, episode ends, resets, and every kind of bad answer.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/agent/agent.h"
#include "engine/agent/agent_answer_reader.h"
#include "engine/agent/agent_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace sky;

namespace {

// Lets agents talk to a scripted partner: answers are queued in an input stream, the engine is
// stepped, and the lines written to the output stream are compared word for word. EchoAgent
// observes two constant values and keeps the actions it is handed, so both directions can be
// checked. Answers must be queued before the step whose decision reads them, since running out of
// input ends the run with an error.
class EchoAgent : public Agent {
public:
    SKY_COMPONENT(EchoAgent)
    float value = 0.5f;
    std::vector<std::vector<int>> got;
    void CollectObservations(VectorSensor& s) override {
        s.AddObservation(value);
        s.AddObservation(true);
    }
    void OnActionReceived(const ActionBuffers& a) override { got.push_back(a.discrete); }
};

struct ProtocolTest : ::testing::Test {
    // Declared before the engine and so destroyed after it, because the module holds on to both
    // streams.
    std::stringstream in, out;
    Engine engine;
    LogCapture log;
    std::vector<EchoAgent*> agents;

    void SetUp() override {
        AgentRunOptions o;
        o.overrideType = true;
        o.type = BehaviourType::External;
        o.seed = 7;
        engine.Module<AgentModule>().Configure(o);
        engine.Module<AgentModule>().ConnectExternal(in, out);
        for (int i = 0; i < 2; ++i) {
            SceneObject* s = SceneObject::Create("agent" + std::to_string(i));
            // The object stays inactive until its parameters, requester and MaxStep are set, so
            // the agent wakes to a complete setup.
            s->SetActive(false);
            auto* p = s->AddComponent<BehaviourParameters>();
            p->behaviourName = "Echo";
            p->observationSize = 2;
            p->branchSizes = {3, 2};
            s->AddComponent<DecisionRequester>()->DecisionPeriod = 2;
            auto* a = s->AddComponent<EchoAgent>();
            a->MaxStep = 100;
            s->SetActive(true);
            agents.push_back(a);
        }
    }
    AgentModule& module() { return engine.Module<AgentModule>(); }
    void Steps(int n) { engine.StepFrames(n, 0.02f); }
    std::vector<std::string> OutLines() const {
        std::vector<std::string> lines;
        std::istringstream s(out.str());
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(ProtocolTest, HeaderThenObservationsAndAnswersRoundTrip) {
    in << "act 1 2 0\nact 0 1 1\n";
    // Both answers are already waiting, agent 1's first: they may come in any order, as the agent
    // number decides who gets them.
    Steps(1);
    // An obs line gives agent, episode, steps so far, reward since the last decision, then the
    // observations, with true written as 1. In the behaviour line, "branches 2 3 2" means two
    // branches, of sizes 3 and 2.
    const std::vector<std::string> expected = {
        "skyrend-agent 1",
        "behaviour Echo agents 2 obs 2 branches 2 3 2 decision_period 2 max_step 100 seed 7",
        "ready",
        "obs 0 1 0 0 0.5 1",
        "obs 1 1 0 0 0.5 1",
        "sync 1",
    };
    EXPECT_EQ(OutLines(), expected);
    EXPECT_EQ(agents[0]->got, (std::vector<std::vector<int>>{{1, 1}}));
    EXPECT_EQ(agents[1]->got, (std::vector<std::vector<int>>{{2, 0}}));
    // No decision is due at step 2: the game asks nothing and reads nothing.
    Steps(1);
    EXPECT_EQ(OutLines().size(), expected.size());
    EXPECT_FALSE(module().StopRequested());
}

TEST_F(ProtocolTest, EndsGoOutAtOnceAndResetInterruptsBeforeTheNextDecision) {
    in << "act 0 0 0\nreset 1\nact 1 0 0\n";
    // The reset for agent 1 is read here but does not replace its answer: the act after it still
    // completes this decision, and the interruption waits for the next step.
    Steps(1);
    agents[0]->AddReward(-1);
    agents[0]->EndEpisode();
    // The line is written inside EndEpisode, with no step in between: agent 0, episode 1, one
    // step, both rewards -1, the reason and the last observation.
    EXPECT_EQ(OutLines().back(), "end 0 1 1 -1 -1 dead 0.5 1");
    in << "act 0 2 1\nact 1 1 1\nquit\n";
    // Step 2 asks nothing and step 3 asks again. Agent 1's first episode ends with one step
    // counted, so the reset lands before step 2 is counted, and both second episodes stand at step
    // 1 when step 3 asks.
    Steps(2);
    const std::vector<std::string> lines = OutLines();
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"end 1 1 1 0 0 interrupted 0.5 1", "obs 0 2 1 0 0.5 1",
                                              "obs 1 2 1 0 0.5 1", "sync 3"}));
    EXPECT_EQ(agents[1]->EpisodeNumber(), 2);
    module().Close(3);
    // The first number is the two episodes that ended, the second the value given to Close.
    EXPECT_EQ(OutLines().back(), "bye 2 3");
    // Reading stops once both asked agents have answered, so the queued quit is still unread.
    EXPECT_FALSE(module().StopRequested());
}

TEST_F(ProtocolTest, QuitStopsTheRunWithStatusZeroAndBye) {
    in << "quit\n";
    Steps(3);
    EXPECT_TRUE(module().StopRequested());
    EXPECT_EQ(module().ExitCode(), 0);
    // Quit came in place of the answers, so no action was delivered.
    EXPECT_TRUE(agents[0]->got.empty());
    module().Close(3);
    EXPECT_EQ(OutLines().back(), "bye 0 3");
}

TEST(ProtocolAnswers, BadInputEndsTheRunWithItsErrorAndStatus) {
    // Status 2 marks an answer that breaks the protocol, status 3 an input that ends without quit.
    // Values count from 0, so 3 is the first one outside a branch of size 3.
    struct Case {
        std::string input, error;
        int status;
    };
    const Case cases[] = {
        {std::string(5000, 'a') + "\n", "error a line longer than 4096 bytes", 2},
        {"jump 0\n", "error unknown word: jump", 2},
        {"act 0 1\n", "error act for agent 0 needs 2 values", 2},
        {"act 0 1 x\n", "error not a whole number: x", 2},
        {"act 0 1 1.5\n", "error not a whole number: 1.5", 2},
        {"act 9 1 1\n", "error unknown agent 9", 2},
        {"reset 5\n", "error unknown agent 5", 2},
        {"act 0 3 0\n", "error value 3 outside branch 0 of size 3", 2},
        {"act 0 1 -1\n", "error value -1 outside branch 1 of size 2", 2},
        {"act 0 1 1\nact 0 1 1\n", "error a second action for agent 0", 2},
        {"act 0 1 1\n", "error the input ended without quit", 3},
        {"", "error the input ended without quit", 3},
    };
    for (const Case& c : cases) {
        std::stringstream in(c.input), out;
        Engine engine;
        LogCapture log;
        AgentModule& m = engine.Module<AgentModule>();
        AgentRunOptions o;
        o.overrideType = true;
        o.type = BehaviourType::External;
        m.Configure(o);
        m.ConnectExternal(in, out);
        // These agents have no DecisionRequester, so a decision happens just where the test
        // requests one.
        for (int i = 0; i < 3; ++i) {
            SceneObject* s = SceneObject::Create("a");
            auto* p = s->AddComponent<BehaviourParameters>();
            p->branchSizes = {3, 2};
            s->AddComponent<EchoAgent>();
        }
        // Agents 0 and 1 are asked; agent 2 exists but decides nothing.
        for (EchoAgent* a : FindObjectsOfType<EchoAgent>())
            if (a->AgentNumber() < 2) a->RequestDecision();
        engine.StepFrames(1, 0.02f);
        std::string last, line;
        // The error has to be the last line written, so nothing may follow it.
        for (std::istringstream s(out.str()); std::getline(s, line);) last = line;
        EXPECT_EQ(last, c.error) << c.input.substr(0, 40);
        EXPECT_TRUE(m.StopRequested());
        EXPECT_EQ(m.ExitCode(), c.status) << c.input.substr(0, 40);
        m.Close(1);
        // Closing after an error adds no farewell line.
        EXPECT_EQ(out.str().find("bye"), std::string::npos);
    }
}

TEST(ProtocolAnswers, AnActForAnAgentNotAskedIsRefused) {
    std::istringstream in("act 1 0 0\n");
    AgentAnswerReader reader(in);
    AgentAnswers answers;
    std::string error;
    // Agent 1 is within the count of 2 but not among those asked, which gives a different message
    // from an agent number that does not exist.
    EXPECT_EQ(reader.Read({{0, {3, 2}}}, 2, answers, error), AnswerStatus::Malformed);
    EXPECT_EQ(error, "agent 1 was not asked for an action");
}

}  // namespace
