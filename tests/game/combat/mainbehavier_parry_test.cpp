// Parry: the end-of-parry routine looks at the animator after a second.
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "engine/anim/animator.h"

// Gives a combatant an animator whose Parry state either leaves for Idle or holds, then follows
// its flags after StartParry. A parry ends when the delayed look finds the state left, or at once
// through StopAttacking.
class ParryTest : public CombatFixture {
protected:
    // "Parry" lasts half a second and then leaves for "Idle" when leaves is set.
    Mainbehavier* Parrier(bool leaves) {
        auto c = std::make_shared<sky::AnimatorController>();
        c->AddLayer("Base Layer");
        c->AddState(0, "Idle", nullptr, true);
        auto& parry = c->AddState(0, "Parry", nullptr, false, 2.0f);
        if (leaves) {
            sky::AnimatorTransition t;
            t.destination = "Idle";
            t.hasExitTime = true;
            t.exitTime = 1.0f;
            parry.transitions.push_back(t);
        }
        c->Finalize();
        sky::SceneObject* o = sky::SceneObject::Create("Parrier");
        o->AddComponent<sky::Animator>()->SetController(c);
        auto* m = o->AddComponent<Mainbehavier>();
        m->MaxHealth = 100;
        // Runs the body's first frame before the parry is requested, with controller and MaxHealth
        // already set.
        engine.Tick(0);
        return m;
    }
};

TEST_F(ParryTest, ParryEndsAfterASecondOnceTheStateIsLeft) {
    Mainbehavier* m = Parrier(true);
    m->StartParry();
    EXPECT_TRUE(m->parrying);
    EXPECT_TRUE(m->attacking);
    EXPECT_FALSE(m->attackable);
    engine.StepFrames(45, 0.02f);
    // At 0.9 s the animator has already left Parry, yet the flag holds until the look at one
    // second.
    EXPECT_TRUE(m->parrying);
    engine.StepFrames(10, 0.02f);
    EXPECT_FALSE(m->parrying);
    EXPECT_TRUE(m->attackable);
}

TEST_F(ParryTest, ParryHeldByItsStateLastsUntilStopAttacking) {
    Mainbehavier* m = Parrier(false);
    m->StartParry();
    engine.StepFrames(30, 0.02f);
    m->StartParry();  // a second routine; both look when they end
    // 2.6 s in all, so both routines, started 0.6 s apart, have looked and found Parry still
    // playing.
    engine.StepFrames(100, 0.02f);
    EXPECT_TRUE(m->parrying);
    m->StopAttacking();
    EXPECT_FALSE(m->parrying);
    EXPECT_TRUE(m->attackable && m->walkable);
}

TEST_F(ParryTest, SwitchInDodgeTakesTheRequestOver) {
    Mainbehavier* m = Parrier(true);
    CombatHooks::TryStartSwitchDodge = [](Mainbehavier&) { return true; };
    m->StartParry();
    // The hook answered true, so StartParry sets none of its flags.
    EXPECT_FALSE(m->parrying);
    EXPECT_TRUE(m->attackable);
}
