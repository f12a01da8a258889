// Her energy and her place on the HUD: a quarter of each hit's damage fills
// the ultimate counter (a negative hit adds nothing), the energy operation
// takes only positive amounts and stops at her counter's 1000, and her
// portrait goes up each time she takes the field.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/robin/original/robin_original_fixture.h"

namespace {

class RobinOriginalEnergy : public RobinOriginalFixture {
protected:
    void TearDown() override {
        角色基础代码::SetPortrait = nullptr;
        RobinOriginalFixture::TearDown();
    }
};

TEST_F(RobinOriginalEnergy, AQuarterOfEachHitFillsTheUltimateAndOnlyPositiveGrantsCount) {
    struct Case {
        float damage, gained;
    } cases[] = {{40, 10}, {-40, 0}, {0, 0}};
    for (const Case& c : cases) {
        const float before = kit->ult_energy;
        Attackdata hit;
        hit.selfdamage = c.damage;
        body->OnHit.Raise(hit);
        EXPECT_FLOAT_EQ(kit->ult_energy - before, c.gained) << c.damage;
    }
    const float before = kit->ult_energy;
    kit->GrantEnergy(-50);
    EXPECT_FLOAT_EQ(kit->ult_energy, before);
    kit->GrantEnergy(5000);
    EXPECT_FLOAT_EQ(kit->ult_energy, 1000) << "clamped to her counter's 1000";
    Attackdata more;
    more.selfdamage = 400;
    body->OnHit.Raise(more);
    EXPECT_FLOAT_EQ(kit->ult_energy, 1000);
}

TEST_F(RobinOriginalEnergy, HerPortraitGoesUpEachTimeSheTakesTheField) {
    std::vector<int> shown;
    角色基础代码::SetPortrait = [&shown](int index) { shown.push_back(index); };
    Press(Action::SwitchNext);
    ASSERT_NE(manager->player.Get(), hero);
    Seconds(1);
    shown.clear();
    Press(Action::SwitchNext);
    ASSERT_EQ(manager->player.Get(), hero);
    Frames(2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 4) << "the dark-blue head of the singer";
}

}  // namespace
