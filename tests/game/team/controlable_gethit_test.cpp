/*
 * Sends single attacks at a hero body and checks whether each ends as a parry, a dodge or a wound,
 * and what that does to the parry gauge, the manager's counters and the health. Every test makes
 * the manager, the input and a foe before the body, then runs a frame before it sets health,
 * stance and gauge by hand.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/combat/attackdata.h"
#include "game/team/controlable.h"
#include "game/team/player_key_bindings.h"
#include "team_fixture.h"
#include "tests/game/hero_melee_parts.h"

namespace {

// Parry and Dodge both count as an avoided hit, but only Parry raises OnParry and can cost gauge;
// Hurt counts as a hit taken.
enum class Outcome { Parry, Dodge, Hurt };

struct HitCase {
    const char* name;
    bool recentPress;  // Attack went down and up just before the hit
    bool holdAttack;   // Attack still held while the body is attacking
    bool isParrying, invincible, canParry;
    // A light parry needs at least 10: a gauge of 10 parries, 9.9 lets the hit land.
    float gauge;
    // False installs a ShouldConsumeParryCharge that answers false: the parry still succeeds and
    // the gauge stays at 30.
    bool consumeCharge;
    Outcome expected;
};

class ControlableGethitTest : public TeamFixture {
protected:
    PlayerInput* input = nullptr;
    Mainbehavier* foe = nullptr;

    Controlable* MakeBody() { return MakeControlableHero(); }
    // Runs a frame after each change, so a press and its release fall in separate frames.
    void Key(bool down) {
        sky::Input::InjectKey(PlayerKeyBindings::GetKeyCode(PlayerKeyBindings::Action::Attack), down);
        engine.Tick(0.02f);
    }
    // Reads foe, so a test must assign it first; heavy changes the hit mode and leaves the damage
    // at 10.
    Attackdata Hit(bool heavy) const {
        Attackdata a;
        a.selfdamage = 10;
        a.selfdirection = 1;
        a.selfhm = heavy ? Mainbehavier::hitmode::z重击 : Mainbehavier::hitmode::q轻击;
        a.setFrom(foe);
        return a;
    }
};

TEST_F(ControlableGethitTest, DecisionTable) {
    // The rows fix the precedence: a stance beats invincibility, while invincibility beats a
    // recent press, which then dodges and leaves the gauge at 60. With canParry off, neither
    // stance nor press helps.
    const HitCase cases[] = {
        {"recent press parries", true, false, false, false, true, 10, true, Outcome::Parry},
        {"gauge just short lands the hit", true, false, false, false, true, 9.9f, true, Outcome::Hurt},
        {"held attack while attacking parries", false, true, false, false, true, 30, true, Outcome::Parry},
        {"parry stance parries without a press", false, false, true, false, true, 10, true, Outcome::Parry},
        {"stance parries even when invincible", false, false, true, true, true, 10, true, Outcome::Parry},
        {"invincible recent press dodges", true, false, false, true, true, 60, true, Outcome::Dodge},
        {"parry not allowed lands the hit", true, false, true, false, false, 60, true, Outcome::Hurt},
        {"invincible without parry dodges", false, false, false, true, true, 60, true, Outcome::Dodge},
        {"no press no stance lands the hit", false, false, false, false, true, 60, true, Outcome::Hurt},
        {"kit keeps the gauge", true, false, false, false, true, 30, false, Outcome::Parry},
    };
    MakeManager();
    input = MakeInput();
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        foe = MakeFoe("Foe");
        Controlable* body = MakeBody();
        engine.Tick(0.02f);
        body->MaxHealth = body->health = 100;
        for (int i = 0; i < 3; ++i) engine.Tick(0.3f);  // past any earlier press and hurt window
        if (c.recentPress) {
            Key(true);
            Key(false);
        }
        if (c.holdAttack) Key(true);
        body->attacking = c.holdAttack;
        body->isParrying = c.isParrying;
        body->isInvincible = c.invincible;
        body->canParry = c.canParry;
        if (!c.consumeCharge) body->ShouldConsumeParryCharge = [] { return false; };
        input->ParryTime = c.gauge;
        manager->avoidhitcount = manager->gethitcount = 0;
        int gethits = 0, parries = 0;
        body->OnGethit.Connect([&](const Attackdata&) { ++gethits; });
        body->OnParry.Connect([&](const Attackdata&) { ++parries; });

        body->gethit(Hit(false));

        // OnGethit fires in every row, parried and dodged ones included, so it does not mean that
        // damage was taken.
        EXPECT_EQ(gethits, 1);
        EXPECT_EQ(parries, c.expected == Outcome::Parry ? 1 : 0);
        EXPECT_FLOAT_EQ(manager->avoidhitcount, c.expected == Outcome::Hurt ? 0 : 1);
        EXPECT_FLOAT_EQ(manager->gethitcount, c.expected == Outcome::Hurt ? 1 : 0);
        EXPECT_EQ(body->health < 100, c.expected == Outcome::Hurt);
        bool spent = c.expected == Outcome::Parry && c.consumeCharge;
        // The first row goes from 10 to 0, the held-attack row from 30 to 20.
        EXPECT_FLOAT_EQ(input->ParryTime, spent ? c.gauge - 10 : c.gauge);
        // Left down, the key would still be held when the next row expects no press.
        if (c.holdAttack) Key(false);
        sky::Destroy(body->gameObject());
        sky::Destroy(foe->gameObject());
        engine.Tick(0.02f);
    }
}

TEST_F(ControlableGethitTest, HurtWindowIgnoresTheHitWhole) {
    MakeManager();
    input = MakeInput();
    foe = MakeFoe("Foe");
    Controlable* body = MakeBody();
    engine.Tick(0.02f);
    body->MaxHealth = body->health = 100;
    body->hurtInvulnerabilityUntil = 1e9f;
    int gethits = 0;
    body->OnGethit.Connect([&](const Attackdata&) { ++gethits; });
    body->gethit2(10, 1, 1, Mainbehavier::Element::无, Mainbehavier::hitmode::q轻击, 0, false, nullptr);
    // Inside the hurt window even OnGethit stays silent, unlike for a parry or a dodge.
    EXPECT_EQ(gethits, 0);
    EXPECT_FLOAT_EQ(manager->gethitcount, 0);
    EXPECT_FLOAT_EQ(body->health, 100);
}

TEST_F(ControlableGethitTest, HeavyParrySpendsTwentyAndDamageMultiplierScalesHurt) {
    MakeManager();
    input = MakeInput();
    foe = MakeFoe("Foe");
    Controlable* body = MakeBody();
    engine.Tick(0.02f);
    body->MaxHealth = body->health = 100;
    body->isParrying = true;
    input->ParryTime = 40;
    body->gethit(Hit(true));
    EXPECT_FLOAT_EQ(input->ParryTime, 20);

    // The 20 left would still pay for a light parry, so the stance has to end for the next hit to
    // land.
    body->isParrying = false;
    body->incomingDamageMultiplier = -1;  // counts as 0
    for (int i = 0; i < 3; ++i) engine.Tick(0.3f);
    body->gethit(Hit(false));
    // The hit still counts as taken although it costs no health.
    EXPECT_FLOAT_EQ(manager->gethitcount, 1);
    EXPECT_FLOAT_EQ(body->health, 100);
}

}  // namespace
