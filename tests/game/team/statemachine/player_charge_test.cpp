// The state-machine hero's charged attack, air combo, upgrades and blades.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/creature_buffs.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/statemachine/xingjianya.h"
#include "tests/game/team/statemachine/player_fixture.h"

namespace {

// Tests of a charge that pays in pairs of pips: one pair when it starts and one at each Combo
// event it can afford, up to six pips. The tier on release follows the pairs spent.
class PlayerCharge : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // With the clips frozen, none of them can reach its own events, so swings end and charge
        // steps happen exactly when a test calls Event.
        hero->GetComponent<sky::Animator>()->speed = 0;  // the test sends the clip events
    }
    PlayerAttackState& Attack() { return *player->AttackState; }
    // Attack held through the first swing: its end starts the charge.
    void HoldIntoACharge(int pips) {
        // Set before the attack begins, because the first pair is taken when the swing ends with
        // the key still held.
        player->ability_count = pips;
        Key(Action::Attack, true);
        Frames(20);
        ASSERT_TRUE(In(player->AttackState.get()));
        Event(Trigger::StopAttacking);
    }
};

TEST_F(PlayerCharge, AChargeNeedsTwoPipsAndWithTwoFinishesAfterOneStep) {
    HoldIntoACharge(1);
    EXPECT_FALSE(Attack().charging);  // the combo goes on instead
    // One pip cannot pay for a pair, so the held key simply leads to the second swing.
    EXPECT_EQ(player->attackcount, 2);
    Key(Action::Attack, false);
    Seconds(0.3f);
    Event(Trigger::StopAttacking);

    HoldIntoACharge(2);
    ASSERT_TRUE(Attack().charging);
    EXPECT_EQ(player->ability_count, 0);
    // 7 is the count during a charge; the release changes it to 6.
    EXPECT_EQ(player->attackcount, 7);
    Event(Trigger::Combo);  // two more cannot be paid: the charge finishes
    EXPECT_TRUE(Attack().charged);
    EXPECT_EQ(player->chargedAttackTier, 1);
    EXPECT_FLOAT_EQ(hero->GetComponent<sky::Animator>()->speed, 0);  // the frozen pose
    Key(Action::Attack, false);
    Seconds(0.34f);  // the pose holds 0.3 s, then the attack ends
    EXPECT_TRUE(In(player->IdleState.get()));
    EXPECT_EQ(player->attackcount, 2);
    // SetUp put the speed at 0, so reading 1 shows that the end of the attack writes the speed
    // itself. From here on the clips run on their own.
    EXPECT_FLOAT_EQ(hero->GetComponent<sky::Animator>()->speed, 1);
}

TEST_F(PlayerCharge, AChargeNeverSpendsMoreThanSixAndReleasesInFull) {
    HoldIntoACharge(6);
    std::vector<int> pips;
    for (int i = 0; i < 3; ++i) {
        Event(Trigger::Combo);
        pips.push_back(player->ability_count);
    }
    // Starting the charge already took 6 down to 4, so the three steps read 2, 0 and 0. The third
    // step finds nothing more to spend and releases, with three pairs paid and therefore tier 3.
    EXPECT_EQ(pips, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Attack().spentResource, 6);
    EXPECT_TRUE(Attack().charged);
    EXPECT_EQ(player->attackcount, 6);  // "SA1"
    EXPECT_EQ(player->chargedAttackTier, 3);
}

TEST_F(PlayerCharge, AChargeReleasesByItselfAfterOnePointFourSeconds) {
    HoldIntoACharge(6);
    Seconds(1.3f);
    EXPECT_TRUE(Attack().charging);
    // The total is now 1.42 s, just past the limit. No Combo event was sent, so only the starting
    // pair was paid and the tier is 1 although four pips remain.
    Seconds(0.12f);
    EXPECT_FALSE(Attack().charging);
    EXPECT_EQ(player->attackcount, 6);
    EXPECT_EQ(player->chargedAttackTier, 1);
}

TEST_F(PlayerCharge, LettingGoFinishesAtTheNextStepWithATierOfAtLeastOne) {
    HoldIntoACharge(6);
    Key(Action::Attack, false);
    // The release of the key needs a frame to be noticed. It does not end the charge at once; the
    // next step does, and that step takes no further pair, so 2 stay spent and 4 are left.
    Frames(1);
    Event(Trigger::Combo);
    EXPECT_TRUE(Attack().charged);
    EXPECT_EQ(Attack().spentResource, 2);
    EXPECT_EQ(player->ability_count, 4);
    EXPECT_EQ(player->chargedAttackTier, 1);
    EXPECT_TRUE(Attack().blade);
}

// Step n pushes the base size - 1.3 n in front; the base is never taken off.
TEST_F(PlayerCharge, ZoomStepsComeOffWhenTheChargeEndsOrIsInterrupted) {
    HoldIntoACharge(6);
    Event(Trigger::Combo);
    Event(Trigger::Combo);
    // The newest size is at the front. Starting the charge adds no zoom, so two steps give two
    // entries in front of the base.
    ASSERT_EQ(camera->Flist.size(), 3u);
    EXPECT_FLOAT_EQ(camera->Flist[0], 8 - 2.6f);
    EXPECT_FLOAT_EQ(camera->Flist[1], 8 - 1.3f);
    EXPECT_FLOAT_EQ(camera->Flist[2], 8);
    Event(Trigger::Combo);  // the full release
    EXPECT_EQ(camera->Flist, (std::vector<float>{8}));

    Key(Action::Attack, false);
    Event(Trigger::StopAttacking);
    Seconds(0.3f);
    HoldIntoACharge(6);
    Event(Trigger::Combo);
    ASSERT_EQ(camera->Flist.size(), 2u);
    // This way out skips the release, so the zoom must also be removed when the state is left
    // early. Otherwise the camera would stay at 6.7.
    Key(Action::Dash, true);  // a dash breaks the charge off
    Frames(1);
    Key(Action::Dash, false);
    ASSERT_TRUE(In(player->DashState.get()));
    EXPECT_EQ(camera->Flist, (std::vector<float>{8}));
}

TEST_F(PlayerCharge, UpgradeSixThrowsVolleysOfThreeBladesWhileCharging) {
    player->Level = 6;
    HoldIntoACharge(6);
    const auto count = [] { return static_cast<int>(sky::FindObjectsOfType<射弹移动轨迹>().size()); };
    // Taken after the charge has begun, so blades already in flight do not count towards the
    // volley.
    const int before = count();
    Event(Trigger::Combo);  // step 1: forward
    Seconds(0.25f);
    EXPECT_EQ(count(), before + 3);
}

TEST_F(PlayerCharge, TheAirComboRunsOneToFourThenGoesOnFromTheSecond) {
    // High enough that the hero does not land during the five swings.
    hero->transform()->SetPosition({0, 30, 0});
    player->jumping = true;
    Key(Action::Attack, true);
    Frames(1);
    Key(Action::Attack, false);
    std::vector<int> counts;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(In(player->AttackState.get()));
        counts.push_back(player->attackcount);
        // The press comes while the swing is still running and is kept until StopAttacking ends
        // it, which chains the next swing instead of ending the attack.
        Key(Action::Attack, true);
        Frames(1);
        Key(Action::Attack, false);
        Event(Trigger::StopAttacking);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 2}));
    // The opening press and the five presses in the loop make six entries. This index keeps
    // growing while attackcount wraps from 4 back to 2.
    EXPECT_EQ(player->airAttackIndex, 6);  // every entry in the air counts
}

TEST_F(PlayerCharge, TheAirSkillFloatsTheHeroUntilItEnds) {
    hero->transform()->SetPosition({0, 30, 0});
    player->jumping = true;
    player->energy = 30;
    // The ground skill is requested, and entering the state while jumping turns it into type 4.
    player->AbilityState->type = 1;
    player->ChangeState(player->AbilityState.get());
    ASSERT_EQ(player->AbilityState->type, 4);
    Frames(5);
    EXPECT_FLOAT_EQ(player->rb->gravityScale(), 0);
    // Gravity is off, so the hero must not be carried upwards by speed left from before.
    EXPECT_LE(player->rb->velocity().y, 0);
    Event(Trigger::StopAttacking);
    EXPECT_FLOAT_EQ(player->rb->gravityScale(), 7);
}

// From level 3 each tier adds 0.2, with tiers above 3 treated as 3, so tier 9 gives 1.6. From
// level 5 the buff multiplies on top: 1.4 times 1.25 is 1.75. At level 4 the same buff has no
// effect.
TEST_F(PlayerCharge, UpgradesRaiseTheDamageByTierAndBySnapshotBuffs) {
    struct Case {
        int level, tier;
        bool buff;
        float multiplier;
    } cases[] = {{0, 3, false, 1},    {2, 2, true, 1},      {3, 0, false, 1},   {3, 1, false, 1.2f},
                 {3, 3, false, 1.6f}, {3, 9, false, 1.6f},  {4, 2, true, 1.4f}, {5, 2, true, 1.75f},
                 {5, 0, true, 1.25f}};
    for (const Case& c : cases) {
        player->Level = c.level;
        player->SetChargedAttackTier(c.tier);
        // The buff outlives a case, so it is taken off first; otherwise the second row's buff
        // would still be present in the later ones.
        player->Buffs().Remove(player, Player::kUltimateBuffId, CreatureBuffStat::SnapshotDamageMultiplier);
        if (c.buff)
            player->Buffs().Apply(player, Player::kUltimateBuffId, CreatureBuffStat::SnapshotDamageMultiplier, 1.25f, 10);
        EXPECT_NEAR(player->UpgradeDamageMultiplier(), c.multiplier, 1e-5f) << c.level << " tier " << c.tier;
    }
    player->Buffs().Remove(player, Player::kUltimateBuffId, CreatureBuffStat::SnapshotDamageMultiplier);
    player->Level = 5;
    player->StartUltimateDamageBuff();
    EXPECT_NEAR(player->Buffs().Product(CreatureBuffStat::SnapshotDamageMultiplier), 1.25f, 1e-5f);
}

TEST_F(PlayerCharge, BladesFlyAtTheirAngleWithTheUpgradedDamage) {
    auto* miyabi = hero->GetComponent<星见雅>();
    player->Level = 3;
    player->SetChargedAttackTier(2);
    // Level 3 with tier 2 gives 1.4, and ATKpercent is a percentage, hence the division by 100.
    const float damage = 1.4f * player->ATK() * player->ATKpercent / 100;
    struct Case {
        sky::Vec2 direction;
        int side;  // 0: the direction variant
        float angle, knockback;
        bool flipped;
    } cases[] = {{{0, 0}, 0, 0, 1, false}, {{-1, 1}, 0, 135, 1, false}, {{}, 1, 0, 2, false}, {{}, -1, 180, 2, true}};
    // A side of 0 selects the call with a direction, where (-1, 1) becomes 135 degrees and a zero
    // vector becomes 0. A side of -1 turns the blade by 180 degrees, and the vertical flip keeps
    // its picture upright.
    for (const Case& c : cases) {
        sky::SceneObject* blade = c.side ? miyabi->Blade(c.side, 1, 3) : miyabi->Blade(c.direction, 1, 1);
        ASSERT_NE(blade, nullptr);
        auto* flight = blade->GetComponent<射弹移动轨迹>();
        EXPECT_NEAR(flight->angle, c.angle, 1e-3f);
        EXPECT_FLOAT_EQ(flight->strength, c.knockback);
        EXPECT_FLOAT_EQ(flight->speed, 80);
        EXPECT_NEAR(flight->damage, damage, 1e-3f);
        EXPECT_EQ(flight->tags, "MagicBullet");
        EXPECT_EQ(blade->GetComponent<sky::SpriteRenderer>()->flipY, c.flipped);
    }
}

}  // namespace
