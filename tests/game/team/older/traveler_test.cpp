/*
 * Tests a hero whose held skill keeps its blades going, picks up an element from a foe it strikes,
 * and whose burst throws a tornado. The skill is driven by key and read back through the
 * animator's held flag, the cool-down and the element on the first attack area. The tornado is
 * released by a direct call, and the dash is pressed out of step with physics.
 */
#include "content/heroes/older_heroes.h"
#include "content/heroes/traveler_content.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "game/combat/projectiles/attackarea.h"
#include "game/combat/projectiles/tornado.h"
#include "game/team/older/traveler.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class TravelerTest : public OlderFixture {
protected:
    Traveler* traveler = nullptr;
    void SetUp() override {
        content::RegisterTravelerContent();  // the tornado
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kOlderTravelerTemplate));
        traveler = hero->GetComponent<Traveler>();
        ASSERT_NE(traveler, nullptr);
    }
    bool Held() const { return Anim()->GetBool(Traveler::kHeldParameter); }
    // The first attack area; the skill's element is read from it, and foes are placed at its x.
    attackarea* Area() const { return older->attackarea.front().Get(); }
    // A foe standing in the first hit volume, wet or charged.
    Mainbehavier* WetFoe(Mainbehavier::Element aura) {
        Mainbehavier* foe = MakeFoe(Area()->transform()->position().x, 1);
        // A hit of 1 damage is enough to leave the aura on the foe before the blades arrive.
        foe->gethit(1, 0, 0, aura, Mainbehavier::hitmode::q轻击, 0, true);
        Frames(1);
        return foe;
    }
};

// Let go early, or held on: the blades stop on release or after two seconds,
// and only the release starts the cool-down.
TEST_F(TravelerTest, TheHeldSkillEndsOnReleaseOrAfterTwoSeconds) {
    struct Case {
        float hold, endsAfter;
    };
    // Held for 0.5 s, the key goes up at frame 25 and the blades stop with it. Held for 3 s, the
    // release would come at frame 150, but the skill ends by itself near frame 100.
    for (const Case c : {Case{0.5f, 0.5f}, Case{3.0f, 2.0f}}) {
        SCOPED_TRACE(c.hold);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        Key(Action::Skill, true);
        Frames(1);
        ASSERT_TRUE(Held());
        // Starts at 1 because one frame has already run with the key down. The limit of 200 frames
        // turns a skill that never ends into a failed check, not an endless loop.
        int frames = 1;
        const int holdFrames = static_cast<int>(c.hold * 50 + 0.5f);
        for (; Held() && frames < 200; ++frames) {
            if (frames == holdFrames) Key(Action::Skill, false);
            EXPECT_LE(traveler->abilitycooldownnow, 0) << "no cool-down while the skill is held";
            Frames(1);
        }
        // Needed when the skill timed out before the release inside the loop.
        Key(Action::Skill, false);
        EXPECT_NEAR(frames / 50.0f, c.endsAfter, 0.06f);
        Frames(10);
        EXPECT_TRUE(Anim()->GetCurrentAnimatorStateInfo(0).IsName("AbilityRelease"));
        EXPECT_GT(traveler->abilitycooldownnow, 0) << "the release starts the cool-down";
        EXPECT_EQ(traveler->abilityenergy, 0);
    }
}

TEST_F(TravelerTest, EachUseTakesUpOneElementAndDropsItWhenTheHeldClipEnds) {
    Mainbehavier* foe = WetFoe(Mainbehavier::Element::水);
    ASSERT_EQ(foe->Elist[0], Mainbehavier::Element::水);
    Key(Action::Skill, true);
    Frames(12);  // the first blades have struck
    EXPECT_TRUE(traveler->touchelement);
    const auto taken = Area()->Aelement;
    // The area takes the result of elementtransform, so compare with that and not with the foe's
    // aura itself.
    EXPECT_EQ(taken, Mainbehavier::elementtransform(Mainbehavier::Element::水));
    EXPECT_EQ(older->currentElement, taken);
    foe->gethit(1, 0, 0, Mainbehavier::Element::雷, Mainbehavier::hitmode::q轻击, 0, true);
    // 32 frames, or 0.64 s, into the hold: the skill is still running when the second element is
    // offered.
    Frames(20);
    EXPECT_EQ(Area()->Aelement, taken) << "at most one element per use";
    Key(Action::Skill, false);
    Frames(40);
    EXPECT_FALSE(traveler->touchelement);
    EXPECT_EQ(Area()->Aelement, Mainbehavier::Element::无);
}

TEST_F(TravelerTest, TheTornadoIsMarkedAsTheBurst) {
    older->direction = -1;
    // 60 percent, hence the factor 0.6 in the damage check below.
    older->ATKpercent = 60;
    traveler->ReleaseTornado();
    sky::SceneObject* spun = traveler->tornado2.Get();
    ASSERT_NE(spun, nullptr);
    auto* t = spun->GetComponent<tornado>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->data.ApplicationTag, Traveler::kBurstTag);
    EXPECT_EQ(t->direction, -1);
    EXPECT_FLOAT_EQ(t->damage, older->ATK() * 0.6f);
    EXPECT_LT(spun->transform()->position().x, hero->transform()->position().x);
}

// The modes run from the physics step: one press is one dash even when it
// falls in a frame without a physics step.
TEST_F(TravelerTest, OneDashPressGivesOneDash) {
    // One frame of about 7 ms first, so the press does not fall on the first frame of the stage.
    engine.StepFrames(1, 1.0f / 144);
    Key(Action::Dash, true);
    int dashes = 0;
    bool was = false;
    for (int i = 0; i < 144; ++i) {
        engine.StepFrames(1, 1.0f / 144);
        if (i == 0) Key(Action::Dash, false);
        if (older->Dashing && !was) ++dashes;
        was = older->Dashing;
    }
    EXPECT_EQ(dashes, 1);
}

}  // namespace
