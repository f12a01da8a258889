// Her normal attack: the two alternating ground attacks with one volley each
// at every frame rate, the queued press, the air volley's pace, and the fan of
// doves at a target with and without the skill aura.
#include <gtest/gtest.h>

#include <cmath>

#include "game/robin/robin_skill_kit.h"
#include "game/team/team_combat_context.h"
#include "tests/game/robin/original/robin_original_fixture.h"

namespace {

// Presses Attack, or calls the kit's dove spawn directly, and compares the kit's tallies, state
// and doves with expected times, angles and damage. The class with a frame-rate parameter runs the
// ground cases at 30, 60 and 144 frames a second and scales its tolerances to the frame length.
// Attack() turns one press into a Swing of measurements, which the first case compares over three
// presses in a row. The air and fan cases run at the fixture's default 60. NewDoves() returns the
// doves not seen before, so a call whose result is dropped sets the baseline for the next one.
class RobinOriginalAttackRates : public RobinOriginalFixture, public ::testing::WithParamInterface<int> {
protected:
    RobinOriginalAttackRates() : RobinOriginalFixture(1.0f / static_cast<float>(GetParam())) {}
    float Frame() const { return 1.0f / static_cast<float>(GetParam()); }

    // Presses Attack and follows the attack to its end: the attack index, the
    // seconds until its volley and the seconds it lasted, and its doves' damage.
    struct Swing {
        int index = -1;
        // A negative volleyAt also tells Attack() that no volley has been seen yet, so a later
        // volley cannot overwrite the time of the first.
        float volleyAt = -1, lasted = -1, doveDamage = -1;
        int volleys = 0;
    };
    Swing Attack() {
        Swing s;
        const int volleys = kit->tally.volleys;
        Press(Action::Attack);
        s.index = kit->attackIndex;
        EXPECT_EQ(kit->currentState, State::Attack);
        // The press has already played one frame, so the clock starts there. The 3 s bound ends
        // the loop if she stays in the attack.
        float t = Frame();
        while (kit->currentState == State::Attack && t < 3) {
            if (s.volleyAt < 0 && kit->tally.volleys > volleys) s.volleyAt = t;
            Frames(1);
            t += Frame();
        }
        // The loop looks before it steps, so a volley in the very frame that ends the attack is
        // caught only here.
        if (s.volleyAt < 0 && kit->tally.volleys > volleys) s.volleyAt = t;
        s.lasted = t;
        s.volleys = kit->tally.volleys - volleys;
        for (飞鸽子弹* d : NewDoves()) s.doveDamage = d->damage;
        return s;
    }
};

TEST_P(RobinOriginalAttackRates, ThreePressesAlternateFirstSecondFirstWithOneVolleyEach) {
    NewDoves();
    const float slack = 2.5f * Frame();  // the press frame and the frame the timer passes
    // Declarators of one declaration are initialised from left to right, so the three attacks run
    // in this order.
    const Swing first = Attack(), second = Attack(), third = Attack();
    EXPECT_EQ(first.index, 0);
    EXPECT_EQ(second.index, 1);
    EXPECT_EQ(third.index, 0);
    for (const Swing& s : {first, second, third}) {
        EXPECT_EQ(s.volleys, 1);
        EXPECT_NEAR(s.volleyAt, 2.0f / 15, slack);
    }
    EXPECT_NEAR(first.lasted, 7.0f / 15, slack);
    EXPECT_NEAR(second.lasted, 1, slack);
    // The ratio cancels her attack value, leaving 0.6 / 1.2 = 0.5.
    EXPECT_NEAR(second.doveDamage / first.doveDamage, 0.6f / 1.2f, 1e-3f);
}

TEST_P(RobinOriginalAttackRates, APressDuringAnAttackStartsTheNextAsItEnds) {
    Press(Action::Attack);
    // 0.2 s lies between the volley at about 0.133 s and the end at about 0.467 s.
    Seconds(0.2f);
    Press(Action::Attack);
    ASSERT_EQ(kit->attackIndex, 0) << "the press is queued, not started";
    int frames = 0;
    while (kit->tally.secondAttacks == 0 && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(kit->currentState, State::Attack);
    EXPECT_EQ(kit->attackIndex, 1);
    // The 2 counts the frames of the two presses. At 60 frames a second, 14 loop frames give 0.2 +
    // 16 / 60 = 0.467 s, which is 7/15.
    EXPECT_NEAR(0.2f + Frame() * static_cast<float>(frames + 2), 7.0f / 15, 2.5f * Frame())
        << "the second begins in the frame the first ends";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RobinOriginalAttackRates, ::testing::Values(30, 60, 144));

class RobinOriginalAttack : public RobinOriginalFixture {};

TEST_F(RobinOriginalAttack, InTheAirAVolleyEveryAttackLengthAndNoStateChange) {
    ASSERT_NO_FATAL_FAILURE(JumpAndRise(2));
    const int before = kit->tally.volleys;
    Press(Action::Attack);
    EXPECT_EQ(kit->tally.volleys, before + 1);
    EXPECT_NE(kit->currentState, State::Attack);
    // One frame is taken off because the press that follows plays it.
    Seconds(0.3f - 1.0f / 60);
    Press(Action::Attack);
    EXPECT_EQ(kit->tally.volleys, before + 1) << "0.3 s is inside the pause";
    Seconds(0.2f - 1.0f / 60);
    Press(Action::Attack);
    EXPECT_EQ(kit->tally.volleys, before + 2) << "0.5 s is past it";
    EXPECT_EQ(kit->tally.firstAttacks, 0);
}

TEST_F(RobinOriginalAttack, ThreeDovesFanAboutTheAimStackedWithAThirdOfTheDamageEach) {
    Mainbehavier* foe = MakeFoe(hero->transform()->position().x + 8, 1);
    foe->transform()->SetPosition({hero->transform()->position().x + 8, kFloor + 1, 0});
    Frames(1);
    NewDoves();
    const float atk = body->ATK();
    // The pass without the aura has to come first, since the case begins the aura and does not end
    // it.
    for (bool aura : {false, true}) {
        if (aura) kit->skillKit->BeginSkillAura(1);
        kit->SpawnDoveBullet(1, 1, false);
        std::vector<飞鸽子弹*> doves = NewDoves();
        ASSERT_EQ(doves.size(), 3u);
        // From lowest to highest, so that index i matches the wanted angles: the bottom dove turns
        // 24 degrees down and the top one 24 up.
        std::sort(doves.begin(), doves.end(), [](飞鸽子弹* a, 飞鸽子弹* b) {
            return a->transform()->position().y < b->transform()->position().y;
        });
        const sky::Vec3 aim = TeamCombatContext::AimPosition(foe);
        const float wanted[] = {-24, 0, 24};
        for (size_t i = 0; i < 3; ++i) {
            const sky::Vec3 at = doves[i]->transform()->position();
            if (i > 0) { EXPECT_NEAR(at.y - doves[i - 1]->transform()->position().y, 0.12f, 1e-4f); }
            // Measured from each dove's own start: a shared origin would be off by 0.12 over some
            // 8 units, near 0.9 degrees, far more than the 0.05 allowed.
            const float toAim = std::atan2(aim.y - at.y, aim.x - at.x);
            const sky::Vec2 d = doves[i]->waveForward;
            const float turned = (std::atan2(d.y, d.x) - toAim) * 180 / 3.14159265f;
            EXPECT_NEAR(turned, wanted[i], 0.05f) << i << (aura ? " with the aura" : "");
            EXPECT_NEAR(doves[i]->damage, (1 + (aura ? 0.4f : 0.0f)) * atk / 3, 1e-3f * atk);
        }
        for (飞鸽子弹* d : doves) sky::Destroy(d->gameObject());
    }
}

}  // namespace
