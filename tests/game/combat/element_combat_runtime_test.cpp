// The gauge on a combatant: damage changed by reactions, blasts, spreads,
// ticks, caps, the freeze and the element display.
#include "element_runtime_fixture.h"

namespace {

// Sends hits through a creature's ElementCombatRuntime and checks the three places where a
// reaction shows: the returned damage, the health of the creatures around, and the recorded names
// and effects. Apply returns the hit's changed damage and does not take it from health, so a loss
// of health in these tests comes from reaction damage alone. Creatures are placed along one axis
// by their second argument, which decides who is in reach of a blast. Time is the gauge's own
// clock, moved either by State.Tick directly or by physics steps of 0.02 s.
TEST_F(ElementFixture, AmplifyingEventsCountOnceWithTheLargestFactor) {
    struct Case {
        float mastery;
        float expected;
    } cases[] = {{0, 200}, {100, 100 * 2 * (1 + 2.78f * 100 / 1500)}};
    for (const Case& c : cases) {
        Mainbehavier* target = Creature("Target", 0);
        Mainbehavier* source = Creature("Source", 20);
        source->ElementalMastery = c.mastery;
        // AddAura stores an aura without letting it react. Applying hydro and cryo as hits would
        // freeze the target instead of leaving both auras side by side.
        target->Elements().State.AddAura(G::Cryo, 1);
        target->Elements().State.AddAura(G::Hydro, 1);
        // The factors are not multiplied or added: 100 becomes 200, not 300 or 350, though both
        // reactions are still named.
        EXPECT_NEAR(Apply(target, E::火, source), c.expected, 1e-3f) << c.mastery;  // melt x2 and vaporise x1.5
        EXPECT_EQ(Shown("融化"), 1);
        EXPECT_EQ(Shown("蒸发"), 1);
        // Shown counts over the whole list, so the next case needs an empty one to find exactly
        // one of each name.
        numbers.clear();
    }
}

TEST_F(ElementFixture, AggravateAndSpreadAddFlatDamage) {
    struct Case {
        E trigger;
        float factor;
        const char* name;
    } cases[] = {{E::雷, 1.15f, "超激化"}, {E::草, 1.25f, "蔓激化"}};
    for (const Case& c : cases) {
        Mainbehavier* target = Creature("Target", 0);
        Apply(target, E::雷);
        Apply(target, E::草);  // quicken
        // The bonus depends on the quicken state, so the case stops here if the two hits did not
        // produce it.
        ASSERT_GT(target->Elements().State.QuickenTime(), 0);
        // The level 90 entry is 1446.8535, so electro adds 1.15 * 144.685 = 166.39 and returns
        // about 266.39, while dendro adds 180.86 and returns about 280.86. The amount is added to
        // the hit and not multiplied with it.
        float expected = 100 + c.factor * ElementCombatRuntime::LevelMultiplier(90) * 0.1f;
        EXPECT_NEAR(Apply(target, c.trigger), expected, 1e-3f);
        EXPECT_EQ(Shown(c.name), 1);
        EXPECT_EQ(effects.back(), c.name);
    }
}

TEST_F(ElementFixture, SecondOverloadWithinTheCooldownShowsItsNameButDealsNoBlast) {
    Mainbehavier* first = Creature("First", 0);
    // At 50 units the second creature is out of reach of the first blast, so its health can only
    // change through its own overload.
    Mainbehavier* second = Creature("Second", 50);
    first->Elements().State.AddAura(G::Electro, 1);
    second->Elements().State.AddAura(G::Electro, 1);
    Apply(first, E::火);
    EXPECT_NEAR(first->health, 10000 - Rd(2.75f), 1e-2f);
    // The cooldown lies in one static value shared by all creatures, which is why a blast on the
    // first one holds back the blast on the second.
    EXPECT_FLOAT_EQ(Globle::globles, 0.3f);
    Apply(second, E::火);
    EXPECT_FLOAT_EQ(second->health, 10000);
    EXPECT_EQ(Shown("超载"), 2);
    // The name is shown for both reactions, but the effect belongs to the blast and is played
    // once.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "超载"), 1);
}

TEST_F(ElementFixture, ReactionDamageIsCappedPerSourceAndWindow) {
    Mainbehavier* target = Creature("Target", 0);
    Mainbehavier* a = Creature("A", 20);
    Mainbehavier* b = Creature("B", 40);
    ElementCombatRuntime& rt = target->Elements();
    // The gauge clock moves by advance before the question is asked, so a step with 0 falls at the
    // same moment as the one before it.
    struct Step {
        float advance;
        const char* reaction;
        Mainbehavier* source;
        // Swirl allows two hits per source in half a second: the third from a is refused, while b
        // and a null source have counts of their own. After 0.49 s the window still holds, and at
        // 0.51 s it has reopened. Burning allows one per 0.25 s and bloom two, and the three
        // overloads in a row show no such limit there.
        bool allowed;
    } steps[] = {
        {0, "扩散", a, true},     {0, "扩散", a, true},     {0, "扩散", a, false},   {0, "扩散", b, true},
        {0, "扩散", nullptr, true}, {0.49f, "扩散", a, false}, {0.02f, "扩散", a, true}, {0, "燃烧", a, true},
        {0, "燃烧", a, false},    {0.25f, "燃烧", a, true},  {0, "超载", a, true},    {0, "超载", a, true},
        {0, "超载", a, true},     {0, "绽放", a, true},     {0, "绽放", a, true},    {0, "绽放", a, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        rt.State.Tick(s.advance);
        EXPECT_EQ(rt.AllowReactionDamage(s.reaction, s.source), s.allowed) << "step " << i++;
    }
}

// Freezes a fresh creature for each case and hits it without an element. A heavy attack or the
// blunt flag is enough to break the ice, and a light hit leaves it standing.
TEST_F(ElementFixture, HitsShatterAFrozenCreatureByWeight) {
    struct Case {
        const char* name;
        bool blunt;
        Mainbehavier::hitmode hm;
        bool shatters;
    } cases[] = {{"light", false, Mainbehavier::hitmode::q轻击, false},
                 {"heavy", false, Mainbehavier::hitmode::z重击, true},
                 {"blunt", true, Mainbehavier::hitmode::q轻击, true}};
    for (const Case& c : cases) {
        Mainbehavier* target = Creature(c.name, 0);
        Apply(target, E::水);
        Apply(target, E::冰);
        ASSERT_TRUE(target->IsReactionFrozen()) << c.name;
        Attackdata hit = Hit(50, nullptr, E::无, c.hm);
        hit.IsBlunt = c.blunt;
        float raw = target->Elements().ApplyHit(&hit, 0, true, 50);
        // The hit's own 50 comes back unchanged even when the ice breaks, since the shatter damage
        // is taken from health separately.
        EXPECT_EQ(raw, 50) << c.name;
        EXPECT_EQ(target->IsReactionFrozen(), !c.shatters) << c.name;
        EXPECT_NEAR(target->health, c.shatters ? 10000 - Rd(3) : 10000, 1e-2f) << c.name;
        // Freezing used up the hydro, and a hit without an element puts no new aura in its place.
        EXPECT_EQ(target->Elements().State.Units(G::Hydro), 0) << "applies nothing else";
    }
    // The list is not cleared between the cases, so this counts the heavy and the blunt one
    // together.
    EXPECT_EQ(Shown("碎冰"), 2);
}

TEST_F(ElementFixture, SwirlBlastsNeighboursSpreadsTheAuraAndHitsItself) {
    Mainbehavier* centre = Creature("Centre", 0);
    Mainbehavier* near = Creature("Near", 2);
    Mainbehavier* far = Creature("Far", 5);
    Mainbehavier* other = Creature("OtherSide", 1);
    // It stands closer than the neighbour that is hit, so only its tag can keep it out of the
    // blast.
    other->gameObject()->SetTag("Player");
    centre->Elements().State.AddAura(G::Hydro, 1);
    Apply(centre, E::风);
    float swirl = Rd(0.6f);
    // The swirled creature takes the same damage as its neighbour at 2 units, while the one at 5
    // is out of reach.
    EXPECT_NEAR(centre->health, 10000 - swirl, 1e-2f);
    EXPECT_NEAR(near->health, 10000 - swirl, 1e-2f);
    EXPECT_FLOAT_EQ(far->health, 10000);
    EXPECT_FLOAT_EQ(other->health, 10000) << "a creature tagged otherwise is never hit";
    // The neighbour had no aura before. One unit spread to it is stored as 1 * 0.8.
    EXPECT_FLOAT_EQ(near->Elements().State.Units(G::Hydro), 0.8f) << "the spread applies the aura";
    EXPECT_EQ(far->Elements().State.Units(G::Hydro), 0);
}

// A hit reaching a neighbour may start another area query on the same creature
// (here: a health subscriber makes the centre electro-charged, whose tick looks
// 7.2 units around). The blast that was under way still reaches everyone.
TEST_F(ElementFixture, NestedQueriesDoNotUpsetABlastUnderWay) {
    Mainbehavier* distant = Creature("Distant", 6);  // first in collider order, only in the wide query
    Mainbehavier* centre = Creature("Centre", 0);
    Mainbehavier* first = Creature("First", 1);
    Mainbehavier* second = Creature("Second", 2);
    centre->Elements().State.AddAura(G::Electro, 1);
    bool once = false;
    // The electro-charged tick set off in here can reach this creature again and raise the same
    // signal. Setting the flag before the nested hit keeps the subscriber from calling itself
    // without end.
    first->HealthDamageTaken.Connect([&](float) {
        if (once) return;
        once = true;
        Apply(centre, E::水);
    });
    // The swirl takes 0.5 of the centre's 0.8 electro. The 0.3 left over is what lets the nested
    // hydro hit turn the centre electro-charged while the blast is still going round.
    Apply(centre, E::风);
    ASSERT_TRUE(once);
    EXPECT_NEAR(second->health, 10000 - Rd(0.6f), 1e-2f);
    EXPECT_GT(second->Elements().State.Units(G::Electro), 0) << "the spread reached the second neighbour";
    // It lies inside the wide query but carries no hydro, so the charge passes it by.
    EXPECT_FLOAT_EQ(distant->health, 10000);
}

TEST_F(ElementFixture, ElectroChargedTicksAtOnceThenEverySecondOfGaugeTime) {
    Mainbehavier* target = Creature("Target", 0);
    Mainbehavier* wet = Creature("WetNeighbour", 5);
    Mainbehavier* dry = Creature("DryNeighbour", 6);
    // Hydro decides who shares the tick: this neighbour is hit at 5 units, and the dry one at 6 is
    // spared although the search reaches 7.2.
    wet->Elements().State.AddAura(G::Hydro, 2);
    Apply(target, E::水, nullptr, 0);
    Apply(target, E::雷, nullptr, 0);
    float tick = Rd(2);
    EXPECT_NEAR(target->health, 10000 - tick, 1e-2f);
    EXPECT_NEAR(wet->health, 10000 - tick, 1e-2f);
    EXPECT_FLOAT_EQ(dry->health, 10000);
    // Each aura starts at 0.8 and a tick takes 0.4 from both.
    EXPECT_NEAR(target->Elements().State.Units(G::Hydro), 0.4f, 1e-5f);
    // 49 steps make 0.98 s, just short of the next tick, and two more bring the clock to 1.02 s.
    Physics(49);
    EXPECT_NEAR(target->health, 10000 - tick, 1e-2f) << "not before a second of gauge time";
    Physics(2);
    EXPECT_NEAR(target->health, 10000 - 2 * tick, 1e-2f);
    // Natural decay has brought the remaining 0.4 down to about 0.31 by then, less than the 0.4 a
    // tick takes, so the aura ends at zero.
    EXPECT_FALSE(target->Elements().State.ElectroCharged()) << "the second tick used the aura up";
}

TEST_F(ElementFixture, BurningBurnsTheCreatureEveryQuarterSecond) {
    Mainbehavier* target = Creature("Target", 0);
    Apply(target, E::草, nullptr, 0);
    Apply(target, E::火, nullptr, 0);
    ASSERT_TRUE(target->Elements().State.Burning());
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "燃烧"), 1);
    // The first burn lands on the very first step and does not wait for a quarter of a second.
    Physics(1);
    float burn = Rd(0.25f);
    EXPECT_NEAR(target->health, 10000 - burn, 1e-2f);
    Physics(13);  // 0.28 s of gauge time: one more tick
    EXPECT_NEAR(target->health, 10000 - 2 * burn, 1e-2f);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "燃烧"), 1) << "the burning effect is kept";
}

TEST_F(ElementFixture, SuperconductLowersPhysicalResistanceForTwelveSeconds) {
    Mainbehavier* target = Creature("Target", 0);
    Mainbehavier* near = Creature("Near", 2);
    Apply(target, E::冰, nullptr, 0);
    Apply(target, E::雷, nullptr, 0);
    EXPECT_FLOAT_EQ(target->Elements().PhysicalResistanceReduction(), 0.4f);
    // The reduction reaches the neighbour at 2 units as well as the creature that reacted.
    EXPECT_FLOAT_EQ(near->Elements().PhysicalResistanceReduction(), 0.4f);
    EXPECT_NEAR(target->health, 10000 - Rd(1.5f), 1e-2f);
    // The reduction is timed on the gauge clock, so moving that clock is enough to end it, and at
    // exactly 12 s it is already over.
    target->Elements().State.Tick(12);
    EXPECT_FLOAT_EQ(target->Elements().PhysicalResistanceReduction(), 0);
}

TEST_F(ElementFixture, CrystallizeAndBloomLeaveTheirPiecesThroughHooks) {
    std::vector<float> crystals, cores;
    // Both hooks capture this test's local vectors by reference, so they must not be called once
    // the test has returned.
    ElementHooks::SpawnCrystal = [&](sky::Vec3, Mainbehavier*, E e, float amount) {
        EXPECT_EQ(e, E::火);
        crystals.push_back(amount);
    };
    ElementHooks::SpawnBloomCore = [&](sky::Vec3, Mainbehavier*, const std::string& tag, float damage) {
        EXPECT_EQ(tag, "enemy");
        cores.push_back(damage);
    };
    Mainbehavier* target = Creature("Target", 0);
    Apply(target, E::火, nullptr, 0);
    Apply(target, E::岩, nullptr, 0);
    // Set 30 units away so that the two creatures' reactions do not mix.
    Mainbehavier* bloomer = Creature("Bloomer", 30);
    Apply(bloomer, E::水, nullptr, 0);
    Apply(bloomer, E::草, nullptr, 0);
    ASSERT_EQ(crystals.size(), 1u);
    // 1446.8535 * 1.28 * 0.1 is about 185.2. The hook receives the finished amount and does no
    // scaling of its own.
    EXPECT_NEAR(crystals[0], ElementCombatRuntime::LevelMultiplier(90) * 1.28f * 0.1f, 1e-3f);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_NEAR(cores[0], Rd(2), 1e-3f);
}

TEST_F(ElementFixture, DisplayShowsFreezeAurasAndQuicken) {
    Mainbehavier* target = Creature("Target", 0);
    Apply(target, E::水, nullptr, 0);
    EXPECT_EQ(target->Elist[0], E::水);
    // One unit of hydro lasts 2.5 * 1 + 7 = 9.5 s, and the first slot shows that remaining time.
    EXPECT_NEAR(target->Ecd1, 9.5f, 1e-4f);
    EXPECT_EQ(target->Elist[1], E::无);
    Mainbehavier* burning = Creature("Burning", 15);
    Apply(burning, E::火, nullptr, 0);
    Apply(burning, E::草, nullptr, 0);  // burning keeps pyro and dendro
    EXPECT_EQ(burning->Elist[0], E::火);
    EXPECT_EQ(burning->Elist[1], E::草);
    Mainbehavier* frozen = Creature("Frozen", 30);
    Apply(frozen, E::水, nullptr, 0);
    Apply(frozen, E::冰, nullptr, 0);
    EXPECT_EQ(frozen->Elist[0], E::冰冻);
    // For a frozen creature the number is the frozen gauge, 2 * 0.8 = 1.6, and not the hydro's 9.5
    // s.
    EXPECT_NEAR(frozen->Ecd1, 1.6f, 1e-5f);
    Mainbehavier* quick = Creature("Quick", 60);
    Apply(quick, E::雷, nullptr, 0);
    Apply(quick, E::草, nullptr, 0);
    // Quicken takes the dendro slot and shows its own 10 s, although both auras that made it are
    // used up.
    EXPECT_EQ(quick->Elist[0], E::草);
    EXPECT_NEAR(quick->Ecd1, 10, 1e-4f);
}

TEST_F(ElementFixture, CreatureImmuneToCryoKeepsItsFrozenGaugeButNeverFreezes) {
    Mainbehavier* target = Creature("Target", 0);
    target->ImmuneElement = {E::冰};
    Apply(target, E::水, nullptr, 0);
    Apply(target, E::冰, nullptr, 0);
    // A positive frozen gauge alone does not mean the creature is held, so code that asks about
    // the freeze has to use IsReactionFrozen.
    EXPECT_GT(target->Elements().State.FrozenGauge(), 0);
    EXPECT_FALSE(target->IsReactionFrozen());
}

TEST_F(ElementFixture, GaugeClockRunsOnlyWhileInPlayAndAlive) {
    struct Case {
        const char* name;
        // Each hold stops the clock in one way only, so a failing case names the condition that
        // was ignored. The lambdas capture nothing and therefore convert to this plain function
        // pointer.
        void (*hold)(gamemanager&, Mainbehavier&);
        bool runs;
    } cases[] = {
        {"free", [](gamemanager&, Mainbehavier&) {}, true},
        {"paused", [](gamemanager& g, Mainbehavier&) { g.gameStatus = true; }, false},
        {"locked", [](gamemanager&, Mainbehavier&) { GameplayPanelInputLock::Acquire(); }, false},
        {"gauge off", [](gamemanager&, Mainbehavier& m) { m.useElementGaugeSystem = false; }, false},
    };
    for (const Case& c : cases) {
        Mainbehavier* target = Creature(c.name, 0);
        c.hold(*manager, *target);
        Physics(10);
        // Ten steps of 0.02 s add 0.2 s when the clock runs and nothing when it is held.
        EXPECT_NEAR(target->Elements().ClockSeconds(), c.runs ? 0.2f : 0, 1e-4f) << c.name;
        // Pause and input lock are shared, so without undoing them the next case would be held by
        // this one. The gauge switch belongs to its own creature and needs no undoing.
        manager->gameStatus = false;
        GameplayPanelInputLock::ForceResetForPlayMode();
    }
}

TEST_F(ElementFixture, DeadInvincibleAndReactionRecordsAreIgnored) {
    Mainbehavier* target = Creature("Target", 0);
    Attackdata reaction = ElementHit(E::火);
    // Damage dealt by a reaction passes through unchanged, which keeps one reaction from setting
    // off the next.
    reaction.IsReactionDamage = true;
    EXPECT_EQ(target->Elements().ApplyHit(&reaction, 1, true, 10), 10);
    target->isInvincible = true;
    EXPECT_EQ(Apply(target, E::火, nullptr, 10), 10);
    // Invincibility is lifted again so that zero health is the only reason left to ignore the last
    // hit.
    target->isInvincible = false;
    target->health = 0;
    EXPECT_EQ(Apply(target, E::火, nullptr, 10), 10);
    EXPECT_EQ(target->Elements().State.Units(G::Pyro), 0);
}

TEST_F(ElementFixture, PlainHitsApplyOnceAWindowUnderTheirOwnGroup) {
    Mainbehavier* target = Creature("Target", 0);
    ElementCombatRuntime& rt = target->Elements();
    // A plain hit has no attack record, so the element comes from the number passed beside it.
    rt.ApplyHit(nullptr, static_cast<int>(E::水), true, 0);
    EXPECT_FLOAT_EQ(rt.State.Units(G::Hydro), 0.8f);
    // Emptying the aura makes a wrongly accepted second hit visible. Otherwise the old 0.8 would
    // hide it.
    rt.State.Consume(G::Hydro, 1);
    rt.ApplyHit(nullptr, static_cast<int>(E::水), true, 0);
    EXPECT_EQ(rt.State.Units(G::Hydro), 0) << "second plain hit inside the window";
    // With no attack record to name a source, the creature's own instance id opens the key,
    // followed by the fixed group "Legacy".
    EXPECT_EQ(rt.State.cooldowns.count(std::to_string(target->GetInstanceID()) + ":Legacy:4"), 1u);
    rt.ApplyHit(nullptr, static_cast<int>(E::水), false, 0);
    EXPECT_EQ(rt.State.cooldowns.size(), 1u) << "without attach nothing is counted";
}
}  // namespace
