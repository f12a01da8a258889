// The clone pool and what a clone's death costs the boss.
#include <set>
#include <string>

#include "flame_reaver_fixture.h"

// The order of the two health changes matters: one percent of the boss's raised 20000 is 200,
// while one percent of the 1000 it starts with would be 10.
TEST_F(FlameReaverFixture, FirstFrameFillsThePoolWithFourInactiveCopiesAtOnePercent) {
    MakeBoss();
    EXPECT_EQ(body->MaxHealth, 20000);  // the boss's twentyfold health came first
    EXPECT_EQ(brain->attackcount, 1);
    ASSERT_EQ(brain->ClonePool.size(), 4u);
    const std::string prefix = 盗火行者::kCloneName;
    for (const sky::Ref<盗火行者>& ref : brain->ClonePool) {
        盗火行者* clone = ref.Get();
        ASSERT_NE(clone, nullptr);
        EXPECT_FALSE(clone->gameObject()->activeSelf());
        EXPECT_TRUE(clone->iscopy);
        EXPECT_EQ(clone->Owner.Get(), brain);
        const std::string& name = clone->gameObject()->name();
        // Searching from position 0 matches only at the start, so this checks a prefix. What is
        // left must be non-empty and all digits before std::stoi reads it, since that call throws
        // on text without a number.
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        const std::string digits = name.substr(prefix.size());
        ASSERT_FALSE(digits.empty());
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << name;
        EXPECT_LT(std::stoi(digits), 100000);
        EXPECT_EQ(clone->gameObject()->tag(), "enemy");
        auto* cloneBody = clone->gameObject()->GetComponent<Enemy>();
        EXPECT_EQ(cloneBody->team, Mainbehavier::Team::Enemy);
        EXPECT_EQ(cloneBody->MaxHealth, 200);
        EXPECT_EQ(cloneBody->health, 200);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FlameReaverFixture, GetSkipsDestroyedClonesAndMakesNewOnesOncePoolIsEmpty) {
    MakeBoss();
    // The id is read before the object is destroyed, so it can be compared later without touching
    // the dead clone.
    const int destroyedId = brain->ClonePool.front()->GetInstanceID();
    sky::Destroy(brain->ClonePool.front()->gameObject());
    std::set<int> handedOut;
    // Four copies less the destroyed one leave three, so the fourth and fifth requests have to
    // build new clones.
    for (int i = 0; i < 5; ++i) {
        盗火行者* clone = brain->Get();
        ASSERT_NE(clone, nullptr);
        EXPECT_TRUE(clone->gameObject()->activeSelf());
        EXPECT_NE(clone->GetInstanceID(), destroyedId);
        handedOut.insert(clone->GetInstanceID());
    }
    EXPECT_EQ(handedOut.size(), 5u);  // three pooled, two made new
    EXPECT_TRUE(brain->ClonePool.empty());
    // Lets the new clones run their first frames; they must still be active afterwards and not
    // slip back into the pool.
    Steps(2);
    EXPECT_EQ(ActiveClones().size(), 5u);
}

TEST_F(FlameReaverFixture, ACloneIsPooledOnceAndNeverHandedOutTwiceAfterARecall) {
    MakeBoss();
    盗火行者* clone = brain->SummonClone(3, 1);
    ASSERT_NE(clone, nullptr);
    // Put into an attack on purpose: the copy must come back out of the pool in Idle, not in the
    // state it was returned in.
    clone->SwitchState(ReaverState::SplitAttack);
    brain->ReturnToPool(clone);
    // Returning the same clone again, and recalling them all afterwards, must leave four entries.
    // A second entry would hand one clone to two callers, which the set of four different ids
    // rules out.
    brain->ReturnToPool(clone);
    EXPECT_EQ(brain->ClonePool.size(), 4u);
    brain->RecallAllClone();
    EXPECT_EQ(brain->ClonePool.size(), 4u);
    std::set<int> handedOut;
    for (int i = 0; i < 4; ++i) {
        盗火行者* next = brain->Get();
        EXPECT_EQ(next->currentState, ReaverState::Idle);
        handedOut.insert(next->GetInstanceID());
    }
    EXPECT_EQ(handedOut.size(), 4u);
}

TEST_F(FlameReaverFixture, WithoutACloneTemplateEveryCloneCallIsSkipped) {
    MakeBoss(0, false);
    EXPECT_TRUE(brain->ClonePool.empty());
    EXPECT_EQ(brain->Get(), nullptr);
    EXPECT_EQ(brain->SummonClone(1, 1), nullptr);
    WakeAndEnter(5);
    // From here the test goes through the paths that would send clones: the clone trigger, the
    // ordinary charge with its ultimate, and the half-health charge with its trigger. Each has to
    // carry on with a null clone and log no error.
    brain->AnimTrigger(ReaverState::Clone);
    brain->SwitchState(ReaverState::Charging);
    brain->AnimTrigger(ReaverState::Charging);
    Seconds(2.5f);
    brain->halfhealth = true;
    brain->SwitchState(ReaverState::Charging);
    Seconds(3.5f);
    brain->AnimTrigger(ReaverState::ULT2);
    EXPECT_TRUE(ActiveClones().empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FlameReaverFixture, AKilledCloneCostsTheBossTwiceItsMaximumAndIsReplacedAFrameLater) {
    MakeBoss();
    // A vulnerability of 0.5 makes the boss take one and a half times the damage, so the loss of 2
    // x 200 becomes 600. This shows that the cost goes through the normal damage reckoning.
    body->Buffs().Apply(hero, "Test.Exposed", CreatureBuffStat::Vulnerability, 0.5f, -1);
    盗火行者* clone = brain->SummonClone(4, 1);
    Steps(1);
    const float before = body->health;
    const size_t pooled = brain->ClonePool.size();
    // Emptied just before the kill, so that the last colour recorded belongs to the clone's death.
    numberColours.clear();
    clone->gameObject()->GetComponent<Enemy>()->health = 0;
    Steps(1);
    EXPECT_FLOAT_EQ(body->health, before - 2 * 200 * 1.5f);
    ASSERT_FALSE(numberColours.empty());
    EXPECT_EQ(numberColours.back(), Mainbehavier::getcolorcode(Mainbehavier::Element::黑厄));
    // In the step of the death the pool is unchanged; the replacement arrives one step later.
    EXPECT_EQ(brain->ClonePool.size(), pooled);
    Steps(1);
    EXPECT_EQ(brain->ClonePool.size(), pooled + 1);
    Steps(3);
    EXPECT_FLOAT_EQ(body->health, before - 600);  // the death is handled once
}
