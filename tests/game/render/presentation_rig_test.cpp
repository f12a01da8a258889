// The content rigs run the presentation classes together.
#include <algorithm>
#include <cmath>

#include "content/audio/placeholder_sounds.h"
#include "content/prefabs/camera_rig.h"
#include "engine/audio/audio_module.h"
#include "game/render/audio_manager.h"
#include "game/render/camera_shake.h"
#include "game/render/sound_manager.h"
#include "presentation_fixture.h"

namespace {

// Uses the objects the content builders create instead of the hand-made rig of the base fixture,
// so the checks also cover how those builders connect things.
class PresentationRigTest : public PresentationFixture {
protected:
    // The builder hands nothing back here, so the controller is found through its static instance
    // and the other parts through it. The results go into members because ASSERT_NE can be used
    // only in a function returning void.
    void BuildRig() {
        content::BuildCameraRig(6, {-30, -10}, {30, 20});
        controller = Cameramain::instance.Get();
        ASSERT_NE(controller, nullptr);
        vcam = controller->cm.Get();
        ASSERT_NE(vcam, nullptr);
        noise = vcam->noise();
    }
    // Records the mixed output while ticking and returns the largest absolute sample, or 0 for
    // silence. The sound has to be started before the call; 0.1 s comes to 5 frames.
    float Peak(float seconds) {
        auto& audio = engine.Module<sky::AudioModule>();
        audio.StartRecording();
        Frames(static_cast<int>(seconds / 0.02f));
        audio.StopRecording();
        float peak = 0;
        for (float s : audio.recorded()) peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

TEST_F(PresentationRigTest, CameraFollowsTheHeroAndBulletTimeZoomsTheLens) {
    BuildRig();
    hero->transform()->SetPosition({8, 2, 0});
    // The hero is moved first, so the controller initialises with the hero already at x = 8.
    controller->Inistialize();
    Frames(30);
    EXPECT_EQ(vcam->follow.Get(), hero->transform());
    EXPECT_NEAR(sky::Camera::main()->transform()->position().x, 8.0f, 0.5f);
    sense->PlayBulletTime(hero->transform(), 0.15f, 0.15f, 0.5f);
    // Checked with no frame in between: the zoom from 6 to 4 is immediate, while the way back
    // takes time and is checked after 200 frames, 4 s of unscaled time.
    EXPECT_FLOAT_EQ(vcam->lens.orthographicSize, 4.0f);
    Frames(200);
    EXPECT_NEAR(vcam->lens.orthographicSize, 6.0f, 0.05f);
}

TEST_F(PresentationRigTest, HitShakeReachesTheRigNoise) {
    BuildRig();
    ASSERT_NE(noise, nullptr);
    sense->camerashake(0.2f, 0.25f, 1);
    // Read without a tick, so the shake has to reach the noise within the call itself.
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 1.0f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 50.0f);
}

TEST_F(PresentationRigTest, MasterVolumeScalesEveryVoice) {
    content::BuildSoundRig();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    sky::AudioClipPtr hit = content::HitSounds()[0];
    AudioManager::SetMasterVolume(1, false);
    sound->PlaySFX(hit);
    float full = Peak(0.1f);
    AudioManager::SetMasterVolume(0.5f, false);
    sound->PlaySFX(hit);
    float half = Peak(0.1f);
    // A silent first recording would make the ratio below meaningless, so the test stops here in
    // that case.
    ASSERT_GT(full, 0.0f);
    // Comparing two peaks of the same clip removes its own loudness from the result; only the
    // effect of the master volume is left.
    EXPECT_NEAR(half / full, 0.5f, 0.05f);
}

TEST_F(PresentationRigTest, SoundRigPlaysItsMusicCue) {
    content::BuildSoundRig();
    ASSERT_NE(AudioManager::instance.Get(), nullptr);
    AudioManager::PlayInstanceMusic(0);
    sky::AudioSource* source = AudioManager::instance->gameObject()->GetComponent<sky::AudioSource>();
    // The cue is counted as a one-shot on the source that sits on the manager's own object.
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_GT(source->clip->length(), 1.0f);
}

}  // namespace
