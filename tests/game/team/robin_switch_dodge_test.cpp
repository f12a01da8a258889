/*
 * Tests the dodge made when switching heroes: whether it counts as perfect, which effect it plays,
 * and when it is refused. The effects are replaced by counters through static hooks, so each test
 * can tell a perfect dodge (bullet time) from an ordinary one (slow motion) and from a refusal
 * (neither). The window under test is the shared parry window, created with the attacker's
 * transform. Smaller tests cover starting a dodge through the kits, releasing the parry flags and
 * the dodge timer.
 */
#include "game/team/robin_switch_dodge.h"

#include <gtest/gtest.h>

#include "game/team/dodge_settings.h"
#include "game/team/parry_property.h"
#include "team_fixture.h"

class SwitchDodgeTest : public TeamFixture {
protected:
    HeroBody* hero = nullptr;
    int bulletTimes = 0, slowMotions = 0;
    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        hero = MakeHero("Robin");
        RobinSwitchDodge::PlayBulletTime = [this](Mainbehavier&) { ++bulletTimes; };
        RobinSwitchDodge::PlayRecoveringSlowMotion = [this] { ++slowMotions; return true; };
    }
    // The hooks are static and two of them capture this fixture, so they must be cleared before it
    // is destroyed or a later call would use a dangling pointer.
    void TearDown() override {
        RobinSwitchDodge::PlayBulletTime = nullptr;
        RobinSwitchDodge::PlayRecoveringSlowMotion = nullptr;
        RobinSwitchDodge::StartKitDodge = nullptr;
        TeamFixture::TearDown();
    }
};

TEST_F(SwitchDodgeTest, PerfectOnlyOnAWindowWhoseAttackerIsWithinEightUnits) {
    struct Row {
        float attackerX;
        bool window;
        bool perfect;
    };
    // The limit lies between 7.9 and 8.1. The last row has an attacker at distance 1 but no
    // window, so closeness alone is not enough.
    const Row rows[] = {{7.9f, true, true}, {8.1f, true, false}, {1, false, false}};
    for (const Row& r : rows) {
        bulletTimes = slowMotions = 0;
        Mainbehavier* attacker = MakeFoe("Attacker", {r.attackerX, 0, 0});
        if (r.window)
            ParryProperty::CreateParryProperty({}, {}, 1, attacker->gameObject()->transform(), 1);
        else
            ParryProperty::ClearParryProperty();
        EXPECT_EQ(RobinSwitchDodge::CheckPerfectDodge(hero), r.perfect) << r.attackerX;
        EXPECT_EQ(bulletTimes, r.perfect ? 1 : 0);
        // A dodge that is not perfect still plays slow motion, so exactly one of the two effects
        // runs per row.
        EXPECT_EQ(slowMotions, r.perfect ? 0 : 1);
    }
}

TEST_F(SwitchDodgeTest, NoDodgeForABenchedPausedOrUncontrollableUnit) {
    // The window points at the hero's own transform, putting the attacker at distance zero. Only
    // the state of the unit can then cause the refusals below.
    ParryProperty::CreateParryProperty({}, {}, 1, hero->gameObject()->transform(), 1);
    HeroBody* benched = MakeHero("Benched", false);
    EXPECT_FALSE(RobinSwitchDodge::CheckPerfectDodge(benched));
    hero->isControlable = false;  // the body's own flag, as Controlable keeps it
    EXPECT_FALSE(RobinSwitchDodge::CheckPerfectDodge(hero));
    hero->isControlable = true;
    manager->gameStatus = true;
    EXPECT_FALSE(RobinSwitchDodge::CheckPerfectDodge(hero));
    EXPECT_EQ(bulletTimes + slowMotions, 0);
}

TEST_F(SwitchDodgeTest, TryStartAsksTheKitsAndTheParryLockIsReleased) {
    EXPECT_FALSE(RobinSwitchDodge::TryStart(hero->gameObject()));
    RobinSwitchDodge::StartKitDodge = [](sky::SceneObject& o) { return o.name() == "Robin"; };
    EXPECT_TRUE(RobinSwitchDodge::TryStart(hero->gameObject()));
    // The hook takes a reference, so a null object has to be turned away before the hook is
    // called.
    EXPECT_FALSE(RobinSwitchDodge::TryStart(nullptr));
    hero->parrying = hero->attacking = true;
    hero->walkable = hero->attackable = false;
    RobinSwitchDodge::ReleaseLegacyParryLock(hero);
    EXPECT_FALSE(hero->parrying);
    EXPECT_FALSE(hero->attacking);
    // The release turns on all five permissions, including the three this test never switched off.
    EXPECT_TRUE(hero->walkable && hero->attackable && hero->jumpable && hero->abilityable && hero->turnaroundable);
}

TEST(DodgeSettingsTest, SpeedsAndTimer) {
    EXPECT_FLOAT_EQ(DodgeSettings::Speed(false, true), 48);
    EXPECT_FLOAT_EQ(DodgeSettings::Speed(true, true), 96);
    EXPECT_FLOAT_EQ(DodgeSettings::Speed(true, false), 80);
    float elapsed = 0;
    EXPECT_FALSE(DodgeSettings::Advance(elapsed, 0.2f, 0.3f));
    // A negative step is ignored, so elapsed stays at 0.2 and the next 0.1 reaches 0.3. Had it
    // been subtracted, the last call would return false.
    EXPECT_FALSE(DodgeSettings::Advance(elapsed, -5, 0.3f));
    EXPECT_TRUE(DodgeSettings::Advance(elapsed, 0.1f, 0.3f));
}
