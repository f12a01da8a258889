/*
 * Checks how a hero's melee damage is worked out and passed to the foes inside its hit volumes.
 * The fixture gives the hero two volumes, 20 apart, so a foe can stand in one without touching the
 * other. DoDamage strikes through both, but its result and the OnHit signal depend on the last
 * volume alone. Foes only record the damage they are sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/combat/attackdata.h"
#include "game/team/controlable.h"
#include "team_fixture.h"
#include "tests/game/hero_melee_parts.h"

namespace {

class StruckFoe : public Mainbehavier {
    SKY_COMPONENT(StruckFoe)
public:
    std::vector<float> damages;
    void gethit(const Attackdata& a) override { damages.push_back(a.selfdamage); }
};

class ControlableDamageTest : public TeamFixture {
protected:
    Controlable* body = nullptr;
    int onHits = 0;
    Attackdata lastHit;

    void SetUp() override {
        TeamFixture::SetUp();
        MakeManager();
        body = MakeControlableHero();
        sky::SceneObject* o = body->gameObject();
        body->attackarea = {MakeMeleeVolume(o, 0), MakeMeleeVolume(o, 20)};
        body->OnHit.Connect([this](const Attackdata& a) {
            ++onHits;
            lastHit = a;
        });
    }
    StruckFoe* Foe(float x) { return MakeTaggedFoe<StruckFoe>(x); }
    // The attack values are set after the frames have run. They give a base of 100 x 200/100 =
    // 200, which the expected damages start from.
    void Settle() {
        engine.StepFrames(3, 0.02f);
        body->SetATK(100);
        body->ATKpercent = 200;
    }
};

TEST_F(ControlableDamageTest, OnlyTheLastVolumeDecidesTheAnswer) {
    StruckFoe* foe = Foe(0.5f);  // inside the first volume only
    Settle();
    EXPECT_FALSE(body->DoDamage(50, 0));
    EXPECT_EQ(foe->damages, std::vector<float>{300});  // (50/100 + 1) x 100 x 200/100
    EXPECT_EQ(onHits, 0);
}

TEST_F(ControlableDamageTest, LastVolumeHitRaisesOnHitWithTheFirstVolumesRecord) {
    StruckFoe* foe = Foe(20.5f);  // inside the second volume only
    Settle();
    EXPECT_TRUE(body->DoDamage(0, 3));
    EXPECT_EQ(foe->damages, std::vector<float>{200});
    EXPECT_EQ(onHits, 1);
    // The signal carries the data of volume 0, although volume 1 made the hit. The second argument
    // of DoDamage is added to the hero's strength.
    EXPECT_FLOAT_EQ(lastHit.selfdamage, body->attackarea[0]->data.selfdamage);
    EXPECT_FLOAT_EQ(lastHit.selfstrength, body->strength + 3);
}

TEST_F(ControlableDamageTest, StopAndKeepAttackingArmEveryVolume) {
    Settle();
    // The name has to match the clips letter for letter, including its three e's, because the call
    // is looked up by string.
    EXPECT_TRUE(body->CallByName("KeeepAttacking"));  // as the continuous attack clips call it
    for (auto& area : body->attackarea) {
        EXPECT_TRUE(area->attacking);
        EXPECT_FLOAT_EQ(area->damage, 200);
    }
    EXPECT_TRUE(body->CallByName("StopAttacking"));
    for (auto& area : body->attackarea) EXPECT_FALSE(area->attacking);
}

TEST_F(ControlableDamageTest, OutgoingMeleeModifierNeverGoesBelowZero) {
    struct Case {
        std::function<float(float)> modifier;
        float in, out;
    };
    const Case cases[] = {
        {nullptr, 40, 40},
        {[](float d) { return d * 1.5f; }, 40, 60},
        {[](float d) { return d - 100; }, 40, 0},
    };
    // An empty modifier passes the damage through; 40 - 100 = -60 is raised to 0.
    for (const Case& c : cases) {
        body->OutgoingMeleeDamageModifier = c.modifier;
        EXPECT_FLOAT_EQ(body->ModifyOutgoingMeleeDamage(c.in), c.out);
    }
}

}  // namespace
