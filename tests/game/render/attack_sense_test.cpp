#include "game/render/attack_sense.h"

#include <functional>
#include <string>

#include "game/combat/mainbehavier.h"
#include "game/render/audio_manager.h"
#include "game/render/sound_manager.h"
#include "presentation_fixture.h"

namespace {

using AttackSenseTest = PresentationFixture;

TEST_F(AttackSenseTest, HitPauseHoldsForDurationOver55RealSecondsThenWritesOne) {
    sense->hitpause(5.5f);  // 0.1 s of real time
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.001f);
    Frames(4, 0.02f);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.001f);
    Frames(2, 0.02f);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

TEST_F(AttackSenseTest, ZeroHitPauseWritesOneOnTheNextStep) {
    sense->hitpause(0);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.001f);
    Frame();
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

TEST_F(AttackSenseTest, OverlappingHitPausesEachWriteOneWhenTheyEnd) {
    sense->hitpause(55);  // 1 s
    Frames(10);
    sense->hitpause(5.5f);  // 0.1 s: ends first and lets time run under the longer one
    Frames(7);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

// Every time effect against the menu pause and the panel lock: the menu pause
// refuses them (the scale stays 0); the panel lock leaves the time scale alone.
struct Arbitration {
    std::string name;
    std::function<void(AttackSense&)> start;
    float scaleFreeOrLocked;  // right after the call
};

class TimeScaleArbitration : public PresentationFixture, public ::testing::WithParamInterface<Arbitration> {};

TEST_P(TimeScaleArbitration, MenuPauseRefusesAndPanelLockAllows) {
    const Arbitration& c = GetParam();
    Frame();  // a known real frame time for the first eased write
    GameplayPanelInputLock::Acquire();
    c.start(*sense);
    EXPECT_NEAR(sky::Time::TimeScale(), c.scaleFreeOrLocked, 1e-4f) << "behind a panel";
    Frames(80);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), c.name == "slowmotion" ? 0.4f : 1.0f);
    GameplayPanelInputLock::Release();

    sky::Time::SetTimeScale(1);
    MenuPause();
    c.start(*sense);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.0f) << "paused";
}

TEST_P(TimeScaleArbitration, NothingButZeroIsWrittenWhilePaused) {
    GetParam().start(*sense);
    Frame();
    MenuPause();
    for (int i = 0; i < 80; ++i) {
        Frame();
        ASSERT_FLOAT_EQ(sky::Time::TimeScale(), 0.0f) << "frame " << i;
    }
    EXPECT_FALSE(sense->bulletTimeRoutine.IsSet());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, TimeScaleArbitration,
    ::testing::Values(Arbitration{"hitpause", [](AttackSense& s) { s.hitpause(20); }, 0.001f},
                      Arbitration{"slowmotion", [](AttackSense& s) { s.CMChangetoSlowMotionmode(); }, 0.4f},
                      Arbitration{"bullettime", [](AttackSense& s) { s.PlayBulletTime(nullptr, 0.15f, 0.15f, 0.5f); },
                                  1.0f + (0.15f - 1.0f) * (0.02f / 0.15f)},
                      Arbitration{"recovering", [](AttackSense& s) { s.PlayRecoveringSlowMotion(0.2f, 0.5f); },
                                  0.2f}),
    [](const auto& info) { return info.param.name; });

TEST_F(AttackSenseTest, RecoveringSlowMotionRunsDuringTheDefeatPauseButOnlyWritesZero) {
    manager->IsDefeatPresentationPaused = true;
    sky::Time::SetTimeScale(0);
    sense->PlayRecoveringSlowMotion(0.3f, 0.5f);
    EXPECT_TRUE(sense->bulletTimeRoutine.IsRunning());
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.0f);
}

TEST_F(AttackSenseTest, BulletTimeEasesInHoldsAndRecoversInRealTime) {
    sense->PlayBulletTime(nullptr, 0.2f, 0.1f, 0.4f);
    // The first pass of the slow-in runs inside the call with the frame time so far (0).
    Frames(8, 0.02f);  // 0.16 s: slow-in done
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.2f);
    Frames(4, 0.02f);  // still in the 0.1 s hold
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.2f);
    Frames(12, 0.02f);  // recovering
    EXPECT_GT(sky::Time::TimeScale(), 0.2f);
    EXPECT_LT(sky::Time::TimeScale(), 1.0f);
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(sense->bulletTimeRoutine.IsSet());
}

TEST_F(AttackSenseTest, RecoveringSlowMotionWithZerosUsesTheFloors) {
    sense->PlayRecoveringSlowMotion(0, 0);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.01f);
    Frame();
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
}

TEST_F(AttackSenseTest, SlowMotionModeDuringBulletTimeDoesNothing) {
    sense->PlayBulletTime(nullptr, 0.15f, 1, 1);
    Frames(10);
    sense->CMChangetoSlowMotionmode();
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.15f);
    sense->CMChangetoDefaultmode();  // writes 1; the bullet time stays and writes again
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(sense->bulletTimeRoutine.IsRunning());
}

TEST_F(AttackSenseTest, HitPauseDuringBulletTimeHoldLastWriteWins) {
    sense->PlayBulletTime(nullptr, 0.15f, 1, 0.2f);
    Frames(10);  // in the hold
    sense->hitpause(1.1f);  // 0.02 s
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 0.001f);
    Frames(2);
    EXPECT_FLOAT_EQ(sky::Time::TimeScale(), 1.0f);  // the hold leaves what the hit pause wrote
}

TEST_F(AttackSenseTest, BulletTimeWithoutCameraControllerOrSizesDoesNotZoom) {
    sense->PlayBulletTime(nullptr, 0.15f, 0.15f, 0.5f);  // no controller at all
    AddCameraRig(6);
    controller->Flist.clear();
    sense->PlayBulletTime(nullptr, 0.15f, 0.15f, 0.5f);
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 6.0f);
    controller->Flist = {6};
    sense->PlayBulletTime(nullptr, 0.15f, 0.15f, 0.5f);
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 4.0f);
}

TEST_F(AttackSenseTest, BulletTimeSpawnsEffectsTwoAndThirteenAtTheDodger) {
    std::vector<int> spawned;
    PresentationLinks::PlayFX = [&](int index, sky::Vec3 p) {
        EXPECT_FLOAT_EQ(p.x, 3.0f);
        spawned.push_back(index);
        return nullptr;
    };
    hero->transform()->SetPosition({3, 1, 0});
    sense->PlayBulletTime(hero->transform(), 0.15f, 0.15f, 0.5f);
    EXPECT_EQ(spawned, (std::vector<int>{2, 13}));
}

TEST_F(AttackSenseTest, BulletTimeGrantsImmunityOnlyAgainstANearParryAttacker) {
    Mainbehavier* dodger = hero->AddComponent<Mainbehavier>();
    struct Case {
        float distance;
        bool granted;
    };
    for (Case c : {Case{7.5f, true}, Case{8.5f, false}}) {
        dodger->dodgeDamageImmunityUntil.clear();
        sky::SceneObject* foe = sky::SceneObject::Create("Foe");
        foe->transform()->SetPosition({c.distance, 0, 0});
        foe->AddComponent<Mainbehavier>();
        ParryProperty::CreateParryProperty({0, 0}, {c.distance, 0}, 1, foe->transform(), 1);
        sense->PlayBulletTime(hero->transform(), 0.15f, 0.15f, 0.5f);
        EXPECT_EQ(!dodger->dodgeDamageImmunityUntil.empty(), c.granted) << c.distance;
        EXPECT_TRUE(sense->bulletTimeRoutine.IsRunning()) << "time slows either way";
    }
}

TEST_F(AttackSenseTest, ShakeDrivesTheNoiseForItsScaledDuration) {
    AddCameraRig();
    sense->camerashake(0.1f, 0.5f);
    EXPECT_TRUE(sense->isshake);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 100.0f);
    sky::Time::SetTimeScale(0);
    Frames(20);
    EXPECT_TRUE(sense->isshake) << "a zero time scale holds the shake";
    sky::Time::SetTimeScale(1);
    Frames(6);
    EXPECT_FALSE(sense->isshake);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
}

TEST_F(AttackSenseTest, TwoArgumentShakeDuringAShakeIsIgnored) {
    AddCameraRig();
    sense->camerashake(0.1f, 0.5f);
    sense->camerashake(1, 2);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
    EXPECT_EQ(sense->shakesStarted(), 1);
}

TEST_F(AttackSenseTest, FirstShakeToEndSilencesTheStrongerOverlappingOne) {
    AddCameraRig();
    sense->camerashake(0.1f, 0.5f, 1);
    Frame();
    sense->camerashake(1.0f, 1.0f, 2);  // higher level: new gains at once
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 4.0f);
    EXPECT_FLOAT_EQ(sense->nowlevel, 2.0f);
    sense->camerashake(1.0f, 3.0f, 2);  // same level: ignored
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 4.0f);
    Frames(5);  // the first shake ends
    EXPECT_FALSE(sense->isshake);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f);
    EXPECT_FLOAT_EQ(sense->nowlevel, 0.0f);
}

TEST_F(AttackSenseTest, ShakeWithoutCameraNoiseIsDroppedAndLeavesNoState) {
    sense->camerashake(0.5f, 1);
    EXPECT_FALSE(sense->isshake);
    AddCameraRig();
    sky::Destroy(noise);
    Frame();
    sense->camerashake(0.5f, 1);
    EXPECT_FALSE(sense->isshake);
}

TEST_F(AttackSenseTest, InstanceFindsTheServiceAndForgetsADestroyedOne) {
    EXPECT_EQ(AttackSense::Instance(), sense);
    sky::Destroy(sense->gameObject());
    Frame();
    EXPECT_EQ(AttackSense::Instance(), nullptr);
    AttackSense* next = sky::SceneObject::Create("Next")->AddComponent<AttackSense>();
    EXPECT_EQ(AttackSense::Instance(), next);
}

}  // namespace

namespace {
TEST(RenderServicesReset, EndingAnEngineForgetsEveryStaticInstance) {
    {
        sky::Engine first;
        sky::SceneObject* o = sky::SceneObject::Create("Services");
        o->AddComponent<AttackSense>();
        o->AddComponent<SoundManager>();
        o->AddComponent<AudioManager>();
        ASSERT_TRUE(AttackSense::instance);
    }
    sky::Engine second;
    EXPECT_FALSE(AttackSense::instance.IsSet());
    EXPECT_FALSE(AudioManager::instance.IsSet());
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}
}  // namespace
