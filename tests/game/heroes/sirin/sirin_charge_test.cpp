// The held charge: its stages, its caps in a long frame, the pulses' healing,
// the shared hit set of the strike and its waves, the upgraded percentages and
// the protection undone once when she leaves the field.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/combat/creature_buffs.h"
#include "game/robin/robin_sound_wave.h"
#include "game/ui/sirin_ignition_indicator.h"
#include "tests/game/heroes/sirin/sirin_fixture.h"

namespace {

class SirinCharge : public SirinFixture {
protected:
    // Holds Attack from idle with the stars given until the charge starts.
    void StartCharge(float stars) {
        kit->starEnergy = stars;
        Key(Action::Attack, true);
        ASSERT_GE(FramesUntil(State::SpecialAttack, 60), 0);
    }
};

TEST_F(SirinCharge, StagesByTheStarsConsumed) {
    struct Case {
        float stars, holdSeconds;
        bool second;
    } cases[] = {
        {450, 3, false},   // drains to 0 after 1.5 s and releases itself
        {600, 3, true},    // held to the end
        {600, 1.9f, false},  // released before the last stars
        {600, 0, false},   // released at once: still a strike
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(StartCharge(c.stars));
        const float start = kit->chargeStartStars;
        const int seconds = kit->tally.chargesSecondStage, firsts = kit->tally.chargesFirstStage;
        Seconds(c.holdSeconds);
        Key(Action::Attack, false);
        Frames(2);
        EXPECT_EQ(kit->tally.chargesSecondStage - seconds, c.second ? 1 : 0) << c.stars << " " << c.holdSeconds;
        EXPECT_EQ(kit->tally.chargesFirstStage - firsts, c.second ? 0 : 1) << c.stars << " " << c.holdSeconds;
        EXPECT_EQ(kit->chargeSecondStage, c.second);
        EXPECT_FLOAT_EQ(kit->starEnergy, 0) << "the stars left are lost";
        if (c.holdSeconds == 0) {
            EXPECT_FALSE(kit->chargeFirstCuePlayed);
            EXPECT_LT(kit->releasedChargeConsumption, 20);
        } else if (!c.second) {
            EXPECT_NEAR(kit->releasedChargeConsumption, std::min(start, 570.0f), 12);
        }
        ASSERT_GE(FramesUntil(State::Idle, 120), 0);
        Frames(30);
    }
}

TEST_F(SirinCharge, ALongFrameCatchesUpButNeverPastItsCaps) {
    kit->fullChargeDuration = 0.1f;  // pulses every 1/120 s
    kit->magicStackTickInterval = 0.05f;
    ASSERT_NO_FATAL_FAILURE(StartCharge(600));
    engine.Tick(0.3f);
    EXPECT_EQ(kit->chargeHits, 西琳::ChargePulseMax);
    EXPECT_EQ(kit->chargeMagicStacks, 4);
    EXPECT_TRUE(kit->chargeReleasing) << "the stars ran out in the same update";
    Key(Action::Attack, false);
}

TEST_F(SirinCharge, EveryFoeInAPulseHealsTheTeam) {
    for (float dx : {1.0f, 2.0f, 3.0f}) FoeAhead(dx);
    Frames(2);
    body->health = 500;
    ASSERT_NO_FATAL_FAILURE(StartCharge(600));
    const float before = body->health;
    const int pulses = kit->chargeHits;
    while (kit->chargeHits == pulses) Frames(1);
    EXPECT_FLOAT_EQ(body->health - before, 150);
    Key(Action::Attack, false);
}

// The strike and both waves share one hit set: a foe the strike hit is not hit
// again by a wave; each wave takes its damage per target, the upgraded
// percentage for a foe whose badge shows stacks.
TEST_F(SirinCharge, TheStrikeAndItsWavesShareOneHitSet) {
    Mainbehavier* near = FoeAhead(1.2f);
    Mainbehavier* burning = FoeAhead(3.5f);
    Mainbehavier* behind = FoeAhead(-3.5f);
    Frames(2);
    kit->GetStatus(burning).AttributionTime = 20;
    kit->AddIgnition(burning, 2);
    body->Level = 6;
    kit->chargeSecondStage = true;
    const float attack = body->ATK();
    kit->StrikeCharge();
    auto waves = sky::FindObjectsOfType<RobinSoundWave>();
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(kit->tally.waves, 2);
    EXPECT_EQ(&waves[0]->hitTargets.Current(), &waves[1]->hitTargets.Current()) << "one set for both";
    EXPECT_EQ(waves[0]->hitTargets.Current().count(sky::Ref<Mainbehavier>(near)), 1u) << "the strike's foe is in it";
    EXPECT_FLOAT_EQ(waves[0]->resolveDamage(*near), attack * 10);
    EXPECT_FLOAT_EQ(waves[0]->resolveDamage(*burning), attack * 21.75f);
    const float nearAfterStrike = near->health;
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(near->health, nearAfterStrike) << "no wave hits it again";
    EXPECT_LT(burning->health, burning->MaxHealth);
    EXPECT_LT(behind->health, behind->MaxHealth) << "the wave to the left";
    EXPECT_TRUE(sky::FindObjectsOfType<RobinSoundWave>().empty()) << "gone after 0.48 s";

    kit->chargeSecondStage = false;
    kit->StrikeCharge();
    EXPECT_TRUE(sky::FindObjectsOfType<RobinSoundWave>().empty()) << "a first stage has no waves";
}

TEST_F(SirinCharge, LeavingTheFieldMidChargeUndoesItsProtectionOnce) {
    const float restriction = body->restriction;
    ASSERT_TRUE(body->canParry);
    ASSERT_NO_FATAL_FAILURE(StartCharge(600));
    EXPECT_FALSE(body->canParry);
    EXPECT_FLOAT_EQ(body->restriction, restriction + 1000);
    EXPECT_NE(body->Buffs().Find(kit, 西琳::kChargeDefense, CreatureBuffStat::IncomingDamageMultiplier), nullptr);
    kit->setactivefalse();
    EXPECT_TRUE(body->canParry);
    EXPECT_FLOAT_EQ(body->restriction, restriction);
    EXPECT_EQ(body->Buffs().Find(kit, 西琳::kChargeDefense, CreatureBuffStat::IncomingDamageMultiplier), nullptr);
    body->restriction = restriction + 5;
    kit->EndChargeProtection();
    kit->RestoreChargeParry();
    EXPECT_FLOAT_EQ(body->restriction, restriction + 5) << "restored once only";
    Key(Action::Attack, false);
}

}  // namespace
