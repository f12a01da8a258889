/*
 * Checks a sword hero's skill string, blade glow, plunge, parries, fire bird and sound lookup.
 * Most tests drive the hero by key and read the animator's parameters or state next to the body's
 * cool-downs and flags; the parry test instead feeds hits straight into the body. Each stage
 * starts landed, in the standing state and with a full parry gauge. Values that a strike or plunge
 * changes are compared with a reading taken beforehand or with the class's own constants.
 */
#include <string>

#include "content/heroes/older_heroes.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/light2d.h"
#include "game/combat/attackdata.h"
#include "game/team/gamemanager.h"
#include "game/team/older/new_behaviour_script.h"
#include "tests/game/team/older/older_fixture.h"

namespace {

class FireSwordTest : public OlderFixture {
protected:
    NewBehaviourScript* sword = nullptr;
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BuildStage(content::kFireSwordTemplate));
        sword = hero->GetComponent<NewBehaviourScript>();
        ASSERT_NE(sword, nullptr);
        ASSERT_TRUE(Anim()->GetCurrentAnimatorStateInfo(0).IsName("待机")) << "arrived in the air, landed";
        input->ParryTime = PlayerInput::kMaxParry;
    }
    float Light() const { return older->attackanim.front()->GetComponent<sky::Light2D>()->intensity; }
    bool FlameShown() const { return sword->flame->activeSelf(); }
    // Run under ASSERT_NO_FATAL_FAILURE: a failed ASSERT here returns from this helper alone, and
    // the test would go on with the hero on the ground.
    void Jump() {
        Key(Action::Jump, true);
        Frames(2);
        Key(Action::Jump, false);
        ASSERT_TRUE(older->jumping);
    }
};

// Strikes one and two leave the skill ready; the third, or one in the air,
// starts half the cool-down and the string over.
TEST_F(FireSwordTest, TheThirdOrAnAirborneStrikeStartsHalfTheCooldown) {
    struct Strike {
        int shownCount;
        bool ready;
    };
    for (const Strike s : {Strike{1, true}, Strike{2, true}, Strike{3, false}}) {
        SCOPED_TRACE(s.shownCount);
        Press(Action::Skill);

        EXPECT_EQ(Anim()->GetInteger("abilitycount"), s.shownCount);
        if (s.ready)
            EXPECT_LE(older->abilitycooldownnow, 0);
        else
            EXPECT_NEAR(older->abilitycooldownnow, 0.5f, 0.05f);
        Frames(30);  // the strike's clip ends
    }
    EXPECT_EQ(sword->abilitycount, 1);
    // A new stage clears the half cool-down left by the third strike, so the airborne strike is
    // the first of its string. It shows count 1 and still starts the cool-down, which on the
    // ground takes a third strike.
    TearDown();
    ASSERT_NO_FATAL_FAILURE(SetUp());
    ASSERT_NO_FATAL_FAILURE(Jump());
    older->abilityable = true;
    Press(Action::Skill);
    EXPECT_EQ(Anim()->GetInteger("abilitycount"), 1);
    EXPECT_NEAR(older->abilitycooldownnow, 0.5f, 0.05f) << "an airborne strike ends the string";
    EXPECT_EQ(sword->abilitycount, 1);
}

TEST_F(FireSwordTest, TheBladeGlowsInSkillsFromTheUltimatesEighthFrameAndInFire) {
    struct Case {
        const char* state;
        float time;
        bool fire;
        bool glows;
    };
    // The ultimate's sixteen frames over 1.2 s: frame 8 begins at half the clip.
    for (const Case c : {Case{"Ability1", 0.3f, false, true}, Case{"Ult", 0.3f, false, false},
                         Case{"Ult", 0.6f, false, true}, Case{"Attack1", 0.2f, false, false},
                         Case{"Attack1", 0.2f, true, true}}) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.time));
        older->currentElement = c.fire ? Mainbehavier::Element::火 : Mainbehavier::Element::无;
        Anim()->Play(c.state, 0, c.time);
        // Freezes the clip at the chosen point, so the one frame below judges the glow for that
        // pose and does not move past it.
        Anim()->speed = 0;
        Frames(1);
        EXPECT_EQ(FlameShown(), c.glows);
        EXPECT_FLOAT_EQ(Light(), c.glows ? NewBehaviourScript::kGlowIntensity : 0);
    }
}

TEST_F(FireSwordTest, APlungeRaisesTheRestrictionOnlyWhileItRuns) {
    // Kept to show both halves of the rule: the plunge adds its amount on top, and the end takes
    // the same amount off, so repeated plunges do not add up.
    const float before = older->restriction;
    ASSERT_NO_FATAL_FAILURE(Jump());
    Frames(3);
    Key(Action::Attack, true);
    Frames(2);
    Key(Action::Attack, false);
    ASSERT_TRUE(sword->fallingattack);
    EXPECT_FLOAT_EQ(older->restriction, before + NewBehaviourScript::kPlungeRestriction);
    // Ends as soon as the plunge does; the cap of 150 frames, 3 s, stops a plunge that never lands
    // from hanging the test.
    for (int i = 0; i < 150 && sword->fallingattack; ++i) Frames(1);
    EXPECT_FALSE(sword->fallingattack);
    EXPECT_FLOAT_EQ(older->restriction, before);
}

// A hit while swinging is parried, the sourceless one too; otherwise it lands.
TEST_F(FireSwordTest, AHitWhileSwingingIsParried) {
    Mainbehavier* foe = MakeFoe(hero->transform()->position().x + 2, 1);
    const float health = older->health;
    struct Case {
        bool withSource;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.withSource);
        // The gauge is refilled and invincibility cleared for each case, so the second starts like
        // the first and it is the parry, not leftover invincibility, that spares the hero.
        input->ParryTime = PlayerInput::kMaxParry;
        older->attacking = true;
        older->isInvincible = false;
        Attackdata hit;
        if (c.withSource) hit.Source = foe;
        const float avoided = manager->avoidhitcount;
        // Zeroed so that any stiffness seen after the hit comes from this parry. In the case
        // without a source the foe stands just as near and must stay at 0.
        foe->stiffness = 0;
        older->gethit2(100, 1, 5, Mainbehavier::Element::无, Mainbehavier::hitmode::q轻击, 0, false, &hit);
        EXPECT_EQ(older->health, health);
        EXPECT_EQ(manager->avoidhitcount, avoided + 1);
        EXPECT_EQ(foe->stiffness > 0, c.withSource) << "only an attacker there is told";
        EXPECT_TRUE(Anim()->GetCurrentAnimatorStateInfo(0).IsName(NewBehaviourScript::kCounterState));
        Frames(40);
    }
    // The same hit with no swing running must land: health drops, and the count of hits taken
    // rises instead of the count avoided.
    older->attacking = false;
    older->isInvincible = false;
    const float hits = manager->gethitcount;
    older->gethit2(100, 1, 5, Mainbehavier::Element::无, Mainbehavier::hitmode::q轻击, 0, false, nullptr);
    EXPECT_LT(older->health, health);
    EXPECT_EQ(manager->gethitcount, hits + 1);
}

TEST_F(FireSwordTest, TheSwitchParryResetsEveryAnimatorParameter) {
    Anim()->SetInteger("attackcount", 2);
    Anim()->SetBool("walk", true);
    Anim()->SetTrigger("attack");
    sword->StartParry();
    EXPECT_EQ(Anim()->GetInteger("attackcount"), 0);
    EXPECT_FALSE(Anim()->GetBool("walk"));
    EXPECT_FALSE(Anim()->GetBool("attack")) << "the trigger is cleared";
    EXPECT_FALSE(older->attackable);
}

TEST_F(FireSwordTest, TheFireBirdCutsThePercentageUntilTheNextClip) {
    // 500 and 300 both lie above the 160 that bounds the swing's percentage, so a reading of 160
    // or less later can only come from the swing's clip.
    older->ATKpercent = 500;
    sword->releasfirebird();
    EXPECT_FLOAT_EQ(older->ATKpercent, 300);
    Press(Action::Attack);
    Frames(3);
    EXPECT_NE(older->ATKpercent, 300) << "the swing keys its own percentage";
    EXPECT_LE(older->ATKpercent, 160);
}

TEST_F(FireSwordTest, ASoundIndexOutsideTheListIsLoggedAndPlaysNothing) {
    sky::LogCapture log;
    // The list's size is the first index past its end and -1 the first before its start, so both
    // bounds are tried, with one error expected for each.
    sword->PlaySoundEffect(static_cast<int>(sword->SoundEffects.size()));
    sword->PlaySoundEffect(-1);
    EXPECT_EQ(log.Count(sky::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("sound index"));
}

}  // namespace
