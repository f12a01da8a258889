/*
 * Drives RobinRecordedAudio with short sines in place of its recordings and steps the engine
 * finely enough to catch each switch between cues. A detached player has its own sources, follows
 * the effect channel's mute and removes itself when its playback is over; without an effect source
 * none is made.
 */
#include "game/robin/robin_recorded_audio.h"

#include <gtest/gtest.h>

#include <string>

#include "robin_music_fixture.h"

namespace {

using Cue = RobinRecordedAudio::Cue;

class RecordedAudioTest : public RobinMusicFixture {
protected:
    // The clip carries the cue's name, which is how a test tells the line from the bloom on the
    // same voice source.
    void PutCue(Cue cue, float seconds, float hz = 400) {
        PutClip(std::string(RobinRecordedAudio::kClipFolder) + RobinRecordedAudio::CueName(cue),
                Sine(RobinRecordedAudio::CueName(cue), hz, seconds));
    }
    // Steps of 1/100 s until `seconds` have passed since the start.
    void Until(float& clock, float seconds) {
        // The slack of 1e-4 keeps rounding in the summed steps from adding an extra one.
        while (clock + 1e-4f < seconds) {
            Frames(1, 0.01f);
            clock += 0.01f;
        }
    }
};

TEST_F(RecordedAudioTest, UltimateCastPlaysThePianoThenTheLineThenTheBloomCuttingBoth) {
    PutCue(Cue::UltimateCast, 3);
    PutCue(Cue::UltimatePiano, 1.2f);
    PutCue(Cue::UltimateBloom, 1.5f);
    RobinRecordedAudio* player = RobinRecordedAudio::CreateDetached();
    ASSERT_TRUE(player);
    // The piano starts at once, the line at 1.2 s and the bloom at 2.8 s. The 3 s line would run
    // to 4.2 s, so the bloom cuts its last 1.4 s and itself ends at 4.3 s.
    player->Play(Cue::UltimateCast, 1.9f);
    EXPECT_TRUE(player->piano->isPlaying());
    EXPECT_FALSE(player->voice->isPlaying());
    float clock = 0;
    Until(clock, 1.19f);
    EXPECT_FALSE(player->voice->isPlaying());
    Until(clock, 1.21f);
    EXPECT_TRUE(player->voice->isPlaying());
    EXPECT_EQ(player->voice->clip->name(), "UltimateCast");
    Until(clock, 2.79f);
    EXPECT_EQ(player->voice->clip->name(), "UltimateCast");
    Until(clock, 2.81f);
    EXPECT_EQ(player->voice->clip->name(), "UltimateBloom");
    EXPECT_FLOAT_EQ(player->gain, player->buffVolume);
    EXPECT_FALSE(player->piano->isPlaying());
    EXPECT_NEAR(player->voice->volume, 0.35f, 1e-6f);
    // A detached player goes once its bloom is over.
    sky::Ref<RobinRecordedAudio> ref(player);
    Until(clock, 4.2f);
    EXPECT_TRUE(ref.Get());
    Until(clock, 4.6f);
    EXPECT_FALSE(ref.Get());
}

TEST_F(RecordedAudioTest, GainsStopAndAMissingClipIsRetried) {
    RobinRecordedAudio* player = RobinRecordedAudio::CreateDetached();
    player->Play(Cue::SkillCast, 2.05f);
    EXPECT_FALSE(player->voice);  // no clip yet: nothing made, nothing played
    PutCue(Cue::SkillCast, 1.2f);
    player->Play(Cue::SkillCast, 2.05f);
    ASSERT_TRUE(player->voice);
    EXPECT_TRUE(player->voice->isPlaying());
    EXPECT_NEAR(player->voice->volume, 0.55f, 1e-6f);
    // 1.35 s is the 1.2 s clip and 0.15 s more.
    EXPECT_NEAR(player->playbackRemaining, 1.35f, 1e-5f);
    player->Stop();  // leaving the skill early
    EXPECT_FALSE(player->voice->isPlaying());

    PutCue(Cue::NormalAttack, 0.25f);
    RobinRecordedAudio* a = RobinRecordedAudio::CreateDetached();
    a->Play(Cue::NormalAttack, 2.05f);
    Frames(10, 0.01f);
    // Made and played at once, as the kit does: a player left without a voice removes itself.
    RobinRecordedAudio* b = RobinRecordedAudio::CreateDetached();
    b->Play(Cue::NormalAttack, 2.05f);
    EXPECT_TRUE(a->voice->isPlaying() && b->voice->isPlaying());  // two attacks overlap
    EXPECT_NEAR(a->voice->volume, 0.85f, 1e-6f);
    sound->sfxSource->mute = true;
    Frames(1, 0.01f);
    EXPECT_TRUE(a->voice->mute && b->voice->mute);
}

TEST_F(RecordedAudioTest, WithoutAnEffectSourceNoPlayerIsMade) {
    sky::Destroy(sound->gameObject());
    // The frame lets the sound object's destruction take effect first.
    Frames(1);
    EXPECT_EQ(RobinRecordedAudio::CreateDetached(), nullptr);
}

}  // namespace
