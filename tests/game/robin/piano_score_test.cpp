/*
 * Plays RobinPianoScore's melody from a two-part score and a pure sine sample, then checks what
 * was recorded and where the indices stand. The fixture puts the clip and the text in place before
 * the first note, since the play calls make the piano on demand. Melody and voice positions are
 * separate counters: a rest moves only the first, and both wrap.
 */
#include "game/robin/robin_piano_score.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "game/robin/robin_combat_feedback.h"
#include "robin_music_fixture.h"

namespace {

constexpr float kC5 = 523.25f;

class PianoTest : public RobinMusicFixture {
protected:
    void SetUp() override {
        RobinMusicFixture::SetUp();
        PutClip(RobinPianoScore::kSamplePath, Sine("piano", kC5, 0.25f));
        PutText(RobinPianoScore::kScorePath, "[melody]\n1:1 0:1 3:1\n[ultimate]\n5:1 0:1 5+:2");
    }
    RobinPianoScore* Piano() const { return RobinPianoScore::instance.Get(); }
};

TEST_F(PianoTest, TheMelodySkipsRestsWrapsAndSoundsAtTheNotesPitch) {
    // The sample is a C5, so 1 must sound seven semitones below it, about 349.2 Hz, and 3 three
    // below, 440 Hz. A semitone is about 6 percent, so the 1 percent tolerance below tells
    // neighbouring notes apart.
    const float doHz = kC5 * std::exp2(-7.0f / 12), miHz = kC5 * std::exp2(-3.0f / 12);
    const float expected[] = {doHz, miHz, doHz, miHz};
    for (int i = 0; i < 4; ++i) {
        RobinCombatFeedback::WaterPiano();
        ASSERT_TRUE(Piano());
        const float start = static_cast<float>(Recorded().size() / 2) / kRate;
        Frames(18, 1.0f / 60);  // 0.3 s: the 0.25 s sample rings out alone
        EXPECT_NEAR(Frequency(start + 0.02f, start + 0.2f) / expected[i], 1, 0.01f) << i;
    }
    EXPECT_EQ(Piano()->melodyIndex, 0);  // do, (rest) mi, do, (rest) mi: back at the start
    EXPECT_EQ(Piano()->voiceIndex, 4);
    EXPECT_EQ(sky::FindObjectByName(RobinPianoScore::kObjectName), Piano()->gameObject());
}

TEST_F(PianoTest, NothingUnderThePauseMenuAndNineNotesReuseTheOldestVoice) {
    RobinPianoScore::PlayNext();
    const int index = Piano()->melodyIndex;
    SetHold(Hold::MenuPause);
    RobinPianoScore::PlayNext();
    EXPECT_EQ(Piano()->melodyIndex, index);
    EXPECT_EQ(Piano()->voiceIndex, 1);
    SetHold(Hold::None);

    PutClip(RobinPianoScore::kSamplePath, Sine("long", kC5, 5));
    // key holds a loaded clip, so the longer one put under the same path is assigned by hand
    // before the next strike.
    Piano()->key = sky::Resources::Load<sky::AudioClip>(RobinPianoScore::kSamplePath);
    for (int i = 0; i < 8; ++i) {
        RobinPianoScore::PlayNext();
        Frames(6, 1.0f / 60);  // 0.1 s apart: the notes overlap
        if (i == 0) { EXPECT_EQ(engine.Module<sky::AudioModule>().PlayingVoiceCount(), 2); }
    }
    // Voice 1 has rung longest; voice 0, struck ninth, starts again.
    EXPECT_EQ(Piano()->voiceIndex, 1);
    EXPECT_LT(Piano()->voices[0]->time(), 0.11f);
    // Voice 1 was struck 0.8 s ago; even advancing at the pitch of 3, about 0.84, it stands near
    // 0.67 s.
    EXPECT_GT(Piano()->voices[1]->time(), 0.6f);
}

TEST_F(PianoTest, TheEffectChannelSetsMuteAndVolumeAndItsAbsenceMakesNothing) {
    sound->sfxSource->volume = 0.5f;
    RobinPianoScore::PlayNext();
    Frames(3, 1.0f / 60);
    const float half = Peak(0, 0.05f);
    // Half the channel's volume gives 0.08, so a note at full channel volume plays at 0.16.
    EXPECT_NEAR(Piano()->voices[0]->volume, 0.08f, 1e-6f);
    Frames(30, 1.0f / 60);  // the first note (0.375 s at its pitch) rings out
    sound->sfxSource->volume = 1;
    RobinPianoScore::PlayNext();
    const float from = static_cast<float>(Recorded().size() / 2) / kRate;
    Frames(3, 1.0f / 60);
    EXPECT_NEAR(Peak(from, from + 0.05f) / half, 2, 0.1f);
    sound->sfxSource->mute = true;
    Frames(1);
    EXPECT_TRUE(Piano()->voices[1]->mute);

    sky::Destroy(sound->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(Piano()->voices[1]->volume, 0);
    RobinPianoScore::ResetInstance();
    EXPECT_EQ(RobinPianoScore::Resolve(), nullptr);
    // With no sound manager left, neither call may create a piano.
    RobinPianoScore::PlayNext();
    RobinPianoScore::BeginUltimate();
    EXPECT_EQ(RobinPianoScore::instance.Get(), nullptr);
}

TEST_F(PianoTest, ThePianoOutlivesASceneChangeAndTheMelodyGoesOn) {
    sky::Scenes::Register("robin-piano-next", [](sky::Scene&) {
        sky::SceneObject::Create("Sound")->AddComponent<SoundManager>();
    });
    RobinPianoScore::PlayNext();
    // A Ref reads null once its object is destroyed, which a raw pointer could not show.
    sky::Ref<RobinPianoScore> before = Piano();
    sky::Scenes::Load("robin-piano-next");
    Frames(2);
    ASSERT_TRUE(before.Get());
    RobinPianoScore::PlayNext();
    EXPECT_EQ(Piano(), before.Get());
    EXPECT_EQ(Piano()->melodyIndex, 0);  // 1, rest, 3: wrapped to the start
}

}  // namespace
