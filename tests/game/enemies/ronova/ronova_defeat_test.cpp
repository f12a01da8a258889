// The Ronova boss's death hook and her defeat cinematic: who may start it,
// what it does to the boss, the pause it holds for exactly its 5.33 s of real
// time, its marks, and how it ends (finished, aborted, or with a failing
// removal).
#include <stdexcept>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/combat/enemy.h"
#include "tests/game/enemies/ronova/ronova_defeat_fixture.h"

namespace {

// Each test builds the fight with MakeFight, then calls Kill and steps a frame, because the
// cinematic is expected to be running one step after the death. From there the tests differ only
// in how the cinematic ends.
class RonovaDefeatHookTest : public RonovaDefeatFixture {
protected:
    // Passing false gives a perspective camera, which only the refusal case for that camera uses.
    // The two steps at the end let the boss run for a couple of frames before a test changes or
    // kills her.
    void MakeFight(bool orthographic = true) {
        MakeCameraRig(orthographic);
        MakeBoss();
        body->enemyType = Enemy::EnemyType::Boss;  // her removal opens the battle summary
        ArmDefeat();
        Steps(2);
    }
    // Real time runs on at time scale 0: frames of 1/60 s until the cinematic has gone
    // (the boss goes with it, so she is held by a handle).
    int FramesUntilCinematicEnds(int limit = 600) {
        // The loop destroys the boss on its way, so reading the raw brain pointer after a step
        // could touch a dead object. The handle turns empty instead.
        const sky::Ref<RonovaBoss> boss(brain);
        // The check comes before the step, so the result is the number of frames stepped, and 0 if
        // nothing is playing. The cinematic needs about 5.33 * 60 = 320 frames; a result of 600
        // means it did not end within ten seconds.
        for (int i = 0; i < limit; ++i) {
            if (!boss.Get() || !boss->DefeatPlaying()) return i;
            Steps(1);
        }
        return limit;
    }
};

// The first three refusals are expected to be silent, the last three to log the fallback warning.
enum class DefeatRefusal { DisabledBrain, NoManager, PauseOn, NoLance, NoCamera, PerspectiveCamera };

struct RefusalCase {
    DefeatRefusal what;
    bool warns;
};

class RonovaDefeatRefusalTest : public RonovaDefeatHookTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RonovaDefeatRefusalTest, RefusedDefeatLeavesTheOrdinaryDeath) {
    const RefusalCase c = GetParam();
    // The projection is chosen when the rig is built, so this case is handled here and its branch
    // in the switch stays empty.
    MakeFight(c.what != DefeatRefusal::PerspectiveCamera);
    switch (c.what) {
        case DefeatRefusal::DisabledBrain: brain->SetEnabled(false); break;
        case DefeatRefusal::NoManager: sky::Destroy(manager->gameObject()); break;
        case DefeatRefusal::PauseOn: manager->IsDefeatPresentationPaused = true; break;
        case DefeatRefusal::NoLance: brain->defeatLance = nullptr; break;
        case DefeatRefusal::NoCamera: sky::Destroy(camera->gameObject()); break;
        case DefeatRefusal::PerspectiveCamera: break;
    }
    // A frame passes first so that objects given to Destroy in the switch are gone when
    // TryPlayDefeat looks for them.
    Steps(1);
    EXPECT_FALSE(brain->TryPlayDefeat());
    // Read before Kill, so the answer belongs to the direct TryPlayDefeat call and not to the
    // death that follows.
    const bool warned = log.Contains(RonovaBoss::kDefeatFallbackWarning);
    EXPECT_EQ(warned, c.warns);
    Kill();
    Steps(1);
    // The test raised this pause itself and no cinematic runs to lower it, so the test lowers it
    // and sets time back to scale 1 before waiting for the removal.
    if (c.what == DefeatRefusal::PauseOn) {  // the other presentation ends
        manager->IsDefeatPresentationPaused = false;
        sky::Time::SetTimeScale(1);
    }
    EXPECT_FALSE(brain->DefeatPlaying());
    EXPECT_EQ(CountNamed(RonovaDefeatStage::kObjectName), 0);
    // The ordinary removal comes 1.5 s after the death, which leaves 0.2 s of margin.
    Seconds(1.7f);
    EXPECT_EQ(CountNamed("Ronova"), 0) << "the ordinary removal 1.5 s after the death";
}

INSTANTIATE_TEST_SUITE_P(Refusals, RonovaDefeatRefusalTest,
                         ::testing::Values(RefusalCase{DefeatRefusal::DisabledBrain, false},
                                           RefusalCase{DefeatRefusal::NoManager, false},
                                           RefusalCase{DefeatRefusal::PauseOn, false},
                                           RefusalCase{DefeatRefusal::NoLance, true},
                                           RefusalCase{DefeatRefusal::NoCamera, true},
                                           RefusalCase{DefeatRefusal::PerspectiveCamera, true}));

TEST_F(RonovaDefeatHookTest, DeathFreezesTheBossAtTheArenaCentreAndRunsTheCinematic) {
    MakeFight();
    // She starts off centre with a depth of her own, so the checks below can tell a real move to x
    // 0 and hoverHeight from no move at all, and show that z is left alone.
    brain->transform()->SetPosition({6, 4, 0.5f});
    Kill();
    Steps(1);
    ASSERT_TRUE(brain->DefeatPlaying());
    EXPECT_EQ(brain->CurrentStage(), RonovaBoss::Stage::Dead);
    EXPECT_FALSE(brain->animator->enabled());
    EXPECT_FALSE(brain->body->simulated());
    for (sky::Collider2D* c : brain->gameObject()->GetComponentsInChildren<sky::Collider2D>(true))
        EXPECT_FALSE(c->enabled());
    const sky::Vec3 p = brain->transform()->position();
    EXPECT_NEAR(p.x, 0, 1e-4f) << "the confiner's centre";
    EXPECT_NEAR(p.y, brain->hoverHeight, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
    EXPECT_TRUE(manager->IsDefeatPresentationPaused);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0);
    EXPECT_TRUE(GameplayPanelInputLock::IsLocked());
    EXPECT_EQ(Cinematic()->circle, nullptr) << "no phase circle before the phase-two opening";
    EXPECT_FALSE(log.Contains(RonovaBoss::kDefeatFallbackWarning));
}

TEST_F(RonovaDefeatHookTest, ThePauseHoldsForTheCinematicAndTheSummaryOpensOnceAtItsEnd) {
    MakeFight();
    Kill();
    Steps(1);
    ASSERT_TRUE(brain->DefeatPlaying());
    // Counting starts one step after the death, so the total may be a frame or so short; the
    // tolerance of 0.05 s allows three frames.
    const int frames = FramesUntilCinematicEnds();
    EXPECT_NEAR(frames / 60.0f, RonovaDefeatStage::Duration, 0.05f) << "5.33 s of real time at time scale 0";
    EXPECT_FALSE(manager->IsDefeatPresentationPaused);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    Steps(2);
    EXPECT_EQ(CountNamed("Ronova"), 0);
    EXPECT_EQ(CountNamed(RonovaDefeatStage::kObjectName), 0);
    EXPECT_EQ(vcam->gameObject()->GetComponent<RonovaDefeatCameraOffset>(), nullptr) << "the framing is cleared";
    // Three more seconds outlast the ordinary 1.5 s removal, so a second summary from that path
    // would be counted here.
    Seconds(3);
    EXPECT_EQ(manager->battleSummariesShown, 1);
}

TEST_F(RonovaDefeatHookTest, OneLongFrameCrossingSeveralMarksPlaysEachSoundOnceAndOneSeatFlash) {
    MakeFight();
    Kill();
    Steps(1);
    sky::AudioSource* sfx = sound->sfxSource.Get();
    ASSERT_NE(sfx, nullptr);
    // Taken after the death step, so sounds played up to then do not count towards the marks.
    const int before = sfx->oneShotCount();
    engine.Tick(2.5f);  // crosses 0.45, 1.16 and 1.99 s
    EXPECT_EQ(sfx->oneShotCount() - before, 3);
    // About 4.5 s have now passed. Two marks were crossed but only one sound is added, as the seat
    // brings the flash.
    engine.Tick(2.0f);  // crosses 3.99 and the seat at 4.095 s
    EXPECT_EQ(sfx->oneShotCount() - before, 4);
    EXPECT_EQ(CountNamed("战斗全屏黑白闪"), 1);
    engine.Tick(0.2f);
    // The flash may have run out by now, so none or one is accepted; a second would mean the seat
    // mark fired again.
    EXPECT_LE(CountNamed("战斗全屏黑白闪"), 1);
    const sky::Ref<RonovaBoss> boss(brain);
    // This takes the clock to about 5.7 s, past the end at 5.33 s, and the boss may be destroyed
    // within the tick, hence the handle.
    engine.Tick(1.0f);
    EXPECT_FALSE(boss.Get() && boss->DefeatPlaying());
    EXPECT_EQ(CountNamed("战斗全屏黑白闪"), 0) << "the finish takes the flash with it";
}

TEST_F(RonovaDefeatHookTest, ADestroyedBossLeavesNoPauseNoFramingAndNoSummary) {
    MakeFight();
    Kill();
    Steps(1);
    Seconds(1);
    // One second in, the cinematic is still far from its end, so the pause and the framing must be
    // undone by the loss of the boss and not by the normal finish.
    sky::Destroy(brain->gameObject());
    Steps(2);
    EXPECT_EQ(CountNamed(RonovaDefeatStage::kObjectName), 0);
    EXPECT_FALSE(manager->IsDefeatPresentationPaused);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_EQ(vcam->gameObject()->GetComponent<RonovaDefeatCameraOffset>(), nullptr);
    Seconds(3);
    EXPECT_EQ(manager->battleSummariesShown, 0);
}

TEST_F(RonovaDefeatHookTest, ADeactivatedBossIsStillRemovedWithItsSummary) {
    MakeFight();
    Kill();
    Steps(1);
    Seconds(1);
    // Unlike a destroyed boss, an inactive one still exists, so her removal and its summary are
    // still owed although the cinematic stops. The later wait of 1.7 s covers the ordinary delay.
    brain->gameObject()->SetActive(false);
    Steps(2);
    EXPECT_EQ(CountNamed(RonovaDefeatStage::kObjectName), 0);
    EXPECT_FALSE(manager->IsDefeatPresentationPaused);
    Seconds(1.7f);
    EXPECT_EQ(manager->battleSummariesShown, 1);
    EXPECT_EQ(CountNamed("Ronova"), 0);
}

TEST_F(RonovaDefeatHookTest, AFailingRemovalStillReleasesThePauseAndEndsTheCinematic) {
    MakeFight();
    Kill();
    Steps(1);
    // The hook throws while the boss is being removed, in the middle of the finish. Pause and
    // input lock must be released all the same, or the game would stay at time scale 0.
    CombatHooks::RoomMapRunning = []() -> bool { throw std::runtime_error("the room map broke"); };
    FramesUntilCinematicEnds();
    // The hook is shared state outside the fixture, so it is cleared before another frame or test
    // can call it.
    CombatHooks::RoomMapRunning = nullptr;
    Steps(1);
    EXPECT_EQ(CountNamed(RonovaDefeatStage::kObjectName), 0);
    EXPECT_FALSE(manager->IsDefeatPresentationPaused);
    EXPECT_FALSE(GameplayPanelInputLock::IsLocked());
    EXPECT_TRUE(log.Contains("the room map broke")) << "the error is passed on";
}

}  // namespace
