// The residual spike: its rise, its blocking collider, its hits and break,
// the suppression beside its target and its layer.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/attackdata.h"
#include "game/enemies/ronova/ronova_judgment_spike.h"

namespace {

// Advances single spikes by hand through waiting, rising, standing and breaking, and checks
// collider, tag, health and the shatter signal at each stage. Time passes for a spike through its
// advance call, so a test decides exactly when the rise happens. Every spike made by the helper
// reports into one shared counter, which therefore covers all spikes of a test. The layer names
// are global state that has to be in place before each test.
class JudgmentSpikeTest : public ::testing::Test {
protected:
    sky::Engine engine;
    int shattered = 0;

    void SetUp() override {
        // Names are added just where they are missing, so a set-up that already has them keeps its
        // own slots.
        if (sky::Layers::NameToLayer("Ground") < 0) sky::Layers::SetName(8, "Ground");
        if (sky::Layers::NameToLayer("Building") < 0) sky::Layers::SetName(11, "Building");
    }
    // The layer test wipes the names, so they are restored here for the tests that follow in the
    // same process.
    void TearDown() override { SetUp(); }

    RonovaJudgmentSpike* Make(int hits = 4, float x = 0) {
        // Base at y 1, width 2, height 4 and a delay of 0.5 s; the tests' time steps are chosen
        // around that delay.
        RonovaJudgmentSpike* s = RonovaJudgmentSpike::Create(nullptr, x, 1, 2, 4, 0.5f, hits, "enemy", true);
        s->Shattered.Connect([this](RonovaJudgmentSpike*) { ++shattered; });
        return s;
    }
    // A spike without a collider counts as not blocking.
    static bool Blocks(const RonovaJudgmentSpike& s) { return s.solid.Get() && s.solid->enabled(); }
};

TEST_F(JudgmentSpikeTest, RisesBlocksAndShattersOnItsFourthHitOfAnyDamage) {
    RonovaJudgmentSpike* s = Make();
    EXPECT_EQ(s->gameObject()->name(), RonovaJudgmentSpike::kObjectName);
    EXPECT_EQ(s->gameObject()->tag(), "enemy");
    EXPECT_FLOAT_EQ(s->transform()->position().y, 1);
    s->TakeHit();
    EXPECT_EQ(s->HitsTaken(), 0) << "a hit before the rise is ignored";
    s->Advance(0.2f);
    EXPECT_FALSE(Blocks(*s));
    // 0.2 + 0.4 = 0.6 s passes the 0.5 s delay, and the collider comes on with the rise.
    s->Advance(0.4f);
    EXPECT_TRUE(s->Risen());
    EXPECT_TRUE(Blocks(*s));
    Attackdata tiny;
    tiny.selfdamage = 0.001f;
    // Damage of 0.001 takes off as much as the 1e6 below: one hit each, through either overload.
    for (int i = 0; i < 3; ++i) s->gethit(tiny);
    EXPECT_EQ(s->HitsTaken(), 3);
    EXPECT_FLOAT_EQ(s->HitFlash(), RonovaJudgmentSpike::kHitFlash);
    EXPECT_EQ(shattered, 0);
    s->gethit(1e6f, 1, 1, Mainbehavier::Element::火);
    EXPECT_EQ(shattered, 1);
    EXPECT_TRUE(s->Broken());
    EXPECT_FLOAT_EQ(s->BrokenAge(), 0);
    EXPECT_EQ(s->gameObject()->tag(), "Untagged");
    EXPECT_FALSE(Blocks(*s));
    // Once broken, a hit, a second shatter and more time must neither signal again nor raise the
    // hit count; the age alone goes on.
    s->TakeHit();
    s->Shatter();
    s->Advance(0.1f);
    EXPECT_EQ(shattered, 1) << "later hits do nothing";
    EXPECT_EQ(s->HitsTaken(), 4);
    EXPECT_FALSE(Blocks(*s)) << "a broken spike never blocks again";
    EXPECT_NEAR(s->BrokenAge(), 0.1f, 1e-5f);
}

TEST_F(JudgmentSpikeTest, FewerThanOneHitCountsAsOne) {
    RonovaJudgmentSpike* s = Make(0);
    EXPECT_FLOAT_EQ(s->MaxHealth, 1);
    s->Advance(1);
    s->TakeHit();
    EXPECT_EQ(shattered, 1);
}

TEST_F(JudgmentSpikeTest, ARiseBesideTheTargetIsSuppressedUnseenAndSilent) {
    sky::SceneObject* hero = sky::SceneObject::Create("Hero");
    struct Case {
        float heroX;
        bool suppressed;
    };
    // Width 2: the clearance is 1 + 1.5 either side.
    for (const Case c : {Case{2.4f, true}, Case{-2.4f, true}, Case{2.6f, false}}) {
        hero->transform()->SetPosition({c.heroX, 0, 0});
        RonovaJudgmentSpike* s = Make();
        // The target may be given after creation, as long as it is there before the rise, when the
        // distance is tested.
        s->avoid = hero->transform();
        s->Advance(0.3f);
        EXPECT_FALSE(s->Suppressed()) << "nothing happens before the rise";
        s->Advance(0.3f);
        EXPECT_EQ(s->Suppressed(), c.suppressed) << c.heroX;
        EXPECT_EQ(Blocks(*s), !c.suppressed) << c.heroX;
        if (c.suppressed) {
            EXPECT_GE(s->BrokenAge(), 1) << "past the break picture at once";
            EXPECT_FLOAT_EQ(s->health, 0);
            EXPECT_EQ(s->gameObject()->tag(), "Untagged");
        }
    }
    // The counter covers all three spikes: the suppressed ones broke without the signal, and the
    // third still stands.
    EXPECT_EQ(shattered, 0);
}

TEST_F(JudgmentSpikeTest, StandsOnBuildingElseGroundElseItsOwnLayer) {
    EXPECT_EQ(Make()->gameObject()->layer(), sky::Layers::NameToLayer("Building"));
    // Each reset takes one name away, so the choice falls from Building to Ground and then to
    // layer 0.
    sky::Layers::ResetToDefaults();
    sky::Layers::SetName(8, "Ground");
    EXPECT_EQ(Make()->gameObject()->layer(), 8);
    sky::Layers::ResetToDefaults();
    EXPECT_EQ(Make()->gameObject()->layer(), 0);
}

}  // namespace
