// The hit record's defaults and its setters.
#include <gtest/gtest.h>

#include "game/combat/attackdata.h"

using El = Mainbehavier::Element;
using Hm = Mainbehavier::hitmode;

TEST(Attackdata, NewRecordHasGaugeDefaultsAndEverythingElseZero) {
    Attackdata a;
    EXPECT_EQ(a.ElementGaugeUnits, 1);
    EXPECT_EQ(a.ApplicationTag, "Default");
    EXPECT_FLOAT_EQ(a.ApplicationCooldown, 2.5f);
    EXPECT_EQ(a.ApplicationHitRule, 3);
    EXPECT_EQ(a.selfdamage, 0);
    EXPECT_EQ(a.selfstrength, 0);
    EXPECT_EQ(a.selfstrengthy, 0);
    EXPECT_EQ(a.selfdirection, 0);
    // Joined into one check: a single flag that starts out true fails it, though the message will
    // not tell which.
    EXPECT_FALSE(a.selfElementattach || a.BypassApplicationCooldown || a.IsReactionDamage || a.IsBlunt ||
                 a.PreserveVerticalMomentum || a.IsContinuousAttack);
    EXPECT_EQ(a.selfelement, El::无);
    EXPECT_EQ(a.selfhm, Hm::q轻击);
    EXPECT_EQ(a.attaktype, Mainbehavier::AttackType::Normal);
    EXPECT_FALSE(a.Source.IsSet());
    EXPECT_EQ(a.ReactionDepth, 0);
}

TEST(Attackdata, SetdataOverloadsFillTheirFields) {
    Attackdata a;
    // The four numbers all differ, so two swapped parameters would show up in the checks below.
    a.setdata(40, 3, 4, -1, true, Hm::z重击, El::雷, Mainbehavier::AttackType::Spread);
    EXPECT_EQ(a.selfdamage, 40);
    EXPECT_EQ(a.selfstrength, 3);
    EXPECT_EQ(a.selfstrengthy, 4);
    EXPECT_EQ(a.selfdirection, -1);
    EXPECT_TRUE(a.selfElementattach);
    EXPECT_EQ(a.selfhm, Hm::z重击);
    EXPECT_EQ(a.selfelement, El::雷);
    EXPECT_EQ(a.attaktype, Mainbehavier::AttackType::Spread);

    // The record still carries Spread from the call before. The overload without an attack type
    // must put Normal back instead of leaving the old value.
    a.setdata(10, 1, 1, 1, false, Hm::q轻击, El::火);
    EXPECT_EQ(a.attaktype, Mainbehavier::AttackType::Normal);
    EXPECT_FALSE(a.selfElementattach);

    // The call without arguments is not a reset to the defaults: strengths, damage and direction
    // become 1 and the element is attached, where a new record has 0 and false. Only the element
    // returns to 无.
    a.setdata();
    EXPECT_EQ(a.selfdamage, 1);
    EXPECT_EQ(a.selfstrength, 1);
    EXPECT_EQ(a.selfstrengthy, 1);
    EXPECT_EQ(a.selfdirection, 1);
    EXPECT_TRUE(a.selfElementattach);
    EXPECT_EQ(a.selfelement, El::无);

    // Single setters change their own field on top of the ones left by setdata().
    a.setdirection(-1);
    a.setdamege(7);
    EXPECT_EQ(a.selfdirection, -1);
    EXPECT_EQ(a.selfdamage, 7);
}
