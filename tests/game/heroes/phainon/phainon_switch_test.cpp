/*
 * Runs the hand-over between two copies of one hero through the manager's adjustplayer(2) and
 * compares the outgoing kit with the incoming one. The outgoing hero may park at once, finish a
 * swing first, or carry a running transformation to the bench, while the incoming one may arrive
 * into an open parry window. Both copies share the field, the camera and the switch cool-down, so
 * the tests let 0.6 s pass before they switch.
 */
#include <gtest/gtest.h>

#include "game/team/parry_property.h"
#include "phainon_fixture.h"

namespace {

// Two copies of the hero: slot 1 starts on the field, slot 2 waits on the bench.
class PhainonSwitchTest : public PhainonFixture {
protected:
    // SetUp asks for this size after construction, so the override is in force there; a virtual
    // call from the base constructor would still get 1.
    int RosterSize() const override { return 2; }

    // Team counts from 0 while adjustplayer counts from 1, so Team[1] is the hero that
    // adjustplayer(2) brings in.
    sky::SceneObject* Second() const { return manager->Team[1].Get(); }
    白厄* SecondKit() const { return Second()->GetComponent<白厄>(); }
    Controlable* SecondBody() const { return Second()->GetComponent<Controlable>(); }

    // Switches to slot 2 while the foe's attack holds a parry window open.
    Mainbehavier* SwitchOnAParryWindow() {
        Mainbehavier* foe = Foe(4);
        Frames(1);
        sky::Vec3 at = foe->transform()->position();
        ParryProperty::CreateParryProperty({2, 0}, {at.x, at.y}, 0, foe->transform(), 2);
        Seconds(0.6f);  // past the switch cool-down
        manager->adjustplayer(2);
        return foe;
    }
};

TEST_F(PhainonSwitchTest, TheBenchedHeroIsParked200UnitsAboveTheFieldOutOfTheSimulation) {
    ASSERT_NE(Second(), nullptr);
    Seconds(0.6f);
    manager->adjustplayer(2);
    ASSERT_EQ(manager->player.Get(), Second());
    Frames(5);
    sky::Vec3 field = Second()->transform()->position();
    sky::Vec3 parked = hero->transform()->position();
    EXPECT_NEAR(parked.y, field.y + 白厄::kParkHeight, 0.5f);
    EXPECT_NEAR(parked.x, field.x, 0.5f);
    EXPECT_FALSE(kit->oncontrol);
    EXPECT_FALSE(body->isControlable);
    EXPECT_FALSE(body->rb->simulated());
    EXPECT_EQ(kit->currentState, State::Idle);  // it hangs there; it does not start falling
    EXPECT_TRUE(SecondKit()->oncontrol);
    EXPECT_TRUE(SecondBody()->rb->simulated());
}

TEST_F(PhainonSwitchTest, TheTransformationClockRunsOnTheBenchAndCanEndThere) {
    Transform();
    Seconds(0.6f);  // past the switch cool-down
    // Set only after the cool-down wait, which would otherwise use up the 0.5 s before the switch.
    // From here the clock has about 25 frames left, well inside the 100 allowed below.
    kit->ulttimer = 0.5f;
    manager->adjustplayer(2);
    ASSERT_EQ(manager->player.Get(), Second());
    EXPECT_TRUE(kit->transformed);
    ASSERT_GE(FramesUntil(State::EndTransform, 100), 0);
    EXPECT_EQ(camera->Flist.size(), 1u);  // no close-up on the field for a benched hero
    ASSERT_GE(FramesUntil(State::Idle, 300), 0);
    EXPECT_FALSE(kit->transformed);
    EXPECT_FALSE(kit->oncontrol);
    EXPECT_EQ(camera->Flist, std::vector<float>{kCameraSize});  // the field's camera is left alone
}

// The incoming hero lands at x = 2, where the window was opened, not at the foe's x = 4, and the
// switch uses the window up.
TEST_F(PhainonSwitchTest, ASwitchOnAnOpenParryWindowOpensTheSwitchParryForOneSecond) {
    SwitchOnAParryWindow();
    ASSERT_EQ(manager->player.Get(), Second());
    白厄* incoming = SecondKit();
    Controlable* incomingBody = SecondBody();
    EXPECT_TRUE(incoming->switchParryPending);
    EXPECT_TRUE(incomingBody->isParrying);
    EXPECT_TRUE(incomingBody->attacking);
    EXPECT_FALSE(incomingBody->isInvincible);
    EXPECT_TRUE(body->isInvincible);  // the outgoing hero is left invincible
    EXPECT_FALSE(ParryProperty::HasParryProperty());
    EXPECT_NEAR(Second()->transform()->position().x, 2, 0.3f);
    EXPECT_GT(incomingBody->direction, 0);  // facing the attacker
    // Brackets the one second from both sides: still pending after 0.9 s, closed after 1.1 s.
    Seconds(0.9f);
    EXPECT_TRUE(incoming->switchParryPending);
    Seconds(0.2f);
    EXPECT_FALSE(incoming->switchParryPending);
    EXPECT_FALSE(incomingBody->isParrying);
    EXPECT_FALSE(incomingBody->attacking);
    EXPECT_TRUE(incomingBody->walkable);
    EXPECT_EQ(incoming->currentState, State::Idle);
}

TEST_F(PhainonSwitchTest, AHitInsideTheSwitchParryIsParriedIntoTheStabCounter) {
    Mainbehavier* foe = SwitchOnAParryWindow();
    白厄* incoming = SecondKit();
    Frames(2);
    float health = SecondBody()->health;
    // The hit goes in through gethit, so the test covers the way from the body to the kit's parry
    // as well as the counter that follows.
    SecondBody()->gethit(HitFrom(foe, 50));
    EXPECT_FALSE(incoming->switchParryPending);
    EXPECT_EQ(incoming->currentState, State::Parry);
    EXPECT_TRUE(incoming->stabCounterPending);
    EXPECT_EQ(incoming->attacktype, 2);
    EXPECT_FLOAT_EQ(SecondBody()->health, health);
}

TEST_F(PhainonSwitchTest, SwitchedOutMidAttackTheHeroFinishesTheSwingAndThenParks) {
    // The cool-down is waited out before the attack; waiting after it could let the swing finish,
    // and the switch would find nothing left to hold it up.
    Seconds(0.6f);
    Press(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    EXPECT_TRUE(kit->HasUnfinishedSwitchOutAction());
    manager->adjustplayer(2);
    ASSERT_EQ(manager->player.Get(), Second());
    EXPECT_TRUE(kit->oncontrol);  // still finishing on the field
    EXPECT_TRUE(body->isInvincible);
    ASSERT_GE(FramesUntil(State::Idle, 100), 0);
    // Parking follows the return to Idle, so a few frames are left for it before the checks.
    Frames(3);
    EXPECT_FALSE(kit->oncontrol);
    EXPECT_FALSE(body->rb->simulated());
    EXPECT_NEAR(hero->transform()->position().y, Second()->transform()->position().y + 白厄::kParkHeight,
                0.5f);
}

}  // namespace
