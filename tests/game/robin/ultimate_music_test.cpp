// The ultimate's three layers: the piano part, the harmonica and the string
// chords, on real time, and how long they last.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "robin_music_fixture.h"

namespace {

// One beat at 116 beats a minute, about 0.5172 s. Scores are written as pitch:beats, so "5:4"
// lasts 4 x 0.5172 = 2.069 s before any tail is added.
constexpr float kBeat = 60.0f / 116.0f;

class UltimateMusicTest : public RobinMusicFixture {
protected:
    // The base fixture is set up first, then each layer gets a sine clip of known length: 0.3 s
    // for the piano, 1 s for the harmonica and 2 s for the strings. The chord test derives its 2.1
    // s from the last of these.
    void SetUp() override {
        RobinMusicFixture::SetUp();
        PutClip(RobinPianoScore::kSamplePath, Sine("piano", 523.25f, 0.3f));
        PutClip(RobinHarmonicaScore::kClipPath, Sine("harmonica", 500, 1));
        PutClip(RobinChordAccompaniment::kClipPath, Sine("strings", 200, 2));
    }
    RobinPianoScore* Piano() const { return RobinPianoScore::instance.Get(); }
    RobinHarmonicaScore* Harmonica() const { return RobinHarmonicaScore::instance.Get(); }
    RobinChordAccompaniment* Chords() const { return RobinChordAccompaniment::instance.Get(); }
    // The frames (of `dt`) at which a piano note was struck, over `frames` frames.
    std::vector<int> Onsets(int frames, float dt) {
        // voiceIndex moves on with each struck note, so comparing it across single frames finds
        // the onsets. Several notes struck within one frame would give one entry, so `dt` has to
        // stay shorter than the gaps between the notes.
        std::vector<int> at;
        int voice = Piano()->voiceIndex;
        for (int f = 0; f < frames; ++f) {
            Frames(1, dt);
            if (Piano()->voiceIndex != voice) at.push_back(f);
            voice = Piano()->voiceIndex;
        }
        return at;
    }
};

TEST_F(UltimateMusicTest, DurationCountsWhatThePianoPlays) {
    PutText(RobinHarmonicaScore::kScorePath, "5:4");
    EXPECT_FLOAT_EQ(RobinPianoScore::UltimateDuration(), 8);  // no piano score
    // The expected time is the longer of the two parts: the piano's beats plus 0.35 s, or the
    // harmonica's beats plus 0.15 s. The second row comes to 20 x 0.5172 + 0.35 = 10.695 s, so a
    // rest counts in full and the 8 s above is a fallback, not a ceiling.
    struct Row {
        const char* piano;
        const char* harmonica;
        float seconds;
    } rows[] = {
        {"[ultimate]\n1:1 2:1 3:2", "5:4", 4 * kBeat + 0.35f},  // 2.419 s, the harmonica's 2.219 s shorter
        {"[ultimate]\n5:10 0:10", "", 20 * kBeat + 0.35f},
        // Only what is played counts: no junk, no melody after the part.
        {"[ultimate]\n1:1 x | 8:1\n[melody]\n5:1 5:1 5:1 5:1", "", kBeat + 0.35f},
    };
    for (const Row& r : rows) {
        PutText(RobinPianoScore::kScorePath, r.piano);
        PutText(RobinHarmonicaScore::kScorePath, r.harmonica);
        EXPECT_NEAR(RobinPianoScore::UltimateDuration(), r.seconds, 1e-4f) << r.piano;
    }
    EXPECT_NEAR(4 * kBeat + 0.35f, 2.419f, 1e-3f);
}

TEST_F(UltimateMusicTest, OnsetsKeepRealTimeUnderSlowMotionAndStartAllThreeLayers) {
    // The notes fall due at 0, 0.517, 1.034 and 1.164 s. The smallest gap, 0.129 s, is nearly 8
    // frames at 60 a second, so each onset gets a frame of its own, and the 2.5 beats are over at
    // 1.293 s, within the 2 s that are run.
    PutText(RobinPianoScore::kScorePath, "[ultimate]\n1:0.5 0:0.5 3:1 5:0.25 5:0.25");
    PutText(RobinHarmonicaScore::kScorePath, "5:2");
    RobinPianoScore::BeginUltimate();
    ASSERT_TRUE(Piano() && Harmonica() && Chords());
    EXPECT_TRUE(Harmonica()->playing);
    EXPECT_TRUE(Chords()->voice->isPlaying());
    const std::vector<int> normal = Onsets(120, 1.0f / 60);
    EXPECT_EQ(normal.size(), 4u);  // the rest keeps time silently
    EXPECT_EQ(normal.front(), 0);  // the first note at the next frame step
    EXPECT_FALSE(Piano()->performing);

    // On scaled time the 120 frames would cover just 0.4 s and strike the first note alone.
    // Getting the same frame list shows that the score runs on unscaled time.
    sky::Time::SetTimeScale(0.2f);
    RobinPianoScore::BeginUltimate();
    EXPECT_EQ(Onsets(120, 1.0f / 60), normal);
    sky::Time::SetTimeScale(1);

    // A long frame strikes every note that fell due in it.
    RobinPianoScore::BeginUltimate();
    // The index is read after BeginUltimate and before any frame, so the first note is part of the
    // count.
    const int before = Piano()->voiceIndex;
    Frames(1, 0.3f);
    Frames(1, 0.3f);
    // voiceIndex wraps round at 8, so the difference is taken modulo 8: from 7 to 1 gives (1 - 7 +
    // 8) % 8 = 2.
    EXPECT_EQ((Piano()->voiceIndex - before + 8) % 8, 2);  // 0 s and 0.52 s (the rest at 0.26 s is silent)
}

TEST_F(UltimateMusicTest, AnEmptyUltimatePartStartsNothing) {
    PutText(RobinPianoScore::kScorePath, "[melody]\n1:1");
    // The harmonica has a score of its own here, yet it must stay silent: the piano's ultimate
    // part decides whether the other two layers start.
    PutText(RobinHarmonicaScore::kScorePath, "5:2");
    RobinPianoScore::BeginUltimate();
    EXPECT_TRUE(Piano());
    EXPECT_FALSE(Piano()->performing);
    EXPECT_FALSE(Harmonica());
    EXPECT_FALSE(Chords());
}

TEST_F(UltimateMusicTest, HarmonicaRisesIn18MsFallsIn55MsAndRepitchesWithoutARestart) {
    PutText(RobinHarmonicaScore::kScorePath, "5:0.5 5+:0.5");
    RobinHarmonicaScore::Begin();
    const float dt = 0.002f;
    std::vector<float> volume;
    std::vector<int> position;
    // The voice's volume also carries the effect volume and the harmonica's own level. Dividing by
    // both leaves the bare envelope, from 0 to 1.
    const float effect = sound->sfxSource->volume;
    for (int f = 0; f < 300; ++f) {
        Frames(1, dt);
        volume.push_back(Harmonica()->harmonicaVoice->volume / (effect * RobinHarmonicaScore::Volume));
        position.push_back(Harmonica()->harmonicaVoice->timeSamples());
    }
    // Frame f has run (f + 1) x 2 ms of the performance.
    EXPECT_NEAR(volume[3], 8.0f / 18, 0.02f);   // 8 ms in
    EXPECT_NEAR(volume[8], 1, 1e-4f);           // 18 ms in
    const float note = 0.5f * kBeat;            // 0.259 s
    // The last frame that ends inside the first note: 0.2586 / 0.002 = 129.3, so frame 128, which
    // has run 258 ms.
    const int last = static_cast<int>(note / dt) - 1;
    // Frame last - 5 has run 248 ms, which leaves 10.6 ms of the note, and 10.6 / 55 = 0.19. The
    // fall therefore ends with the note instead of starting there.
    EXPECT_NEAR(volume[last - 5], std::min(1.0f, (note - (last - 4) * dt) / 0.055f), 0.02f);
    EXPECT_LT(volume[last], 0.1f);
    // The second note: pitch 2 on the same running loop.
    EXPECT_FLOAT_EQ(Harmonica()->harmonicaVoice->pitch, 2);
    // The frames on both sides of the note change are checked. Restarting the voice for the second
    // note would throw the sample position back.
    for (int f = last - 2; f < last + 6; ++f) EXPECT_GT(position[f + 1], position[f]) << "no restart at " << f;
    // The 300 frames above ran 0.6 s and these bring it to 0.7 s, past the end at 0.517 + 0.15 =
    // 0.667 s.
    Frames(50, dt);
    EXPECT_FALSE(Harmonica()->playing);  // over at its duration (0.15 s after the last note)
    EXPECT_FALSE(Harmonica()->harmonicaVoice->isPlaying());
}

TEST_F(UltimateMusicTest, APanelPausesEveryLayerAndItsClockThenResumesWhereTheyWere) {
    PutText(RobinPianoScore::kScorePath, "[ultimate]\n5:4 5:4");
    PutText(RobinHarmonicaScore::kScorePath, "5:4");
    // Replaces the 0.3 s sample from SetUp, which would have run out before the hold half a second
    // in and left no piano voice to pause.
    PutClip(RobinPianoScore::kSamplePath, Sine("long piano", 523.25f, 5));
    PutClip(std::string(RobinRecordedAudio::kClipFolder) + "SkillCast", Sine("cast", 300, 3));
    RobinPianoScore::BeginUltimate();
    RobinRecordedAudio* cue = RobinRecordedAudio::CreateDetached();
    cue->Play(RobinRecordedAudio::Cue::SkillCast, 2.05f);
    Frames(30, 1.0f / 60);
    std::vector<sky::AudioSource*> voices = {Piano()->voices[0].Get(), Harmonica()->harmonicaVoice.Get(),
                                            Chords()->voice.Get(), cue->voice.Get()};
    std::vector<int> at;
    for (sky::AudioSource* v : voices) at.push_back(v->timeSamples());
    // These are the layers' own clocks. They must stop together with the voices, or notes would
    // fall due while the panel is open.
    const float next = Piano()->nextNote, elapsed = Harmonica()->elapsed, remaining = Chords()->remaining,
                playback = cue->playbackRemaining;
    SetHold(Hold::PanelLock);
    Frames(30, 1.0f / 60);
    // Silence is measured from 30 frames after the hold, so output from the moment of pausing
    // itself is not judged.
    const size_t silentFrom = Recorded().size();
    Frames(10, 1.0f / 60);
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_TRUE(voices[i]->isPaused()) << i;
        // The positions were taken before the hold, so this also fails if a voice moves on in the
        // frame that pauses it.
        EXPECT_EQ(voices[i]->timeSamples(), at[i]) << i;
    }
    for (size_t i = silentFrom; i < Recorded().size(); ++i) ASSERT_EQ(Recorded()[i], 0) << i;
    EXPECT_FLOAT_EQ(Piano()->nextNote, next);
    EXPECT_FLOAT_EQ(Harmonica()->elapsed, elapsed);
    EXPECT_FLOAT_EQ(Chords()->remaining, remaining);
    EXPECT_FLOAT_EQ(cue->playbackRemaining, playback);
    SetHold(Hold::None);
    // One frame after the release has to be enough for each voice to run on from its old position.
    Frames(1, 1.0f / 60);
    for (size_t i = 0; i < voices.size(); ++i) {
        EXPECT_FALSE(voices[i]->isPaused()) << i;
        EXPECT_GT(voices[i]->timeSamples(), at[i]) << i;
    }
    EXPECT_LT(Piano()->nextNote, next);
}

TEST_F(UltimateMusicTest, TheChordsRemoveThemselvesAfterTheirClip) {
    RobinChordAccompaniment::Begin();
    // The Ref reads as null once the player is destroyed, so it can still be asked after the
    // player has removed itself.
    sky::Ref<RobinChordAccompaniment> chords = Chords();
    ASSERT_TRUE(chords.Get());
    // The 2 s clip plus 0.1 s. The player is still there after 120 frames (2.0 s) and gone after
    // 130 (2.17 s).
    EXPECT_NEAR(chords->remaining, 2.1f, 1e-4f);
    Frames(120, 1.0f / 60);
    EXPECT_TRUE(chords.Get());
    Frames(10, 1.0f / 60);
    EXPECT_FALSE(chords.Get());
    RobinChordAccompaniment::Begin();  // a new player
    EXPECT_TRUE(Chords());
}

}  // namespace
