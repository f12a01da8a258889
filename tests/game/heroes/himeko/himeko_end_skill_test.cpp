// The gunner's mech and end skill: three lasers whatever cuts the clip, one
// explosion, health after the mech, the missiles, the mech camera, the flash
// against its ink fallback and the ink's globals in real time.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/heroes/himeko/himeko_rift.h"
#include "game/heroes/himeko/himeko_sweep_laser.h"
#include "game/render/combat_impact_flash.h"
#include "tests/game/heroes/himeko/himeko_fixture.h"

namespace {

class HimekoEndSkill : public HimekoFixture {
protected:
    // The flash frames, shader globals and time scale are static state that outlives the scene.
    // Left alone, the ink test's 0.12 time scale would slow whatever test runs next in the same
    // process.
    void TearDown() override {
        CombatImpactFlash::ResetFrames();
        sky::Shader::ResetGlobals();
        sky::Time::SetTimeScale(1);
        HimekoFixture::TearDown();
    }
    float Global(int id) const { return sky::Shader::GetGlobalFloat(id); }
};

TEST_F(HimekoEndSkill, ASwitchThatCutsTheClipStillFiresExactlyThreeLasersAndOneExplosion) {
    Foe(6);
    ASSERT_NO_FATAL_FAILURE(Transform());
    kit->ChangeState(State::EndTransform);
    Frames(40);  // 0.8 s of 2.4: the first laser only
    EXPECT_EQ(kit->tally.endSkillLasers, 1);
    // Finishing the switch-out must catch up on what the cut clip had not reached: the two
    // remaining lasers and then the explosion. The tally counts rifts, so one explosion of three
    // rifts reads as 3.
    kit->FinishSwitchOutAction(true);
    EXPECT_EQ(kit->tally.endSkillLasers, 3);
    EXPECT_EQ(Count<HimekoSweepLaser>(), 3);
    EXPECT_EQ(kit->tally.riftsExploded, 3);
    EXPECT_FALSE(kit->transformed);
    // Both calls repeat work already done, as a late clip event would. The counts must stay at 3.
    kit->FireEndSkillLaser(1);
    kit->ExplodeEndSkillRifts();
    EXPECT_EQ(kit->tally.endSkillLasers, 3) << "no pattern fires twice";
    EXPECT_EQ(kit->tally.riftsExploded, 3) << "the rifts explode once";
}

TEST_F(HimekoEndSkill, TheClipFiresItsLasersInTurnAndItsEndEndsTheMech) {
    ASSERT_NO_FATAL_FAILURE(Transform());
    kit->ChangeState(State::EndTransform);
    ASSERT_TRUE(InAnimator("机甲skill2"));
    EXPECT_TRUE(body->isInvincible);
    // The clip lasts 2.4 s, or 120 frames, so the limit of 200 leaves room without letting a stuck
    // state hang the test.
    ASSERT_GE(FramesUntil(State::Idle, 200), 0);
    EXPECT_EQ(kit->tally.endSkillLasers, 3);
    EXPECT_EQ(kit->tally.riftsExploded, 3);
    EXPECT_FALSE(kit->transformed);
    EXPECT_FALSE(body->isInvincible);
    EXPECT_EQ(kit->tally.impactPath, "ink") << "no flash frames on this stage";
}

TEST_F(HimekoEndSkill, AfterTheMechHealthIsNeverBelowItsValueAtTheTransformationNorAboveTheMaximum) {
    // The result is the larger of the two healths, capped at the maximum of 1000. 800 and 500 give
    // 800, 800 and 900 give 900, and 1200 and 500 give 1000.
    const struct {
        float before, inMech, after;
    } cases[] = {{800, 500, 800}, {800, 900, 900}, {1200, 500, 1000}};
    for (const auto& c : cases) {
        body->health = std::min(c.before, body->MaxHealth);
        ASSERT_NO_FATAL_FAILURE(Transform());
        // Written over after the transformation, because the third case needs a remembered value
        // above the maximum and the body's own health was capped on the line that set it.
        kit->healthBeforeTransformation = c.before;
        body->health = c.inMech;
        kit->EndTransformation();
        EXPECT_FLOAT_EQ(body->health, c.after) << c.before << " " << c.inMech;
        EXPECT_TRUE(body->canParry);
        Frames(5);
    }
}

TEST_F(HimekoEndSkill, TheMechTakesATenthOfTheDamageAndZoomsTheCameraOutByTwo) {
    ASSERT_NO_FATAL_FAILURE(Transform());
    EXPECT_FLOAT_EQ(body->Buffs().Product(CreatureBuffStat::IncomingDamageMultiplier), 0.1f);
    EXPECT_FALSE(body->canParry);
    ASSERT_FALSE(camera->Flist.empty());
    EXPECT_FLOAT_EQ(camera->Flist.front(), 10);
    // The list goes from {10, 8} to {4, 10, 8}. Ending the mech must remove its own 10 by value;
    // dropping the front entry instead would take the boss's size and leave the camera zoomed out.
    camera->Flist.insert(camera->Flist.begin(), 4);  // a boss's size pushed over it
    kit->EndTransformation();
    EXPECT_EQ(camera->Flist, (std::vector<float>{4, 8})) << "the first entry equal to the mech's size goes";
    EXPECT_FLOAT_EQ(body->Buffs().Product(CreatureBuffStat::IncomingDamageMultiplier), 1);
}

TEST_F(HimekoEndSkill, MissileVolleysStartAfterTheLeadAndComeTwoEvery006Seconds) {
    const struct {
        int count, missiles;
    } cases[] = {{0, 0}, {6, 12}};
    for (const auto& c : cases) {
        const int start = kit->tally.homingShots;
        kit->StartRoutine(kit->FireEnhancementMissiles(c.count));
        // At 0.02 s a frame, nothing has flown after 0.1 s, the first pair is out by 0.14 s and
        // the second by 0.2 s. The last wait of 40 frames covers the four volleys left, three
        // frames apart. A count of zero must stay silent throughout.
        Frames(5);  // 0.1 s
        EXPECT_EQ(kit->tally.homingShots - start, 0);
        Frames(2);
        EXPECT_EQ(kit->tally.homingShots - start, c.count ? 2 : 0);
        Frames(3);
        EXPECT_EQ(kit->tally.homingShots - start, c.count ? 4 : 0);
        Frames(40);
        EXPECT_EQ(kit->tally.homingShots - start, c.missiles);
    }
}

TEST_F(HimekoEndSkill, TheFlashPlaysWhenItHasFramesAndTheInkFallbackOtherwise) {
    kit->TriggerEndSkillCameraEffects({1, 1, 0});
    EXPECT_EQ(kit->tally.impactPath, "ink");
    EXPECT_TRUE(kit->endSkillFlashRoutine.IsSet());
    auto frame = sky::Texture::Create(4, 4, "Frame_0");
    sky::Resources::Put<sky::Sprite>(std::string(CombatImpactFlash::kFramesFolder) + "/Frame_0",
                                     sky::Sprite::CreateNormalized(frame, {0, 0, 4, 4}, {0.5f, 0.5f}, 1), "Frame_0");
    // Frames are put into the resources after the first call has already looked for them, so the
    // reset is needed for the flash to look again.
    CombatImpactFlash::ResetFrames();
    kit->TriggerEndSkillCameraEffects({1, 1, 0});
    EXPECT_EQ(kit->tally.impactPath, "flash");
    EXPECT_FALSE(kit->endSkillFlashRoutine.IsSet()) << "the running fallback was stopped";
    // Stopping a routine midway leaves the globals as it last set them, so the strength has to be
    // cleared explicitly or the ink would stay on screen under the flash.
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactStrength), 0);
}

// One frame black, 0.08 s held, one frame white, 0.12 s of fade, all in real time.
TEST_F(HimekoEndSkill, TheInkTimelineRunsInRealTimeUnderTheExplosionsSlowMotion) {
    // On scaled time a frame would advance only 0.0024 s, and the 0.08 s hold would need 34
    // frames, beyond the loop's limit of 20. The expected 4 frames therefore prove that real time
    // is used.
    sky::Time::SetTimeScale(0.12f);
    kit->StartRoutine(kit->EndSkillMangaImpact({0, 0, 0}));
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactBlackFrame), 1);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactThreshold), 0.48f);
    Frames(1);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactBlackFrame), 0);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactStrength), 1);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactRadialBlur), 0.18f);
    int hold = 0;
    // The limit keeps a white frame that never comes from hanging the test; the count then fails
    // the check below.
    while (Global(姬子启行::MangaImpactWhiteFrame) == 0 && hold < 20) {
        Frames(1);
        ++hold;
    }
    EXPECT_EQ(hold, 4) << "0.08 s at 0.02 s a frame";
    Frames(1);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactWhiteFrame), 0);
    // Each frame takes 0.02 of the 0.12 s fade, a sixth of the strength: 5/6 after one frame and
    // 3/6 after three. The five frames that follow are more than the three still needed.
    EXPECT_NEAR(Global(姬子启行::MangaImpactStrength), 5.0f / 6, 0.01f) << "the fade's first step";
    Frames(2);
    EXPECT_NEAR(Global(姬子启行::MangaImpactStrength), 0.5f, 0.01f) << "halfway through the fade";
    EXPECT_NEAR(Global(姬子启行::MangaImpactInkStrength), 0.5f, 0.01f);
    Frames(5);
    EXPECT_FLOAT_EQ(Global(姬子启行::MangaImpactStrength), 0);
    EXPECT_FALSE(kit->endSkillFlashRoutine.IsSet());
}

TEST_F(HimekoEndSkill, TheInkCentresOnAnImpactInFrontOfTheCameraAndOnTheScreenOtherwise) {
    sky::SceneObject* o = sky::SceneObject::Create("MouseCamera");
    o->SetTag("Camera");
    o->transform()->SetPosition({0, 0, -10});
    o->AddComponent<sky::Camera>()->orthographicSize = 5;
    // The camera sees 5 units up and down from its centre, so a height of -5 maps to 0, the bottom
    // edge. An impact at x 100 is far off screen and is clamped to 1. The last impact lies at z
    // -20, behind the camera at -10, and falls back to the centre.
    const struct {
        sky::Vec3 impact;
        float x, y;
    } cases[] = {{{100, 0, 0}, 1, 0.5f}, {{0, -5, 0}, 0.5f, 0}, {{3, 3, -20}, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        kit->StartRoutine(kit->EndSkillMangaImpact(c.impact));
        // Read without stepping a frame: the routine sets the centre before its first wait, so
        // each case sees its own value although the earlier routines have not finished.
        const sky::Vec4 centre = sky::Shader::GetGlobalVector(姬子启行::MangaImpactCenter);
        EXPECT_FLOAT_EQ(centre.x, c.x);
        EXPECT_FLOAT_EQ(centre.y, c.y);
    }
}

}  // namespace
