// The animator-state base: tables, guarded accessors and play requests.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/mainbehavier.h"

using namespace Kelm::Stancewright;

namespace {
// Builds the smallest controller the tests need. The state names must match the Animations
// entries, because playing and checking both go by name. The first state added is the one a fresh
// animator is in, which the tests take as their starting point.
std::shared_ptr<sky::AnimatorController> OneLayerController() {
    auto c = std::make_shared<sky::AnimatorController>();
    c->AddLayer("Base Layer");
    c->AddState(0, "星见雅IDLE", nullptr, true);
    c->AddState(0, "星见雅ATTACK2", nullptr);
    c->Finalize();
    return c;
}

// Gives each test its own engine, log and hero. The body is left uninitialised on purpose: the
// first test needs it that way, and the others call _Initialize themselves once the controller is
// in place.
struct StancewrightTest : ::testing::Test {
    sky::Engine engine;
    sky::LogCapture log;
    Mainbehavier* body = nullptr;
    sky::Animator* animator = nullptr;
    void SetUp() override {
        auto* o = sky::SceneObject::Create("hero");
        animator = o->AddComponent<sky::Animator>();
        animator->SetController(OneLayerController());
        body = o->AddComponent<Mainbehavier>();
    }
};
}  // namespace

// A call that comes too early must not crash: it logs and answers with false or RESET, so a
// forgotten _Initialize shows up in the log.
TEST_F(StancewrightTest, AccessorsBeforeInitializeLogAndAnswerSafeValues) {
    EXPECT_FALSE(body->GetBool(Parameters::GetHit));
    EXPECT_TRUE(log.Contains("Stancewright Error: Please Initialize() in Start()"));
    EXPECT_EQ(body->GetCurrentAnimation(0), Animations::RESET);
    EXPECT_FALSE(body->IsLocked(0));
    EXPECT_TRUE(log.Contains("Stancewright Error: Can't retrieve Current Animation."));
}

TEST_F(StancewrightTest, InitializeRecordsTheCurrentStateAndBuildsParameters) {
    body->_Initialize();
    EXPECT_EQ(body->GetCurrentAnimation(0), Animations::星见雅IDLE);
    ASSERT_EQ(body->parameters.size(), 4u);
    EXPECT_EQ(body->parameters[3].name, "Stunk");
    body->SetBool(Parameters::Stunk, true);
    EXPECT_TRUE(body->GetBool(Parameters::Stunk));
    // The controller has a single layer, so index 5 is out of range and gets RESET with a log
    // entry, much as before initialising.
    EXPECT_EQ(body->GetCurrentAnimation(5), Animations::RESET);
    EXPECT_TRUE(log.Contains("Can't retrieve Current Animation"));
    EXPECT_EQ(AnimatorValues::GetHash(Animations::RESET), sky::StringToHash("RESET"));
}

// Two things are ignored on purpose: the layer argument of 3, since the state starts on layer 0,
// and the lock, which does not hold back a direct Play. The layer is still locked afterwards, as
// the animation data asks for a lock too.
TEST_F(StancewrightTest, PlayStartsTheNamedStateOnLayerZeroEvenWhenLocked) {
    body->_Initialize();
    body->SetLocked(true, 0);
    EXPECT_TRUE(body->Play(AnimationData(Animations::星见雅ATTACK2, true, nullptr, 0.3f), 3));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("星见雅ATTACK2"));
    EXPECT_TRUE(body->IsLocked(0));
}

// The state behaviour compares the parameter with its target on each update, so nothing plays
// until GROUNDED turns true. It then gets past the lock, and because the first entry asks for
// none, the layer ends up unlocked.
TEST_F(StancewrightTest, OnParameterPlaysTheFirstOfItsChainWhenTheParameterMatches) {
    body->_Initialize();
    body->SetLocked(true, 0);
    OnParameter behaviour;
    behaviour.parameter = Parameters::GROUNDED;
    behaviour.target = true;
    behaviour.nextAnimations = {AnimationData(Animations::星见雅ATTACK2, false, nullptr, 0),
                                AnimationData(Animations::星见雅IDLE, false, nullptr, 0)};
    behaviour.OnStateEnter(*animator, {}, 0);
    behaviour.OnStateUpdate(*animator, {}, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("星见雅IDLE"));  // not yet matching
    body->SetBool(Parameters::GROUNDED, true);
    behaviour.OnStateUpdate(*animator, {}, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("星见雅ATTACK2"));
    EXPECT_FALSE(body->IsLocked(0));
    // The flat list is linked into a chain, so each entry carries its follower: the first now
    // points to the idle that comes after the attack.
    ASSERT_TRUE(behaviour.nextAnimations[0].nextAnimation);
    EXPECT_EQ(behaviour.nextAnimations[0].nextAnimation->animation, Animations::星见雅IDLE);
}

TEST_F(StancewrightTest, OnParameterWithAnEmptyChainLogsAndPlaysNothing) {
    body->_Initialize();
    OnParameter behaviour;
    // The parameter has not been set, so a target of false matches at once and the empty list is
    // reached on the first update. It must log and leave the current state running instead of
    // reading a first entry that is not there.
    behaviour.target = false;
    behaviour.OnStateEnter(*animator, {}, 0);
    behaviour.OnStateUpdate(*animator, {}, 0);
    EXPECT_TRUE(log.Contains("OnParameter has no animation to play"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("星见雅IDLE"));
}
