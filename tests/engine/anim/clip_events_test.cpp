// Clip events: calls by name in time order, on every component that declares them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

using namespace sky;

namespace {

// Shared log of all receivers. Components are built by the object and called by name, so they get
// no pointer to a test's own vector. Whoever uses it has to clear it first, as the fixture's SetUp
// does.
std::vector<std::string> g_calls;

// The values are 0, 1 and 2, so an event carrying 2 arrives as Third.
enum class Stance { First, Second, Third };

// Has one method for each kind of event argument. Each writes its name and the value it received,
// so a wrong conversion or a wrong receiver shows in the log.
class Body : public Behaviour {
    SKY_COMPONENT(Body)
    SKY_METHODS()
public:
    // Tests with several objects change this prefix to tell their calls apart.
    std::string who = "body";
    void StartAttacking() { g_calls.push_back(who + ":StartAttacking"); }
    void animsound(int i) { g_calls.push_back(who + ":animsound " + std::to_string(i)); }
    // std::to_string prints six decimals, so 0.5 is logged as "0.500000".
    void Scale(float f) { g_calls.push_back(who + ":Scale " + std::to_string(f)); }
    void Say(std::string s) { g_calls.push_back(who + ":Say " + s); }
    void Pick(Stance s) { g_calls.push_back(who + ":Pick " + std::to_string(static_cast<int>(s))); }
    void Aim(Vec3 v) { g_calls.push_back(who + ":Aim " + std::to_string(static_cast<int>(v.x)) + "," +
                                         std::to_string(static_cast<int>(v.y))); }
    // Takes the whole argument record instead of one converted value. The clip is not read from
    // the record but from Animator::FiringEvent(), which describes the event being delivered at
    // this moment.
    void Attack(const CallArg& record) {
        const FiredAnimationEvent& f = Animator::FiringEvent();
        g_calls.push_back(who + ":Attack " + std::to_string(record.floatValue) + " " +
                          (f.clip ? f.clip->name() : std::string("?")));
    }
};
// This table ties the names used in clip events to the methods. A new receiver method has to be
// listed here too.
SKY_DEFINE_METHODS(Body, Behaviour, SKY_METHOD(Body, StartAttacking), SKY_METHOD(Body, animsound),
                   SKY_METHOD(Body, Scale), SKY_METHOD(Body, Say), SKY_METHOD(Body, Pick), SKY_METHOD(Body, Aim),
                   SKY_METHOD(Body, Attack))

// A second receiver on the same object; it hides nothing and declares only some names.
class Brain : public Behaviour {
    // Declares just two of the names, so events such as "Scale" or "Say" reach Body alone.
    SKY_COMPONENT(Brain)
    SKY_METHODS()
public:
    void StartAttacking() { g_calls.push_back("brain:StartAttacking"); }
    void animsound(int i) { g_calls.push_back("brain:animsound " + std::to_string(i)); }
};
SKY_DEFINE_METHODS(Brain, Behaviour, SKY_METHOD(Brain, StartAttacking), SKY_METHOD(Brain, animsound))

AnimationEvent Ev(float t, std::string fn, EventArgKind kind = EventArgKind::None) {
    AnimationEvent e;
    e.time = t;
    e.functionName = std::move(fn);
    // The kind decides which parameter field is passed on, and callers fill in the matching one
    // afterwards. Int and Enum both use intParameter.
    e.argKind = kind;
    return e;
}

// The clips are shared with the controller's states, so a test can add events to swing or loop
// after SetUp and the animator still fires them.
struct ClipEventsTest : ::testing::Test {
    Engine engine;
    SceneObject* obj = SceneObject::Create("hero");
    Animator* anim = nullptr;
    AnimationClipPtr swing = std::make_shared<AnimationClip>("swing", 1.0f);
    AnimationClipPtr loop = std::make_shared<AnimationClip>("loop", 0.5f);

    void SetUp() override {
        g_calls.clear();
        // Body is added before Brain, and the expected lists rely on that order: for one event,
        // Body's call comes first.
        obj->AddComponent<Body>();
        obj->AddComponent<Brain>();
        auto c = std::make_shared<AnimatorController>();
        c->AddLayer("Base Layer");
        // The starting state has no clip, so no event fires until a test plays Swing or Loop.
        c->AddState(0, "Idle", nullptr, true);
        c->AddState(0, "Swing", swing);
        c->AddState(0, "Loop", loop, true);
        c->Finalize();
        anim = obj->AddComponent<Animator>();
        anim->SetController(c);
    }
};

TEST_F(ClipEventsTest, EveryArgumentKindReachesEveryDeclaringComponent) {
    AnimationEvent i = Ev(0.1f, "animsound", EventArgKind::Int);
    i.intParameter = 3;
    AnimationEvent f = Ev(0.2f, "Scale", EventArgKind::Float);
    f.floatParameter = 0.5f;
    AnimationEvent s = Ev(0.3f, "Say", EventArgKind::String);
    s.stringParameter = "hi";
    AnimationEvent e = Ev(0.4f, "Pick", EventArgKind::Enum);
    e.intParameter = 2;
    AnimationEvent v = Ev(0.5f, "Aim", EventArgKind::Vector);
    v.vectorParameter = {4, -2, 0};
    AnimationEvent r = Ev(0.6f, "Attack", EventArgKind::Record);
    r.floatParameter = 1.25f;
    for (auto* x : {&i, &f, &s, &e, &v, &r}) swing->AddEvent(*x);
    // Added last but earliest in time, and expected first: events are delivered by time, not in
    // the order they were added.
    swing->AddEvent(Ev(0.05f, "StartAttacking"));
    anim->Play("Swing", 0, 0.0f);
    // Seven frames reach 0.7 s, past the last event at 0.6.
    engine.StepFrames(7, 0.1f);
    std::vector<std::string> want = {
        "body:StartAttacking", "brain:StartAttacking", "body:animsound 3", "brain:animsound 3",
        "body:Scale 0.500000", "body:Say hi", "body:Pick 2", "body:Aim 4,-2", "body:Attack 1.250000 swing"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(ClipEventsTest, LongFrameFiresEveryCrossedEventInOrder) {
    for (float t : {0.7f, 0.1f, 0.4f}) {
        AnimationEvent e = Ev(t, "animsound", EventArgKind::Int);
        // Adding 0.5 before the cast rounds to the nearest integer, so 0.7 gives 7 even if the
        // product falls just below it.
        e.intParameter = static_cast<int>(t * 10 + 0.5f);
        swing->AddEvent(e);
    }
    obj->GetComponent<Brain>()->SetEnabled(false);  // disabled components still receive calls by name
    anim->Play("Swing", 0, 0.0f);
    // A single step of 0.9 s crosses all three events. They must come out as 1, 4, 7 although they
    // were added as 7, 1, 4, with both receivers called for one event before the next begins.
    anim->Update(0.9f);
    std::vector<std::string> want = {"body:animsound 1", "brain:animsound 1", "body:animsound 4",
                                     "brain:animsound 4", "body:animsound 7", "brain:animsound 7"};
    EXPECT_EQ(g_calls, want);
}

TEST_F(ClipEventsTest, LoopWrapFiresEachCycleAndStartEventOnlyOnRealStep) {
    loop->AddEvent(Ev(0.0f, "StartAttacking"));
    anim->Play("Loop", 0, 0.0f);
    anim->Update(0);  // evaluation only: the start event waits
    EXPECT_TRUE(g_calls.empty());
    anim->Update(0.1f);  // fires the t = 0 event of the restarted state
    // One event with two receivers, Body and Brain, makes two calls.
    EXPECT_EQ(g_calls.size(), 2u);
    g_calls.clear();
    // The step runs from 0.1 to 1.3 on a 0.5 s loop. The start event fires at 0.5 and again at
    // 1.0, twice for two receivers, which makes four calls; the next would be at 1.5.
    anim->Update(1.2f);  // crosses 0.5 and 1.0 (and reaches 1.3)
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(ClipEventsTest, NothingFiresAtTimeScaleZeroOrWhileDisabled) {
    swing->AddEvent(Ev(0.1f, "StartAttacking"));
    anim->Play("Swing", 0, 0.0f);
    engine.SetTimeScale(0);
    engine.StepFrames(3, 0.1f);
    EXPECT_TRUE(g_calls.empty());
    engine.SetTimeScale(1);
    anim->SetEnabled(false);
    engine.StepFrames(3, 0.1f);
    EXPECT_TRUE(g_calls.empty());
    anim->SetEnabled(true);
    // Neither the frames at time scale 0 nor the disabled ones moved the state, so it is still at
    // 0. Two frames reach 0.2 s and cross the event at 0.1 once.
    engine.StepFrames(2, 0.1f);
    EXPECT_EQ(g_calls.size(), 2u);
}

TEST_F(ClipEventsTest, RestartFiresTheEventsAgainButPlainPlayDoesNot) {
    swing->AddEvent(Ev(0.0f, "StartAttacking"));
    anim->Play("Swing", 0, 0.0f);
    engine.Tick(0.1f);
    anim->Play("Swing");
    engine.Tick(0.1f);
    // Still the two calls of the first tick: a Play without a time lets the running state go on
    // and does not bring back its start event.
    EXPECT_EQ(g_calls.size(), 2u);
    anim->Play("Swing", 0, 0.0f);
    engine.Tick(0.1f);
    EXPECT_EQ(g_calls.size(), 4u);
}

// Removes its own object from inside an event call, while the animator is still working through
// the events of that step.
class Destroyer : public Behaviour {
    SKY_COMPONENT(Destroyer)
    SKY_METHODS()
public:
    void Destroy() {
        g_calls.push_back("destroy");
        // The qualification is needed because the method has the same name as the free function
        // and hides it inside the class.
        sky::Destroy(gameObject());
    }
};
SKY_DEFINE_METHODS(Destroyer, Behaviour, SKY_METHOD(Destroyer, Destroy))

TEST_F(ClipEventsTest, EventDestroyingTheObjectStopsTheRest) {
    obj->AddComponent<Destroyer>();
    swing->AddEvent(Ev(0.1f, "Destroy"));
    swing->AddEvent(Ev(0.2f, "StartAttacking"));
    anim->Play("Swing", 0, 0.0f);
    // One step crosses both events. The first destroys the object, so the second must not be
    // delivered, although its receivers were there when the step began.
    anim->Update(0.5f);
    EXPECT_EQ(g_calls, std::vector<std::string>{"destroy"});
}

TEST(ClipSamplingTest, SamplesCurvesOnAClonedHierarchyWithoutAnimator) {
    Engine engine;
    SceneObject* root = SceneObject::Create("puppet");
    SceneObject::Create("leg", root->transform());
    // Sampling works on the copy, so the original puppet can serve as the untouched reference
    // further down.
    SceneObject* copy = Instantiate(*root);
    AnimationClip clip("kick", 2.0f);
    clip.AddCurve({"leg", CurveProperty::RotationZ, {{0, 0}, {2, 60}}});
    clip.AddCurve({"", CurveProperty::ScaleX, {{0, -1}, {2, 1}}});
    // No object matches this path. Such a curve is skipped and the others still apply.
    clip.AddCurve({"missing/child", CurveProperty::PositionX, {{0, 1}}});
    clip.SampleAnimation(*copy, 1.0f);
    // Time 1 is the middle of the 2 s clip, so the leg is at 30 of 60 degrees.
    EXPECT_NEAR(copy->transform()->Find("leg")->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(copy->transform()->localScale().x, 0.0f, 1e-6f);  // mirrored scale passes through 0
    EXPECT_NEAR(root->transform()->Find("leg")->localEulerAngles().z, 0.0f, 1e-3f);
    clip.SampleAnimation(*copy, 5.0f);  // clamped to the end
    EXPECT_NEAR(copy->transform()->localScale().x, 1.0f, 1e-6f);
    // The clip was made without a frame rate: 120 frames in 2 s show a default of 60 per second.
    EXPECT_EQ(clip.frameCount(), 120);
}

}  // namespace

namespace {

TEST(AnimatorOrderTest, AnimatorsRunInCreationOrderEvenAfterReEnabling) {
    Engine engine;
    // This test does not use the fixture, so calls left by earlier tests have to be cleared here.
    g_calls.clear();
    auto clip = std::make_shared<AnimationClip>("loop", 1.0f);
    // An event at time 0 fires for each animator in its first real step, so one tick is enough to
    // see the order.
    clip->AddEvent(Ev(0.0f, "StartAttacking"));
    auto c = std::make_shared<AnimatorController>();
    c->AddState(0, "Loop", clip, true);
    c->Finalize();
    std::vector<Animator*> anims;
    for (const char* name : {"first", "second"}) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Body>()->who = name;
        anims.push_back(o->AddComponent<Animator>());
        anims.back()->SetController(c);
    }
    // Switching the first animator off and on must not move it behind the second.
    anims[0]->SetEnabled(false);
    anims[0]->SetEnabled(true);
    engine.Tick(0.1f);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:StartAttacking", "second:StartAttacking"}));
}

}  // namespace
