// Parries fill the stagger meter; a stagger stops everything and ends in a stab.
#include "jane_doe_fixture.h"

namespace {

class JaneDoeParryTest : public JaneDoeFixture {
protected:
    // One parried attack, as a hero's parry reaches the body.
    void Parry(bool telegraphed) {
        body->currentAttackParried = false;
        body->currentAttackWasTelegraphed = telegraphed;
        body->ReceiveSuccessfulParry();
    }
};

TEST_F(JaneDoeParryTest, ParriesStaggerAfterThreeTelegraphedOrTwentyPlain) {
    struct Case {
        bool telegraphed;
        int parries;
        bool staggered;
    };
    const Case cases[] = {{true, 2, false}, {true, 3, true}, {false, 19, false}, {false, 20, true}};
    for (const Case& c : cases) {
        MakeBoss();
        for (int i = 0; i < c.parries; ++i) Parry(c.telegraphed);
        EXPECT_EQ(body->IsStaggered(), c.staggered) << c.parries << (c.telegraphed ? " telegraphed" : " plain");
        sky::Destroy(body->gameObject());
        Steps(1);
    }
}

TEST_F(JaneDoeParryTest, AParryLandsThroughInvincibilityAndPutsItBack) {
    MakeBoss();
    body->isInvincible = true;
    Parry(true);
    EXPECT_NEAR(body->toughness, 35, 1e-3f);
    EXPECT_TRUE(body->isInvincible);
    body->isInvincible = false;
    Parry(true);
    EXPECT_FALSE(body->isInvincible);  // she was not invincible: a parry makes her no more so
    body->isInvincible = true;
    Parry(true);  // the third: now staggered, and open to hits
    ASSERT_TRUE(body->IsStaggered());
    EXPECT_FALSE(body->isInvincible);
}

TEST_F(JaneDoeParryTest, AStaggerStopsTheAttackClearsHerWindowAndTheQueue) {
    MakeBoss();
    Engage(1);
    brain->ChangeState(JaneState::Attack1);
    brain->pendinganim = {JaneState::Attack2, JaneState::AttackSpin};
    body->attacking = true;
    body->ParryWarning(0.5f);
    ASSERT_NE(ParryProperty::GetCurrentParryProperty(), nullptr);
    body->AddStagger(body->toughnessmax);
    ASSERT_TRUE(body->IsStaggered());
    EXPECT_EQ(brain->currentstate, JaneState::GetHurt);
    EXPECT_TRUE(Playing(JaneDoe::kHurtAnim));
    EXPECT_FALSE(body->attacking);
    EXPECT_TRUE(brain->pendinganim.empty());
    EXPECT_EQ(ParryProperty::GetCurrentParryProperty(), nullptr);
    EXPECT_FALSE(brain->CanBeStaggered());
}

TEST_F(JaneDoeParryTest, TheStaggersEndIsAnsweredWithAStab) {
    MakeBoss();
    Engage(1);
    body->AddStagger(body->toughnessmax);
    ASSERT_TRUE(body->IsStaggered());
    Steps(25);  // half the second she stays down
    EXPECT_EQ(brain->currentstate, JaneState::GetHurt);
    for (int i = 0; i < 60 && body->IsStaggered(); ++i) Steps(1);
    ASSERT_FALSE(body->IsStaggered());
    Steps(1);
    EXPECT_EQ(brain->currentstate, JaneState::AttackStab);
    EXPECT_TRUE(Playing(JaneDoe::kStabAnim));
    EXPECT_FALSE(brain->staggerRecoveryPending);
}

}  // namespace
