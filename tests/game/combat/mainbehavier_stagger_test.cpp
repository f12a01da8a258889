// Stagger: build-up, duration, the bar share, enemy decay, pause gates, the event order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"
#include "engine/anim/animator.h"

namespace {
// Builds toughness up to toughnessmax with hits or AddStagger, then follows the stagger as physics
// steps run it down and reset the meter to 0. RecordingCombatant writes the order of its virtual
// calls into g_calls, which is shared by every instance and must be cleared just before the step
// under test. Plain hits add 2, so a maximum of 2 staggers at the first hit and a maximum of 10 at
// the fifth.
std::vector<std::string> g_calls;

// Each override records its name before calling the base, so a call made from inside the base
// version is listed after its caller.
class RecordingCombatant : public Mainbehavier {
    SKY_COMPONENT(RecordingCombatant)

public:
    void StopAttacking() override {
        g_calls.push_back("StopAttacking");
        Mainbehavier::StopAttacking();
    }
    void DisableEverything() override {
        g_calls.push_back("DisableEverything");
        Mainbehavier::DisableEverything();
    }
    void EnableEverything() override {
        g_calls.push_back("EnableEverything");
        Mainbehavier::EnableEverything();
    }
    void OnStaggerStarted() override {
        g_calls.push_back("OnStaggerStarted");
        Mainbehavier::OnStaggerStarted();
    }
    void OnStaggerEnded() override {
        g_calls.push_back("OnStaggerEnded");
        Mainbehavier::OnStaggerEnded();
    }
};
}  // namespace

class StaggerTest : public CombatFixture {
protected:
    Mainbehavier* Target(float toughnessMax) {
        // Health is far above what the small hits take, so the body cannot die during a stagger.
        Mainbehavier* t = Spawn("Target", 10000);
        t->toughnessmax = toughnessMax;
        return t;
    }
};

TEST_F(StaggerTest, FiveLightHitsStaggerForTheDurationWithTheBarShowingTheShare) {
    Mainbehavier* t = Target(10);
    for (int i = 0; i < 4; ++i) t->gethit(Hit(1));
    EXPECT_FALSE(t->IsStaggered());
    // Four hits of 2 against a maximum of 10.
    EXPECT_FLOAT_EQ(t->StaggerNormalized(), 0.8f);
    t->gethit(Hit(1));
    ASSERT_TRUE(t->IsStaggered());
    EXPECT_FALSE(t->attackable || t->walkable || t->abilityable);
    EXPECT_FLOAT_EQ(t->StaggerNormalized(), 1);
    t->gethit(Hit(1));  // no stagger is added while staggered
    EXPECT_FLOAT_EQ(t->toughness, 10);
    Physics(250);  // 5 s
    // During a stagger the bar shows the share of time left: 5 of 10 s.
    EXPECT_NEAR(t->StaggerNormalized(), 0.5f, 1e-3f);
    EXPECT_NEAR(t->stiffness, 5, 1e-2f);
    // One step more than the remaining 5 s needs, so rounding in the summed steps cannot leave the
    // stagger open.
    Physics(251);
    EXPECT_FALSE(t->IsStaggered());
    EXPECT_EQ(t->toughness, 0);
    EXPECT_TRUE(t->attackable && t->walkable);
}

TEST_F(StaggerTest, ShortestStaggerIsOneHundredthOfASecond) {
    Mainbehavier* t = Target(2);
    t->staggerDuration = 0;
    t->gethit(Hit(1));
    EXPECT_FLOAT_EQ(t->staggerTotalDuration, 0.01f);
    // A single 0.02 s step already outlasts the 0.01 s minimum.
    Physics(1);
    EXPECT_FALSE(t->IsStaggered());
}

TEST_F(StaggerTest, EnemyDecaysAfterTheDelayOthersDoNot) {
    Mainbehavier* enemyBody = Target(100);
    Mainbehavier* other = Target(100);
    CombatHooks::IsEnemyBody = [&](const Mainbehavier& m) { return &m == enemyBody; };
    for (Mainbehavier* m : {enemyBody, other}) {
        m->staggerDecayFraction = 0.1f;
        // Half of the maximum, so neither body is staggered and only the decay can change the
        // value.
        m->AddStagger(50);
    }
    Physics(150);  // 3 s: not past the delay yet
    EXPECT_FLOAT_EQ(enemyBody->toughness, 50);
    Physics(50);  // one more second past the delay: 10 % of 100 per second
    // The fraction is taken from the maximum, not from the current value: 50 - 0.1 x 100 = 40,
    // where a tenth of 50 would leave 45.
    EXPECT_NEAR(enemyBody->toughness, 40, 1e-3f);
    EXPECT_FLOAT_EQ(other->toughness, 50);
}

TEST_F(StaggerTest, NothingTicksWhilePausedOrBehindThePanelLock) {
    Mainbehavier* t = Target(2);
    t->gethit(Hit(1));
    ASSERT_TRUE(t->IsStaggered());
    float before = t->staggerRemaining;
    GameplayPanelInputLock::Acquire();
    Physics(50);
    EXPECT_FLOAT_EQ(t->staggerRemaining, before);
    // The lock is released before the next part, so that the pause alone has to hold the timer.
    GameplayPanelInputLock::Release();
    manager->gameStatus = true;
    Physics(50);
    EXPECT_FLOAT_EQ(t->staggerRemaining, before);
    manager->gameStatus = false;
    sky::Time::SetTimeScale(1);  // a paused frame ends at time scale 0; resuming restores 1
    Physics(50);
    EXPECT_LT(t->staggerRemaining, before);
}

TEST_F(StaggerTest, EventOrderAtStartAndEnd) {
    auto* t = Spawn<RecordingCombatant>("Target", 1000);
    t->toughnessmax = 2;
    // As long as one physics step, so Physics(1) below is enough to end the stagger.
    t->staggerDuration = 0.02f;
    t->attacking = true;
    g_calls.clear();
    t->gethit(Hit(1));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"StopAttacking", "DisableEverything", "OnStaggerStarted"}));
    g_calls.clear();
    Physics(1);
    // The end disables everything once more before enabling it, and the ended callback comes last,
    // when the body can act again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"DisableEverything", "EnableEverything", "OnStaggerEnded"}));
}

TEST_F(StaggerTest, StaggerFiresTheGetHitTriggerOfTheAnimator) {
    auto controller = std::make_shared<sky::AnimatorController>();
    controller->AddParameter("gethit", sky::AnimatorParameterType::Trigger);
    controller->AddLayer("Base Layer");
    // Idle leaves for Hurt on the "gethit" trigger, so reaching Hurt proves that the trigger was
    // fired.
    controller->AddState(0, "Idle", nullptr, true).transitions.push_back({"Hurt", {{"gethit"}}});
    controller->AddState(0, "Hurt", nullptr);
    controller->Finalize();
    sky::SceneObject* o = sky::SceneObject::Create("Target");
    o->AddComponent<sky::Animator>()->SetController(controller);
    auto* t = o->AddComponent<Mainbehavier>();
    t->MaxHealth = 100;
    t->toughnessmax = 2;
    engine.Tick(0);
    t->gethit(Hit(1));
    // The animator acts on the trigger when a frame runs, so the state is read only after this
    // tick.
    engine.Tick(0.02f);
    EXPECT_TRUE(o->GetComponent<sky::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
}
