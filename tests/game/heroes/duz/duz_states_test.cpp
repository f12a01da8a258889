/*
 * Checks how the kit moves between its states in normal form: combo order, plunge, skill, dash,
 * parry and the held attack that transforms. Tests press keys or call the kit directly, step
 * frames until a state is reached, and then compare the playing clip and the combo index, which
 * carries the place in the chain from one press to the next. The last two tests cover the limits
 * of the kit: one flagged as a clone, and one destroyed while its body still raises events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duz_fixture.h"
#include "engine/core/log.h"

namespace {

class DuzStatesTest : public DuzFixture {
protected:
    // The fixture can only answer whether a given clip plays, so the known names are tried in
    // turn. A clip outside this list, such as the transformation's, gives "?", and tests that
    // expect one ask InAnimator instead.
    std::string Playing() const {
        for (const char* s : {duz::kAttack1, duz::kAttack2, duz::kAttack3, duz::kLiftUp, duz::kDrop, duz::kIdle,
                              duz::kWalk, duz::kCaseRun, duz::kJump, duz::kDash, duz::kParry, duz::kParryCounter,
                              duz::kCounterStance, duz::kSkillDash1, duz::kSkillDash2, duz::kSkillThrow})
            if (InAnimator(s)) return s;
        return "?";
    }
    bool Logged(const std::string& text) const {
        for (const sky::LogLine& l : log.Lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DuzStatesTest, TheComboRunsInOrderAndItsPlaceHasNoTimeLimit) {
    std::vector<std::string> played;
    // Five presses walk the whole chain. The fifth, the drop, puts the index back to 0, and five
    // swings of 5 make the 25 transform energy checked below.
    for (int i = 0; i < 5; ++i) {
        PressWhenChainable();
        played.push_back(Playing());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a 1", "a 2", "a 3", "LiftUp", "drop"}));
    EXPECT_EQ(kit->attackIndex, 0);
    // Each swing gives 2 skill energy and 5 transform energy.
    EXPECT_FLOAT_EQ(kit->transformEnergy, 25);

    ASSERT_GE(FramesUntil(State::Idle), 0);
    Press(Action::Attack);
    PressWhenChainable();
    EXPECT_EQ(Playing(), "a 2");
    ASSERT_GE(FramesUntil(State::Idle), 0);
    // Steps of a third of a second make 180 frames last 60 s, where normal 0.02 s frames would
    // need 3000. The index must survive them, so the next press is still the third swing.
    engine.StepFrames(180, 1.0f / 3);  // a minute standing idle
    Press(Action::Attack);
    EXPECT_EQ(Playing(), "a 3");
}

TEST_F(DuzStatesTest, LandingAfterTheLauncherResetsTheComboAndAnAirPressPlunges) {
    // The index counts from 0, so 3 goes straight to the launcher without playing the three swings
    // before it.
    kit->attackIndex = 3;
    Press(Action::Attack);
    ASSERT_EQ(Playing(), "LiftUp");
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_EQ(kit->attackIndex, 0);
    Press(Action::Attack);
    EXPECT_EQ(Playing(), "a 1");

    ASSERT_GE(FramesUntil(State::Idle), 0);
    Press(Action::Jump);
    // Time enough to leave the ground. The assertion guards the rest, because the same press on
    // the ground would play the first swing.
    Frames(8);
    ASSERT_FALSE(body->OnGround);
    Press(Action::Attack);
    EXPECT_EQ(Playing(), "drop");
    EXPECT_EQ(kit->currentState, State::Attack);
    // The plunge belongs to no place in the ground chain, so the index stays at 0.
    EXPECT_EQ(kit->attackIndex, 0);
}

TEST_F(DuzStatesTest, SkillInSkillIsDroppedAndAHeldSkillRestartsAfterItsEnd) {
    body->energy = 0;
    Press(Action::Skill);
    ASSERT_EQ(Playing(), "parry2");
    Frames(10);
    const float into = ClipTime();
    // Pressed ten frames into the stance. A restart would throw the clip time back towards 0, so a
    // greater value than before shows that the press was dropped.
    Press(Action::Skill);
    EXPECT_GT(ClipTime(), into);  // not restarted
    // Pressed while the stance still runs and kept down past its end, so what starts the next
    // skill is the held key and not a new press.
    Key(Action::Skill, true);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_GE(FramesUntilAnimator("parry2", 5), 0);  // the held key enters the skill again
    // A small clip time shows a stance that has just begun, not the earlier one still playing.
    EXPECT_LT(ClipTime(), 0.2f);
    Key(Action::Skill, false);
}

TEST_F(DuzStatesTest, ADashIsFollowedByOneDoubleSpeedRun) {
    const float speed = body->speed;
    // The key stays down through the dash, so the dash ends in Walk and not in Idle.
    Key(Action::MoveRight, true);
    Frames(3);
    Press(Action::Dash);
    EXPECT_EQ(kit->currentState, State::Dash);
    EXPECT_TRUE(body->isInvincible);
    ASSERT_GE(FramesUntil(State::Walk), 0);
    EXPECT_EQ(Playing(), duz::kCaseRun);
    EXPECT_FLOAT_EQ(body->speed, speed * 2);
    Key(Action::MoveRight, false);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    // Releasing the key ends the run and must bring back the stored speed. The second walk,
    // without a dash before it, then shows that the doubling was used up.
    EXPECT_FLOAT_EQ(body->speed, speed);
    Key(Action::MoveRight, true);
    ASSERT_GE(FramesUntil(State::Walk), 0);
    EXPECT_EQ(Playing(), duz::kWalk);
    EXPECT_FLOAT_EQ(body->speed, speed);
    Key(Action::MoveRight, false);
}

TEST_F(DuzStatesTest, AParryMakesTheNextAttackTheCounterEvenSecondsLater) {
    // The hit has no attacker, so parrying and arming the counter must work without a foe.
    kit->ParryAttack(HitFrom(nullptr));
    EXPECT_EQ(kit->currentState, State::Parry);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    // The armed counter is kept in the combo index itself, which is why three seconds of waiting
    // do not lose it.
    EXPECT_EQ(kit->attackIndex, duz::kParryCounterIndex);
    Seconds(3);
    Press(Action::Attack);
    EXPECT_EQ(Playing(), duz::kParryCounter);
    EXPECT_TRUE(body->isInvincible);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_EQ(kit->attackIndex, 0);
}

TEST_F(DuzStatesTest, TheAttackHoldWaitsInIdleAndLetsAWalkRunOn) {
    struct Case {
        const char* name;
        // Six pips are what the hold needs. With five the press has nothing to wait for and
        // attacks at once.
        int pips;
        bool walking;
        float holdSeconds;
        bool transforms;
        // Compared only in the standing cases; while walking, the clip is checked during the hold
        // instead.
        const char* after;
    };
    const Case cases[] = {
        {"held 0.5 s in Idle transforms without an attack", 6, false, 0.6f, true, "transform"},
        {"released early plays the next swing", 6, false, 0.2f, false, "a 1"},
        {"a hold pending while walking keeps the walk", 6, true, 0.2f, false, "w"},
        {"fewer than six pips attack on the press", 5, false, 0.2f, false, "a 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Written directly, so a case does not depend on pips earned or spent by the one before.
        kit->transformCounter = c.pips;
        if (c.walking) Key(Action::MoveRight, true);
        Frames(5);
        Key(Action::Attack, true);
        Seconds(c.holdSeconds);
        if (c.walking) { EXPECT_EQ(Playing(), "w"); }
        // With six pips the press alone does nothing yet: after 0.2 s the kit still waits to see
        // whether the hold reaches 0.5 s. Releasing the key then settles it as an attack.
        if (!c.transforms && c.pips == 6) { EXPECT_TRUE(kit->transformHoldPending); }
        Key(Action::Attack, false);
        Frames(1);
        EXPECT_EQ(kit->isTransformed, c.transforms);
        if (!c.walking) {
            EXPECT_TRUE(InAnimator(c.after));
        }
        if (c.transforms) {  // end the form at once for the next case
            kit->endingTransformation = true;
            kit->FinishTransformEndState();
        }
        EXPECT_FALSE(kit->transformHoldPending);
        Key(Action::MoveRight, false);
        ASSERT_GE(FramesUntil(State::Idle), 0);
        // The swing just played moved the combo on. Without this reset the next standing case
        // would not begin with the first swing.
        kit->attackIndex = 0;
    }
}

TEST_F(DuzStatesTest, ACloneIgnoresStateChangesPhysicsAndTheHud) {
    // The hero's own kit is flagged, so clone behaviour can be tested without running a skill to
    // spawn one.
    kit->isClone = true;
    kit->ChangeState(State::Attack);
    EXPECT_EQ(kit->currentState, State::Idle);
    kit->oncontrol = false;
    const sky::Vec3 before = hero->transform()->position();
    Frames(5);
    // Compared exactly, as a clone's height must not change at all, be it by gravity or by losing
    // control.
    EXPECT_EQ(hero->transform()->position().y, before.y);  // not parked above the field
    sky::SceneObject* widget = sky::SceneObject::Create("Resource3(Clone)");
    sky::SceneObject::Create("Frame", widget->transform());
    sky::SceneObject* pips = sky::SceneObject::Create("Pips", widget->transform());
    auto* pip = sky::SceneObject::Create("Pip", pips->transform())->AddComponent<sky::Image>();
    kit->Resource = widget;
    kit->transformCounter = 1;
    kit->setResourceUI();
    // The sprite starts out unset, so finding it still null with the counter at 1 shows that the
    // HUD update left the pip alone.
    EXPECT_EQ(pip->sprite, nullptr);
}

TEST_F(DuzStatesTest, AfterTheKitIsDestroyedTheBodysEventsReachNothing) {
    // Removes only the component; the body lives on and can still raise its events. The frame that
    // follows lets the destruction take effect.
    sky::Destroy(kit);
    Frames(1);
    body->energy = 10;
    Attackdata hit;
    hit.setdamege(100);
    body->OnHit.Raise(hit);  // the kit would have added 0.1 skill energy
    body->OnGethit.Raise(hit);
    body->OnParry.Raise(hit);
    body->OnReset.Raise();
    EXPECT_FLOAT_EQ(body->energy, 10);
    // A handler still attached could leave the energy alone and yet fail, so the log is searched
    // for exceptions too.
    for (const sky::LogLine& l : log.Lines()) EXPECT_EQ(l.text.find("exception"), std::string::npos) << l.text;
}

}  // namespace
