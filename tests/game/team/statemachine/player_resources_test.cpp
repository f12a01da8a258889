// The state-machine hero's pips, skill and ultimate energy, passive energy and
// the reaction pip.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/combat/element/element_hooks.h"
#include "game/team/statemachine/xingjianya.h"
#include "tests/game/team/statemachine/player_fixture.h"

namespace {

using PlayerResources = PlayerFixture;

// A gain is accepted even when part of it is lost at the cap, as in 5 + 4 giving 6. A cost is all
// or nothing: with 1 pip a cost of 2 is refused and the pip stays.
TEST_F(PlayerResources, PipsStartAtThreeAndStayBetweenZeroAndSix) {
    EXPECT_EQ(player->ability_count, 3);
    struct Case {
        int start, add;
        bool paid;
        int after;
    } cases[] = {{3, 3, true, 6}, {5, 4, true, 6}, {6, 1, true, 6}, {2, -2, true, 0},
                 {1, -2, false, 1}, {0, -1, false, 0}, {4, -4, true, 0}};
    for (const Case& c : cases) {
        player->ability_count = c.start;
        EXPECT_EQ(player->Add_Resource(c.add), c.paid) << c.start << " + " << c.add;
        EXPECT_EQ(player->ability_count, c.after) << c.start << " + " << c.add;
    }
}

// Energy grows by the time step times the multiplier and stops at 100, so 99.5 + 2 gives 100. A
// step of zero or less changes nothing.
TEST_F(PlayerResources, PassiveEnergyFillsOnlyForwardAndCoolsTheReactionPip) {
    struct Case {
        float start, dt, multiplier, after;
    } cases[] = {{10, 1, 1, 11}, {10, 1, 2, 12}, {99.5f, 1, 2, 100}, {10, 0, 2, 10}, {10, -1, 2, 10}};
    for (const Case& c : cases) {
        player->energy = c.start;
        player->reactionResourceCooldown = 2;
        player->RecoverPassiveEnergy(c.dt, c.multiplier);
        EXPECT_FLOAT_EQ(player->energy, c.after) << c.dt << " x " << c.multiplier;
        // The cooldown falls by plain time. The multiplier speeds up energy but not the reaction
        // pip: after one second at double rate the cooldown reads 1, not 0.
        EXPECT_FLOAT_EQ(player->reactionResourceCooldown, c.dt > 0 ? 2 - c.dt : 2);
    }
}

// The game's own link reaches the hero inside which the source sits.
TEST_F(PlayerResources, AReactionGivesAPipAtMostEveryThreeSeconds) {
    // Stops the test here if the link is not set, because the calls below go straight through it.
    ASSERT_TRUE(ElementHooks::RecoverResourceFromReaction);
    manager->Team = {hero};
    player->ability_count = 0;
    // The blade is a child of the hero, so a reaction caused by the blade is credited to the hero
    // above it.
    sky::SceneObject* blade = sky::SceneObject::Create("Blade", hero->transform());
    auto* bladeBody = blade->AddComponent<Mainbehavier>();
    ElementHooks::RecoverResourceFromReaction(*bladeBody);
    EXPECT_EQ(player->ability_count, 1);
    EXPECT_FLOAT_EQ(player->reactionResourceCooldown, 3);
    ElementHooks::RecoverResourceFromReaction(*player);
    EXPECT_EQ(player->ability_count, 1);  // still cooling down
    // Three seconds of passive recovery bring the cooldown from 3 to 0, so the next reaction pays
    // again.
    player->RecoverPassiveEnergy(3, 1);
    ElementHooks::RecoverResourceFromReaction(*player);
    EXPECT_EQ(player->ability_count, 2);
    // Clears the cooldown so that absence from the team is the only reason left to refuse.
    player->reactionResourceCooldown = 0;
    manager->Team = {nullptr};  // not in the team: nothing
    ElementHooks::RecoverResourceFromReaction(*player);
    EXPECT_EQ(player->ability_count, 2);
}

TEST_F(PlayerResources, TheSkillNeedsThirtyAndTheAirSkillSpendsTwenty) {
    player->energy = 29;
    Key(Action::Skill, true);
    Frames(1);
    EXPECT_TRUE(In(player->IdleState.get()));
    // The key is still held from the failed try, so the skill starts as soon as the energy
    // suffices, without a second press.
    player->energy = 30;
    Frames(1);
    Key(Action::Skill, false);
    ASSERT_TRUE(In(player->AbilityState.get()));
    EXPECT_EQ(player->AbilityState->type, 1);
    EXPECT_NEAR(player->energy, 0, 0.1f);  // plus a frame of passive energy
    // The skill adds two pips to the starting three.
    EXPECT_EQ(player->ability_count, 5);
    EXPECT_FLOAT_EQ(player->ult_energy, 120);
    ASSERT_TRUE(FinishClip());

    player->energy = 30;
    player->jumping = true;
    player->AbilityState->type = 1;
    player->ChangeState(player->AbilityState.get());
    EXPECT_EQ(player->AbilityState->type, 4);
    // The request for type 1 becomes type 4 in the air and costs 20 instead of 30. The comparison
    // can be exact because no frame adds passive energy after the change.
    EXPECT_FLOAT_EQ(player->energy, 10);
    EXPECT_EQ(player->ability_count, 6);
}

TEST_F(PlayerResources, AnUpgradeFourParryMakesTheNextSkillFreeAndReady) {
    player->Level = 4;
    player->energy = 0;
    // Attacking is what turns the coming hit into a parry.
    player->attacking = true;
    Mainbehavier* foe = MakeFoe(3, 1);
    const int pips = player->ability_count;
    player->gethit(HitFrom(foe));
    EXPECT_TRUE(player->nextSkillIsFree);
    EXPECT_EQ(player->ability_count, pips + 1);
    // With player control off, the skill is requested through ml_eclick instead of the keyboard.
    player->Controlable = false;
    player->ml_eclick = true;
    EXPECT_TRUE(player->Ability());
    // The free skill pays by clearing its flag, so energy stays at 0 instead of going to -30, and
    // the skill after it costs energy again.
    player->SpendSkillEnergy(30);
    EXPECT_FALSE(player->nextSkillIsFree);
    EXPECT_FLOAT_EQ(player->energy, 0);
}

TEST_F(PlayerResources, AttacksGiveTwoAndThirtyAndTheUltimateSpendsItsBar) {
    player->energy = 0;
    player->ult_energy = 0;
    player->StartAttacking();
    EXPECT_FLOAT_EQ(player->energy, 2);
    EXPECT_FLOAT_EQ(player->ult_energy, 30);
    // 2990 plus the 30 of one attack would be 3020; the bar stops at 3000.
    player->ult_energy = 2990;
    player->StartAttacking();
    EXPECT_FLOAT_EQ(player->ult_energy, 3000);  // held at the top

    input->ParryTime = 10;
    const int pips = player->ability_count;
    player->AbilityState->type = 3;
    player->ChangeState(player->AbilityState.get());
    EXPECT_FLOAT_EQ(player->ult_energy, 0);
    // The ultimate adds 30 to the parry gauge and up to three pips, which is why the expected
    // count is limited to 6.
    EXPECT_FLOAT_EQ(input->ParryTime, 40);
    EXPECT_EQ(player->ability_count, std::min(pips + 3, 6));
}

TEST_F(PlayerResources, SoundsAndTheNameTableAreBoundsChecked) {
    auto* miyabi = hero->GetComponent<星见雅>();
    ASSERT_NE(miyabi, nullptr);
    EXPECT_GE(miyabi->SoundEffects.size(), 14u);
    const int before = log.Count(sky::LogLevel::Error);
    miyabi->PlaySound(13);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), before);
    miyabi->PlaySound(14);
    miyabi->PlaySound(-1);
    // An index past the end and a negative one each log one error, while 13 logs none.
    EXPECT_EQ(log.Count(sky::LogLevel::Error), before + 2);
    using A = Kelm::Stancewright::Animations;
    EXPECT_EQ(miyabi->GetAnimation("SA1"), A::星见雅SAttack1);
    EXPECT_EQ(miyabi->GetAnimation("ABILITY2"), A::星见雅Ability2);
    EXPECT_EQ(miyabi->GetAnimation("nothing"), A::星见雅ATTACK1);  // the first entry
    PlayerAnimationEnum empty;
    // A filled table answers an unknown name with its first entry. An empty table has none, so it
    // must answer RESET instead of reading past its end.
    EXPECT_EQ(empty.GetAnimation("ATTACK1"), A::RESET);
}

}  // namespace
