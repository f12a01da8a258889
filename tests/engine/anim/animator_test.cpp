// Animator playback: states, time, transitions, parameters, behaviours, layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_module.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

using namespace sky;

namespace {

// Expected times below are multiples of this step: three frames on a 1 s state at speed 1 read a
// normalized time of 0.3.
constexpr float kFrame = 0.1f;

// An empty path aims the curve at the animator's own object, and a name such as "arm" at the child
// of that name. When from and to are both left at zero the clip gets no curve, so it has a length
// and runs through time but writes nothing to the pose.
AnimationClipPtr MakeClip(const std::string& name, float length, std::string path = "",
                          CurveProperty prop = CurveProperty::PositionX, float from = 0, float to = 0) {
    auto c = std::make_shared<AnimationClip>(name, length, 10.0f);
    if (from != 0 || to != 0) {
        ClipCurve curve;
        curve.path = std::move(path);
        curve.property = prop;
        // Two keys span the whole length, so the value at normalized time t is from + (to - from)
        // * t. The attack clip, 10 to 20, therefore gives 18 at 0.8.
        curve.keys = {{0, from}, {length, to}};
        c->AddCurve(curve);
    }
    return c;
}

// Idle (loop, 1 s) -> Attack on trigger "Hit"; Attack (one-shot, 0.5 s) -> Idle at exit time 1.
AnimatorControllerPtr MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddParameter("Hit", AnimatorParameterType::Trigger);
    c->AddParameter("Run", AnimatorParameterType::Bool);
    // A default other than zero lets a reset to defaults be told apart from a reset to zero.
    c->AddParameter("Speed", AnimatorParameterType::Float).defaultFloat = 1.5f;
    c->AddParameter("Combo", AnimatorParameterType::Int);
    // The order of these calls matters. Idle is the state the tests expect at the start, and one
    // test reaches Attack by its index, layers[0].states[1].
    c->AddState(0, "Idle", MakeClip("idle", 1.0f, "", CurveProperty::PositionX, 0, 1), true);
    c->AddState(0, "Attack", MakeClip("attack", 0.5f, "", CurveProperty::PositionX, 10, 20));
    c->AddState(0, "Run", MakeClip("run", 1.0f), true);
    // A transition lists its target, its conditions, whether it waits for an exit time, that exit
    // time and then the duration. Duration 0 switches at once, so this one never shows as a blend.
    c->FindState(0, "Idle")->transitions.push_back({"Attack", {{"Hit", ConditionMode::If, 0}}, false, 1, 0, true});
    c->FindState(0, "Attack")->transitions.push_back({"Idle", {}, true, 1.0f, 0.0f, true});
    c->FindState(0, "Idle")->transitions.push_back({"Run", {{"Run", ConditionMode::If, 0}}, false, 1, 0.4f, true});
    // Finalize hands back a list of problems, and an empty one means the controller is usable.
    // This has to be an EXPECT, because the ASSERT macros return without a value and cannot stand
    // in a function that returns a pointer.
    EXPECT_TRUE(c->Finalize().empty());
    return c;
}

// Members are initialised in the order they are declared, so the engine exists before
// SceneObject::Create runs. Keep it first.
struct AnimatorTest : ::testing::Test {
    Engine engine;
    SceneObject* obj = SceneObject::Create("hero");
    Animator* anim = nullptr;
    // Each test gets a controller of its own, so a test may edit states or transitions without
    // affecting the others.
    void SetUp() override {
        anim = obj->AddComponent<Animator>();
        anim->SetController(MakeController());
    }
    float X() const { return obj->transform()->localPosition().x; }
};

TEST_F(AnimatorTest, StartsInDefaultStateAndReportsHashesAndLength) {
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    // A state answers to its short name and to the name qualified by its layer, and each form has
    // its own hash.
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, StringToHash("Idle"));
    EXPECT_EQ(info.fullPathHash, StringToHash("Base Layer.Idle"));
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(anim->HasState(0, StringToHash("Attack")));
    EXPECT_FALSE(anim->HasState(0, StringToHash("Nope")));
    // The controller has one layer, so index 3 is out of range. Such queries answer false or an
    // empty string instead of failing.
    EXPECT_FALSE(anim->HasState(3, StringToHash("Idle")));
    EXPECT_EQ(anim->layerCount(), 1);
    EXPECT_FLOAT_EQ(anim->ClipLength("attack"), 0.5f);
    EXPECT_EQ(anim->GetCurrentStateName(0), "Idle");
    EXPECT_EQ(anim->GetCurrentStateName(3), "");
}

TEST_F(AnimatorTest, LoopingStateRunsAboveOneAndWrapsThePose) {
    // 15 frames of 0.1 s on the 1 s loop give a normalized time of 1.5. The count is not wrapped,
    // but the pose is sampled at the fraction 0.5, which puts x at 0.5.
    engine.StepFrames(15, kFrame);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-4f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlainPlayDoesNotRestartButPlayAtTimeDoes) {
    anim->Play("Run");
    engine.StepFrames(3, kFrame);
    anim->Play("Run");  // requested every frame: keeps running
    engine.Tick(kFrame);
    // Three frames before the second Play and one after add up to 0.4. Had that Play restarted the
    // state, this would read 0.1.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    // Passing a time, even 0, makes Play jump there although the state is already current. The
    // query shows the new time straight away, with no tick between.
    anim->Play("Run", 0, 0.0f);  // restart
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    // The hash of the full path selects a state just as its name does.
    anim->Play(StringToHash("Base Layer.Run"), 0, 0.25f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);
}

TEST_F(AnimatorTest, OneShotPassesOneThenExitTimeReturnsToIdle) {
    anim->Play("Attack", 0, 0.0f);
    // Four frames are 0.4 s of a 0.5 s clip, so the normalized time is 0.8 and x is 10 + 10 * 0.8
    // = 18. The exit time of 1 is not reached yet.
    engine.StepFrames(4, kFrame);
    AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Attack"));
    EXPECT_NEAR(info.normalizedTime, 0.8f, 1e-4f);
    EXPECT_NEAR(X(), 18.0f, 1e-3f);
    engine.Tick(kFrame);  // reaches 1: the exit-time transition (duration 0) fires
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(anim->IsInTransition(0));
}

TEST_F(AnimatorTest, OneShotWithoutTransitionHoldsLastPoseAndPassesOne) {
    // Without its exit transition Attack has nowhere to go. The edit is made through the
    // animator's own controller pointer and takes effect although the controller is already set.
    anim->runtimeAnimatorController()->layers[0].states[1].transitions.clear();
    anim->Play("Attack", 0, 0.0f);
    // 0.8 s on a 0.5 s clip is a normalized time of 1.6. Time goes on counting, while the pose
    // stays at the last key, 20.
    engine.StepFrames(8, kFrame);
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_NEAR(X(), 20.0f, 1e-4f);
}

TEST_F(AnimatorTest, TriggerIsConsumedByOneTransition) {
    anim->SetTrigger("Hit");
    engine.Tick(kFrame);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Going back to Idle by hand puts the animator where "Hit" could fire again. A trigger still
    // set would send the next tick to Attack.
    anim->Play("Idle");
    engine.Tick(kFrame);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "the trigger fired twice";
    anim->SetTrigger("Hit");
    // A reset before the next tick withdraws the trigger, since transitions are only checked when
    // the animator updates.
    anim->ResetTrigger("Hit");
    engine.Tick(kFrame);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsBothStatesThenCompletes) {
    anim->SetBool("Run", true);  // Idle -> Run over 0.4 s
    // This tick starts the transition but adds nothing to its blend. Two more ticks make 0.2 s of
    // 0.4 s, hence the weight of 0.5 below, and another two complete it.
    engine.Tick(kFrame);
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Run"));
    engine.StepFrames(2, kFrame);
    EXPECT_TRUE(anim->IsInTransition(0));
    auto clips = anim->GetNextAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_NEAR(clips[0].weight, 0.5f, 1e-4f);
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // With no transition running there is no next state, and the info comes back with hash 0.
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, CrossFadeInterpolatesTheAnimatedValue) {
    anim->Play("Attack", 0, 0.0f);
    // The 1.0 is a duration in seconds, followed by the layer and the start offset in the target
    // state. The fade begins at weight 0, so a zero step still shows pure Attack.
    anim->CrossFadeInFixedTime("Idle", 1.0f, 0, 0.0f);
    anim->speed = 0;
    anim->Update(0);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);  // all Attack
    anim->speed = 1;
    anim->Update(0.25f);  // Attack at 0.25 s = 15, Idle at 0.25 = 0.25, weight 0.25
    // The blend runs from the old value to the new one: 15 + (0.25 - 15) * 0.25 = 11.3125.
    EXPECT_NEAR(X(), 15.0f + (0.25f - 15.0f) * 0.25f, 1e-3f);
    // A zero duration switches at once, even while the fade to Idle is still under way, and leaves
    // no transition behind.
    anim->CrossFade("Run", 0.0f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FALSE(anim->IsInTransition(0));
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndDisabledHoldsPose) {
    engine.StepFrames(3, kFrame);
    // Speed 0 keeps the animator enabled but adds no time, so five more frames leave it at 0.3.
    anim->speed = 0;
    engine.StepFrames(5, kFrame);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    anim->speed = 1;
    anim->SetEnabled(false);
    // The 7 is a value Idle's curve, which runs from 0 to 1, could not produce. If it survives
    // five frames, a disabled animator does not write the pose.
    obj->transform()->SetLocalPosition({7, 0, 0});
    engine.StepFrames(5, kFrame);
    EXPECT_FLOAT_EQ(X(), 7.0f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
    anim->SetEnabled(true);
    // Playback resumes from the held 0.3, so one frame gives 0.4. Neither the disabled frames nor
    // the re-enabling change the stored time.
    engine.Tick(kFrame);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsAtTimeScaleZero) {
    engine.SetTimeScale(0);
    engine.StepFrames(2, kFrame);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-6f);
    // The mode can change while the animator runs. From here it uses the raw frame time, so two
    // frames add 0.2 although the time scale is still 0.
    anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    engine.StepFrames(2, kFrame);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, ParametersListGetSetAndReset) {
    const auto& ps = anim->parameters();
    ASSERT_EQ(ps.size(), 4u);
    // The list keeps the order in which MakeController declared the parameters: Hit, Run, Speed,
    // Combo.
    EXPECT_EQ(ps[2].name, "Speed");
    EXPECT_EQ(ps[2].type, AnimatorParameterType::Float);
    EXPECT_EQ(ps[2].nameHash, StringToHash("Speed"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.5f);
    anim->SetFloat("Speed", 3);
    anim->SetInteger("Combo", 2);
    anim->SetBool(StringToHash("Run"), true);
    EXPECT_EQ(anim->GetInteger("Combo"), 2);
    EXPECT_TRUE(anim->GetBool("Run"));
    // A reset by type touches only parameters of that type: Combo returns to 0 while Speed keeps
    // 3. Without an argument every parameter goes back to its declared default, so Speed reads
    // 1.5, not 0.
    anim->ResetParameters(AnimatorParameterType::Int);
    EXPECT_EQ(anim->GetInteger("Combo"), 0);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 3.0f);
    anim->ResetParameters();
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.5f);
    EXPECT_FALSE(anim->GetBool("Run"));
}

TEST_F(AnimatorTest, MisuseLogsAndReturnsSafeValues) {
    LogCapture log;
    anim->Play("Missing");
    anim->SetBool("Speed", true);  // wrong type
    EXPECT_FALSE(anim->GetBool("Nope"));
    // A Play with an unknown name leaves the current state as it was.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(log.Contains("no state \"Missing\""));
    // Layer 5 does not exist, and hash 0 is the mark of an empty state info.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(5).shortNameHash, 0);
}

TEST_F(AnimatorTest, WithoutControllerPlaysAreIgnored) {
    SceneObject* other = SceneObject::Create("plain");
    Animator* a = other->AddComponent<Animator>();
    LogCapture log;
    a->Play("Idle");
    engine.Tick(kFrame);
    EXPECT_FALSE(a->HasController());
    EXPECT_EQ(a->layerCount(), 0);
    // The fixture's own animator ticks in the same frame, so this count covers both of them.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorTest, HandedControllerStartsAtDefaultState) {
    anim->Play("Run");
    SceneObject* other = SceneObject::Create("clone");
    Animator* a = other->AddComponent<Animator>();
    // Both animators now share one controller object, but the playing state belongs to each
    // animator. The new one starts in Idle although the first is in Run, and sending it to Attack
    // does not move the first.
    a->SetController(anim->runtimeAnimatorController());
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a->Play("Attack", 0, 0.0f);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, ZeroStepEvaluatesPoseWithoutAdvancing) {
    // The start time is normalized, so 0.5 means 0.25 s into the 0.5 s clip, where x is 15. Play
    // sets the time and Update(0) writes the pose.
    anim->Play("Attack", 0, 0.5f);
    anim->Update(0);
    EXPECT_NEAR(X(), 15.0f, 1e-4f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

// Writes each callback into a vector owned by the test, which must outlive the calls. The " ?"
// suffix makes a call for a state other than Attack show up in the comparison.
struct Recording : StateBehaviour {
    std::vector<std::string>* log;
    explicit Recording(std::vector<std::string>* l) : log(l) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& i, int layer) override {
        log->push_back("enter " + std::to_string(layer) + (i.IsName("Attack") ? " Attack" : " ?"));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { log->push_back("update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo& i, int layer) override {
        log->push_back("exit " + std::to_string(layer) + (i.IsName("Attack") ? " Attack" : " ?"));
    }
};

TEST(StateBehaviourTest, EnterUpdateExitWithLayerAndOwnInstances) {
    Engine engine;
    std::vector<std::string> log;
    auto c = MakeController();
    // The state holds a factory, not an instance, so each animator that uses the controller builds
    // its own behaviour.
    c->FindState(0, "Attack")->behaviours.push_back([&log] { return std::make_unique<Recording>(&log); });
    SceneObject* obj = SceneObject::Create("hero");
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(c);
    SceneObject* obj2 = SceneObject::Create("other");
    Animator* b = obj2->AddComponent<Animator>();
    b->SetController(c);
    // The two pointers must differ, and two nulls would fail as well, so this also shows that at
    // least one instance exists.
    EXPECT_NE(a->GetBehaviour<Recording>(), b->GetBehaviour<Recording>());

    a->Play("Attack", 0, 0.0f);
    engine.StepFrames(6, kFrame);  // 0.5 s clip, back to Idle at the fifth frame
    // Four frames give an update each. The fifth reaches the exit time and yields the exit instead
    // of an update, and the sixth is spent in Idle. The second animator never enters Attack, so it
    // adds no lines.
    std::vector<std::string> want = {"enter 0 Attack", "update", "update", "update", "update", "exit 0 Attack"};
    EXPECT_EQ(log, want);
}

// Layer 1 animates only the arm; the body's curve on layer 0 stays.
TEST(AnimatorLayerTest, OverrideLayerWritesOnlyWhatItAnimates) {
    Engine engine;
    SceneObject* root = SceneObject::Create("puppet");
    SceneObject* arm = SceneObject::Create("arm", root->transform());
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddLayer("Upper", 1.0f);
    AnimationClipPtr walk = MakeClip("walk", 1.0f, "", CurveProperty::PositionX, 0, 10);
    // Both keys hold 5, so layer 0's value for the arm is known at any time.
    ClipCurve armCurve{"arm", CurveProperty::RotationZ, {{0, 5}, {1, 5}}};
    walk->AddCurve(armCurve);
    c->AddState(0, "Walk", walk, true);
    // A state without a clip animates nothing. Layer 1 starts here, so layer 0's arm angle shows
    // through even though layer 1 has full weight.
    c->AddState(1, "Idle", nullptr);
    c->AddState(1, "Swing", MakeClip("swing", 1.0f, "arm", CurveProperty::RotationZ, 0, 90));
    c->Finalize();
    Animator* a = root->AddComponent<Animator>();
    a->SetController(c);
    engine.StepFrames(5, kFrame);
    EXPECT_NEAR(root->transform()->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 5.0f, 1e-3f);
    // Half of 0 to 90 is 45, and at weight 1 it replaces the 5 from layer 0. Update(0) moves no
    // time, so the root stays at 5.
    a->Play("Swing", 1, 0.5f);
    a->Update(0);
    EXPECT_NEAR(root->transform()->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    a->SetLayerWeight(1, 0.5f);
    a->Update(0);
    // At weight 0.5 the result lies halfway between the layers: 5 + (45 - 5) * 0.5 = 25.
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 25.0f, 1e-3f);
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
}

TEST(AnimatorModuleTest, CopiedAnimatorStartsFreshAndAnimatesItsCopy) {
    Engine engine;
    SceneObject* obj = SceneObject::Create("hero");
    Animator* a = obj->AddComponent<Animator>();
    a->SetController(MakeController());
    a->Play("Run");
    SceneObject* copy = Instantiate(*obj);
    Animator* b = copy->GetComponent<Animator>();
    ASSERT_NE(b, nullptr);
    // The source was in Run, but playback is not carried over and the copy begins in the default
    // state.
    EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    engine.StepFrames(5, kFrame);
    // Five frames of Idle put the copy's own transform at 0.5, which shows that its animator
    // drives the copy.
    EXPECT_NEAR(copy->transform()->localPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(engine.Module<AnimModule>().RegisteredCount(), 2);
    Destroy(copy);
    // The count is read only after one more tick has followed the Destroy call.
    engine.Tick(kFrame);
    EXPECT_EQ(engine.Module<AnimModule>().RegisteredCount(), 1);
}

}  // namespace

namespace {

TEST(AnimatorRendererTest, SpriteFramesTintAndEnabledCurvesReachTheRenderer) {
    Engine engine;
    SceneObject* root = SceneObject::Create("hero");
    SceneObject* body = SceneObject::Create("body", root->transform());
    auto* sr = body->AddComponent<SpriteRenderer>();
    TexturePtr tex = Texture::Create(4, 1);
    std::vector<SpritePtr> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Create(tex, {static_cast<float>(i), 0, 1, 1}, {0, 0}, 1));
    // The length starts at 0 and grows with the content: four frames at 10 per second make it 0.4
    // s.
    auto walk = std::make_shared<AnimationClip>("walk", 0.0f);
    walk->AddSpriteFrames("body", frames, 10);
    walk->AddCurve({"body", CurveProperty::ColorA, {{0, 1}, {0.4f, 0}}});
    walk->AddCurve({"body", CurveProperty::RendererEnabled, {{0, 1}, {0.25f, 0}}});
    EXPECT_FLOAT_EQ(walk->length(), 0.4f);
    auto c = std::make_shared<AnimatorController>();
    // No AddLayer call comes before this; adding a state to layer 0 is enough to make it playable.
    c->AddState(0, "Walk", walk, true);
    c->Finalize();
    Animator* a = root->AddComponent<Animator>();
    a->SetController(c);
    a->Update(0);
    EXPECT_EQ(sr->sprite(), frames[0]);
    // 0.2 s at 10 frames per second is frame 2, and alpha is halfway down its 0.4 s ramp. The
    // enabled curve has not reached its key at 0.25.
    a->Update(0.2f);
    EXPECT_EQ(sr->sprite(), frames[2]);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4f);
    EXPECT_TRUE(sr->enabled());  // a step curve: still the first key's value
    // The total is now 0.3 s: frame 3, and past the key at 0.25 that turns the renderer off.
    a->Update(0.1f);
    EXPECT_EQ(sr->sprite(), frames[3]);
    EXPECT_FALSE(sr->enabled());
}

}  // namespace

namespace {

// A frame animator beside an animator without a controller asks it every
// frame: the questions answer empty without a single warning.
TEST(AnimatorWithoutController, AnswersEmptyQuietly) {
    Engine engine;
    LogCapture log;
    SceneObject* o = SceneObject::Create("frames");
    Animator* a = o->AddComponent<Animator>();
    // With no controller there is no state to look up, so this request is ignored without a "no
    // state" message.
    a->Play("Idle", 0, 0);
    EXPECT_FALSE(a->HasController());
    EXPECT_FALSE(a->HasState(0, StringToHash("Idle")));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    EXPECT_TRUE(a->GetCurrentAnimatorClipInfo(0).empty());
    engine.Tick(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
