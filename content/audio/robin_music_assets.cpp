/*
 * Builds the Robin music's clips and score texts in code and hands Resources a factory for each
 * path. A clip factory fills a float buffer with the synth's Add functions, cuts or pads it to
 * length, scales it to a chosen peak and puts it into a one-channel clip at kRobinSynthRate. The
 * scores and the string pad share one bar plan, eight bars of four beats, so a change of length or
 * harmony in one has to be carried into the others.
 */
#include "content/audio/robin_music_assets.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/audio/robin_music_synth.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"

namespace content {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;
// 116 beats a minute: a beat lasts about 0.517 s, a bar of four about 2.07 s and the eight bars of
// the ultimate about 16.55 s.
constexpr float kBeat = 60.0f / 116.0f;
constexpr float kC5 = 523.25f;

// Notes of the cues, in Hz.
constexpr float kF3 = 174.61f, kA3 = 220.0f, kC4 = 261.63f, kC3 = 130.81f, kE3 = 164.81f, kG3 = 196.0f;
constexpr float kD3 = 146.83f, kBb2 = 116.54f, kF4 = 349.23f, kA4 = 440.0f, kF5 = 698.46f, kA5 = 880.0f;
constexpr float kC6 = 1046.5f, kD6 = 1174.66f, kF6 = 1396.91f;

// Each token is a degree and its length in beats. A line under [ultimate] has to add up to four
// beats, as 4 x 0.5 + 1 + 1 does in its first, or the tune slides off the chords in Strings, which
// change by the bar.
const char* const kPianoScore = R"(# The Robin piano. Degree 5 is the sample's own C: the tune is in F major.
# One melody note sounds at every attack and every pulse of the stage.
[melody]
1:1 3:1 5:1 3:1 4:1 6:1 5:2
5:1 6:1 5:1 3:1 2:1 3:1 1:2
3:1 5:1 1+:1 7:1 6:1 5:1 0:1 5:1
4:1 3:1 2:1 5:1 3:1 2:1 1:2

# The ultimate: eight bars of four beats over the string chords
# F, C, Dm, Bb, F, C, Bb, C to F.
[ultimate]
1:0.5 3:0.5 5:0.5 1+:0.5 3+:1 1+:1
7:0.5 5:0.5 2:0.5 5:0.5 7:1 5:1
6:0.5 1+:0.5 2+:0.5 1+:0.5 6:1 0:1
4:0.5 6:0.5 1+:0.5 6:0.5 4+:2
1:0.5 3:0.5 5:0.5 1+:0.5 3+:1 5+:1
7:0.5 2+:0.5 5+:0.5 2+:0.5 7:1 5:1
4:0.5 6:0.5 1+:0.5 4+:0.5 2+:1 6:1
5:1 7:1 1+:2
)";

// Eight lines of four beats make 32 beats, the length of both the [ultimate] tune and the string
// pad.
const char* const kHarmonicaScore = R"(# The harmonica's counter-melody over the ultimate: long notes,
# a bar of four beats to a line. Degree 5 is the sample's own C.
0:2 5:2
7:2 5:2
6:2 1+:2
6:4
0:1 5:1 1+:2
2+:2 7:2
1+:2 6:2
7:2 1+:2
)";

// With one channel the frame count is simply the buffer's size, so the buffer must have its final
// length before it gets here.
sky::AudioClipPtr Clip(const std::string& name, std::vector<float> data) {
    sky::AudioClipPtr clip = sky::AudioClip::Create(name, static_cast<int>(data.size()), 1, kRobinSynthRate);
    clip->SetData(data);
    return clip;
}

sky::AudioClipPtr Sized(const std::string& name, std::vector<float> data, float seconds, float peak) {
    // Cuts a long buffer or pads a short one with silence; 1.5 s gives 48000 samples. It comes
    // before Normalize so that the peak is measured on the samples that are kept.
    data.resize(static_cast<size_t>(seconds * kRobinSynthRate), 0.0f);
    Normalize(data, peak);
    return Clip(name, std::move(data));
}

sky::AudioClipPtr WaterPiano() {
    std::vector<float> data;
    AddPianoNote(data, kC5, 0, 1.8f, 1);
    return Sized("WaterPiano0", std::move(data), 1.8f, 0.8f);
}

// Exactly one second: 523 Hz, its odd harmonics and a 5 Hz vibrato all turn a
// whole number of times, so the loop joins without a seam.
sky::AudioClipPtr Harmonica() {
    std::vector<float> data(static_cast<size_t>(kRobinSynthRate));
    for (size_t i = 0; i < data.size(); ++i) {
        const double t = static_cast<double>(i) / kRobinSynthRate;
        // Dividing by the rate turns a pitch swing into a phase swing: 0.6276 radians at 5 Hz
        // bends the pitch by 0.6276 x 5 = 3.14 Hz, which is 0.6 % of 523.
        constexpr double kVibrato = 0.006 * 523.0 / 5.0;  // 0.6 % of the pitch, 5 times a second
        const double phase = kTau * 523.0 * t + kVibrato * std::sin(kTau * 5.0 * t);
        double s = 0;
        for (int k : {1, 3, 5, 7}) s += std::sin(k * phase) / (k * 0.9);
        data[i] = static_cast<float>(s);
    }
    Normalize(data, 0.7f);
    return Clip("HarmonicaC5", std::move(data));
}

sky::AudioClipPtr Strings() {
    const std::vector<std::vector<float>> chords = {{kF3, kA3, kC4}, {kC3, kE3, kG3}, {kD3, kF3, kA3},
                                                    {kBb2, kD3, kF3}, {kF3, kA3, kC4}, {kC3, kE3, kG3},
                                                    {kBb2, kD3, kF3}};
    // Each of the first seven chords runs 0.3 s past its bar, so its release overlaps the attack
    // of the next and the pad has no gap.
    const float bar = 4 * kBeat;
    std::vector<float> data;
    for (size_t c = 0; c < chords.size(); ++c) AddPadChord(data, chords[c], bar * static_cast<float>(c), bar + 0.3f, 1);
    // The eighth bar is split, C for two beats and F for two. The F gets no overlap: its release
    // ends with the clip.
    AddPadChord(data, {kC3, kE3, kG3}, bar * 7, bar / 2 + 0.3f, 1);
    AddPadChord(data, {kF3, kA3, kC4}, bar * 7.5f, bar / 2, 1);
    return Sized("UltimateStrings", std::move(data), bar * 8, 0.6f);
}

// The line and the clip get the same length, so the line's closing fade reaches the end of the
// clip. The level of 1 has no effect on loudness, since Sized rescales to the peak.
sky::AudioClipPtr Sung(const char* name, const std::vector<float>& hz, float seconds, float peak) {
    std::vector<float> data;
    AddSungLine(data, hz, 0, seconds, 1);
    return Sized(name, std::move(data), seconds, peak);
}

sky::AudioClipPtr UltimateBloom() {
    std::vector<float> data;
    AddPadChord(data, {kF5, kA5, kC6}, 0, 1.5f, 0.6f);
    AddSungLine(data, {kC6, kF6}, 0.3f, 1.2f, 0.8f);
    // Swells both layers together over the first 0.9 s, 28800 samples; sample 14400 is at half
    // level.
    for (size_t i = 0; i < data.size(); ++i) data[i] *= std::min(1.0f, static_cast<float>(i) / (0.9f * kRobinSynthRate));
    return Sized("UltimateBloom", std::move(data), 1.5f, 0.7f);
}

sky::AudioClipPtr UltimatePiano() {
    std::vector<float> data;
    const float notes[] = {kF4, kA4, kC5, kF5};
    // Each note starts 0.15 s later and is 0.15 s shorter, so all four end together: the third
    // starts at 0.3 s and rings for 0.9 s.
    for (int i = 0; i < 4; ++i) AddPianoNote(data, notes[i], 0.15f * static_cast<float>(i), 1.2f - 0.15f * static_cast<float>(i), 1);
    return Sized("UltimatePiano", std::move(data), 1.2f, 0.75f);
}

// The factory keeps the two pointers, not copies of the text, so both must outlive the
// registration. String literals do; the buffer of a temporary string would not.
void Text(const char* path, const char* text) {
    sky::Resources::Register<sky::TextAsset>(path, [path, text] {
        return std::make_shared<sky::TextAsset>(sky::TextAsset{path, text});
    });
}

}  // namespace

void RegisterRobinMusicAssets() {
    static bool done = false;
    if (done) return;
    done = true;
    sky::Resources::Register<sky::AudioClip>("Audio/Robin/WaterPiano0", WaterPiano);
    sky::Resources::Register<sky::AudioClip>("Audio/Robin/HarmonicaC5", Harmonica);
    sky::Resources::Register<sky::AudioClip>("Audio/Robin/UltimateStrings", Strings);
    const std::string cues = "Audio/Robin/Recorded/";
    sky::Resources::Register<sky::AudioClip>(cues + "SkillCast", [] { return Sung("SkillCast", {kF5, kA5, kC6}, 1.2f, 0.7f); });
    sky::Resources::Register<sky::AudioClip>(cues + "SkillBloom", [] { return Sung("SkillBloom", {kC6, kA5, kF5}, 1.0f, 0.7f); });
    sky::Resources::Register<sky::AudioClip>(cues + "UltimateCast",
                                             [] { return Sung("UltimateCast", {kA5, kC6, kD6, kC6, kF6}, 1.6f, 0.7f); });
    sky::Resources::Register<sky::AudioClip>(cues + "UltimateBloom", UltimateBloom);
    sky::Resources::Register<sky::AudioClip>(cues + "UltimatePiano", UltimatePiano);
    sky::Resources::Register<sky::AudioClip>(cues + "NormalAttack", [] { return Sung("NormalAttack", {kC6, kF6}, 0.25f, 0.6f); });
    Text("Audio/Robin/PianoScore", kPianoScore);
    Text("Audio/Robin/HarmonicaScore", kHarmonicaScore);
}

}  // namespace content
