// The pyro swordsman's upgrades and the kit's guarded failures: the flame-edge
// short burst, the pyro buff's stacking, the stronger ultimate, the blades of
// backfire and embers, a missing firebird and sounds out of range.
#include <gtest/gtest.h>

#include <cmath>

#include "game/combat/creature_buffs.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/shared_dodge_charges.h"
#include "tests/game/heroes/diluc/diluc_fixture.h"

namespace {

class DilucUpgrades : public DilucFixture {
protected:
    // Leaves the attack key down, so the caller decides how the slash ends. A fatal assertion in a
    // helper returns from the helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void HoldTheSlash() {
        SetEnergy(80);
        Key(Action::Attack, true);
        ASSERT_GE(FramesUntil(State::SpecialAttack, 60), 0);
    }
    // Counts by tag, since other projectiles may share this component type.
    int Blades() const {
        int n = 0;
        for (auto* p : sky::FindObjectsOfType<射弹移动轨迹>())
            if (p->data.ApplicationTag == 迪卢克::kFlameBladeTag) ++n;
        return n;
    }
};

TEST_F(DilucUpgrades, ThreeFlameEdgeStacksEndTheSlashInTheShortBurstUnlessDashing) {
    body->Level = 6;
    for (bool dash : {true, false}) {
        SCOPED_TRACE(dash);
        ASSERT_GE(FramesUntil(State::Idle, 300), 0);
        ASSERT_NO_FATAL_FAILURE(HoldTheSlash());
        // Each completed cycle adds one stack. No frame runs before the checks, so the clock still
        // reads its full 5 s.
        for (int i = 0; i < 3; ++i) kit->CompleteHeldAttackCycle();
        EXPECT_EQ(kit->flameEdgeStacks, 3);
        EXPECT_FLOAT_EQ(kit->flameEdgeRemaining, 5);
        const int birds = Birds();
        if (dash) {
            // Fills the shared dodge charges so that the dash cannot be refused for want of one.
            SharedDodgeCharges::SetCount(SharedDodgeCharges::Capacity);
            Press(Action::Dash);
            // Released after the dash has taken over and dropped the stacks, so letting go finds
            // nothing to turn into a burst.
            Key(Action::Attack, false);
            EXPECT_EQ(kit->currentState, State::Dash);
            EXPECT_EQ(kit->flameEdgeStacks, 0);
            // Longer than the 0.3 s within which the burst below makes its bird, so a bird
            // released by mistake would be counted.
            Seconds(1);
            EXPECT_EQ(Birds(), birds);
            continue;
        }
        Key(Action::Attack, false);
        Frames(1);
        EXPECT_EQ(kit->currentState, State::ULT);
        EXPECT_TRUE(kit->shortBurst);
        EXPECT_TRUE(InAnimator("短大招"));
        EXPECT_EQ(kit->flameEdgeStacks, 0);
        EXPECT_FALSE(body->isInvincible);
        Seconds(0.3f);
        ASSERT_EQ(Birds(), birds + 1);
        const 火鸟* bird = sky::FindObjectsOfType<火鸟>().back();
        EXPECT_TRUE(bird->horizontalFlight);
        // The 1.1 is the multiplier that upgrade 5 gives the ultimate, still in force at level 6.
        // With an attack of 200 at 100 % the bird deals 1.1 * 200 * 0.2 * 0.5 = 22.
        EXPECT_NEAR(bird->damage, 1.1f * body->ATK() * body->ATKpercent / 100 * 0.2f * 0.5f, 1e-3f);
        EXPECT_EQ(bird->data.ApplicationTag, 迪卢克::kBurstTag);
    }
}

TEST_F(DilucUpgrades, TheSkillPyroBuffGrowsWithoutLimit) {
    body->Level = 4;
    Mainbehavier* foe = Foe(2);
    SetEnergy(50);
    kit->ChangeState(State::Skill);
    for (int swing = 1; swing <= 8; ++swing) {
        // Clearing the flag by hand stands for a new swing; without it the hits after the first
        // swing would grant nothing.
        kit->skillHitGranted = false;
        kit->OnSkillHit(AreaRecord(), foe);
        kit->OnSkillHit(AreaRecord(), foe);  // once per swing
    }
    const float value = body->Buffs().Value(kit, 迪卢克::kSkillPyroBuff, CreatureBuffStat::PyroDamageBonus, 0);
    EXPECT_NEAR(value, 8 * 0.15f, 1e-4f);
    // Each grant renews the 6 s and does not add to it, while the values add up: eight swings give
    // 8 * 0.15 = 1.2.
    EXPECT_NEAR(body->Buffs().Remaining(kit, 迪卢克::kSkillPyroBuff, CreatureBuffStat::PyroDamageBonus), 6, 1e-4f);
}

TEST_F(DilucUpgrades, UpgradeFiveStrengthensTheUltimateAndItsBirdsHeal) {
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        body->Level = level;
        const float multiplier = level >= 5 ? 1.1f : 1.0f;
        EXPECT_FLOAT_EQ(kit->UltimateDamageMultiplier(), multiplier);
        kit->SpawnFirebird(hero->transform()->position() + sky::Vec3{5, 0, 0}, 1, false);
        EXPECT_FLOAT_EQ(sky::FindObjectsOfType<火鸟>().back()->ownerHealFraction, level >= 5 ? 0.1f : 0.0f);
        // Outside the ultimate, melee damage stays unchanged at both levels. During it, upgrade 5
        // turns 100 into 110.
        EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 100);
        kit->ult_energy = 3000;
        Press(Action::Ultimate);
        ASSERT_EQ(kit->currentState, State::ULT);
        EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(100), 100 * multiplier);
        // Waits for the ultimate to end, or its bonus would still apply when the next level checks
        // the unchanged 100.
        ASSERT_GE(FramesUntil(State::Idle, 120), 0);
    }
}

TEST_F(DilucUpgrades, EmbersAndBackfireSpendChargesOnlyOnBladesMade) {
    body->Level = 3;
    for (bool withTemplate : {false, true}) {
        SCOPED_TRACE(withTemplate);
        // Keeps the template so that it can be put back after the pass that runs without it.
        sky::Ref<sky::SceneObject> blade = kit->flameBladePrefab;
        if (!withTemplate) kit->flameBladePrefab = nullptr;
        kit->emberCharges = 1;
        kit->attackIndex = 3;
        // Entering the fourth hit with a charge in hand marks the release as pending, whether or
        // not a blade can be made.
        kit->ChangeState(State::Attack);
        EXPECT_TRUE(kit->emberReleasePending);
        const int before = Blades();
        kit->ReleaseEmberBlades();
        // One ember charge pays for two blades. With no template nothing is made, and the charge
        // is kept.
        EXPECT_EQ(Blades(), before + (withTemplate ? 2 : 0));
        EXPECT_EQ(kit->emberCharges, withTemplate ? 0 : 1);
        kit->flameBladePrefab = blade;
        kit->ChangeState(State::Idle);
    }
    body->Level = 2;
    ASSERT_NO_FATAL_FAILURE(HoldTheSlash());
    kit->backfireCharges = 2;
    const int before = Blades();
    // A swing of the held slash trades one backfire charge for one blade, so 2 charges become 1.
    kit->OnAttackSwing(body);
    EXPECT_EQ(kit->backfireCharges, 1);
    EXPECT_EQ(Blades(), before + 1);
    // A missing sprite must keep the charge just as a missing template does.
    kit->flameBladeSprite = nullptr;
    kit->OnAttackSwing(body);
    EXPECT_EQ(kit->backfireCharges, 1);
    Key(Action::Attack, false);
}

TEST_F(DilucUpgrades, ASkillHitGivesBackfireAndTheComboGivesEmbers) {
    body->Level = 3;
    Mainbehavier* foe = Foe(2);
    SetEnergy(50);
    kit->ChangeState(State::Skill);
    kit->OnSkillHit(AreaRecord(), foe);
    EXPECT_EQ(kit->backfireCharges, 5);
    kit->ChangeState(State::Attack);
    // Two landed hits of the same combo swing give a single ember, while the skill hit above gave
    // five backfire charges at once.
    kit->OnFourthAttackHit(AreaRecord(), foe);
    kit->OnFourthAttackHit(AreaRecord(), foe);
    EXPECT_EQ(kit->emberCharges, 1);
}

TEST_F(DilucUpgrades, WithoutAFirebirdTemplateOneErrorNoBirdButTheRecoilStill) {
    kit->firebird = nullptr;
    body->direction = 1;
    // Called twice to show that the error is logged once. Both calls still apply the recoil, which
    // is set against the facing direction and not summed: it reads -30 after two calls, not -60.
    const sky::Vec2 first = kit->releasfirebird();
    kit->releasfirebird();
    EXPECT_EQ(Birds(), 0);
    int complaints = 0;
    for (const sky::LogLine& l : log.Lines())
        complaints += l.level == sky::LogLevel::Error && l.text.find("firebird") != std::string::npos;
    EXPECT_EQ(complaints, 1);
    EXPECT_NEAR(std::hypot(first.x, first.y), 1, 1e-4f);
    EXPECT_FLOAT_EQ(body->Force, -30);
}

TEST_F(DilucUpgrades, SoundsOutOfRangePlayNothingAndKeepTheVoiceReady) {
    // Valid indexes are now 0 to 2, so the three calls below cover values past the end and one
    // below zero.
    kit->SoundEffects.resize(3);
    for (int i : {5, 12, -1}) kit->PlaySelfSound(i);
    EXPECT_EQ(log.Count(sky::LogLevel::Warning), 3);
    EXPECT_EQ(kit->nextAttackVoiceTime, 0);  // a line that could not play keeps the next one ready
    kit->PlaySelfSound(2);
    EXPECT_GT(kit->nextAttackVoiceTime, sky::Time::GameTime());
}

TEST_F(DilucUpgrades, TheUltimateClipReleasesItsBirdsThroughItsEvents) {
    kit->ult_energy = 3000;
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::ULT);
    ASSERT_GE(FramesUntil(State::Idle, 120), 0);
    // One from "releasfirebird", one aimed by the clip's vector argument.
    EXPECT_EQ(kit->tally.firebirds, 2);
}

}  // namespace
