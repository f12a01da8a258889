// Ignition: build-up into stacks under the cap, the badge, the burn tick and
// its end, statuses of destroyed foes; the trace projectile's two pulses.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "game/heroes/sirin/sirin_trace_bullet.h"
#include "game/ui/sirin_ignition_indicator.h"
#include "tests/game/heroes/sirin/sirin_fixture.h"

namespace {

class SirinIgnition : public SirinFixture {};

TEST_F(SirinIgnition, BuildupTurnsIntoStacksUnderTheCap) {
    Mainbehavier* foe = FoeAhead(30);
    struct Case {
        bool attributed;
        int magic;
        int stacksBefore;
        float buildupBefore, add;
        int stacks;
        float buildup;
    } cases[] = {
        {true, 2, 0, 0, 3, 1, 1},    // 3 at threshold 2: one stack, one left over
        {true, 2, 1, 1, 3, 3, 0},    // 3 more make 4: two stacks within the cap of 3
        {false, 9, 5, 0, 2, 1, 0},   // without attribution the cap is 1, lowering a higher count
        {true, 9, 0, 0, 40, 10, 0},  // nine magic stacks: the cap is 10
    };
    // The cases share one foe, so each writes the whole starting state before adding. The cap is
    // one more than the magic stacks while attribution lasts. In the last case 40 build-up would
    // make 20 stacks: the cap leaves 10, and the surplus is dropped instead of staying as
    // build-up.
    for (const Case& c : cases) {
        西琳::EnemyStatus& s = kit->GetStatus(foe);
        s.IgnitionStacks = c.stacksBefore;
        s.Buildup = c.buildupBefore;
        s.AttributionTime = c.attributed ? 20 : 0;
        kit->magicStacks = c.magic;
        kit->AddIgnition(foe, c.add);
        EXPECT_EQ(s.IgnitionStacks, c.stacks) << c.add;
        EXPECT_FLOAT_EQ(s.Buildup, c.buildup) << c.add;
        // The time is set to the full duration in each case, even where the cap lowers the count.
        EXPECT_FLOAT_EQ(s.IgnitionTime, 西琳::IgnitionDuration);
    }
}

TEST_F(SirinIgnition, TheBadgeShowsAtMostFifteenAndFireImmuneFoesNeverBuildUp) {
    Mainbehavier* foe = FoeAhead(30);
    kit->GetStatus(foe).AttributionTime = 20;
    kit->magicStacks = 9;
    kit->AddIgnition(foe, 2);
    // Written straight into the status, past the cap of 10 that AddIgnition would keep here, so
    // that the badge's own limit of 15 is what shows.
    kit->GetStatus(foe).IgnitionStacks = 40;
    Frames(1);
    auto* badge = foe->gameObject()->GetComponent<SirinIgnitionIndicator>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->HasStacks());
    EXPECT_EQ(badge->shownStacks(), 15);

    Mainbehavier* immune = FoeAhead(40);
    immune->ImmuneElement.push_back(Mainbehavier::Element::火);
    kit->GetStatus(immune).Marked = true;
    // Without the immunity, 10 build-up would give this foe a stack even under the cap of 1. The
    // call must leave the status as it was, the mark included.
    kit->AddIgnition(immune, 10);
    EXPECT_TRUE(kit->GetStatus(immune).Marked);
    EXPECT_EQ(kit->GetStatus(immune).IgnitionStacks, 0);
    EXPECT_FLOAT_EQ(kit->GetStatus(immune).Buildup, 0);
}

TEST_F(SirinIgnition, TwentyBurnTicksInTenSecondsAtAnyFrameRate) {
    Mainbehavier* foe = FoeAhead(30);
    for (float fps : {30.0f, 50.0f, 60.0f, 144.0f}) {
        kit->tally.burnTicks = 0;
        kit->GetStatus(foe) = {};
        kit->AddIgnition(foe, 2);
        ASSERT_EQ(kit->GetStatus(foe).IgnitionStacks, 1);
        const int steps = static_cast<int>(fps * 12);
        // The kit is ticked directly, so the step is exactly the case's. Burns come 0.5 s apart,
        // and the twentieth falls right at the end of the ten seconds, where rounding in the
        // summed steps could lose it. Twelve seconds run well past the end to show that no further
        // burn follows.
        for (int i = 0; i < steps; ++i) kit->TickIgnition(1 / fps);
        EXPECT_EQ(kit->tally.burnTicks, 20) << fps;
        EXPECT_EQ(kit->GetStatus(foe).IgnitionStacks, 0) << fps;
    }
}

TEST_F(SirinIgnition, TheTicksDueComeBeforeTheStacksClear) {
    Mainbehavier* foe = FoeAhead(30);
    西琳::EnemyStatus& s = kit->GetStatus(foe);
    s.IgnitionStacks = 2;
    s.IgnitionTime = 0.2f;
    // Tick counts up to 0.5 s, so the next burn is 0.1 s away while 0.2 s of ignition remain. The
    // step of 0.3 s would leave 0.2 on the counter, but the end sets it to 0, so a new ignition
    // starts with a full interval.
    s.Tick = 0.4f;
    const float before = foe->health;
    kit->TickIgnition(0.3f);  // one frame past the end: the tick due at 0.1 s still burns
    EXPECT_EQ(kit->tally.burnTicks, 1);
    EXPECT_LT(foe->health, before);
    EXPECT_EQ(kit->GetStatus(foe).IgnitionStacks, 0);
    EXPECT_FLOAT_EQ(kit->GetStatus(foe).Tick, 0);
}

TEST_F(SirinIgnition, ADestroyedFoesStatusGoesAtTheNextTick) {
    Mainbehavier* foe = FoeAhead(30);
    kit->AddIgnition(foe, 2);
    ASSERT_EQ(kit->enemyStatus.size(), 1u);
    sky::Destroy(foe->gameObject());
    Frames(1);
    EXPECT_TRUE(kit->enemyStatus.empty());
}

// --- the trace projectile ---

class SirinTrace : public SirinFixture {
protected:
    // Calls the strike directly instead of playing the action. The first pulse has landed by the
    // time this returns, so the tests can check its effect without running a frame. Null means
    // that no projectile exists.
    SirinTraceBullet* Fire() {
        kit->StrikeTrace();
        auto bullets = sky::FindObjectsOfType<SirinTraceBullet>();
        return bullets.empty() ? nullptr : bullets.back();
    }
};

TEST_F(SirinTrace, OnlyFoesMarkedWhenTheSecondPulseFiresDetonate) {
    Mainbehavier* marked = FoeAhead(2);
    Mainbehavier* plain = FoeAhead(2.5f);
    kit->GetStatus(marked).Marked = true;
    // Read before the shot, so the 300 expected below is the whole gain from both pulses and from
    // the repeated second one.
    const float energy = kit->ult_energy;
    SirinTraceBullet* bullet = Fire();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(kit->GetStatus(marked).Marked) << "the first pulse detonates nothing";
    EXPECT_FALSE(kit->GetStatus(plain).Marked) << "and marks nothing";
    EXPECT_LT(plain->health, plain->MaxHealth);
    // Called by hand, so the second pulse comes while the mark is known to be still there. It uses
    // the mark up and turns it into ignition; the unmarked foe gets no stacks.
    bullet->HitTraceSecondFrame();
    bullet->HitTraceSecondFrame();  // once only
    EXPECT_FALSE(kit->GetStatus(marked).Marked);
    EXPECT_EQ(kit->tally.traceDetonations, 1);
    EXPECT_FLOAT_EQ(kit->ult_energy, energy + 300);
    EXPECT_EQ(kit->GetStatus(plain).IgnitionStacks, 0);
    EXPECT_GT(kit->GetStatus(marked).IgnitionStacks, 0) << "the detonation builds ignition";
}

TEST_F(SirinTrace, TwoCollidersOfOneFoeTakeOneHit) {
    Mainbehavier* single = FoeAhead(2);
    Mainbehavier* doubled = FoeAhead(2.2f);
    // The arm has a collider and the enemy tag but no behaviour of its own, so a hit on it has to
    // be traced to the foe above it and counted together with the body's.
    sky::SceneObject* part = sky::SceneObject::Create("Arm", doubled->transform());
    part->SetTag("enemy");
    part->AddComponent<sky::BoxCollider2D>()->SetSize({1, 1});
    Frames(1);
    const float a = single->health, b = doubled->health;
    SirinTraceBullet* bullet = Fire();
    ASSERT_NE(bullet, nullptr);
    // Equal losses show that the second collider added nothing. The two checks after it rule out
    // that both losses are zero.
    EXPECT_FLOAT_EQ(single->MaxHealth - single->health, doubled->MaxHealth - doubled->health);
    EXPECT_LT(single->health, a);
    EXPECT_LT(doubled->health, b);
}

}  // namespace

namespace {

TEST_F(SirinTrace, ItsOwnClipFiresTheSecondPulseBeforeItGoes) {
    Mainbehavier* marked = FoeAhead(2);
    Frames(2);
    kit->GetStatus(marked).Marked = true;
    SirinTraceBullet* bullet = Fire();
    ASSERT_NE(bullet, nullptr);
    // A Ref turns false once its object is destroyed, whereas the plain bullet pointer would
    // dangle after the projectile goes.
    sky::Ref<sky::SceneObject> projectile = bullet->gameObject();
    // No call to HitTraceSecondFrame here: the projectile's own playback has to reach it within
    // 0.7 s. The next wait brings the total to 1.3 s, past its life.
    Seconds(0.7f);
    EXPECT_EQ(kit->tally.traceDetonations, 1);
    Seconds(0.6f);
    EXPECT_FALSE(projectile) << "gone after 1.2 s";
}

}  // namespace
