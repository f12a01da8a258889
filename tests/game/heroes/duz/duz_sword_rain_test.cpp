/*
 * Covers what falls, hovers or zooms around the transformed hero: the two sword rains, the rings
 * of hovering swords, the display swords of the form's end and the camera during the ultimate.
 * Counting rests on a shared set of object ids, which tells projectiles that are new from those
 * already seen. Tests therefore empty it of news before they start a rain, then sample once per
 * frame. The camera tests must hand over a lens before the ultimate starts, except the one that
 * proves it plays without.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "duz_fixture.h"
#include "engine/cameras/camera_components.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/transform.h"
#include "game/combat/projectiles/flying_sword.h"
#include "game/combat/projectiles/moving_projectile.h"
#include "game/team/controlable.h"

namespace {

class DuzRainTest : public DuzFixture {
protected:
    // Object ids reported so far, shared by the calls for different projectile types. It only
    // grows unless a test clears it.
    std::set<int> m_seen;

    // x of every projectile of type T first seen this frame.
    template <class T>
    std::vector<float> NewOnes() {
        // An insert succeeds only for an id not met before, so a projectile is returned once, at
        // its place when first sampled. The first call also returns what was already in the scene,
        // which is why tests make one call and drop its result.
        std::vector<float> xs;
        for (T* p : sky::FindObjectsOfType<T>())
            if (m_seen.insert(p->gameObject()->GetInstanceID()).second) xs.push_back(p->transform()->position().x);
        return xs;
    }
    // Gives up after 400 frames without reporting it; the expectations after the call have to show
    // whether the form ended.
    void RunToEnd() {
        for (int i = 0; i < 400 && kit->isTransformed; ++i) Frames(1);
    }
    void EnterUltimateForm() {
        kit->ult_energy = 3000;
        kit->EnterTransformState(true);
    }
    // A virtual camera with its framing, handed to the camera controller.
    sky::CameraFraming* GiveTheCameraALens() {
        sky::SceneObject* o = sky::SceneObject::Create("VirtualCamera");
        auto* lens = o->AddComponent<sky::VirtualCamera>();
        // The base size for the zoom tests: 8 gives 16 in the second phase. The framing's floor of
        // 1 is the value the ultimate must give back.
        lens->lens.orthographicSize = 8;
        auto* framing = o->AddComponent<sky::CameraFraming>();
        framing->minimumOrthoSize = 1;
        camera->cm = lens;
        return framing;
    }
};

TEST_F(DuzRainTest, TheMieRainDropsTenSwordsOverEightUnitsAndTheEnhancedFifteenOverTwelve) {
    struct Case {
        bool enhanced;
        int count;
        float width;
    };
    for (const Case& c : {Case{false, 10, 8}, Case{true, 15, 12}}) {
        SCOPED_TRACE(c.count);
        // Clearing forgets the previous case, and the call after it registers any swords still
        // lying around, so only swords of the coming rain are counted.
        m_seen.clear();
        NewOnes<飞剑射弹>();
        kit->enhancedMieActive = c.enhanced;
        const float hx = hero->transform()->position().x;
        // The tally runs on over both cases, 10 and then 25, so the difference is compared.
        const int before = kit->tally.rainSwords;
        kit->Skill2();
        std::vector<float> xs;
        for (int i = 0; i < 60; ++i) {
            // Sampled before the step, so a sword's x is read as close to its spawn as possible;
            // it flies at a slant and would drift out of the width.
            for (float x : NewOnes<飞剑射弹>()) xs.push_back(x - hx);
            Frames(1);
        }
        EXPECT_EQ(kit->tally.rainSwords - before, c.count);
        ASSERT_EQ(static_cast<int>(xs.size()), c.count);
        float widest = 0;
        for (float x : xs) widest = std::max(widest, std::fabs(x));
        EXPECT_LE(widest, c.width / 2 + 0.5f);  // one frame of slanted flight at most
        // Keeps the rain from bunching in the middle: the widest sword must lie beyond 2 for the
        // plain rain (4 - 2) and beyond 4 for the enhanced one (6 - 2).
        EXPECT_GT(widest, c.width / 2 - 2);
    }
}

TEST_F(DuzRainTest, TheBladeRainStartsLeftThenRight) {
    EnterUltimateForm();
    NewOnes<射弹移动轨迹>();
    const float hx = hero->transform()->position().x;
    kit->StartTransformBladeRain();
    std::vector<float> xs;
    // Reading after single frames keeps the blades in order of appearance, so the first two
    // entries show the sides. Eight frames are the most it waits.
    for (int i = 0; i < 8 && xs.size() < 2; ++i) {
        for (float x : NewOnes<射弹移动轨迹>()) xs.push_back(x);
        Frames(1);
    }
    ASSERT_GE(xs.size(), 2u);
    EXPECT_LT(xs[0], hx);
    EXPECT_GT(xs[1], hx);
}

TEST_F(DuzRainTest, RingsSpreadInThreeRowsAndAFourthEventSpawnsNothing) {
    struct Case {
        // A row reaches 1.5 times its radius to either side: 3, 5 and 7 give 4.5, 7.5 and 10.5.
        // With the third radius left out, the row still appears and reaches 9.
        std::vector<float> radii;
        float thirdHalfWidth;
    };
    for (const Case& c : {Case{{3, 5, 7}, 10.5f}, Case{{3, 5}, 9}}) {
        SCOPED_TRACE(c.radii.size());
        kit->ultTransformRingRadii = c.radii;
        EnterUltimateForm();
        const sky::Vec3 here = hero->transform()->position();
        // Three calls fill the rows with six swords each, 18 in all; the fourth must leave that
        // number alone.
        for (int i = 0; i < 4; ++i) kit->SpawnUltTransformSwordRing();
        ASSERT_EQ(kit->ultTransformSwords.size(), 18u);
        const float halfWidths[] = {4.5f, 7.5f, c.thirdHalfWidth};
        for (int ring = 0; ring < 3; ++ring) {
            // Swords are stored row after row from left to right, so ring * 6 is the left end and
            // ring * 6 + 5 the right end. The rows start at the hero's height and rise by 0.8, to
            // 0, 0.8 and 1.6.
            const auto* first = kit->ultTransformSwords[ring * 6]->GetComponent<飞剑射弹>();
            const auto* last = kit->ultTransformSwords[ring * 6 + 5]->GetComponent<飞剑射弹>();
            EXPECT_NEAR(first->hoverCenter.x - here.x, -halfWidths[ring], 1e-3);
            EXPECT_NEAR(last->hoverCenter.x - here.x, halfWidths[ring], 1e-3);
            EXPECT_NEAR(first->hoverCenter.y - here.y, 0.8f * ring, 1e-3);
        }
        // A new ultimate transformation destroys the swords still hovering.
        std::vector<sky::Ref<sky::SceneObject>> old = kit->ultTransformSwords;
        EnterUltimateForm();
        Frames(1);
        // A reference turns false once its object is destroyed, which is why the old list was
        // copied before the new form replaced it.
        for (auto& s : old) EXPECT_FALSE(s);
        kit->endingTransformation = true;
        kit->FinishTransformEndState();
        Frames(1);
    }
}

TEST_F(DuzRainTest, DisplaySwordsNeverHitAndTheLastBlastFallsOnTheHeroWithoutATarget) {
    // A count of 0 still shows one sword, so the end never plays without any.
    kit->transformEndSwordCount = 0;
    kit->SpreadTransformEndSwords();
    ASSERT_EQ(kit->transformEndDisplaySwords.size(), 1u);
    kit->transformEndSwordCount = 12;
    kit->transformEndSwordPrefab = kit->bladeScript[1];  // a flying sword, made harmless
    kit->SpreadTransformEndSwords();
    ASSERT_EQ(kit->transformEndDisplaySwords.size(), 12u);
    // The flying component has to stay on the copy but be switched off; the search includes
    // inactive children so none is missed.
    for (auto& s : kit->transformEndDisplaySwords)
        for (飞剑射弹* f : s->GetComponentsInChildren<飞剑射弹>(true)) EXPECT_FALSE(f->enabled());
    // Gives the swords 0.6 s to spread before they are called back, and 0.4 s afterwards to
    // arrive. On arrival they become children of the upper body and move with it.
    Frames(30);
    kit->FollowTransformEndSwordsToUpperBody();
    Frames(20);
    sky::Transform* upper = hero->transform()->Find(duz::kUpperBodyChild);
    ASSERT_NE(upper, nullptr);
    for (auto& s : kit->transformEndDisplaySwords) EXPECT_EQ(s->transform()->parent(), upper);

    NewOnes<射弹移动轨迹>();
    kit->transformEndTarget = nullptr;
    kit->SpawnTransformEndBladeAtTarget();
    bool onHero = false;
    // The blast is picked out by its name and by standing at the hero's x, because other
    // projectiles of this type may be about.
    for (射弹移动轨迹* p : sky::FindObjectsOfType<射弹移动轨迹>())
        if (p->gameObject()->name().find("Blast") != std::string::npos &&
            std::fabs(p->transform()->position().x - hero->transform()->position().x) < 1e-3)
            onHero = true;
    EXPECT_TRUE(onHero);
}

TEST_F(DuzRainTest, TheSecondPhaseZoomsSlowlyThenBurstsThenSitsOnTwiceTheBase) {
    sky::CameraFraming* framing = GiveTheCameraALens();
    EnterUltimateForm();
    // The form was entered without a key press, so there is no release to wait for and the flag is
    // cleared by hand. The same is done before the other finishers here.
    kit->ultTransformAwaitingUltRelease = false;
    ASSERT_GE(FramesUntil(State::Idle), 0);
    kit->ChangeState(State::ULT);
    // The framing's own floor of 1 would limit how close the zoom can go, so it is lowered for the
    // length of the ultimate.
    EXPECT_FLOAT_EQ(framing->minimumOrthoSize, 0.01f);
    EXPECT_FLOAT_EQ(kit->ultCameraBaseSize, 8);
    ASSERT_GE(FramesUntilAnimator(duz::kUlt2, 100), 0);
    float slowEnd = 0;
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        if (!InAnimator(duz::kUlt2)) break;
        const float t = ClipTime();  // the zoom of this frame saw the clip one frame earlier
        // Overwritten until 0.15 of the clip, so it ends as the size at the close of the slow
        // zoom: above the base of 8 but still well short of 16.
        if (t < 0.15f) slowEnd = camera->CurrentSize();
        // The burst between 0.15 and 0.3 is left unchecked. From 0.3 the size must sit at exactly
        // 2 * 8 = 16, and the last tenth is left out because the phase is about to change.
        if (t >= 0.3f && t < 0.9f) {
            EXPECT_FLOAT_EQ(camera->CurrentSize(), 16) << t;
        }
    }
    EXPECT_GT(slowEnd, 8);
    EXPECT_LT(slowEnd, 11);
    RunToEnd();
    EXPECT_FLOAT_EQ(framing->minimumOrthoSize, 1);
    EXPECT_TRUE(camera->autoRestoreSize);
    EXPECT_FALSE(camera->focusPlayerOnly);

    // Destroyed mid-ultimate, the kit gives the framing its floor back.
    EnterUltimateForm();
    kit->ultTransformAwaitingUltRelease = false;
    ASSERT_GE(FramesUntil(State::Idle), 0);
    kit->ChangeState(State::ULT);
    // Makes sure the floor really is lowered at this moment; otherwise finding 1 after the
    // destruction would prove nothing.
    ASSERT_FLOAT_EQ(framing->minimumOrthoSize, 0.01f);
    sky::Destroy(hero);
    Frames(1);
    EXPECT_FLOAT_EQ(framing->minimumOrthoSize, 1);
}

TEST_F(DuzRainTest, WithoutALensTheUltimatePlaysWithoutZooming) {
    EnterUltimateForm();
    kit->ultTransformAwaitingUltRelease = false;
    ASSERT_GE(FramesUntil(State::Idle), 0);
    kit->ChangeState(State::ULT);
    // With no lens to act on, the zoom must not hold up the phases: all three have to complete and
    // the form has to end within 400 frames.
    for (int i = 0; i < 400 && kit->isTransformed; ++i) Frames(1);
    EXPECT_FALSE(kit->isTransformed);
    EXPECT_EQ(kit->tally.ultPhasesCompleted, 3);
}

}  // namespace
