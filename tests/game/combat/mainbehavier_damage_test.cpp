// Hits through gethit and gethit2: multipliers, gate, immunity, shields, resistances.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "combat_fixture.h"
#include "game/combat/battle_damage_statistics.h"
#include "game/team/game_save_prefs.h"
#include "game/ui/hero_info.h"
#include "game/ui/sirin_ignition_indicator.h"

using El = Mainbehavier::Element;
using Hm = Mainbehavier::hitmode;

namespace {
// Sends hits of known size into combatants and compares the health, stagger, push, flash and
// damage number that come out. Each PipelineCase changes a fresh pair through setup, builds one
// attack from the attacker through hit, and lists the expected result. Behaviour that needs
// several hits, passing time or the manager's tables has a test of its own. Those tests advance
// frames themselves, because gates and immunities run out by frames, game time or unscaled time,
// depending on the rule.
struct PipelineCase {
    const char* name;
    std::function<void(Mainbehavier& target, Mainbehavier& attacker)> setup;
    std::function<Attackdata(Mainbehavier& attacker)> hit;
    // Measured against the 1000 health each target starts with.
    float healthLost;
    const char* number;  // "" when none shows
    // Stagger builds upwards from 0: a light hit adds 2 and a heavy one 6.
    float toughness;
};

Attackdata Plain(Mainbehavier& src, float dam, El e = El::无, Hm hm = Hm::q轻击) {
    Attackdata a;
    // The push figures are the same for every row, so only damage, element and hit mode differ.
    a.setdata(dam, 5, 2, 1, true, hm, e);
    // Names the attacker as the source, which the rows that change the attacker's bonuses depend
    // on.
    a.setFrom(&src);
    return a;
}
}  // namespace

class PipelineTest : public CombatFixture {};

TEST_F(PipelineTest, TableOfHits) {
    // Resistance is not a plain subtraction over its whole range: -0.5 adds only a quarter (125),
    // 0.5 takes half (50), and 1.0 still lets 20 of 100 through.
    const std::vector<PipelineCase> cases = {
        {"plain light hit", nullptr, [](Mainbehavier& s) { return Plain(s, 100); }, 100, "100", 2},
        {"heavy hit adds six", nullptr, [](Mainbehavier& s) { return Plain(s, 100, El::无, Hm::z重击); }, 100, "100", 6},
        {"outgoing floor", [](Mainbehavier&, Mainbehavier& s) {
             // A bonus of -0.99 alone would leave 1 of 100; the expected 5 shows that the factor
             // stops at 0.05.
             s.Buffs().Apply(&s, "Down", CreatureBuffStat::OutgoingDamageBonus, -0.99f, -1);
         }, [](Mainbehavier& s) { return Plain(s, 100); }, 5, "5", 2},
        {"reaction damage has no floor", [](Mainbehavier&, Mainbehavier& s) {
             // The same malus as above, yet the full 100 arrives: for reaction damage the malus is
             // not applied at all, since lifting only the floor would give 1.
             s.Buffs().Apply(&s, "Down", CreatureBuffStat::OutgoingDamageBonus, -0.99f, -1);
         }, [](Mainbehavier& s) { Attackdata a = Plain(s, 100); a.IsReactionDamage = true; return a; }, 100, "100", 2},
        {"element bonus of the attacker", [](Mainbehavier&, Mainbehavier& s) { s.elementDamageBonuses->Pyro = 50; },
         [](Mainbehavier& s) { return Plain(s, 100, El::火); }, 150, "150", 2},
        {"ignition counts as fire", [](Mainbehavier&, Mainbehavier& s) {
             // Buff bonuses are fractions, so 0.2 makes 100 x 1.2 = 120, while the
             // elementDamageBonuses row above counts in percent, where 50 means x 1.5.
             s.Buffs().Apply(&s, "P", CreatureBuffStat::PyroDamageBonus, 0.2f, -1);
         }, [](Mainbehavier& s) { return Plain(s, 100, El::点燃); }, 120, "120", 2},
        {"immune element", [](Mainbehavier& t, Mainbehavier&) { t.ImmuneElement = {El::火}; },
         [](Mainbehavier& s) { return Plain(s, 100, El::火); }, 0, "免疫", 2},
        {"geo shield of 100 and 300 geo", [](Mainbehavier& t, Mainbehavier&) { t.addShield(100, El::岩, 10); },
         [](Mainbehavier& s) { return Plain(s, 300, El::岩); }, 50, "50", 2},
        {"geo shield of 100 and 300 fire", [](Mainbehavier& t, Mainbehavier&) { t.addShield(100, El::岩, 10); },
         [](Mainbehavier& s) { return Plain(s, 300, El::火); }, 200, "200", 2},
        {"negative resistance", [](Mainbehavier& t, Mainbehavier&) { t.elementalResistance = -0.5f; },
         [](Mainbehavier& s) { return Plain(s, 100, El::水); }, 125, "125", 2},
        {"resistance 0.5", [](Mainbehavier& t, Mainbehavier&) { t.elementalResistance = 0.5f; },
         [](Mainbehavier& s) { return Plain(s, 100, El::水); }, 50, "50", 2},
        {"resistance 1.0", [](Mainbehavier& t, Mainbehavier&) { t.elementalResistance = 1.0f; },
         [](Mainbehavier& s) { return Plain(s, 100, El::水); }, 20, "20", 2},
        {"physical resistance on 无 only", [](Mainbehavier& t, Mainbehavier&) { t.physicalResistance = 0.5f; },
         [](Mainbehavier& s) { return Plain(s, 100, El::水); }, 100, "100", 2},
        {"vulnerability and incoming product", [](Mainbehavier& t, Mainbehavier&) {
             // Both factors multiply: 100 x 1.5 x 0.5 = 75.
             t.ApplyVulnerability(0.5f, 5);
             t.Buffs().Apply(nullptr, "Guard", CreatureBuffStat::IncomingDamageMultiplier, 0.5f, -1);
         }, [](Mainbehavier& s) { return Plain(s, 100); }, 75, "75", 2},
        {"source multiplier", [](Mainbehavier& t, Mainbehavier& s) {
             // The multiplier is keyed by the attacker's instance ID, so it applies to hits from
             // this source: 10 x 3 = 30.
             t.sourceDamageMultipliers[s.GetInstanceID()] = [](El, bool) { return 3.0f; };
         }, [](Mainbehavier& s) { return Plain(s, 10); }, 30, "30", 2},
        {"invincible", [](Mainbehavier& t, Mainbehavier&) { t.isInvincible = true; },
         [](Mainbehavier& s) { return Plain(s, 100); }, 0, "", 0},
    };
    for (const PipelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mainbehavier* target = Spawn("Target", 1000);
        Mainbehavier* attacker = Spawn("Attacker", 1000, Mainbehavier::Team::Player, "Player");
        // Rows without a setup hold an empty std::function, and calling one would throw. Setup
        // also has to come before the hit is built and delivered, so that its buffs and shields
        // count.
        if (c.setup) c.setup(*target, *attacker);
        numbers.clear();
        target->gethit(c.hit(*attacker));
        EXPECT_FLOAT_EQ(1000 - target->health, c.healthLost);
        // Checked apart from the damage because the two can differ: the immune row loses no health
        // but still builds 2, while the invincible row builds nothing.
        EXPECT_FLOAT_EQ(target->toughness, c.toughness);
        if (*c.number) {
            ASSERT_EQ(numbers.size(), 1u);
            EXPECT_EQ(numbers[0].text, c.number);
        } else {
            EXPECT_TRUE(numbers.empty());
        }
        // The pair is retired and a frame run before the next row, so buffs, shields and
        // resistances do not carry over.
        sky::Destroy(target->gameObject());
        sky::Destroy(attacker->gameObject());
        engine.Tick(0);
    }
}

TEST_F(PipelineTest, PlainHitShowsItsNumberInTheElementColourAndPushesAndFlashes) {
    Mainbehavier* t = Spawn("Target", 1000);
    // The shake counter belongs to a shared instance and may already be above zero, so the test
    // compares the difference.
    int shakes = AttackSense::Instance()->shakesStarted();
    t->gethit(Hit(100));
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].color, Mainbehavier::getcolorcode(El::无));
    EXPECT_EQ(numbers[0].duration, 6);
    EXPECT_EQ(t->anger, 20);
    EXPECT_FLOAT_EQ(t->Force, 5);  // direction 1 x strength 5 / (restriction 0 + 1)
    EXPECT_FLOAT_EQ(t->velocity.y, 2 * 1.5f);
    EXPECT_EQ(t->gameObject()->GetComponent<SimpleFlash>()->flashCount(), 1);
    EXPECT_EQ(AttackSense::Instance()->shakesStarted(), shakes + 1);
}

TEST_F(PipelineTest, ImmuneElementStillPushesAndFlashes) {
    Mainbehavier* t = Spawn("Target", 1000);
    t->ImmuneElement = {El::雷};
    t->gethit(Hit(100, nullptr, El::雷));
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].color, (sky::Color{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1}));
    // Immunity cancels the health loss only; the push, the flash and a grey number remain.
    EXPECT_NE(t->Force, 0);
    EXPECT_EQ(t->gameObject()->GetComponent<SimpleFlash>()->flashCount(), 1);
}

TEST_F(PipelineTest, HitGateAddsStaggerOnlyForTheNextThreeFrames) {
    Mainbehavier* t = Spawn("Target", 1000);
    // The gate counts frames, not seconds: three zero-length ticks use up the 3, and the fourth
    // hit goes through.
    t->hitcd = 3;
    for (int frame = 0; frame < 3; ++frame) {
        t->gethit(Hit(100, nullptr, El::无, Hm::z重击));
        engine.Tick(0);
    }
    EXPECT_EQ(t->health, 1000);
    // Three heavy hits of 6 each still build stagger while their damage, push, flash and number
    // are held back.
    EXPECT_EQ(t->toughness, 18);
    EXPECT_EQ(t->Force, 0);
    EXPECT_EQ(t->gameObject()->GetComponent<SimpleFlash>()->flashCount(), 0);
    EXPECT_TRUE(numbers.empty());
    t->gethit(Hit(100));
    EXPECT_EQ(t->health, 900);
}

TEST_F(PipelineTest, HurtInvulnerabilityProtectsHeroBodiesOnlyForHalfASecond) {
    TestHero* hero = Spawn<TestHero>("Hero", 1000, Mainbehavier::Team::Player, "Player");
    Mainbehavier* foe = Spawn("Foe", 1000);
    // Both bodies take the same three blows. The hero loses only the first 100, whereas the foe
    // loses 100 + 100 + 10 = 210.
    for (Mainbehavier* m : {static_cast<Mainbehavier*>(hero), foe}) {
        m->gethit(Hit(100));
        m->gethit(Hit(100));
        m->getdamage(10, El::无);
    }
    EXPECT_EQ(hero->health, 900);
    EXPECT_EQ(foe->health, 790);
    EXPECT_TRUE(hero->HasHurtInvulnerability());
    EXPECT_FLOAT_EQ(hero->ApplyFixedHealthLoss(50, nullptr), 50);  // fixed losses still apply
    Physics(26);  // 0.52 s of game time
    EXPECT_FALSE(hero->HasHurtInvulnerability());
    hero->gethit(Hit(100));
    // 1000 - 100 - 50 - 100: the first hit, the fixed loss inside the window, and the hit after it
    // has closed.
    EXPECT_EQ(hero->health, 750);
}

TEST_F(PipelineTest, FixedHealthLossIgnoresShieldsAndStopsAtZero) {
    Mainbehavier* t = Spawn("Target", 80);
    t->addShield(100, El::无, 10);
    EXPECT_FLOAT_EQ(t->ApplyFixedHealthLoss(50, nullptr), 50);
    EXPECT_FLOAT_EQ(t->AllShield[0]->shieldAmount, 100);
    // The return value is the health actually taken, so only the 30 that were left are reported,
    // not the 50 asked for.
    EXPECT_FLOAT_EQ(t->ApplyFixedHealthLoss(50, nullptr), 30);
    EXPECT_EQ(t->health, 0);
    EXPECT_FLOAT_EQ(t->ApplyFixedHealthLoss(-5, nullptr), 0);
}

TEST_F(PipelineTest, PlainValueOverloadsSkipTheDodgeGateAndRaiseNoGetHit) {
    Mainbehavier* t = Spawn("Target", 1000);
    Mainbehavier* src = Spawn("Src", 1000, Mainbehavier::Team::Player, "Player");
    int raised = 0;
    t->OnGetHit.Connect([&](Mainbehavier*) { ++raised; });
    // A dodge is waiting from here on, but the four plain-value calls neither use it nor are
    // stopped by it: 4 x 30 = 120 leaves 880.
    t->GrantContinuousAttackDodge(10);
    t->gethit(30, 1, 0, El::无);
    t->gethit(30, 1, 0, El::无, Hm::z重击);
    t->gethit(30, 1, 0, El::无, Hm::q轻击, 4);
    t->gethit(30, 1, 0, El::无, Hm::q轻击, 4, false);
    EXPECT_EQ(t->health, 880);
    EXPECT_EQ(t->toughness, 2 + 6 + 2 + 2);
    EXPECT_EQ(raised, 0);
    Attackdata continuous = Hit(30, src);
    continuous.IsContinuousAttack = true;
    t->gethit(continuous);  // dodged and used up
    EXPECT_EQ(raised, 0);
    // The dodge is spent, so the same attack now lands, raises the event once and takes 30 more.
    t->gethit(continuous);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(t->health, 850);
}

TEST_F(PipelineTest, DodgeImmunityCountsUnscaledTimeAndOnlyForItsSource) {
    Mainbehavier* t = Spawn("Target", 1000);
    Mainbehavier* a = Spawn("A", 1000, Mainbehavier::Team::Player, "Player");
    Mainbehavier* b = Spawn("B", 1000, Mainbehavier::Team::Player, "Player");
    t->GrantDodgeDamageImmunity(a, 0.5f);
    t->GrantDodgeDamageImmunity(t, 5);  // never against itself
    // At this scale each 0.3 s tick is only 0.03 s of game time. A's immunity of 0.5 s holds after
    // the first tick and is over after the second, at 0.6 s, which works only on unscaled time.
    sky::Time::SetTimeScale(0.1f);
    engine.Tick(0.3f);
    t->gethit(Hit(100, a));
    t->gethit(Hit(100, b));
    EXPECT_EQ(t->health, 900);
    engine.Tick(0.3f);
    t->gethit(Hit(100, a));
    EXPECT_EQ(t->health, 800);
    // The expired entry has been dropped, and the 5 s grant against itself was never stored, or it
    // would still be here.
    EXPECT_TRUE(t->dodgeDamageImmunityUntil.empty());
}

TEST_F(PipelineTest, NegativeDirectDamageIsRefused) {
    Mainbehavier* t = Spawn("Target", 100);
    // Subtracting a negative amount would raise health, so the call is refused and logged.
    t->getdamage(-500, El::无);
    EXPECT_EQ(t->health, 100);
    EXPECT_TRUE(log.Contains("getdamage refused"));
    t->getdamage(20, El::烈霜);
    EXPECT_EQ(t->health, 80);
    ASSERT_EQ(numbers.size(), 1u);
    // 烈霜 has its number drawn in the colour of 冰.
    EXPECT_EQ(numbers[0].color, Mainbehavier::getcolorcode(El::冰));
}

TEST_F(PipelineTest, ThrowingCallbackIsAbandonedButNeverHalfTheHit) {
    TestHero* hero = Spawn<TestHero>("Hero", 1000, Mainbehavier::Team::Player, "Player");
    manager->Team = {hero->gameObject(), nullptr, nullptr};
    const std::vector<std::pair<const char*, std::function<void(Mainbehavier&)>>> throwers = {
        {"a health subscriber", [](Mainbehavier& t) {
             t.HealthDamageTaken.Connect([&t](float) { t.Buffs().Apply(&t, "", CreatureBuffStat::AttackFlat, 1, 1); });
         }},
        {"the ledger's owner look-up", [](Mainbehavier&) {
             CombatHooks::SummonOwner = [](Mainbehavier&) -> Mainbehavier* { throw std::runtime_error("owner lost"); };
         }},
    };
    for (const auto& [name, install] : throwers) {
        SCOPED_TRACE(name);
        Mainbehavier* t = Spawn("Target", 1000);
        t->addShield(50, El::无, 10);
        install(*t);
        log.Clear();
        numbers.clear();
        t->gethit(Hit(100, hero));
        // The shield takes 50 of the 100 and health the other 50. With either thrower, the rest of
        // the hit must still finish: shield emptied, number shown, push and flash applied, and a
        // single error logged.
        EXPECT_EQ(t->health, 950);
        EXPECT_EQ(t->AllShield[0]->shieldAmount, 0);
        EXPECT_EQ(numbers.size(), 1u);
        EXPECT_NE(t->Force, 0);
        EXPECT_EQ(t->gameObject()->GetComponent<SimpleFlash>()->flashCount(), 1);
        EXPECT_EQ(log.Count(sky::LogLevel::Error), 1);
        // The hook is global and outlives the target, so it is cleared before another hit can call
        // it.
        CombatHooks::SummonOwner = nullptr;
        sky::Destroy(t->gameObject());
    }
}

TEST_F(PipelineTest, LegacyShieldWeighsElementalHitsByTheLastReaction) {
    Mainbehavier* t = Spawn("Target", 1000);
    t->useElementGaugeSystem = false;
    // Set by hand so that the reaction factor in the sum below is known.
    t->newreactionConsumed = 1.5f;
    t->addShield(100, El::岩, 10);
    t->gethit(Hit(100, nullptr, El::火));  // 100 x 1.5 x 2 = 300 against 100
    EXPECT_EQ(t->health, 800);
    Physics(1);  // the emptied shield is dropped
    t->addShield(100, El::岩, 10);
    t->gethit(Hit(100));  // 无 on an elemental shield: 100 / 5 = 20, fully absorbed
    EXPECT_EQ(t->health, 800);
    // back() is the second shield, added after the emptied one was dropped: 100 - 20 = 80.
    EXPECT_FLOAT_EQ(t->AllShield.back()->shieldAmount, 80);
}

TEST_F(PipelineTest, ReportsEnemyLossesToTheManagerAndTheLedger) {
    TestHero* hero = Spawn<TestHero>("Hero", 1000, Mainbehavier::Team::Player, "Player");
    manager->Team = {hero->gameObject(), nullptr, nullptr};
    // Less health than the hit's 100, so the subscriber, the manager and the ledger must all
    // report the 60 really lost and not the overkill.
    Mainbehavier* foe = Spawn("Foe", 60);
    float lost = 0;
    foe->HealthDamageTaken.Connect([&](float v) { lost += v; });
    foe->gethit(Hit(100, hero));
    EXPECT_FLOAT_EQ(lost, 60);
    EXPECT_FLOAT_EQ(manager->damagedeal, 60);
    EXPECT_DOUBLE_EQ(manager->BattleDamage().GetDamage(hero->gameObject()), 60);
}

TEST_F(PipelineTest, StatsFromBuffsAndUpgradeLevel) {
    Mainbehavier* m = Spawn("M", 100);
    m->baseATK = 100;
    m->SetEquipmentAttack(20);
    m->Buffs().Apply(nullptr, "P", CreatureBuffStat::AttackPercent, 0.5f, -1);
    m->AddAttackBonus(10);
    m->AddAttackBonus(10);
    m->Buffs().Apply(nullptr, "M", CreatureBuffStat::AttackMultiplier, 2, -1);
    // Base and equipment make 120, the percent buff applies to that sum, the two flat bonuses of
    // 10 come next, and the multiplier covers everything: (180 + 20) x 2 = 400.
    EXPECT_FLOAT_EQ(m->ATK(), (120 * 1.5f + 20) * 2);
    EXPECT_FLOAT_EQ(m->AttackBonus(), m->ATK() - 120);
    m->SetATK(50);
    // SetATK fixes the whole unbuffed figure: the result is 50, with no 20 of equipment on top.
    EXPECT_FLOAT_EQ(m->UnbuffedAttack(), 50);

    GameSavePrefs::SetInt("HeroUpgrade.duz.Level", 4);
    GameSavePrefs::SetInt("HeroUpgrade.Asset.Level", 2);
    m->Level = 1;
    // Without an Info there is no saved key to look up, so the body's own Level answers.
    EXPECT_EQ(m->UpgradeLevel(), 1);
    auto info = std::make_shared<HeroInfo>();
    info->name = "Asset";
    info->Id = "duz";
    m->Info = info;
    // Both keys have a saved level; the Id "duz" wins over the name "Asset".
    EXPECT_EQ(m->UpgradeLevel(), 4);
    EXPECT_TRUE(m->HasUpgrade(4));
    EXPECT_FALSE(m->HasUpgrade(5));
    // Level 0 is not an upgrade, so the answer is false although 0 is below the current 4.
    EXPECT_FALSE(m->HasUpgrade(0));
    info->Id = " ";
    // A blank Id does not count as a key, and the look-up falls back to the name.
    EXPECT_EQ(m->UpgradeLevel(), 2);
}

TEST_F(PipelineTest, InitialisationTakesTheManagersTables) {
    Mainbehavier* m = Spawn("M", 100);
    EXPECT_EQ(m->ground, 1u);
    EXPECT_EQ(m->colliders[0], 1u << 4);
    // The reactions are not taken index for index: slot 0 holds the manager's entry 1 and slot 2
    // holds entry 0.
    EXPECT_EQ(m->ElementR[0], manager->ElementReaction[1]);
    EXPECT_EQ(m->ElementR[2], manager->ElementReaction[0]);
    EXPECT_TRUE(m->particle.IsSet());
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 0);
}

TEST_F(PipelineTest, ShortManagerTablesAreLoggedAndSkipped) {
    // The tables must be cut before Spawn, because the new body reads them while it initialises.
    manager->colliders = {1u};
    manager->ElementReaction.resize(1);
    manager->Particle.clear();
    Mainbehavier* m = Spawn("M", 100);
    EXPECT_TRUE(log.Contains("colliders table holds fewer than three"));
    EXPECT_TRUE(log.Contains("ElementReaction table holds fewer than three"));
    EXPECT_TRUE(log.Contains("no hit particle template"));
    // ground stays at 0 even though one collider entry is left.
    EXPECT_EQ(m->ground, 0u);
    EXPECT_FALSE(m->ElementR[0].IsSet());
    EXPECT_EQ(m->health, 100);
    EXPECT_TRUE(m->ai);  // the rest of the set-up still ran
    m->gethit(Hit(10));
    EXPECT_EQ(m->health, 90);
}

TEST_F(PipelineTest, IgnitionBindingShowsStacksAndRegistersTheSourceMultiplier) {
    Mainbehavier* t = Spawn("Target", 1000);
    Mainbehavier* src = Spawn("Src", 1000, Mainbehavier::Team::Player, "Player");
    int stacks = 0;
    // The callback reads stacks by reference, so the badge follows later changes without being
    // bound again.
    t->BindSirinIgnition([&] { return stacks; }, src, [](El, bool ignition) { return ignition ? 2.0f : 1.0f; });
    t->BindSirinIgnition([&] { return stacks; }, nullptr, nullptr);  // rebinding keeps the multiplier
    auto* badge = t->gameObject()->GetComponent<SirinIgnitionIndicator>();
    ASSERT_NE(badge, nullptr);
    // Binding a second time reuses the indicator instead of adding another.
    EXPECT_EQ(t->gameObject()->GetComponents<SirinIgnitionIndicator>().size(), 1u);
    EXPECT_FALSE(badge->HasStacks());
    stacks = 3;
    // The badge picks up the new count when a frame runs, not when the variable changes.
    engine.Tick(0);
    EXPECT_TRUE(badge->HasStacks());
    EXPECT_TRUE(badge->badge()->activeSelf());
    t->gethit(Hit(100, src, El::点燃));
    // 点燃 reaches the multiplier with its ignition flag set, so 100 x 2 = 200 is lost.
    EXPECT_EQ(t->health, 800);
}
