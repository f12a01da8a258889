/*
 * Checks the hero's upgrades by writing body->Level directly and then looking at the one effect
 * that level adds. Some tests play the form through keys; others call the kit's hooks for parries,
 * hits and damage by hand, with the state those hooks read set beforehand. Several also run the
 * case at level 0, to show that the effect comes from the level.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "phainon_fixture.h"

namespace {

class PhainonUpgradeTest : public PhainonFixture {};

TEST_F(PhainonUpgradeTest, LevelOneSpeedsTransformedAttacksAndEveryStateChangeResetsIt) {
    body->Level = 1;
    Transform();
    Press(Action::Attack);
    ASSERT_EQ(kit->currentState, State::Attack);
    EXPECT_FLOAT_EQ(kit->animator->speed, kit->transformedAttackSpeedMultiplier);
    ASSERT_GE(FramesUntil(State::Idle, 100), 0);
    EXPECT_FLOAT_EQ(kit->animator->speed, 1);
}

TEST_F(PhainonUpgradeTest, LevelTwoCountsSpentEnergyIntoTheHugeMeteor) {
    body->Level = 2;
    Transform();
    body->energy = 7;
    // Spending is counted by what really leaves the gauge: 3 of the 7, then the remaining 4 of the
    // 10 asked for, 7 in all.
    kit->ChangeEnergy(-3);
    kit->ChangeEnergy(-10);  // only the 4 left are spent
    EXPECT_FLOAT_EQ(kit->destructionSpentThisTransform, 7);
}

TEST_F(PhainonUpgradeTest, ParryGaugeCostByUpgradeFormAndWaiver) {
    struct Case {
        int level;
        bool transformed, waiver, consumes;
    };
    // Level 3 makes the parry free only while transformed, and a waiver makes it free even at
    // level 0 in the normal form.
    for (Case c : {Case{0, true, false, true}, Case{3, true, false, false}, Case{3, false, false, true},
                   Case{0, false, true, false}}) {
        body->Level = c.level;
        kit->transformed = c.transformed;
        kit->waiveNextParryCharge = c.waiver;
        EXPECT_EQ(kit->ShouldConsumeParryCharge(), c.consumes) << c.level << c.transformed << c.waiver;
        // Asking also uses up the waiver, so the question must be put once per parry; a second
        // call would already charge for it.
        EXPECT_FALSE(kit->waiveNextParryCharge);
    }
}

TEST_F(PhainonUpgradeTest, LevelFourBoostsTheCounterAfterASwitchParry) {
    body->Level = 4;
    Mainbehavier* foe = Foe(3);
    // The switch parry has to be open when the hit is parried, as that is what marks the counter
    // as boosted: 100 damage becomes 150.
    kit->StartSwitchParry();
    kit->ParryAttack(HitFrom(foe));
    EXPECT_TRUE(kit->waiveNextParryCharge);
    EXPECT_TRUE(kit->switchParryCounterBoosted);
    EXPECT_FLOAT_EQ(kit->ModifyOutgoingMeleeDamage(100), 150);
    body->Level = 0;
    EXPECT_FLOAT_EQ(kit->ModifyOutgoingMeleeDamage(100), 100);
}

TEST_F(PhainonUpgradeTest, LevelFiveMakesProjectileHitsApplyVulnerability) {
    Mainbehavier* foe = Foe(3);
    kit->HandleProjectileHitTarget(nullptr, foe);
    EXPECT_EQ(foe->Buffs().Count(), 0);
    body->Level = 5;
    kit->HandleProjectileHitTarget(nullptr, foe);
    EXPECT_FLOAT_EQ(foe->Buffs().Sum(CreatureBuffStat::Vulnerability), kit->vulnerabilityBonus);
}

TEST_F(PhainonUpgradeTest, LevelFiveMeleeVulnerabilityComesOnlyFromTheGuardCounter) {
    body->Level = 5;
    Mainbehavier* foe = Foe(3);
    kit->HandleMeleeHitTarget(HitFrom(foe), foe);  // a normal-form swing
    EXPECT_EQ(foe->Buffs().Count(), 0);
    // The guard's counter runs in State::Dash while transformed, so these two fields stand for it
    // without playing a guard.
    kit->transformed = true;
    kit->currentState = State::Dash;
    kit->HandleMeleeHitTarget(HitFrom(foe), foe);
    EXPECT_FLOAT_EQ(foe->Buffs().Sum(CreatureBuffStat::Vulnerability), kit->vulnerabilityBonus);
}

TEST_F(PhainonUpgradeTest, LevelSixLiftsTheEmberLimitAndEndsWithOneHitPerParry) {
    body->Level = 6;
    kit->Ember = 14;
    // 14 + 5 must give the full 19. It is checked before Transform(), which sets Ember to 12.
    kit->Add_Resource(5);
    EXPECT_EQ(kit->Ember, 19);
    Mainbehavier* foe = Foe(3);
    Frames(1);
    Transform();
    kit->ParryAttack(HitFrom(foe));
    kit->ParryAttack(HitFrom(foe));
    EXPECT_EQ(kit->ultParryCount, 2);
    // Read after the two parries, so that only the finisher's damage counts: two parries, each
    // worth the multiplier times the base attack. The count then returns to 0, so the same parries
    // are not paid out twice.
    float before = foe->health;
    kit->ApplyUltParryFinisherDamage();
    EXPECT_NEAR(before - foe->health, 2 * kit->ultParryDamageMultiplier * body->baseATK, 1);
    EXPECT_EQ(kit->ultParryCount, 0);
}

}  // namespace
