#include <gtest/gtest.h>

#include <string>

#include "game/combat/attackdata.h"
#include "game/combat/projectiles/tornado.h"
#include "traveler_fixture.h"

namespace {

class TravelerUltimateTest : public TravelerFixture {
protected:
    int Tornadoes() const { return CountNamed<tornado>(std::string(content::kTravelerTornadoTemplate) + "(Clone)"); }
    Attackdata OwnHit() const {
        Attackdata a;
        a.Source = body;
        a.ApplicationTag = "NormalAttack";
        return a;
    }
};

TEST_F(TravelerUltimateTest, NeedsFullEnergyAndReleasesOneTaggedTornado) {
    kit->ChangeUltEnergy(2999);
    Press(Action::Ultimate);
    EXPECT_NE(kit->currentState, State::ULT);
    kit->ChangeUltEnergy(1);
    Press(Action::Ultimate);
    ASSERT_EQ(kit->currentState, State::ULT);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
    EXPECT_TRUE(InAnimator(旅行者::kUltState));
    EXPECT_TRUE(body->isInvincible);
    EXPECT_EQ(Tornadoes(), 0);
    Seconds(0.8f);
    ASSERT_EQ(Tornadoes(), 1);
    auto* spin = kit->tornado2->GetComponent<tornado>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->data.ApplicationTag, 旅行者::kBurstTag);
    EXPECT_EQ(spin->data.Source.Get(), body);
    EXPECT_EQ(spin->direction, 1);
    EXPECT_FLOAT_EQ(spin->damage, body->ATK() * body->ATKpercent / 100);
    EXPECT_NEAR(kit->tornado2->transform()->position().x, hero->transform()->position().x + 1.5f, 1e-3f);
    Seconds(0.6f);
    EXPECT_EQ(kit->currentState, State::Idle);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(Tornadoes(), 1);
}

TEST_F(TravelerUltimateTest, FacingLeftSendsTheTornadoLeft) {
    Key(Action::MoveLeft, true);
    Frames(3);
    Key(Action::MoveLeft, false);
    Frames(3);
    kit->ChangeUltEnergy(3000);
    Press(Action::Ultimate);
    Seconds(0.8f);
    ASSERT_TRUE(kit->tornado2);
    EXPECT_EQ(kit->tornado2->GetComponent<tornado>()->direction, -1);
    EXPECT_LT(kit->tornado2->transform()->position().x, hero->transform()->position().x);
}

TEST_F(TravelerUltimateTest, OnlyOwnMeleeHitsOnFoesFillTheUltimate) {
    Mainbehavier* foe = Foe(30);
    Mainbehavier* bystander = Foe(40, "Untagged");
    Mainbehavier* other = Foe(50);
    struct Case {
        const char* what;
        Attackdata hit;
        Mainbehavier* target;
        float gain;
    };
    Attackdata burst = OwnHit(), reaction = OwnHit(), foreign = OwnHit(), none;
    burst.ApplicationTag = 旅行者::kBurstTag;
    reaction.IsReactionDamage = true;
    foreign.Source = other;
    const Case cases[] = {
        {"own melee hit on a foe", OwnHit(), foe, 50},
        {"tornado hit", burst, foe, 0},
        {"reaction damage", reaction, foe, 0},
        {"another creature's hit", foreign, foe, 0},
        {"a hit without a source", none, foe, 0},
        {"a target without the hostile tag", OwnHit(), bystander, 0},
        {"no target", OwnHit(), nullptr, 0},
    };
    for (const Case& c : cases) {
        kit->ult_energy = 100;
        kit->OnHitTarget(c.hit, c.target);
        EXPECT_FLOAT_EQ(kit->ult_energy, 100 + c.gain) << c.what;
    }
}

TEST_F(TravelerUltimateTest, SixtyQualifyingHitsFillItExactly) {
    Mainbehavier* foe = Foe(30);
    for (int i = 0; i < 59; ++i) kit->OnHitTarget(OwnHit(), foe);
    EXPECT_FLOAT_EQ(kit->ult_energy, 2950);
    kit->OnHitTarget(OwnHit(), foe);
    kit->OnHitTarget(OwnHit(), foe);
    EXPECT_FLOAT_EQ(kit->ult_energy, 3000);
}

TEST_F(TravelerUltimateTest, ASwingOnTwoFoesGivesEnergyForEach) {
    Foe(0.9f);
    Foe(1.2f);
    Frames(2);
    Press(Action::Attack);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(kit->ult_energy, 2 * kit->ultEnergyPerHit);
}

TEST_F(TravelerUltimateTest, TheTornadosOwnHitsGiveNoEnergy) {
    Foe(3);
    Frames(2);
    kit->ChangeUltEnergy(3000);
    Press(Action::Ultimate);
    Seconds(3);  // the tornado grows, drifts into the foe and pulses
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
}

TEST_F(TravelerUltimateTest, PassiveRecoveryFillsSkillEnergyNotTheUltimate) {
    float before = body->energy;
    kit->RecoverPassiveEnergy(1.5f, 2);
    EXPECT_FLOAT_EQ(body->energy, before + 2 * 2 * 1.5f);
    EXPECT_FLOAT_EQ(kit->ult_energy, 0);
}

TEST_F(TravelerUltimateTest, TheDiagnosticLineComesOncePerSecondAndNotWhileTimeStands) {
    auto lines = [&] {
        int n = 0;
        for (const sky::LogLine& l : log.Lines())
            if (l.text.rfind("[旅行者] state=", 0) == 0) ++n;
        return n;
    };
    log.Clear();
    kit->diagTimer = 0;
    Seconds(3.05f);
    EXPECT_EQ(lines(), 3);
    EXPECT_NE(kit->DiagnosticLine().find("state=Idle ctl=True"), std::string::npos);
    sky::Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(lines(), 3);
    sky::Time::SetTimeScale(1);
}

}  // namespace
