// Calls by name (clip-event style and delayed) and events.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

using namespace sky;

namespace {

// Log that the components here append to, so a test can compare which methods ran, in what order
// and with what argument. CallsTest clears it in SetUp; a test outside that fixture clears it
// itself.
std::vector<std::string> g_calls;

class Body : public Behaviour {
    SKY_COMPONENT(Body)
    SKY_METHODS()

public:
    void StartAttacking() { g_calls.push_back("Body.StartAttacking"); }
    void Hit(int index) { g_calls.push_back("Body.Hit " + std::to_string(index)); }
    void Scale(float f) { g_calls.push_back("Body.Scale " + std::to_string(f)); }
    void Say(std::string s) { g_calls.push_back("Body.Say " + s); }
    void Aim(Vec3 v) { g_calls.push_back("Body.Aim " + std::to_string(v.x)); }
    void Tick() { g_calls.push_back("Body.Tick " + std::to_string(Time::GameTime())); }
    void Boom() { throw std::runtime_error("boom"); }
    void Report() const { g_calls.push_back("Body.Report"); }
};
SKY_DEFINE_METHODS(Body, Behaviour, SKY_METHOD(Body, StartAttacking), SKY_METHOD(Body, Hit), SKY_METHOD(Body, Scale),
                   SKY_METHOD(Body, Say), SKY_METHOD(Body, Aim), SKY_METHOD(Body, Tick), SKY_METHOD(Body, Boom),
                   SKY_METHOD(Body, Report))

// A derived class whose own StartAttacking hides the base one for calls by name.
class Archer : public Body {
    SKY_COMPONENT(Archer)
    SKY_METHODS()

public:
    void StartAttacking() { g_calls.push_back("Archer.StartAttacking"); }
};
// Archer lists one entry and names Body as its base, which is how Hit still resolves on an Archer.
SKY_DEFINE_METHODS(Archer, Body, SKY_METHOD(Archer, StartAttacking))

class Kit : public Behaviour {
    SKY_COMPONENT(Kit)
    SKY_METHODS()

public:
    void Hit(int index) { g_calls.push_back("Kit.Hit " + std::to_string(index)); }
};
SKY_DEFINE_METHODS(Kit, Behaviour, SKY_METHOD(Kit, Hit))

struct CallsTest : ::testing::Test {
    Engine engine;
    SceneObject* obj = SceneObject::Create("hero");
    Body* body = obj->AddComponent<Body>();
    void SetUp() override { g_calls.clear(); }
};

TEST_F(CallsTest, ClipEventStyleCallReachesEveryComponentThatDeclaresTheName) {
    obj->AddComponent<Kit>();
    // The result counts the components that took the call: Body from the fixture and the Kit added
    // here. They run in the order they were added.
    EXPECT_EQ(obj->SendMessage("Hit", CallArg::Int(2)), 2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Body.Hit 2", "Kit.Hit 2"}));
}

TEST_F(CallsTest, ArgumentKindsReachTheirParameters) {
    obj->SendMessage("Scale", CallArg::Float(0.5f));
    // An Int argument is converted for a float parameter: 3 arrives as 3.0f, and std::to_string
    // prints it with six decimals as 3.000000.
    obj->SendMessage("Scale", CallArg::Int(3));
    obj->SendMessage("Say", CallArg::String("hi"));
    obj->SendMessage("Aim", CallArg::Vector({4, 0, 0}));
    obj->SendMessage("StartAttacking");
    obj->SendMessage("Report");
    std::vector<std::string> expect{"Body.Scale 0.500000", "Body.Scale 3.000000", "Body.Say hi", "Body.Aim 4.000000",
                                    "Body.StartAttacking", "Body.Report"};
    EXPECT_EQ(g_calls, expect);
}

TEST_F(CallsTest, DerivedEntryHidesTheBaseEntryOfTheSameName) {
    auto* archer = SceneObject::Create("archer")->AddComponent<Archer>();
    archer->gameObject()->SendMessage("StartAttacking");
    archer->gameObject()->SendMessage("Hit", CallArg::Int(1));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Archer.StartAttacking", "Body.Hit 1"}));
}

TEST_F(CallsTest, MissingReceiverWarnsOnceUnlessNotRequired) {
    LogCapture log;
    EXPECT_EQ(obj->SendMessage("Nope"), 0);
    EXPECT_EQ(obj->SendMessage("Nope"), 0);
    EXPECT_EQ(obj->SendMessage("Other", {}, false), 0);
    // Three calls without a receiver give one warning: the second Nope repeats a name already
    // reported, and Other passes false for the receiver requirement.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(CallsTest, ExceptionInACallByNameIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    obj->AddComponent<Kit>();
    obj->SendMessage("Boom");
    obj->SendMessage("Hit", CallArg::Int(1));
    // Both entries come from Hit, one from Body and one from Kit; the exception in Boom stayed
    // inside its own SendMessage.
    EXPECT_EQ(g_calls.size(), 2u);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(CallsTest, DelayedCallFreezesAtTimeScaleZeroAndSurvivesDeactivation) {
    body->Invoke("StartAttacking", 0.25f);
    EXPECT_TRUE(body->IsInvoking("StartAttacking"));
    Time::SetTimeScale(0);
    obj->SetActive(false);
    // At time scale 0 these 20 frames add 2 s of unscaled time but no game time, so the 0.25 s
    // delay does not move.
    engine.StepFrames(20, 0.1f);
    EXPECT_TRUE(g_calls.empty());
    Time::SetTimeScale(1);
    // The delay counts on from where it stood: 0.2 s after two frames is short of 0.25 s, and the
    // third frame reaches 0.3 s. The object is still inactive, which does not hold the call back.
    engine.StepFrames(2, 0.1f);
    EXPECT_TRUE(g_calls.empty());
    engine.Tick(0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Body.StartAttacking"}));
    EXPECT_FALSE(body->IsInvoking("StartAttacking"));
}

TEST_F(CallsTest, DelayedCallsRunByDueTimeThenScheduleOrderAndCancel) {
    body->Invoke("Hit", 0.2f);
    body->Invoke("StartAttacking", 0.1f);
    body->Invoke("Say", 0.1f);
    body->Invoke("Scale", 0.1f);
    body->CancelInvoke("Say");
    EXPECT_FALSE(body->IsInvoking("Say"));
    engine.StepFrames(3, 0.1f);
    // StartAttacking and Scale share the due time 0.1 and keep the order they were scheduled in,
    // while Hit, scheduled first, waits for 0.2. These delayed calls carry no argument, so Scale
    // and Hit receive 0.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Body.StartAttacking", "Body.Scale 0.000000", "Body.Hit 0"}));
    // Due first after 0.1 s and then at steps of 0.2 s, so five frames of 0.1 s give runs at about
    // 0.1, 0.3 and 0.5.
    body->InvokeRepeating("Tick", 0.1f, 0.2f);
    engine.StepFrames(5, 0.1f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.rfind("Body.Tick", 0) == 0; }), 3);
    body->CancelInvoke();
    EXPECT_FALSE(body->IsInvoking(""));
}

TEST_F(CallsTest, DelayedCallDiesWithItsObjectAndUnknownNamesWarn) {
    LogCapture log;
    body->Invoke("StartAttacking", 0.1f);
    body->Invoke("Missing", 0.1f);
    auto* other = SceneObject::Create("o")->AddComponent<Body>();
    other->Invoke("StartAttacking", 0.1f);
    Destroy(obj);
    engine.StepFrames(3, 0.1f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Body.StartAttacking"}));  // the other one
    // An unknown name is reported when its call falls due, not when it is scheduled. The Missing
    // call on body went away with obj before that, so nothing is logged yet.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    other->Invoke("Missing", 0);
    engine.Tick(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(EventTest, SnapshotRaiseOwnerEndAndTokens) {
    Engine engine;
    Event<int> ev;
    std::vector<int> got;
    auto* owner = SceneObject::Create("listener");
    // Declared ahead of the first listener because that lambda captures it by reference and reads
    // the token during the raise, after the assignment below.
    EventToken second = 0;
    ev.Connect([&](int v) {
        got.push_back(v);
        ev.Disconnect(second);             // removed before its turn: not called
        ev.Connect([&](int) { got.push_back(-1); });  // added during a raise: next raise
    });
    second = ev.Connect([&](int v) { got.push_back(v * 10); });
    ev.Connect(owner, [&](int v) { got.push_back(v * 100); });
    ev.Raise(1);
    // The first listener pushes 1 and removes the second, so 10 is missing; the owned one pushes
    // 100; the listener added meanwhile would have pushed -1 and waits.
    EXPECT_EQ(got, (std::vector<int>{1, 100}));
    Destroy(owner);
    got.clear();
    ev.Clear();
    EXPECT_TRUE(ev.Empty());
}

TEST(EventTest, ConnectionOfADestroyedOwnerEnds) {
    Engine engine;
    Event<> ev;
    int calls = 0;
    auto* owner = SceneObject::Create("listener");
    ev.Connect(owner, [&] { ++calls; });
    ev.Raise();
    Destroy(owner);
    // Raised between Destroy and the next Tick: the connection must already be dead here, so calls
    // stays at 1.
    ev.Raise();
    engine.Tick(0);
    ev.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ev.Empty());
}

}  // namespace

namespace {

TEST(DelegateTest, SetReplacesJoinAddsAndTheLastResultWins) {
    std::vector<std::string> calls;
    Delegate<float(float)> modifier;
    EXPECT_FALSE(modifier);
    modifier = [&](float d) {
        calls.push_back("a");
        return d * 2;
    };
    int joined = modifier.Join([&](float d) {
        calls.push_back("b");
        return d + 1;
    });
    // Both functions get the same input 10, not each other's result: a returns 20, b returns 11,
    // and the result of the last one is handed back.
    EXPECT_EQ(modifier(10), 11.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    modifier.Remove(joined);
    EXPECT_EQ(modifier(10), 20.0f);
    modifier.Set([](float d) { return -d; });
    EXPECT_EQ(modifier(3), -3.0f);
    Delegate<void()> action;
    action();  // nothing set: nothing happens
    modifier.Clear();
    EXPECT_FALSE(modifier.IsSet());
}

}  // namespace

namespace {

class Caster : public Behaviour {
    SKY_COMPONENT(Caster)
    SKY_METHODS()

public:
    virtual void Cast() { g_calls.push_back("Caster.Cast"); }
};
SKY_DEFINE_METHODS(Caster, Behaviour, SKY_METHOD(Caster, Cast))

class Mage : public Caster {
    // Has no method list of its own, so Cast is found through the entry of Caster; the call
    // through it is virtual and lands in the override.
    SKY_COMPONENT(Mage)

public:
    void Cast() override { g_calls.push_back("Mage.Cast"); }
};

TEST(CallsByNameTest, BaseEntryOfAVirtualMethodReachesTheOverride) {
    Engine engine;
    g_calls.clear();
    SceneObject::Create("m")->AddComponent<Mage>()->gameObject()->SendMessage("Cast");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Mage.Cast"}));
}

}  // namespace
