// The reaction operations on the combatant: reaction damage, the freeze with
// its saved flags and stiffness hold, the crystal shield, the reset, and the
// older two-slot element path.
#include "element_runtime_fixture.h"

namespace {

// Sends the same 100 points through each gate and compares the health lost with the number shown.
// A shield takes its part first, 100 - 40 = 60, and the number shows what reached health. Immunity
// is judged by the underlying element, so E::雷 covers E::感电 and E::火 covers E::超载. A blocked hit
// shows no number at all.
TEST_F(ElementFixture, ReactionDamageGoesThroughShieldsAndItsGates) {
    // The setup is a plain function pointer, so the lambdas can capture nothing and receive the
    // manager and creature as arguments.
    struct Case {
        const char* name;
        void (*setup)(gamemanager&, Mainbehavier&);
        E element;
        float lost;
        const char* number;  // empty: none shown
    } cases[] = {
        {"geo shield takes plain share", [](gamemanager&, Mainbehavier& m) { m.addShield(40, E::岩, 10); }, E::火,
         60, "60"},
        {"ignition burns as pyro", [](gamemanager&, Mainbehavier&) {}, E::点燃, 100, "100"},
        {"immune to electro ignores electro-charged",
         [](gamemanager&, Mainbehavier& m) { m.ImmuneElement = {E::雷}; }, E::感电, 0, ""},
        {"immune to pyro ignores overload", [](gamemanager&, Mainbehavier& m) { m.ImmuneElement = {E::火}; },
         E::超载, 0, ""},
        {"invincible", [](gamemanager&, Mainbehavier& m) { m.isInvincible = true; }, E::火, 0, ""},
        {"gameplay paused", [](gamemanager& g, Mainbehavier&) { g.gameStatus = true; }, E::火, 0, ""},
        {"panel lock does not hold it", [](gamemanager&, Mainbehavier&) { GameplayPanelInputLock::Acquire(); },
         E::火, 100, "100"},
        {"dead", [](gamemanager&, Mainbehavier& m) { m.health = 0; }, E::火, 0, ""},
    };
    for (const Case& c : cases) {
        Mainbehavier* m = Creature(c.name, 0, 1000);
        c.setup(*manager, *m);
        // Read after the setup, because the dead case sets health to 0 there and its loss has to
        // be counted from that.
        float before = m->health;
        numbers.clear();
        m->ApplyReactionDamage(100, c.element, nullptr, "测试");
        EXPECT_NEAR(before - m->health, c.lost, 1e-3f) << c.name;
        EXPECT_EQ(numbers.empty() ? std::string() : numbers.back().text, c.number) << c.name;
        // The pause and the panel lock are shared by the cases, so both are lifted here; otherwise
        // a paused case would block those after it.
        manager->gameStatus = false;
        GameplayPanelInputLock::ForceResetForPlayMode();
    }
}

TEST_F(ElementFixture, HeroWithinHurtInvulnerabilityTakesNoReactionDamage) {
    TestHero* hero = Spawn<TestHero>("Hero", 1000, Mainbehavier::Team::Player, "Player");
    // Time does not move between this line and the hit, so the hit falls inside the half-second
    // window.
    hero->hurtInvulnerabilityUntil = sky::Time::GameTime() + 0.5f;
    hero->ApplyReactionDamage(100, E::火, nullptr, "测试");
    EXPECT_FLOAT_EQ(hero->health, 1000);
}

// The sign of the push comes from which side the source stands on: a source at -1 pushes to +6,
// one at 1 to -6. A source on the same spot has no side and counts as pushing right. The lift of 1
// is the same in each case.
TEST_F(ElementFixture, OverloadPushesAwayFromItsSource) {
    struct Case {
        float sourceX;
        float force;
    } cases[] = {{-1, 6}, {1, -6}, {0, 6}};
    for (const Case& c : cases) {
        Mainbehavier* target = Creature("Target", 0);
        Mainbehavier* source = Creature("Source", c.sourceX);
        target->restriction = 1;
        target->ApplyReactionDamage(10, E::超载, source, "超载");
        EXPECT_FLOAT_EQ(target->Force, c.force) << c.sourceX;
        EXPECT_FLOAT_EQ(target->velocity.y, 1) << c.sourceX;
    }
    Mainbehavier* unpushable = Creature("Unpushable", 0);
    unpushable->restriction = -1;  // would divide by zero
    unpushable->ApplyReactionDamage(10, E::超载, Creature("Source", -1), "超载");
    EXPECT_EQ(unpushable->Force, 0);
}

TEST_F(ElementFixture, ReactionNameFloatsInTheElementColour) {
    Mainbehavier* m = Creature("Target", 0);
    // An empty name must add no number, so the next call's entry is the first in the list.
    m->ShowElementReaction("", E::火);
    EXPECT_TRUE(numbers.empty());
    m->ShowElementReaction("蒸发", E::火);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, "蒸发");
    EXPECT_EQ(numbers[0].color, Mainbehavier::getcolorcode(E::火));
    EXPECT_EQ(numbers[0].duration, 6);
    EXPECT_EQ(numbers[0].scale, 1);
}

// The flags start out mixed, with walkable false, so restoring has to bring back the saved values;
// simply switching the lot on would fail.
TEST_F(ElementFixture, FreezeSavesFlagsRestoresThemAndStartsImmunity) {
    Mainbehavier* m = Creature("Target", 0);
    m->ai = true;
    m->attackable = true;
    m->walkable = false;
    m->jumpable = true;
    m->freezeImmunityAfterFreeze = 2;
    m->SetReactionFrozen(true);
    // The second freeze must not save again: the flags are already off by now, and saving them
    // would make the unfreeze restore false for each.
    m->SetReactionFrozen(true);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "冻结"), 1) << "freezing twice keeps one visual";
    EXPECT_TRUE(m->isfrozen);
    EXPECT_FALSE(m->ai || m->attackable || m->jumpable);
    EXPECT_FALSE(m->CanRunAI());
    m->SetReactionFrozen(false);
    EXPECT_TRUE(m->ai);
    EXPECT_TRUE(m->attackable);
    EXPECT_FALSE(m->walkable);
    EXPECT_TRUE(m->jumpable);
    EXPECT_FALSE(m->isfrozen);
    EXPECT_TRUE(m->IsFreezeImmune());
    // Inside the immunity a new freeze is cleared before it holds.
    Apply(m, E::水, nullptr, 0);
    // E::水 followed by E::冰 would normally freeze, but the immunity started by the unfreeze above
    // is still running, so both the flag and the gauge end up empty.
    Apply(m, E::冰, nullptr, 0);
    EXPECT_FALSE(m->IsReactionFrozen());
    EXPECT_EQ(m->Elements().State.FrozenGauge(), 0);
}

// Immunity comes from the creature's own setting, so with it left at its default an unfreeze
// grants none.
TEST_F(ElementFixture, UnfreezeWithoutImmunitySettingLeavesNoImmunity) {
    Mainbehavier* m = Creature("Target", 0);
    m->SetReactionFrozen(true);
    m->SetReactionFrozen(false);
    EXPECT_FALSE(m->IsFreezeImmune());
    m->SetReactionFrozen(false);  // a repeated unfreeze does nothing
    EXPECT_FALSE(m->isfrozen);
}

TEST_F(ElementFixture, FreezeHoldInjectsStiffnessForOneStepOnly) {
    Mainbehavier* m = Creature("Target", 0);
    m->Force = 5;
    m->WalkForce = 3;
    m->SetReactionFrozen(true);
    // The hold stops both forces and lends a stiffness of twice the step, 2 * 0.02 = 0.04. It has
    // to be renewed each step, and the release pairs with it.
    m->HoldReactionFreeze(0.02f);
    EXPECT_EQ(m->Force, 0);
    EXPECT_EQ(m->WalkForce, 0);
    EXPECT_FLOAT_EQ(m->stiffness, 0.04f);
    m->ReleaseFreezeStiffness();
    EXPECT_EQ(m->stiffness, 0) << "back to the saved value";
    m->HoldReactionFreeze(0.02f);
    m->stiffness = 1.5f;  // something else set it meanwhile
    // The release puts the saved value back only while the stiffness is still the one it lent.
    // Here another writer has set 1.5, which must survive, but the injected mark is cleared either
    // way so the next hold starts afresh.
    m->ReleaseFreezeStiffness();
    EXPECT_EQ(m->stiffness, 1.5f);
    EXPECT_FALSE(m->freezeStiffnessInjected);
}

// The second crystal shield removes the first instead of adding to it, so 70 remains and not 120.
// The remembered pointer decides which one goes, so the ordinary shield of 30 is left alone and
// must stay first.
TEST_F(ElementFixture, CrystallizeShieldReplacesOnlyTheLastCrystalShield) {
    Mainbehavier* m = Creature("Target", 0);
    m->addShield(30, E::无, 10);
    m->AddCrystallizeShield(50, E::火, 15);
    m->AddCrystallizeShield(70, E::水, 15);
    ASSERT_EQ(m->AllShield.size(), 2u);
    EXPECT_EQ(m->AllShield[0]->shieldAmount, 30);
    EXPECT_EQ(m->AllShield[1]->shieldAmount, 70);
    EXPECT_EQ(m->AllShield[1]->Element, E::水);
    EXPECT_EQ(m->crystallizeShield, m->AllShield[1]);
}

TEST_F(ElementFixture, ClearElementReactionsDropsEveryElementState) {
    Mainbehavier* m = Creature("Target", 0);
    Apply(m, E::水, nullptr, 0);
    Apply(m, E::冰, nullptr, 0);
    // Moves the element clock off zero; without it the check for a clock of 0 after the reset
    // would prove nothing.
    m->Elements().State.Tick(1);
    m->g感电次数 = 2;
    m->BurnedCD = 0.05f;
    m->ClearElementReactions();
    EXPECT_FALSE(m->IsReactionFrozen());
    EXPECT_EQ(m->Elements().ClockSeconds(), 0);
    EXPECT_EQ(m->Elements().State.FrozenGauge(), 0);
    // The two-slot list keeps its length and is filled with E::无, since the older path indexes its
    // slots directly.
    EXPECT_EQ(m->Elist, (std::vector<E>{E::无, E::无}));
    EXPECT_EQ(m->g感电次数, 0);
    EXPECT_EQ(m->BurnedCD, 0);
}

// The older path: (aura, incoming) -> damage factor, aura afterwards, shown reaction.
TEST_F(ElementFixture, LegacyPathReactsByItsOwnTable) {
    // The order of the pair matters: E::水 on E::火 doubles the damage and uses up the aura, while
    // E::火 on E::水 gives 1.5 and leaves E::水 in place. Both show the same name.
    struct Case {
        E aura, incoming;
        float factor;
        E auraAfter;
        const char* shown;
    } cases[] = {
        {E::火, E::水, 2, E::无, "蒸发"},   {E::水, E::火, 1.5f, E::水, "蒸发"}, {E::冰, E::火, 2, E::无, "融化"},
        {E::无, E::风, 1, E::无, ""},       {E::无, E::火, 1, E::火, ""},       {E::火, E::火, 1, E::火, ""},
        {E::燃烧, E::火, 1, E::燃烧, ""},   {E::草, E::火, 1, E::燃烧, "燃烧"}, {E::水, E::冰, 1, E::冰冻, "冻结"},
        {E::冰冻, E::水, 1, E::冰冻, ""},   {E::水, E::雷, 1, E::无, "感电"},   {E::火, E::无, 1, E::火, ""},
    };
    for (const Case& c : cases) {
        Mainbehavier* m = Creature("Legacy", 0);
        m->useElementGaugeSystem = false;
        m->Elist = {c.aura, E::无};
        // A present aura gets 10 on its timer and an empty slot 0, so the slot and its timer agree
        // before the hit.
        m->Ecd1 = c.aura == E::无 ? 0 : 10;
        numbers.clear();
        float damage = 100;
        // The damage is passed by reference and scaled in place: a factor of 1.5 turns 100 into
        // 150. Health is not looked at here.
        m->ApplyLegacyElement(damage, c.incoming, nullptr);
        std::string label = std::to_string(static_cast<int>(c.aura)) + "<-" + std::to_string(static_cast<int>(c.incoming));
        EXPECT_FLOAT_EQ(damage, 100 * c.factor) << label;
        EXPECT_EQ(m->Elist[0], c.auraAfter) << label;
        EXPECT_EQ(numbers.empty() ? std::string() : numbers.back().text, c.shown) << label;
    }
}

// Two ticks share the work. TickLegacyElementTimers only runs the aura down, and TickLegacyFreeze
// turns the aura's presence into the frozen flag and the AI switch. The creature therefore thaws
// on the first freeze tick after the aura is gone.
TEST_F(ElementFixture, LegacyFreezeHoldsUntilTheAuraRunsOut) {
    Mainbehavier* m = Creature("Legacy", 0);
    m->useElementGaugeSystem = false;
    // The AI has to be on beforehand, or its return after the thaw could not be seen.
    m->EnableAi();
    m->Elist = {E::水, E::无};
    m->Ecd1 = 10;
    float damage = 10;
    m->ApplyLegacyElement(damage, E::冰, nullptr);
    ASSERT_EQ(m->Elist[0], E::冰冻);
    EXPECT_NEAR(m->Ecd1, 6, 1e-4f);  // 10 - 10 + 6
    m->TickLegacyFreeze();
    EXPECT_TRUE(m->isfrozen);
    EXPECT_FALSE(m->ai);
    // 301 steps of 0.02 make 6.02 s against a timer of 6; the extra step absorbs rounding.
    for (int i = 0; i < 301; ++i) m->TickLegacyElementTimers(0.02f);
    EXPECT_EQ(m->Elist[0], E::无);
    m->TickLegacyFreeze();
    EXPECT_FALSE(m->isfrozen);
    EXPECT_TRUE(m->ai);
}

// The counter holds the pulses left, and each one hurts the ally 3 units away. A hit is counted in
// any step where the ally's health fell.
TEST_F(ElementFixture, LegacyElectroChargedPulsesThreeTimesASecondApart) {
    Mainbehavier* m = Creature("Legacy", 0);
    Mainbehavier* ally = Creature("Ally", 3);
    m->useElementGaugeSystem = ally->useElementGaugeSystem = false;
    m->g感电次数 = 3;
    float before = ally->health;
    int hits = 0;
    // 200 steps make 4 s, long enough for a fourth pulse to show up if the counter failed to stop
    // them at three.
    for (int step = 0; step < 200; ++step) {
        m->TickLegacyElementEffects(0.02f);
        if (ally->health < before) {
            ++hits;
            before = ally->health;
        }
        // Clears the ally's hit cooldown after each step, so it cannot swallow a pulse and lower
        // the count.
        ally->hitcd = 0;
    }
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(m->g感电次数, 0);
}

// Ten steps of 0.1 s deal 10 each, 100 in total. The aura's timer is not ticked here, so E::燃烧
// stays in its slot throughout.
TEST_F(ElementFixture, LegacyBurningDealsTenOnceATenthOfASecondHasPassed) {
    Mainbehavier* m = Creature("Legacy", 0, 1000);
    m->Elist = {E::燃烧, E::无};
    for (int i = 0; i < 10; ++i) m->TickLegacyElementEffects(0.1f);
    EXPECT_NEAR(m->health, 1000 - 100, 1e-3f);
}
}  // namespace
