// Buffs keyed by source, id and stat; and the continuous-attack window.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "game/combat/continuous_attack_window.h"
#include "game/combat/creature_buffs.h"

using S = CreatureBuffStat;

// Members are built in the order written, so the engine is there before the two source objects are
// created.
struct CreatureBuffsTest : ::testing::Test {
    sky::Engine engine;
    CreatureBuffCollection buffs;
    sky::SceneObject* a = sky::SceneObject::Create("a");
    sky::SceneObject* b = sky::SceneObject::Create("b");
};

TEST_F(CreatureBuffsTest, ApplyOverwritesDurationZeroRemovesNegativeIsPermanent) {
    buffs.Apply(a, "X", S::AttackPercent, 0.2f, 5);
    // The same source, id and stat form one key: the second call replaces the first, and the value
    // stays 0.2 instead of adding up to 0.4.
    buffs.Apply(a, "X", S::AttackPercent, 0.2f, 5);
    ASSERT_EQ(buffs.Count(), 1);
    EXPECT_FLOAT_EQ(buffs.Value(a, "X", S::AttackPercent, 0), 0.2f);
    EXPECT_FLOAT_EQ(buffs.Remaining(a, "X", S::AttackPercent), 5);
    buffs.Apply(a, "X", S::AttackPercent, 0.4f, -3);
    EXPECT_FLOAT_EQ(buffs.Value(a, "X", S::AttackPercent, 0), 0.4f);
    // A permanent entry reports -1 whatever negative duration was given, here -3.
    EXPECT_FLOAT_EQ(buffs.Remaining(a, "X", S::AttackPercent), -1);
    buffs.Tick(1000);
    EXPECT_EQ(buffs.Count(), 1);
    buffs.Apply(a, "X", S::AttackPercent, 0.4f, 0);
    EXPECT_EQ(buffs.Count(), 0);
    // The last argument is the fallback, returned when no such entry exists; the remaining time is
    // then 0, which sets it apart from the -1 of a permanent one.
    EXPECT_FLOAT_EQ(buffs.Value(a, "X", S::AttackPercent, 7), 7);
    EXPECT_FLOAT_EQ(buffs.Remaining(a, "X", S::AttackPercent), 0);
}

TEST_F(CreatureBuffsTest, TimedEntriesExpireByTick) {
    // Null is a valid source and forms a key of its own.
    buffs.Apply(nullptr, "T", S::Vulnerability, 0.3f, 1);
    buffs.Tick(0.6f);
    EXPECT_FLOAT_EQ(buffs.Remaining(nullptr, "T", S::Vulnerability), 0.4f);
    // Negative and NaN steps are ignored. Counting -1 would stretch the remaining 0.4 to 1.4, and
    // the entry would survive the last tick.
    buffs.Tick(-1);
    buffs.Tick(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(buffs.Count(), 1);
    buffs.Tick(0.4f);
    EXPECT_EQ(buffs.Count(), 0);
}

TEST_F(CreatureBuffsTest, TwoSourcesKeepTwoEntriesAndSumBoth) {
    buffs.Apply(a, "X", S::OutgoingDamageBonus, 0.1f, -1);
    buffs.Apply(b, "X", S::OutgoingDamageBonus, 0.25f, -1);
    buffs.Apply(a, "X", S::AttackFlat, 9, -1);  // another stat is another key
    EXPECT_EQ(buffs.Count(), 3);
    EXPECT_FLOAT_EQ(buffs.Sum(S::OutgoingDamageBonus), 0.35f);
    // Removes both entries of a, the bonus and the flat attack, so three become one.
    buffs.RemoveSource(a);
    EXPECT_EQ(buffs.Count(), 1);
    buffs.Remove(b, "X", S::OutgoingDamageBonus);
    EXPECT_EQ(buffs.Count(), 0);
}

TEST_F(CreatureBuffsTest, DestroyedSourceStopsCountingAtOnceAndGoesAtTheNextTick) {
    buffs.Apply(a, "X", S::AttackMultiplier, 2, -1);
    buffs.Apply(nullptr, "Y", S::AttackMultiplier, 3, -1);
    EXPECT_FLOAT_EQ(buffs.Product(S::AttackMultiplier), 6);
    sky::Destroy(a);
    // The product skips the dead source right away and drops from 2 x 3 to 3, although the entry
    // stays in the table until Tick sweeps it out.
    EXPECT_FLOAT_EQ(buffs.Product(S::AttackMultiplier), 3);
    EXPECT_NE(buffs.Find(a, "X", S::AttackMultiplier), nullptr);  // found by identity
    buffs.Tick(0.01f);
    EXPECT_EQ(buffs.Count(), 1);
    EXPECT_EQ(buffs.Find(a, "X", S::AttackMultiplier), nullptr);
}

TEST_F(CreatureBuffsTest, ProductClampsNegativeValuesAndIsOneWhenEmpty) {
    // With no entries the results are neutral: 1 for a factor, 0 for a sum.
    EXPECT_FLOAT_EQ(buffs.Product(S::IncomingDamageMultiplier), 1);
    EXPECT_FLOAT_EQ(buffs.Sum(S::IncomingDamageMultiplier), 0);
    buffs.Apply(a, "N", S::IncomingDamageMultiplier, -0.5f, -1);
    // -0.5 counts as 0, so a negative multiplier cannot flip the sign of the damage.
    EXPECT_FLOAT_EQ(buffs.Product(S::IncomingDamageMultiplier), 0);
}

TEST_F(CreatureBuffsTest, ArgumentErrorsLeaveTheTableUntouched) {
    struct Case {
        const char* id;
        float value, duration;
        const char* message;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Each case has a single bad argument, so the message shows which check refused it.
    for (const Case& c : {Case{"", 1, 1, "Buff ID cannot be empty."},
                          Case{"X", inf, 1, "Buff value/duration must be finite."},
                          Case{"X", 1, std::nanf(""), "Buff value/duration must be finite."}}) {
        try {
            buffs.Apply(a, c.id, S::AttackFlat, c.value, c.duration);
            // Reached only if Apply returns normally.
            ADD_FAILURE() << "no error for id '" << c.id << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Arguments are checked before anything is stored, so three failed calls leave no entry
    // behind.
    EXPECT_EQ(buffs.Count(), 0);
}

TEST(ContinuousAttackWindow, HitsAtItsIntervalWhileActive) {
    ContinuousAttackWindow w;
    EXPECT_FALSE(w.IsActive());
    w.Begin(2, 0);
    // An interval of 0 is raised to 0.01 s. The first hit is allowed at once and the next only
    // after that time.
    EXPECT_FLOAT_EQ(w.interval, 0.01f);
    EXPECT_TRUE(w.CanHit());
    w.RecordHit();
    EXPECT_FALSE(w.CanHit());
    w.Advance(0.01f);
    EXPECT_TRUE(w.CanHit());
    // Starting with a negative duration ends the window that was still running.
    w.Begin(-1, 0.5f);
    EXPECT_FALSE(w.IsActive());
    w.Begin(1, 0.5f);
    w.Stop();
    EXPECT_FALSE(w.CanHit());
}
