/*
 * Drives the transformed form from the ultimate key to its end and checks what it borrows and must
 * give back: frozen enemies, camera sizes, gravity, the energy maximum and the sprite library. In
 * between it plays the form's guard, skill, hover and air attack through injected keys, with
 * energy, the parry gauge and the clock set by hand to reach the limits quickly. The last group
 * calls the meteor methods directly and watches a foe's health.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "phainon_fixture.h"

namespace {

class PhainonTransformTest : public PhainonFixture {
protected:
    float ParryChargeBuff() const {
        return body->Buffs().Value(kit, 白厄::kParryChargeBuff, CreatureBuffStat::AttackFlat, 0);
    }
    // Steps the frames and counts the meteors that appeared meanwhile (they land fast).
    int MeteorsDuring(float seconds) {
        // Instance ids in a set count a meteor once however many frames it is in the air. Meteors
        // already falling when the count starts are included.
        std::set<int> seen;
        // Adding a half rounds to the nearest frame: 2.4 s is 120 frames, and a quotient a hair
        // below that would otherwise be cut to 119.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            Frames(1);
            for (auto* m : sky::FindObjectsOfType<射弹移动轨迹>())
                if (m->gameObject()->name() == "PhainonMeteor(Clone)") seen.insert(m->GetInstanceID());
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(PhainonTransformTest, EnemiesStandFrozenWhileTheTransformationPlays) {
    Mainbehavier* foe = Foe(6);
    auto* foeBody = foe->gameObject()->GetComponent<sky::RigidBody2D>();
    Frames(1);
    // Presses the key itself instead of calling Transform(), which returns only in the transformed
    // Idle, when the foes are already moving again.
    kit->Ember = 12;
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::Transform);
    EXPECT_FALSE(foe->enabled());
    EXPECT_FALSE(foeBody->simulated());
    EXPECT_TRUE(body->isInvincible);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_TRUE(foe->enabled());
    EXPECT_TRUE(foeBody->simulated());
    EXPECT_TRUE(kit->transformationBehaviours.empty());
}

TEST_F(PhainonTransformTest, TransformedSkillEnergyTopsOutAtSevenAndStartsAtSix) {
    // Far above the transformed maximum of 7, so the 6 found afterwards is a fresh start value;
    // merely clamping the 80 would have left 7.
    body->energy = 80;
    Transform();
    EXPECT_FLOAT_EQ(body->energy, 6);
    // The clock is still nearly full when Idle is reached, so the time spent in State::Transform
    // is not taken from it.
    EXPECT_NEAR(kit->ulttimer, 白厄::kTransformSeconds, 2 * kFrame);
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 3.5f);
    EXPECT_FLOAT_EQ(body->health, body->MaxHealth);
    EXPECT_EQ(kit->spriteLibrary->spriteLibraryAsset(), kit->Transformation);
    kit->ChangeEnergy(50);
    EXPECT_FLOAT_EQ(body->energy, 7);
}

TEST_F(PhainonTransformTest, AfterThirtySecondsTheTransformationEndsAndTheMaximumIsBack) {
    Transform();
    Seconds(29);
    EXPECT_TRUE(kit->transformed);
    // With the 29 s already passed, 100 frames allow the end to come up to about 31 s.
    ASSERT_GE(FramesUntil(State::EndTransform, 100), 0);
    ASSERT_GE(FramesUntil(State::Idle), 0);
    EXPECT_FALSE(kit->transformed);
    EXPECT_EQ(kit->spriteLibrary->spriteLibraryAsset(), kit->Normal);
    EXPECT_FLOAT_EQ(body->energy, 6);
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 7);
    // 6 + 50 = 56 can only be held once the transformed maximum of 7 no longer applies.
    kit->ChangeEnergy(50);
    EXPECT_FLOAT_EQ(body->energy, 56);
    EXPECT_EQ(camera->Flist, std::vector<float>{kCameraSize});  // both camera entries released
}

TEST_F(PhainonTransformTest, TimeRunningOutInAnAttackEndsTheTransformationAfterTheAttack) {
    Transform();
    // Less than three frames of clock, so it runs out during the swing; five frames later the
    // state must still be Attack, and EndTransform follows only after it.
    kit->ulttimer = 0.05f;
    Press(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    Seconds(0.1f);
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_GE(FramesUntil(State::EndTransform, 100), 0);
}

TEST_F(PhainonTransformTest, TheGuardGathersAtMostThreeChargesAndTheirAttack) {
    Transform();
    Mainbehavier* foe = Foe(3);
    // Starting from 0 keeps the four gains visible; from the usual 6 the second hit would already
    // run into the maximum of 7.
    body->energy = 0;
    Key(Action::Dash, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::Parry);
    EXPECT_TRUE(body->isInvincible);
    // Three hits add 50 attack apiece and the fourth adds none. That fourth hit still gives energy
    // and still costs gauge, hence 4 energy and 4 x 10 = 40 gauge below.
    const float expected[] = {50, 100, 150, 150};
    for (float buff : expected) {
        body->gethit(HitFrom(foe));
        Frames(2);
        EXPECT_FLOAT_EQ(ParryChargeBuff(), buff);
    }
    EXPECT_FLOAT_EQ(kit->charge, 3);
    EXPECT_FLOAT_EQ(body->energy, 4);                             // one per hit taken
    EXPECT_NEAR(input->ParryTime, PlayerInput::kMaxParry - 40, 1);  // ten per light hit
    EXPECT_FLOAT_EQ(body->health, body->MaxHealth);                 // the guard takes nothing
    Seconds(0.3f);
    Key(Action::Dash, false);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Dash);  // the counter
    EXPECT_TRUE(InAnimator(白厄::kGodParryAttack));
    ASSERT_GE(FramesUntil(State::Idle, 200), 0);
    // The charges and their attack last for the counter only; a buff left behind would strengthen
    // later attacks.
    EXPECT_FLOAT_EQ(ParryChargeBuff(), 0);
    EXPECT_FLOAT_EQ(kit->charge, 0);
    EXPECT_FALSE(body->isInvincible);
}

TEST_F(PhainonTransformTest, AGuardWithTooLittleGaugeDropsAtOnceWithAStepForward) {
    Transform();
    input->ParryTime = 5;
    Key(Action::Dash, true);
    // The guard is entered even on a gauge of 5 and is dropped on the frame after, so both states
    // are checked one frame apart.
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Parry);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Idle);
    // Multiplying by the direction makes a forward push positive whichever way the hero faces.
    EXPECT_GT(body->Force * body->direction, 50);  // the push of 7
    Key(Action::Dash, false);
}

TEST_F(PhainonTransformTest, AGuardLetGoEarlyWithoutChargesStepsForwardInsteadOfCountering) {
    Transform();
    Key(Action::Dash, true);
    Frames(1);
    Seconds(0.1f);
    EXPECT_EQ(kit->currentState, State::Parry);
    Key(Action::Dash, false);
    Frames(1);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_GT(body->Force * body->direction, 50);
    EXPECT_EQ(camera->Flist, std::vector<float>{kCameraSize});  // the guard's camera size is gone
}

TEST_F(PhainonTransformTest, TheSkillRainsMeteorsWhileEnergyLastsAndASecondPressFiresTheRain) {
    Transform();
    body->energy = 7;
    Key(Action::Skill, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::Skill);
    EXPECT_FLOAT_EQ(body->energy, 7);  // entering costs nothing
    // A pair every 0.3 s would make 16 meteors in 2.4 s; the floor of 10 leaves room for the time
    // before the loop starts.
    EXPECT_GE(MeteorsDuring(2.4f), 10);  // a pair about every 0.3 s once the loop runs
    EXPECT_LT(body->energy, 7);
    EXPECT_GT(body->energy, 3);
    // The key has to be up for a frame, or the next key-down would not count as a second press.
    Key(Action::Skill, false);
    Frames(1);
    float before = body->energy;
    Key(Action::Skill, true);
    Frames(1);
    Key(Action::Skill, false);
    EXPECT_EQ(kit->abilitycount, 2);
    // The second press costs 4 but never takes energy below 0: from 5 it leaves 1, from 3.5 it
    // leaves 0.
    EXPECT_NEAR(body->energy, std::max(0.0f, before - 4), 0.01f);
    // Ten pairs are 20 meteors. More may be counted, since those of the first press can still be
    // in the air.
    EXPECT_GE(MeteorsDuring(1.6f), 20);  // ten pairs after half a second
    ASSERT_GE(FramesUntil(State::Idle, 200), 0);
}

TEST_F(PhainonTransformTest, HoldingJumpHoversAtTheTopAndLettingGoFalls) {
    Transform();
    float ground = hero->transform()->position().y;
    Key(Action::Jump, true);
    Frames(1);
    ASSERT_EQ(kit->currentState, State::Jump);
    Seconds(1.5f);
    EXPECT_EQ(kit->currentState, State::Jump);
    EXPECT_GT(hero->transform()->position().y, ground + 3);
    // Gravity is switched off at the top, which is what holds the hero still for the next half
    // second. Letting go must bring back the transformed 3.5, or the hero would never come down.
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 0);
    float height = hero->transform()->position().y;
    Seconds(0.5f);
    EXPECT_NEAR(hero->transform()->position().y, height, 0.05f);  // hanging still
    Key(Action::Jump, false);
    Frames(2);
    EXPECT_EQ(kit->currentState, State::Fall);
    EXPECT_FLOAT_EQ(body->rb->gravityScale(), 3.5f);
}

TEST_F(PhainonTransformTest, TheAirAttackSlamsDownAndStrikesOnLanding) {
    Transform();
    Press(Action::Jump);
    ASSERT_EQ(kit->currentState, State::Jump);
    // Steps until the rise is over, at most 100 frames so that the loop ends in any case.
    for (int i = 0; i < 100 && body->rb->velocity().y > 0; ++i) Frames(1);
    // Down has to be held when Attack arrives, as the two together call for the slam.
    Key(Action::MoveDown, true);
    Press(Action::Attack);
    Key(Action::MoveDown, false);
    ASSERT_EQ(kit->currentState, State::JumpAttack);
    EXPECT_TRUE(InAnimator(白厄::kGodAirAttack));
    // The trigger flag comes up with the landing, and the strike's second clip plays from then on.
    for (int i = 0; i < 100 && !kit->trigger; ++i) Frames(1);
    EXPECT_TRUE(kit->trigger);
    EXPECT_TRUE(InAnimator(白厄::kGodAirAttack2));
    EXPECT_TRUE(body->OnGround);
}

// The sizes 4 and 3 go in ahead of the kit's own entry, so a release that simply dropped the front
// one would take away the 3. Only the kit's entry may go, leaving {3, 4, 8, 6}.
TEST_F(PhainonTransformTest, TheCameraEntryIsFoundAgainBehindLaterSizes) {
    camera->Flist = {8, 6};
    kit->BeginTransformationCamera(1.5f);
    camera->Flist.insert(camera->Flist.begin(), 4.0f);
    camera->Flist.insert(camera->Flist.begin(), 3.0f);
    kit->ReleaseTransformationCamera();
    EXPECT_EQ(camera->Flist, (std::vector<float>{3, 4, 8, 6}));
    EXPECT_FALSE(kit->transformationCameraActive);
    // A second release must change nothing, because the sizes still listed belong to others.
    kit->ReleaseTransformationCamera();  // nothing left to release
    EXPECT_EQ(camera->Flist.size(), 4u);
}

TEST_F(PhainonTransformTest, RemovingTheKitMidTransformationGivesTheEnemiesBack) {
    Mainbehavier* foe = Foe(6);
    Frames(1);
    kit->Ember = 12;
    Press(Action::Ultimate);
    ASSERT_FALSE(foe->enabled());
    ASSERT_EQ(camera->Flist.size(), 2u);
    // The kit goes while State::Transform is still playing, so the thaw and the camera release
    // cannot come from reaching Idle; they have to come with the removal itself.
    sky::Destroy(kit);
    Frames(1);
    EXPECT_TRUE(foe->enabled());
    EXPECT_TRUE(foe->gameObject()->GetComponent<sky::RigidBody2D>()->simulated());
    EXPECT_EQ(camera->Flist, std::vector<float>{kCameraSize});
}

}  // namespace

namespace {

class PhainonMeteorTest : public PhainonFixture {
protected:
    // A wide foe under the hero, so a meteor's random offset still lands on it.
    Mainbehavier* WideFoe() {
        Mainbehavier* foe = Foe(0);
        foe->gameObject()->GetComponent<sky::BoxCollider2D>()->SetSize({14, 2});
        Frames(1);
        return foe;
    }
};

TEST_F(PhainonMeteorTest, AMeteorFallsOnTheFoesBelowWithThreeTimesTheAttack) {
    Mainbehavier* foe = WideFoe();
    float before = foe->health;
    kit->SummonStrightMeteorite({0, 0});
    // Stops on the first frame that costs health, so the difference below is that of the first
    // impact. The tolerance is 35 % of the expected damage: at an attack of 100, 300 give or take
    // 105.
    for (int i = 0; i < 100 && foe->health == before; ++i) Frames(1);
    EXPECT_NEAR(before - foe->health, 3 * body->ATK(), 0.35f * 3 * body->ATK());
}

TEST_F(PhainonMeteorTest, TheHugeMeteorBurstsOnEveryEnemyAround) {
    Mainbehavier* foe = WideFoe();
    float before = foe->health;
    kit->SummonHugelMeteorite();
    // Allows 150 frames for the fall and the burst, and asks only that the foe loses health, not
    // how much.
    for (int i = 0; i < 150 && foe->health == before; ++i) Frames(1);
    EXPECT_LT(foe->health, before);
}

}  // namespace
