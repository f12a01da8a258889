// Sources mixed on the null device: volume, pitch, loop, one-shots, master volume, positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

using namespace sky;

namespace {

constexpr int kRate = AudioModule::kSampleRate;

// A clip of constant value, so the mix reads back as gains.
AudioClipPtr Dc(float value, float seconds, int rate = kRate) {
    // The conversion truncates, so a length that is not a whole number of frames loses its
    // fraction.
    int frames = static_cast<int>(seconds * static_cast<float>(rate));
    AudioClipPtr c = AudioClip::Create("dc", frames, 1, rate);
    c->SetData(std::vector<float>(static_cast<size_t>(frames), value));
    return c;
}

// The module reference is taken from the engine, so the engine must be declared first. Tests
// either call Mix through Block for exact sample values or step the engine to let time pass.
struct AudioTest : ::testing::Test {
    Engine engine;
    AudioModule& audio = engine.Module<AudioModule>();
    SceneObject* obj = SceneObject::Create("speaker");
    AudioSource* src = obj->AddComponent<AudioSource>();

    // Mixes one 10 ms block and returns its first left sample.
    float Block() {
        // The buffer is interleaved stereo, two floats for each of the 480 frames. Mixing also
        // moves the voices on, so each call uses up 10 ms of the clip.
        std::vector<float> out(2 * 480);
        audio.Mix(out.data(), 480);
        return out[0];
    }
};

TEST_F(AudioTest, VolumeMuteGroupAndMasterScaleTheMix) {
    src->clip = Dc(0.5f, 1.0f);
    src->Play();
    struct Case {
        float volume, group, master;
        bool mute;
        float want;
    };
    auto group = std::make_shared<AudioMixerGroup>();
    src->outputAudioMixerGroup = group;
    // The gains multiply: 0.5 * 1 * 0.5 * 0.5 = 0.125 in the third case. A source volume of 2
    // counts as 1. One voice runs through the five cases, so a change has to act on a sound
    // already playing; together they use 50 ms of the 1 s clip.
    for (const Case& c : {Case{1, 1, 1, false, 0.5f}, Case{0.5f, 1, 1, false, 0.25f}, Case{1, 0.5f, 0.5f, false, 0.125f},
                          Case{2, 1, 1, false, 0.5f}, Case{1, 1, 1, true, 0.0f}}) {
        src->volume = c.volume;
        group->volume = c.group;
        AudioListener::SetVolume(c.master);
        src->mute = c.mute;
        EXPECT_NEAR(Block(), c.want, 1e-6f) << c.volume << " " << c.group << " " << c.master;
    }
}

TEST_F(AudioTest, VoiceEndsAtClipLengthOverPitchInRealTime) {
    src->clip = Dc(0.1f, 0.5f);
    src->pitch = 2.0f;
    src->Play();
    engine.SetTimeScale(0);  // the game's pause does not hold sound
    // Half a second of clip at pitch 2 lasts 0.25 s, which is 15 frames. The voice must still
    // sound after 14 frames and be over after 16.
    engine.StepFrames(14, 1.0f / 60);
    EXPECT_TRUE(src->isPlaying());
    engine.StepFrames(2, 1.0f / 60);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, ResamplesAClipOfAnotherRate) {
    src->clip = Dc(0.2f, 1.0f, 24000);
    src->Play();
    // Thirty frames are 0.5 s of real time. The clip has half the output rate, so a mixer that
    // stepped one clip sample per output sample would report 1 s here.
    engine.StepFrames(30, 1.0f / 60);
    EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
}

TEST_F(AudioTest, LoopWrapsAndRepitchKeepsPosition) {
    src->clip = Dc(0.1f, 0.25f);
    src->loop = true;
    src->Play();
    engine.StepFrames(18, 1.0f / 60);  // 0.3 s: one full loop and 0.05 s
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.05f, 1e-3f);
    int before = src->timeSamples();
    src->pitch = 0.5f;
    // The position moves from about 0.05 s to 0.1 s, short of the 0.25 s loop end, so the plain
    // difference of sample positions is valid.
    engine.StepFrames(6, 1.0f / 60);
    EXPECT_NEAR(src->timeSamples() - before, kRate / 20, 2);  // 0.1 s at half speed
}

TEST_F(AudioTest, OneShotsOverlapAndKeepTheirPitch) {
    AudioClipPtr shot = Dc(0.25f, 0.2f);
    src->PlayOneShot(shot, 1.0f);
    // A one-shot takes the source's pitch at the moment it starts; later changes do not reach it.
    src->pitch = 2.0f;
    src->PlayOneShot(shot, 0.5f);
    src->pitch = 1.0f;  // restored at once: the second shot keeps playing at 2
    EXPECT_EQ(src->oneShotCount(), 2);
    // Both shots sound in the same block: 0.25 * 1 plus 0.25 * 0.5. This block also accounts for
    // 10 ms of the time reckoned below.
    EXPECT_NEAR(Block(), 0.25f + 0.125f, 1e-6f);
    engine.StepFrames(7, 1.0f / 60);  // ~0.127 s: the double-speed shot (0.1 s) is over
    EXPECT_EQ(src->oneShotCount(), 1);
    EXPECT_TRUE(src->isPlaying());
    // Stop ends the remaining one-shot as well, although the source has no clip of its own.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->oneShotCount(), 0);
}

TEST_F(AudioTest, ManyVoicesMixTogether) {
    AudioClipPtr shot = Dc(0.01f, 1.0f);
    for (int i = 0; i < 20; ++i) src->PlayOneShot(shot);
    // Twenty voices of 0.01 add up without being scaled down by their number.
    EXPECT_NEAR(Block(), 0.2f, 1e-5f);
    EXPECT_EQ(audio.PlayingVoiceCount(), 20);
}

// No cap on voices: 32 sources and their one-shots all sound in one block.
TEST_F(AudioTest, ThirtyTwoSourcesAtOnceAreAllMixedAndCounted) {
    AudioClipPtr dc = Dc(0.01f, 1.0f);
    for (int i = 0; i < 32; ++i) {
        auto* s = SceneObject::Create("voice")->AddComponent<AudioSource>();
        s->clip = dc;
        s->Play();
    }
    // The fixture's own source adds one voice to the 32 made above, giving 33 * 0.01 = 0.33.
    src->PlayOneShot(dc);
    EXPECT_NEAR(Block(), 0.33f, 1e-5f);
    EXPECT_EQ(audio.stats().mostVoices, 33);
    EXPECT_EQ(audio.stats().voicesStarted, 33);
}

TEST_F(AudioTest, AVoiceStartedInFrameFStartsAtSampleFTimesRateOverSixty) {
    // Recording starts before the first step, so offsets in the buffer count from frame 1.
    audio.StartRecording();
    engine.StepFrames(5, 1.0f / 60);
    src->clip = Dc(0.5f, 1.0f);
    src->Play();  // between frames 5 and 6
    engine.StepFrames(2, 1.0f / 60);
    const auto& rec = audio.recorded();
    // One frame at 1/60 s is 800 stereo samples, so seven frames give 2 * 7 * 800 = 11200 floats.
    ASSERT_EQ(rec.size(), 2u * 7 * 800);
    // The last left sample of the fifth frame is silent and the very next one carries the clip, so
    // the voice starts exactly on the frame boundary.
    EXPECT_EQ(rec[2 * (5 * 800 - 1)], 0);
    EXPECT_NEAR(rec[2 * 5 * 800], 0.5f, 1e-6f);
    const AudioModule::Stats& st = audio.stats();
    EXPECT_NEAR(st.secondsMixed, 7.0 / 60, 1e-9);
    EXPECT_NEAR(st.peak, 0.5f, 1e-6f);
    EXPECT_NEAR(st.Rms(), 0.5f * std::sqrt(2.0f / 7), 1e-4f);  // two frames of seven sound
}

TEST(AudioClipTest, WritesA16BitWavThatReadsBack) {
    const std::string path = ::testing::TempDir() + "/sky_audio_write_test.wav";
    // Four stereo frames, left before right. The third lies outside -1 to 1 on both channels, to
    // show that the writer clamps instead of wrapping round.
    std::vector<float> stereo = {0, 0, 0.5f, -0.5f, 1.5f, -2.0f, 0.25f, 0.125f};
    std::string why;
    ASSERT_TRUE(WriteWavFile(path, stereo, 2, 48000, &why)) << why;
    AudioClipPtr back = AudioClip::LoadWavFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->frequency(), 48000);
    ASSERT_EQ(back->samples(), 4);
    EXPECT_NEAR(back->Sample(1, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(back->Sample(1, 1), -0.5f, 1e-4f);
    EXPECT_NEAR(back->Sample(2, 0), 1.0f, 1e-4f);   // clipped
    EXPECT_NEAR(back->Sample(2, 1), -1.0f, 1e-4f);
    EXPECT_FALSE(WriteWavFile(::testing::TempDir() + "/no/such/folder/x.wav", stereo, 2, 48000, &why));
    EXPECT_FALSE(why.empty());
    std::remove(path.c_str());
}

TEST_F(AudioTest, PauseHoldsPositionAndListenerPauseSpares) {
    src->clip = Dc(0.1f, 1.0f);
    src->Play();
    engine.StepFrames(6, 1.0f / 60);
    src->Pause();
    int held = src->timeSamples();
    engine.StepFrames(6, 1.0f / 60);
    // A paused source reports that it is not playing, yet keeps its position for UnPause.
    EXPECT_EQ(src->timeSamples(), held);
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    AudioListener::SetPause(true);
    // No step comes between the listener's pause and this flag, so the frames that follow run with
    // both set. The position can move on only because the flag exempts this source.
    src->ignoreListenerPause = true;
    engine.StepFrames(6, 1.0f / 60);
    EXPECT_GT(src->timeSamples(), held);
}

TEST_F(AudioTest, SamplePositionCopiesToAnotherSource) {
    src->clip = Dc(0.1f, 2.0f);
    src->Play();
    engine.StepFrames(30, 1.0f / 60);
    AudioSource* next = obj->AddComponent<AudioSource>();
    next->clip = src->clip;
    next->Play();
    // The seek comes after Play, so it moves a voice that is already started. No frame is mixed in
    // between, which is why the two positions can be compared exactly.
    next->SetTimeSamples(src->timeSamples());
    EXPECT_EQ(next->timeSamples(), src->timeSamples());
    EXPECT_NEAR(next->time(), 0.5f, 1e-3f);
    next->SetTimeSamples(1 << 30);  // clamped into the clip
    // A clip of n samples has positions 0 to n - 1, so seeking far past the end lands on the last
    // sample.
    EXPECT_EQ(next->timeSamples(), src->clip->samples() - 1);
}

TEST_F(AudioTest, NullDeviceRecordsTheFrameMix) {
    audio.StartRecording();
    src->clip = Dc(0.5f, 1.0f);
    src->Play();
    engine.StepFrames(3, 0.01f);
    const auto& rec = audio.recorded();
    // Three steps of 0.01 s make 1440 stereo frames. The tolerance of two floats allows for one
    // stereo frame of rounding.
    ASSERT_NEAR(static_cast<double>(rec.size()), 2.0 * 1440, 2.0);
    EXPECT_NEAR(rec[0], 0.5f, 1e-6f);
    // A mono clip reaches the right channel at the same level as the left.
    EXPECT_NEAR(rec[1], 0.5f, 1e-6f);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
    src->clip = Dc(0.1f, 1.0f);
    src->Play();
    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
    // The flag is set while the source is disabled, because it is enabling that acts on it.
    src->playOnAwake = true;
    src->SetEnabled(true);
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(nullptr);  // ignored
    EXPECT_EQ(src->oneShotCount(), 0);
    LogCapture log;
    // On an inactive object both ways of starting a sound are refused with a log message, not
    // queued for later.
    obj->SetActive(false);
    src->Play();
    src->PlayOneShot(src->clip);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.Contains("cannot play"));
}

TEST(AudioClipTest, ToneHasLengthAndPeak) {
    ToneSettings tone;
    tone.seconds = 0.5f;
    tone.volume = 0.4f;
    tone.sampleRate = 8000;
    AudioClipPtr c = AudioClip::CreateTone("beep", tone);
    EXPECT_EQ(c->samples(), 4000);
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    float peak = 0;
    // The loudest absolute sample should equal the requested volume; the small tolerance covers a
    // wave whose crest falls between two samples.
    for (float v : c->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.4f, 1e-3f);
}

// Builds a minimal WAV file in memory: a 44-byte header, then the data. A declaredData of 0 writes
// the true data size; another value makes the data chunk's header disagree with the bytes that
// follow.
std::vector<uint8_t> Wav(uint16_t tag, uint16_t channels, uint16_t bits, const std::vector<uint8_t>& data,
                         uint32_t declaredData = 0) {
    std::vector<uint8_t> b;
    // WAV fields are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36, plus the
    // data.
    u32(36 + static_cast<uint32_t>(data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(tag);
    u16(channels);
    u32(8000);
    u32(8000u * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(declaredData ? declaredData : static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioClipTest, DecodesWavEncodings) {
    float half = 0.5f;
    uint8_t f[4];
    std::memcpy(f, &half, 4);
    struct Case {
        uint16_t tag, channels, bits;
        std::vector<uint8_t> data;
        float first;
        int frames;
    };
    // Each row encodes 0.5 first: 0x4000 / 32768 in 16 bits, (192 - 128) / 128 in unsigned 8 bits,
    // 0x400000 / 0x800000 in 24 bits, and the raw float bytes under tag 3. The first two rows hold
    // the same four bytes, which make two mono frames or one stereo frame.
    const Case cases[] = {
        {1, 1, 16, {0x00, 0x40, 0x00, 0xC0}, 0.5f, 2},
        {1, 2, 16, {0x00, 0x40, 0x00, 0xC0}, 0.5f, 1},
        {1, 1, 8, {192, 64}, 0.5f, 2},
        {1, 1, 24, {0x00, 0x00, 0x40}, 0.5f, 1},
        {3, 1, 32, {f[0], f[1], f[2], f[3]}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        std::string err;
        AudioClipPtr clip = AudioClip::FromWav("w", Wav(c.tag, c.channels, c.bits, c.data), &err);
        ASSERT_NE(clip, nullptr) << err;
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_NEAR(clip->Sample(0, 0), c.first, 1e-6f) << c.bits;
    }
}

TEST(AudioClipTest, RejectsOrTrimsBadWavFiles) {
    std::string err;
    EXPECT_EQ(AudioClip::FromWav("w", {1, 2, 3}, &err), nullptr);
    EXPECT_NE(err.find("RIFF"), std::string::npos);
    EXPECT_EQ(AudioClip::FromWav("w", Wav(2, 1, 4, {0, 0}), &err), nullptr);  // ADPCM
    EXPECT_NE(err.find("unsupported"), std::string::npos);
    // With no channels a frame would have no size, so the file is refused.
    EXPECT_EQ(AudioClip::FromWav("w", Wav(1, 0, 16, {0, 0}), &err), nullptr);
    // A data size larger than the file keeps the frames that are present.
    AudioClipPtr cut = AudioClip::FromWav("w", Wav(1, 1, 16, {0, 0x40, 0, 0x40, 0}, 100000), &err);
    ASSERT_NE(cut, nullptr);
    // Five bytes hold two whole 16-bit frames; the odd last byte is dropped.
    EXPECT_EQ(cut->samples(), 2);
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWavFile("/nonexistent/x.wav"), nullptr);
    EXPECT_TRUE(log.Contains("cannot open"));
}

}  // namespace
