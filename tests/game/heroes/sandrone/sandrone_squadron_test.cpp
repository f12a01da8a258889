// The cryo gunner's drones and hits: the squadron's differences from the
// other gunner's, the skill's drones, ultimate energy and the ultimate's
// heals, the winding stacks and the hook that lives as long as the kit.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/combat/creature_buffs.h"
#include "game/heroes/himeko/drown.h"
#include "tests/game/heroes/sandrone/sandrone_fixture.h"

namespace {

// Drives the kit and its squadron directly, then reads back counts, health, energy and buffs.
// Drones are made by hand through the fixture or by a key press, and hits are faked by raising the
// body's OnHit event, which the kit turns into ultimate energy, heals and winding stacks. Tests
// that loop over upgrades run on one scene, so state carries from pass to pass and has to be reset
// or waited out inside the loop.
class SandroneSquadron : public SandroneFixture {
protected:
    // SendDrawn alone does not put the drone in the list the burst works through, so the helper
    // adds it to Drawns itself, as the burst tests need.
    sky::SceneObject* Drone(sky::Vec2 at) {
        sky::SceneObject* d = kit->squadron.SendDrawn(*kit, at, at + sky::Vec2{2, -3});
        kit->squadron.Drawns.push_back(d);
        return d;
    }
    // Only the damage is filled in; the other fields keep their defaults, so a test raising this
    // sees effects that depend on the damage or on the kit's own state.
    static Attackdata Landed(float damage) {
        Attackdata a;
        a.selfdamage = damage;
        return a;
    }
};

TEST_F(SandroneSquadron, TheUltimateSendsSevenDronesOrTenWithUpgradeFive) {
    Foe(6);
    for (int upgrade : {0, 5}) {
        Upgrade(upgrade);
        // Clears the drones of the pass before; otherwise the second count would be 17 instead of
        // 10.
        kit->squadron.KillDrawns();
        kit->SendMultiDrawnToTarget();
        EXPECT_EQ(kit->squadron.LiveDrawns().size(), upgrade >= 5 ? 10u : 7u) << upgrade;
    }
}

// Armed at ATK x ATKpercent, not divided by 100: harmless only because a drone
// never hits on contact.
TEST_F(SandroneSquadron, ADroneIsArmedWithAttackTimesItsPercentAndHasNoContactHits) {
    body->ATKpercent = 120;
    sky::SceneObject* d = Drone({0, 3});
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->GetComponent<Drown>()->damage, body->ATK() * 120);
    EXPECT_EQ(d->GetComponent<sky::Collider2D>(), nullptr);
}

TEST_F(SandroneSquadron, TheBurstEndsOnAnEmptyListAndTheClosingEffectNeedsACurrentTarget) {
    effects->Fxlist.push_back({"大齿轮特效", sky::SceneObject::Create("BigGear")});
    // The pass without a target has to come first: a closing effect left over from the other pass
    // would be found by name and break its check.
    for (bool withTarget : {false, true}) {
        for (float x : {-2.0f, 2.0f}) Drone({x, 4});
        body->CurrentTarget = withTarget ? Foe(6)->gameObject() : nullptr;
        kit->StartRoutine(kit->squadron.DrawnsShootBullet(*kit, 0.3f));
        Seconds(1);  // 15 shots two frames apart, then the lasers and the closing effect
        EXPECT_EQ(sky::FindObjectByName("BigGear(Clone)") != nullptr, withTarget) << withTarget;
        Seconds(1);
        EXPECT_TRUE(kit->squadron.Drawns.empty());
    }
    // A list emptied during the burst ends it: no lasers.
    Drone({0, 4});
    // Counted before the burst and compared with "at most", since lasers from the passes above may
    // still expire during the second that follows.
    const int lasers = Count<Laser>();
    kit->StartRoutine(kit->squadron.DrawnsShootBullet(*kit, 0.3f));
    kit->squadron.KillDrawns();
    Seconds(1);
    EXPECT_LE(Count<Laser>(), lasers);
}

TEST_F(SandroneSquadron, ADroneLaserIsCryoAtCameraLevelThreeWithTheChargeEffect) {
    sky::SceneObject* d = Drone({0, 4});
    kit->squadron.CommandDrawnToLaser(*kit, d);
    auto lasers = sky::FindObjectsOfType<Laser>();
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_FLOAT_EQ(lasers[0]->cameraeffect, 3);
    EXPECT_EQ(lasers[0]->data.selfelement, Mainbehavier::Element::冰);
    EXPECT_FLOAT_EQ(lasers[0]->damage, body->ATK() * 4.6f);
}

TEST_F(SandroneSquadron, TheSkillsDronesShootOnceAndAreGoneAfterASecond) {
    Foe(6);
    for (int upgrade : {0, 3}) {
        Upgrade(upgrade);
        // The first pass leaves the skill cooling down, and a refused press would send no drones.
        kit->skillCD = 0;
        // The spawned counter keeps running over both passes, so only the difference belongs to
        // this press.
        const int before = kit->squadron.spawned;
        Press(Action::Skill);
        EXPECT_EQ(kit->squadron.spawned - before, upgrade >= 3 ? 4 : 2) << upgrade;
        EXPECT_TRUE(kit->squadron.Drawns.empty()) << "the skill's drones are its own";
        Seconds(1.1f);
        EXPECT_EQ(Count<Drown>(), 0);
        Seconds(5);
    }
}

TEST_F(SandroneSquadron, WithoutAFoeTheSkillSendsNoDrones) {
    Press(Action::Skill);
    // The state below still changes to Skill: a missing foe holds back the drones, not the skill.
    EXPECT_EQ(kit->squadron.spawned, 0);
    EXPECT_EQ(kit->currentState, State::Skill);
}

TEST_F(SandroneSquadron, HerHitsFillAQuarterOfTheirDamageAsUltimateEnergy) {
    body->OnHit.Raise(Landed(400));
    EXPECT_FLOAT_EQ(kit->ult_energy, 100);
    // A quarter of 1e6 would be 250000, so the energy stops at its cap of 3000.
    body->OnHit.Raise(Landed(1e6f));
    EXPECT_FLOAT_EQ(kit->ult_energy, 3000);
}

TEST_F(SandroneSquadron, TheUltimateHealsAtMostTwicePerUltimateWithUpgradeFive) {
    for (int upgrade : {4, 5}) {
        Upgrade(upgrade);
        body->health = 500;
        kit->ult_energy = 3000;
        Press(Action::Ultimate);
        ASSERT_EQ(kit->currentState, State::ULT) << upgrade;
        // Four hits against a limit of two heals: with upgrade 5 health goes 500, 550, 600 and
        // stays there, while upgrade 4 leaves it at 500.
        for (int i = 0; i < 4; ++i) body->OnHit.Raise(Landed(10));
        EXPECT_FLOAT_EQ(body->health, upgrade >= 5 ? 600 : 500) << upgrade;
        ASSERT_GE(FramesUntil(State::Idle, 200), 0);
        Seconds(2);
    }
    // Builds on the loop's last pass: upgrade 5 is still on and health stands at 600, so one more
    // heal of 50 gives 650. It also shows that the count of heals starts anew with each ultimate.
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    body->OnHit.Raise(Landed(10));
    EXPECT_FLOAT_EQ(body->health, 650) << "a new ultimate heals again";
}

// Upgrade 2: every landed hit of the gatling adds a stack of +3 %, at most 10,
// lapsing 6 s after the last one.
TEST_F(SandroneSquadron, GatlingHitsWindUpToTenStacksThatLapseSixSecondsAfterTheLast) {
    body->OnHit.Raise(Landed(1));
    EXPECT_EQ(kit->windingStacks, 0) << "not in the gatling";
    ASSERT_NO_FATAL_FAILURE(StartGatling());
    body->OnHit.Raise(Landed(1));
    EXPECT_EQ(kit->windingStacks, 0) << "not without upgrade 2";
    Upgrade(2);
    // Two hits more than the cap, so the bonus must stop at 10 x 0.03 = 0.3.
    for (int i = 0; i < 12; ++i) body->OnHit.Raise(Landed(1));
    EXPECT_EQ(kit->windingStacks, 10);
    EXPECT_NEAR(body->Buffs().Sum(CreatureBuffStat::OutgoingDamageBonus), 0.3f, 1e-5f);
    // The stacks outlast the firing: 5.9 s after the release all ten are still there, and at 6.1 s
    // they lapse together along with their buff, not one by one.
    Key(Action::Attack, false);
    Seconds(5.9f);
    EXPECT_EQ(kit->windingStacks, 10);
    Seconds(0.2f);
    EXPECT_EQ(kit->windingStacks, 0);
    EXPECT_FLOAT_EQ(body->Buffs().Sum(CreatureBuffStat::OutgoingDamageBonus), 0);
}

TEST_F(SandroneSquadron, TheHitHookLastsAsLongAsTheKit) {
    // The cast picks the overload taking a combatant; the one that grants energy takes the
    // attack's data.
    kit->OnHit(static_cast<Mainbehavier*>(nullptr));  // the other overload does nothing
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    sky::Destroy(kit);
    Frames(1);
    // The body outlives the kit, so this raise happens with the listener already gone and must not
    // reach it.
    body->OnHit.Raise(Landed(400));
    EXPECT_TRUE(body->OnHit.Empty()) << "the destroyed kit's connection is gone";
}

}  // namespace
