// Incoming hits on the state-machine hero: parry, dodge or hurt, as one table.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/team/statemachine/player_fixture.h"

namespace {

using Parameters = Kelm::Stancewright::Parameters;

// Tests of what gethit decides. The foe is tagged as an enemy because the side of the source
// matters for a perfect dodge.
class PlayerHits : public PlayerFixture {
protected:
    Mainbehavier* foe = nullptr;
    void SetUp() override {
        PlayerFixture::SetUp();
        foe = MakeFoe(3, 1);
        foe->gameObject()->SetTag("enemy");
    }
};

// An attacking hero parries if the gauge holds at least 10 and she is not invincible. During the
// parry counter she parries even when invincible. Otherwise invincibility makes it a dodge, and
// whatever is left hurts.
TEST_F(PlayerHits, EachSituationEndsInParryDodgeOrHurt) {
    enum class Outcome { Parry, Dodge, Hurt };
    struct Case {
        const char* what;
        bool attacking, parryCounter, invincible;
        float gauge;
        bool withSource;
        Outcome outcome;
    } cases[] = {
        {"attacking, full gauge", true, false, false, 60, true, Outcome::Parry},
        {"attacking, gauge at 10", true, false, false, 10, true, Outcome::Parry},
        {"attacking, gauge at 9.9", true, false, false, 9.9f, true, Outcome::Hurt},
        {"in the parry counter", false, true, true, 10, true, Outcome::Parry},
        {"attacking but invincible", true, false, true, 60, true, Outcome::Dodge},
        {"invincible, no source", false, false, true, 60, false, Outcome::Dodge},
        {"standing", false, false, false, 60, true, Outcome::Hurt},
        {"attacking, no source", true, false, false, 60, false, Outcome::Parry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hurt leaves no current state, lowers health and sets flags, so each case has to
        // restore them or it would inherit the result of the one before.
        player->ChangeState(player->IdleState.get());
        player->health = player->MaxHealth;
        // No frame passes between cases, so the protection gained from an earlier hurt would still
        // be running. A time far in the past ends it.
        player->hurtInvulnerabilityUntil = -1e9f;
        player->SetBool(Parameters::GetHit, false);
        player->successfulParryPending = false;
        if (c.parryCounter) {
            // The type has to be in place before the change, because the ability state acts on it
            // when entered.
            player->AbilityState->type = 5;
            player->ChangeState(player->AbilityState.get());
        }
        // Written after the state change so that entering a state cannot overwrite the values of
        // the case.
        player->attacking = c.attacking;
        player->isInvincible = c.invincible;
        input->ParryTime = c.gauge;
        const float health = player->health, avoided = manager->avoidhitcount, hits = manager->gethitcount;
        player->gethit(HitFrom(c.withSource ? foe : nullptr, 50));
        const bool parried = c.outcome == Outcome::Parry, hurt = c.outcome == Outcome::Hurt;
        EXPECT_EQ(player->health < health, hurt);
        // Parries and dodges both count as avoided; a hit moves exactly one of the two counters.
        EXPECT_FLOAT_EQ(manager->avoidhitcount, avoided + (hurt ? 0 : 1));
        EXPECT_FLOAT_EQ(manager->gethitcount, hits + (hurt ? 1 : 0));
        EXPECT_EQ(player->successfulParryPending, parried);
        EXPECT_EQ(player->GetBool(Parameters::GetHit), hurt);
        if (parried) {
            EXPECT_TRUE(In(player->AbilityState.get()));
            EXPECT_EQ(player->AbilityState->type, 5);
        }
        // A hurt hero is outside the state machine, so code that uses the current state must allow
        // for null.
        if (hurt) { EXPECT_EQ(player->CurrentState(), nullptr); }
    }
}

TEST_F(PlayerHits, ABrokenToughnessStunsAndTheHurtEndsInIdle) {
    player->toughness = -1;
    player->gethit(HitFrom(foe, 20));
    EXPECT_TRUE(player->GetBool(Parameters::Stunk));
    EXPECT_EQ(player->CurrentState(), nullptr);
    // The stun lasts as long as the stiffness. With it at 0, one frame clears both flags and
    // returns her to idle.
    player->stiffness = 0;
    Frames(1);
    EXPECT_FALSE(player->GetBool(Parameters::GetHit));
    EXPECT_FALSE(player->GetBool(Parameters::Stunk));
    EXPECT_TRUE(In(player->IdleState.get()));
}

TEST_F(PlayerHits, AHurtHeroDashesOutWhileStiffnessLasts) {
    player->gethit(HitFrom(foe, 20));
    ASSERT_TRUE(player->GetBool(Parameters::GetHit));
    // Keeps the hurt from ending by itself, so only the dash can explain leaving it.
    player->stiffness = 1;
    Key(Action::Dash, true);
    Frames(1);
    Key(Action::Dash, false);
    EXPECT_TRUE(In(player->DashState.get()));
    Frames(1);
    // Checked a frame after the dash began, together with the state, to show that clearing the
    // hurt flag does not throw her out of the dash.
    EXPECT_FALSE(player->GetBool(Parameters::GetHit));
    EXPECT_TRUE(In(player->DashState.get()));
}

// A hostile hit during the dash is a perfect dodge: the window opens when the
// dash ends and an attack press in it starts the counter "星见雅JA1".
TEST_F(PlayerHits, APerfectDodgeOpensTheCounterWindowAfterTheDash) {
    Key(Action::Dash, true);
    Frames(1);
    Key(Action::Dash, false);
    ASSERT_TRUE(In(player->DashState.get()));
    player->gethit(HitFrom(foe, 20));
    EXPECT_TRUE(player->successfulDodgePending);
    // The hit is only noted during the dash. Opening the window now would use up part of its 0.8 s
    // before she could attack.
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0);
    Seconds(0.32f);
    ASSERT_TRUE(In(player->IdleState.get()));
    // The tolerance covers the frames that ran between the end of the dash and this check.
    EXPECT_NEAR(player->dodgeCounterRemaining, 0.8f, 0.05f);
    Key(Action::Attack, true);
    Frames(1);
    Key(Action::Attack, false);
    ASSERT_TRUE(In(player->AttackState.get()));
    EXPECT_TRUE(player->AttackState->IsDodgeCounter());
    EXPECT_TRUE(InAnimator("星见雅JA1"));
    // Starting the counter uses up the window, so one dodge gives one counter.
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0);
}

// The parry counter ends with the window open; the window closes when she dies.
TEST_F(PlayerHits, TheParryCounterOpensTheWindowAtItsEnd) {
    // Stops the counter's clip from finishing by itself; the StopAttacking event below is then
    // what ends it.
    hero->GetComponent<sky::Animator>()->speed = 0;
    player->attacking = true;
    player->gethit(HitFrom(foe, 20));
    ASSERT_TRUE(In(player->AbilityState.get()));
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0);
    Event(Trigger::StopAttacking);
    EXPECT_TRUE(In(player->IdleState.get()));
    // No frame has passed since the counter ended, so the value is still the full 0.8.
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0.8f);
    player->health = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(player->dodgeCounterRemaining, 0);
}

// The game manager's switch parry: the parry pose, parrying until it ends.
TEST_F(PlayerHits, TheSwitchParryTakesTheParryPose) {
    player->StartParry();
    ASSERT_TRUE(In(player->AbilityState.get()));
    EXPECT_EQ(player->AbilityState->type, -2);
    EXPECT_TRUE(player->parrying);
    // This pose relies on parrying alone, so code that looks only at invincibility will not see it
    // as protected.
    EXPECT_FALSE(player->isInvincible);
    EXPECT_TRUE(InAnimator("Parry"));
    ASSERT_TRUE(FinishClip());
    Frames(3);
    EXPECT_FALSE(player->parrying);
}

TEST_F(PlayerHits, AnAnonymousOrFriendlyHitIsNoPerfectDodge) {
    Key(Action::Dash, true);
    Frames(1);
    Key(Action::Dash, false);
    // Without a source nothing shows that the hit was hostile, so it earns no counter. The second
    // hit comes in the same dash, with no frame in between.
    player->gethit(HitFrom(nullptr, 20));
    EXPECT_FALSE(player->successfulDodgePending);
    Mainbehavier* friendOf = MakeFoe(2, 1, "Player");
    player->gethit(HitFrom(friendOf, 20));
    EXPECT_FALSE(player->successfulDodgePending);
}

}  // namespace
