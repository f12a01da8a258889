// The gauge's bookkeeping alone: the reaction table, aura strength and decay,
// application windows and the frozen and quicken gauges.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/element/element_combat_runtime.h"
#include "game/combat/element/element_gauge_state.h"

namespace {
using G = GaugeElement;
using R = GaugeReaction;
using Ev = GaugeReactionEvent;

// Drives ElementGaugeState by itself, without creatures or a scene, and compares its events, auras
// and gauges with worked numbers. The table covers single reactions: the setup is applied in
// order, then one trigger, and everything left over is compared. The separate tests after it cover
// what needs time or repetition, such as decay, windows and pruning, and move the state's clock
// with Tick. The last ones check the runtime's static helpers and the reset of the shared overload
// cooldown at launch.
struct ReactionCase {
    const char* name;
    std::vector<std::pair<G, float>> setup;  // applications made first, in order
    G trigger;
    float units;
    bool blunt;
    std::vector<Ev> events;
    std::map<G, float> units_after;  // every aura not listed must be empty
    float frozen;
    float quickenTime;
};

const ReactionCase kReactionCases[] = {
    {"HydroOnPyroVaporizesDouble", {{G::Pyro, 1}}, G::Hydro, 1, false, {{R::Vaporize, G::Pyro, 2}}, {}, 0, 0},
    {"PyroOnHydroVaporizesOneAndHalf", {{G::Hydro, 1}}, G::Pyro, 1, false, {{R::Vaporize, G::Hydro, 1.5f}},
     {{G::Hydro, 0.3f}}, 0, 0},
    {"PyroOnCryoMeltsDouble", {{G::Cryo, 1}}, G::Pyro, 1, false, {{R::Melt, G::Cryo, 2}}, {}, 0, 0},
    {"CryoOnPyroMeltsOneAndHalf", {{G::Pyro, 1}}, G::Cryo, 1, false, {{R::Melt, G::Pyro, 1.5f}},
     {{G::Pyro, 0.3f}}, 0, 0},
    {"PyroOnElectroOverloads", {{G::Electro, 1}}, G::Pyro, 1, false, {{R::Overload, G::Electro, 1}}, {}, 0, 0},
    {"ElectroOnCryoSuperconducts", {{G::Cryo, 1}}, G::Electro, 1, false, {{R::Superconduct, G::Cryo, 1}}, {}, 0,
     0},
    {"CryoOnHydroFreezes", {{G::Hydro, 1}}, G::Cryo, 1, false, {{R::Frozen, G::Hydro, 1}}, {}, 1.6f, 0},
    {"ElectroOnHydroKeepsBoth", {{G::Hydro, 1}}, G::Electro, 1, false, {{R::ElectroCharged, G::Electro, 1}},
     {{G::Hydro, 0.8f}, {G::Electro, 0.8f}}, 0, 0},
    {"DendroOnHydroBlooms", {{G::Hydro, 1}}, G::Dendro, 1, false, {{R::Bloom, G::Hydro, 1}}, {}, 0, 0},
    {"HydroOnDendroBlooms", {{G::Dendro, 1}}, G::Hydro, 1, false, {{R::Bloom, G::Dendro, 1}},
     {{G::Dendro, 0.3f}}, 0, 0},
    {"DendroOnElectroQuickens", {{G::Electro, 1}}, G::Dendro, 1, false, {{R::Quicken, G::Electro, 1}}, {}, 0, 10},
    {"DendroOnPyroBurnsKeepingBoth", {{G::Pyro, 1}}, G::Dendro, 1, false, {{R::Burning, G::Pyro, 1}},
     {{G::Pyro, 0.8f}, {G::Dendro, 0.8f}}, 0, 0},
    {"AnemoSwirlsElectroThenHydro", {{G::Hydro, 1}, {G::Electro, 1}}, G::Anemo, 1, false,
     {{R::Swirl, G::Electro, 1}, {R::Swirl, G::Hydro, 1}}, {{G::Electro, 0.3f}, {G::Hydro, 0.3f}}, 0, 0},
    {"GeoCrystallizesOnlyElectro", {{G::Hydro, 1}, {G::Electro, 1}}, G::Geo, 1, false,
     {{R::Crystallize, G::Electro, 1}}, {{G::Electro, 0.3f}, {G::Hydro, 0.8f}}, 0, 0},
    {"AnemoOnEmptyLeavesNothing", {}, G::Anemo, 1, false, {}, {}, 0, 0},
    {"PyroOnFrozenMeltsTheFrozenGauge", {{G::Hydro, 1}, {G::Cryo, 1}}, G::Pyro, 0.5f, false,
     {{R::Melt, G::Cryo, 2}}, {}, 0.6f, 0},
    {"AnemoOnFrozenSwirlsCryoOnce", {{G::Hydro, 1}, {G::Cryo, 1}}, G::Anemo, 1, false, {{R::Swirl, G::Cryo, 1}},
     {}, 1.1f, 0},
    {"GeoOnFrozenStopsAtFrozen", {{G::Hydro, 2}, {G::Cryo, 1}}, G::Geo, 1, false, {{R::Crystallize, G::Cryo, 1}},
     {{G::Hydro, 0.6f}}, 1.5f, 0},
    {"BluntShattersFrozen", {{G::Hydro, 1}, {G::Cryo, 1}}, G::None, 0, true, {{R::Shatter, G::None, 1}}, {}, 0, 0},
    {"BluntWithoutFreezeDoesNothing", {{G::Hydro, 1}}, G::None, 0, true, {}, {{G::Hydro, 0.8f}}, 0, 0},
    {"ElectroOnQuickenAggravatesAndStays", {{G::Electro, 1}, {G::Dendro, 1}}, G::Electro, 1, false,
     {{R::Aggravate, G::Electro, 1}}, {{G::Electro, 0.8f}}, 0, 10},
    {"DendroOnQuickenSpreadsAndStays", {{G::Electro, 1}, {G::Dendro, 1}}, G::Dendro, 1, false,
     {{R::Spread, G::Dendro, 1}}, {{G::Dendro, 0.8f}}, 0, 10},
    {"HydroOnQuickenBloomsAndDrains", {{G::Electro, 1}, {G::Dendro, 1}}, G::Hydro, 1, false,
     {{R::Bloom, G::Dendro, 1}}, {}, 0, 3.75f},
    {"PyroOnQuickenBurnsWithBothAuras", {{G::Electro, 1}, {G::Dendro, 1}}, G::Pyro, 1, false,
     {{R::Burning, G::Dendro, 1}}, {{G::Dendro, 0.8f}, {G::Pyro, 0.8f}}, 0, 0},
    {"CryoOnDendroDoesNotReact", {{G::Dendro, 1}}, G::Cryo, 1, false, {}, {{G::Dendro, 0.8f}, {G::Cryo, 0.8f}}, 0,
     0},
    {"NoneAppliesNothing", {}, G::None, 1, false, {}, {}, 0, 0},
    {"ZeroUnitsApplyNothing", {}, G::Hydro, 0, false, {}, {}, 0, 0},
    {"NaNUnitsApplyNothing", {}, G::Hydro, std::numeric_limits<float>::quiet_NaN(), false, {}, {}, 0, 0},
};

class ReactionTable : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(ReactionTable, EventsAurasAndGauges) {
    const ReactionCase& c = GetParam();
    ElementGaugeState state;
    // The setup goes through the full reaction rules and its events are dropped. Hydro followed by
    // cryo therefore starts the trigger on a frozen creature and not on two auras.
    for (auto [element, units] : c.setup) state.Apply(element, units, false);
    std::vector<Ev> events = state.Apply(c.trigger, c.units, c.blunt);
    // Stops the row here if the counts differ, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(events.size(), c.events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].Reaction, c.events[i].Reaction) << i;
        EXPECT_EQ(events[i].Element, c.events[i].Element) << i;
        EXPECT_FLOAT_EQ(events[i].Multiplier, c.events[i].Multiplier) << i;
    }
    // Goes through all seven elements and not just the listed ones, so an aura that should have
    // been used up or never stored fails the row too.
    for (G e : {G::Pyro, G::Cryo, G::Electro, G::Hydro, G::Anemo, G::Geo, G::Dendro}) {
        auto it = c.units_after.find(e);
        EXPECT_NEAR(state.Units(e), it == c.units_after.end() ? 0.0f : it->second, 1e-5f)
            << "element " << static_cast<int>(e);
    }
    EXPECT_NEAR(state.FrozenGauge(), c.frozen, 1e-5f);
    EXPECT_NEAR(state.QuickenTime(), c.quickenTime, 1e-4f);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Gauge, ReactionTable, ::testing::ValuesIn(kReactionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementGaugeState, OneApplicationReactsWithEveryAuraInOrder) {
    ElementGaugeState state;
    state.AddAura(G::Cryo, 1);
    state.AddAura(G::Hydro, 1);
    std::vector<Ev> events = state.Apply(G::Pyro, 1, false);
    ASSERT_EQ(events.size(), 2u);
    // The order of events is fixed by element and not by when an aura was added: in the table,
    // hydro is applied before electro, and anemo still swirls electro first.
    EXPECT_EQ(events[0], Ev(R::Melt, G::Cryo, 2));
    EXPECT_EQ(events[1], Ev(R::Vaporize, G::Hydro, 1.5f));
    // A trigger that has reacted is spent and leaves no aura of its own here.
    EXPECT_EQ(state.Units(G::Pyro), 0);
}

TEST(ElementGaugeState, FreshAurasLastTwoAndAHalfTimesUnitsPlusSeven) {
    struct Case {
        // For 1 unit the time is 2.5 * 1 + 7 = 9.5 s, for 2 units 2.5 * 2 + 7 = 12 s. The two
        // ticks stop 0.05 s before and 0.05 s after that moment.
        float raw, units, seconds;
    } cases[] = {{1, 0.8f, 9.5f}, {2, 1.6f, 12}};
    for (const Case& c : cases) {
        ElementGaugeState state;
        state.Apply(G::Hydro, c.raw, false);
        EXPECT_FLOAT_EQ(state.Units(G::Hydro), c.units);
        EXPECT_NEAR(state.Remaining(G::Hydro), c.seconds, 1e-4f);
        state.Tick(c.seconds - 0.05f);
        EXPECT_GT(state.Units(G::Hydro), 0) << c.raw;
        state.Tick(0.1f);
        EXPECT_EQ(state.Units(G::Hydro), 0) << c.raw;
        EXPECT_EQ(state.auras.count(G::Hydro), 1u);  // the entry stays at 0
    }
}

TEST(ElementGaugeState, StrongerReapplicationKeepsDecayExceptPyro) {
    for (G e : {G::Hydro, G::Pyro}) {
        ElementGaugeState state;
        state.AddAura(e, 1);
        state.AddAura(e, 2);
        EXPECT_FLOAT_EQ(state.Units(e), 1.6f);
        // Pyro takes the decay of the new application, 1.6 / 12 = 0.133 per second. Hydro keeps
        // the first one's 0.8 / 9.5 = 0.084, so its refilled 1.6 would last 19 s and not 12.
        float expectedDecay = e == G::Pyro ? 1.6f / 12 : 0.8f / 9.5f;
        EXPECT_NEAR(state.auras[e].Decay, expectedDecay, 1e-6f) << static_cast<int>(e);
        // Half a unit would be stored as 0.4, below the 1.6 already there, so neither the amount
        // nor the decay is replaced.
        state.AddAura(e, 0.5f);  // weaker: nothing changes
        EXPECT_FLOAT_EQ(state.Units(e), 1.6f);
    }
}

TEST(ElementGaugeState, DefaultHitRuleAppliesFirstFourthAndAfterTheWindow) {
    ElementGaugeState state;
    // The window is 2.5 s long and counts from the first hit. The hit at 1.5 is the fourth and
    // passes by count without starting a new window. If it did, the hit at 2.6 would be only 1.1 s
    // into it and would be refused.
    const float times[] = {0, 0.5f, 1.0f, 1.5f, 2.6f};
    const bool expected[] = {true, false, false, true, true};
    float now = 0;
    for (int i = 0; i < 5; ++i) {
        // The list holds absolute times, but Tick takes a length, so the difference to the
        // previous hit is passed.
        state.Tick(times[i] - now);
        now = times[i];
        EXPECT_EQ(state.CanApply(7, "Default", G::Pyro, 2.5f, 3, false), expected[i]) << "hit at " << times[i];
    }
    // Other sources, groups and elements keep their own windows.
    EXPECT_TRUE(state.CanApply(8, "Default", G::Pyro, 2.5f, 3, false));
    EXPECT_TRUE(state.CanApply(7, "Skill", G::Pyro, 2.5f, 3, false));
    EXPECT_TRUE(state.CanApply(7, "Default", G::Hydro, 2.5f, 3, false));
}

TEST(ElementGaugeState, CooldownIsSkippedForLowRulesNoWindowOrBypass) {
    ElementGaugeState state;
    // A first hit passes under the ordinary rule as well, so only the second and third rounds show
    // that the cooldown is really skipped.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(state.CanApply(1, "A", G::Pyro, 2.5f, 1, false));
        EXPECT_TRUE(state.CanApply(1, "B", G::Pyro, 0, 3, false));
        EXPECT_TRUE(state.CanApply(1, "C", G::Pyro, 2.5f, 3, true));
    }
    // Skipped checks must not leave an entry behind either, or the map would grow with hits that
    // have no window.
    EXPECT_TRUE(state.cooldowns.empty());
}

TEST(ElementGaugeState, CooldownMapIsPrunedOnlyAboveTwoHundredFiftySix) {
    // 256 keys are 255 old ones and a fresh one, which is not above the limit, so all stay. With
    // 257 the 256 old ones are dropped and the fresh one remains.
    for (int keys : {256, 257}) {
        ElementGaugeState state;
        for (int i = 0; i < keys - 1; ++i) state.CanApply(i, "Default", G::Pyro, 2.5f, 3, false);
        // Makes the entries old enough to be dropped. The map holds at most 256 of them at this
        // point, so this tick does not prune yet.
        state.Tick(31);
        state.CanApply(9999, "Default", G::Pyro, 2.5f, 3, false);  // fresh, survives
        // Pruning happens inside Tick, and a tick of zero length is enough to start it without
        // ageing the fresh entry.
        state.Tick(0);
        EXPECT_EQ(state.cooldowns.size(), keys == 256 ? 256u : 1u) << keys;
    }
}

TEST(ElementGaugeState, FrozenGaugeDrainsEverFaster) {
    ElementGaugeState state;
    state.Apply(G::Hydro, 1, false);
    state.Apply(G::Cryo, 1, false);
    ASSERT_FLOAT_EQ(state.FrozenGauge(), 1.6f);
    state.Tick(1);
    // The drain starts at 0.4 per second and grows by 0.1 each second. Over one second that takes
    // 0.4 plus half of 0.1, leaving 1.15, and the rate then stands at 0.5.
    EXPECT_NEAR(state.FrozenGauge(), 1.6f - 0.4f - 0.05f, 1e-5f);
    EXPECT_NEAR(state.frozenDecay, 0.5f, 1e-6f);
    state.ClearFrozen();
    EXPECT_EQ(state.FrozenGauge(), 0);
}

TEST(ElementGaugeState, BurningEatsDendroAndElectroChargedTicksEatBoth) {
    ElementGaugeState state;
    state.Apply(G::Pyro, 2, false);
    state.Apply(G::Dendro, 1, false);
    ASSERT_TRUE(state.Burning());
    // The rates are read before the tick so that the expected values do not depend on what the
    // tick does to the entries.
    float pyroDecay = state.auras[G::Pyro].Decay, dendroDecay = state.auras[G::Dendro].Decay;
    state.Tick(0.5f);
    // Burning adds 0.4 per second to dendro's own decay of 0.084, so half a second takes about
    // 0.242 and leaves 0.558. Pyro loses only its natural share, 0.5 * 0.133.
    EXPECT_NEAR(state.Units(G::Dendro), 0.8f - 0.5f * (dendroDecay + 0.4f), 1e-5f);
    EXPECT_NEAR(state.Units(G::Pyro), 1.6f - 0.5f * pyroDecay, 1e-5f);

    ElementGaugeState charged;
    charged.AddAura(G::Hydro, 1);
    charged.AddAura(G::Electro, 1);
    // Each tick takes 0.4 from both auras, so two of them use up 0.8 exactly and end the charged
    // state.
    charged.ConsumeElectroChargedTick();
    charged.ConsumeElectroChargedTick();
    EXPECT_NEAR(charged.Units(G::Hydro), 0, 1e-6f);
    EXPECT_FALSE(charged.ElectroCharged());
}

TEST(ElementGaugeState, BrokenTickLengthsAddNoTime) {
    ElementGaugeState state;
    state.AddAura(G::Hydro, 1);
    // A negative length would turn the clock back and NaN would spoil every later sum, so both
    // have to count as no time at all.
    for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) state.Tick(dt);
    EXPECT_EQ(state.Clock(), 0);
    EXPECT_FLOAT_EQ(state.Units(G::Hydro), 0.8f);
}

TEST(ElementCombatRuntime, LevelTableClampsAndNamesReactions) {
    struct Case {
        // Levels below 1 read the first entry and levels above 100 the last, so no level reads
        // outside the table.
        int level;
        float value;
    } cases[] = {{-5, 17.165606f}, {0, 17.165606f}, {1, 17.165606f}, {2, 18.535048f},
                 {90, 1446.8535f}, {100, 1674.8092f}, {150, 1674.8092f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ElementCombatRuntime::LevelMultiplier(c.level), c.value) << c.level;
    // Without a source the damage is reckoned at level 90: 0.1 * 1446.8535 * 3 is about 434.06.
    EXPECT_NEAR(ElementCombatRuntime::ReactionDamage(nullptr, 3), 0.1f * 1446.8535f * 3, 1e-2f);
    EXPECT_STREQ(ElementCombatRuntime::ReactionName(R::Vaporize), "蒸发");
    EXPECT_STREQ(ElementCombatRuntime::ReactionName(R::Spread), "蔓激化");
    EXPECT_EQ(ElementCombatRuntime::ToGauge(7), G::Dendro);
    // Numbers without a gauge element map to None, which applies nothing, so a caller can pass
    // such a number without testing it first.
    for (int outside : {-1, 8, 14, 99}) EXPECT_EQ(ElementCombatRuntime::ToGauge(outside), G::None);
}
}  // namespace

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/combat/element/element_launch_resets.h"
#include "game/combat/element/globle.h"

// The overload cooldown is static and keeps its value from one launch to the next. The reset is
// only registered by the first call and takes effect when the launch phase runs; without it, a
// leftover 0.3 would hold back the first blast of a new game.
TEST(ElementLaunchResets, SharedOverloadCooldownStartsClear) {
    sky::Engine engine;
    RegisterElementLaunchResets();
    Globle::globles = 0.3f;
    sky::LaunchHooks::Run(sky::LaunchPhase::BeforeFirstScene);
    EXPECT_EQ(Globle::globles, 0);
}
