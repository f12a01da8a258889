// The state switch, the queue of chained attacks, the attack count and the
// ultimate charge.
#include <deque>
#include <vector>

#include "jane_doe_fixture.h"

namespace {

// Most of these tests call ChangeState directly and read back currentstate, count and pendinganim
// at once; the others let Steps run so that the brain drains its queue or wakes by itself. The
// three fields are linked: entering a strike raises count, a high count turns a combo into the
// ultimate, and the ultimate resets count and rewrites the queue. Tests therefore set count and
// pendinganim by hand just before the switch or steps they examine.
class JaneDoeQueueTest : public JaneDoeFixture {};

TEST_F(JaneDoeQueueTest, GetHurtOnlyWhileStaggeredAndNothingElseThen) {
    MakeBoss();
    brain->ChangeState(JaneState::GetHurt);
    EXPECT_EQ(brain->currentstate, JaneState::Idle);
    brain->ChangeState(JaneState::Taunt);
    EXPECT_EQ(brain->currentstate, JaneState::Taunt);
    // Idle as the last state shows that the refused GetHurt left no trace in the history.
    EXPECT_EQ(brain->laststate, JaneState::Idle);
    body->AddStagger(body->toughnessmax);  // the brain answers with GetHurt
    ASSERT_TRUE(body->IsStaggered());
    EXPECT_EQ(brain->currentstate, JaneState::GetHurt);
    // The refusal works the other way too: a staggered boss cannot be switched into an attack.
    brain->ChangeState(JaneState::AttackStab);
    EXPECT_EQ(brain->currentstate, JaneState::GetHurt);
}

TEST_F(JaneDoeQueueTest, RequeuingTheCurrentStateReplaysItFromItsStart) {
    MakeBoss();
    Engage(1);
    brain->ChangeState(JaneState::AttackStab2);
    ASSERT_TRUE(Playing(JaneDoe::kStabAnim));
    EXPECT_NEAR(ClipTime(), JaneDoe::kStab2StartTime, 1e-4f);
    // The queue names the state that is already current, so a switch that skipped equal states
    // would leave the clip standing at its end.
    brain->pendinganim = {JaneState::AttackStab2};
    Steps(32);  // past the clip's end: the queued stab follows
    EXPECT_EQ(brain->currentstate, JaneState::AttackStab2);
    EXPECT_TRUE(brain->pendinganim.empty());
    EXPECT_LT(ClipTime(), 0.6f);  // started over, not left at its end
}

TEST_F(JaneDoeQueueTest, OnlyTheStrikesCount) {
    // Each pair is a state and what entering it adds to count. AttackStab counts but AttackStab2
    // does not, though both play the same clip.
    const std::pair<JaneState, float> cases[] = {
        {JaneState::Attack1, 1},     {JaneState::Attack2, 1},      {JaneState::Attack3, 1},
        {JaneState::Attack4, 1},     {JaneState::AttackSpin, 1},   {JaneState::AttackStab, 1},
        {JaneState::AttackStab2, 0}, {JaneState::AttackCharge, 0}, {JaneState::AttackDash, 0},
        {JaneState::Dash, 0},        {JaneState::Taunt, 0},        {JaneState::Walk, 0}};
    MakeBoss();
    for (const auto& [state, added] : cases) {
        brain->ChangeState(JaneState::Idle);
        // Starting from 3 tells adding from setting: a strike must give 4, anything else must
        // leave 3.
        brain->count = 3;
        brain->ChangeState(state);
        EXPECT_EQ(brain->count, 3 + added) << static_cast<int>(state);
    }
}

TEST_F(JaneDoeQueueTest, TheUltimateChargeQueuesFiveStabsAndASlash) {
    MakeBoss();
    Engage(1);
    brain->count = 10;
    // This leftover must vanish: the comparison below covers the whole queue, so an Attack1 kept
    // at either end would fail it.
    brain->pendinganim = {JaneState::Attack1};
    brain->ChangeState(JaneState::AttackComboOne);
    EXPECT_EQ(brain->currentstate, JaneState::AttackUltCharge);
    EXPECT_EQ(brain->count, 0);
    EXPECT_TRUE(Playing(JaneDoe::kChargeAnim));
    const std::deque<JaneState> chain = {JaneState::AttackStab2, JaneState::AttackStab2, JaneState::AttackStab2,
                                         JaneState::AttackStab2, JaneState::AttackStab2, JaneState::Attack2};
    EXPECT_EQ(brain->pendinganim, chain);
}

// With ten attacks counted, the queue runs out first; then Idle picks the
// ultimate in place of the spin.
TEST_F(JaneDoeQueueTest, QueuedAttacksPlayBeforeTheUltimate) {
    MakeBoss();
    Engage(1);
    brain->ChangeState(JaneState::AttackStab);
    // Set after the switch, because entering AttackStab counts as a strike itself. From 9, the
    // queued Attack1 brings the count to 10.
    brain->count = 9;
    brain->pendinganim = {JaneState::Attack1};
    // Records each change of state once, starting with the stab, so seen[1] is whatever follows
    // it.
    std::vector<JaneState> seen{brain->currentstate};
    for (int i = 0; i < 200 && brain->currentstate != JaneState::AttackUltCharge; ++i) {
        Steps(1);
        if (seen.back() != brain->currentstate) seen.push_back(brain->currentstate);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], JaneState::Attack1);
    EXPECT_EQ(seen.back(), JaneState::AttackUltCharge);
    EXPECT_EQ(brain->count, 0);
}

TEST_F(JaneDoeQueueTest, ComboOneChargesIntoEitherChain) {
    MakeBoss();
    Engage(8);
    bool slash = false, dash = false;
    // The chain is picked at random, so one try proves nothing; with even odds, forty tries would
    // miss one of the two about once in 550 billion runs. AttackCharge adds nothing to count, so
    // the rounds do not build up to the ultimate.
    for (int i = 0; i < 40; ++i) {
        brain->pendinganim.clear();
        brain->ChangeState(JaneState::Idle);
        brain->ChangeState(JaneState::AttackComboOne);
        ASSERT_EQ(brain->currentstate, JaneState::AttackCharge);
        const std::deque<JaneState> q = brain->pendinganim;
        if (q == std::deque<JaneState>{JaneState::Attack2}) slash = true;
        else if (q == std::deque<JaneState>{JaneState::AttackDash, JaneState::Attack1}) dash = true;
        else ADD_FAILURE() << "unexpected chain of " << q.size();
    }
    EXPECT_TRUE(slash && dash);
}

// At peace she keeps to her place; the hero within 15 units wakes her into a taunt.
TEST_F(JaneDoeQueueTest, TheHeroComingNearStartsTheTauntAndHoldsHerAnger) {
    MakeBoss();
    // 16 and 14 lie on either side of the waking distance.
    PlaceHero(16);
    Steps(10);
    EXPECT_EQ(brain->currentstate, JaneState::Idle);
    EXPECT_LE(body->anger, 0);
    PlaceHero(14);
    Steps(2);
    EXPECT_EQ(brain->currentstate, JaneState::Taunt);
    EXPECT_NEAR(body->anger, JaneDoe::kHeldAnger, 1);
    EXPECT_EQ(body->Target.Get(), hero->gameObject());
}

TEST_F(JaneDoeQueueTest, NothingRunsWhilePausedLockedOrWithoutAHero) {
    MakeBoss();
    GameplayPanelInputLock::Acquire();
    // Well inside the waking distance, so the lock alone can be what keeps her idle.
    PlaceHero(5);
    Steps(5);
    EXPECT_EQ(brain->currentstate, JaneState::Idle);
    GameplayPanelInputLock::Release();
    // The lock is released first, so that the missing player is now the one thing holding her
    // back.
    manager->player = nullptr;
    Steps(5);
    EXPECT_EQ(brain->currentstate, JaneState::Idle);
}

}  // namespace
