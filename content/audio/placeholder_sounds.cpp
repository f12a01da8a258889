#include "content/audio/placeholder_sounds.h"

#include <string>

namespace content {
namespace {

sky::AudioClipPtr Tone(const std::string& name, sky::Waveform wave, float from, float to, float seconds,
                       float decay, float volume = 0.5f) {
    sky::ToneSettings t;
    t.waveform = wave;
    t.frequency = from;
    t.endFrequency = to;
    t.seconds = seconds;
    t.decay = decay;
    t.volume = volume;
    return sky::AudioClip::CreateTone(name, t);
}

}  // namespace

// A swish: filtered-sounding noise falling in pitch, quick decay.
std::vector<sky::AudioClipPtr> NormalSwingSounds() {
    return {Tone("swing_a", sky::Waveform::Noise, 900, 300, 0.12f, 18, 0.35f),
            Tone("swing_b", sky::Waveform::Noise, 1100, 350, 0.11f, 20, 0.35f),
            Tone("swing_c", sky::Waveform::Saw, 700, 220, 0.10f, 22, 0.25f)};
}

std::vector<sky::AudioClipPtr> HeavySwingSounds() {
    return {Tone("heavy_swing_a", sky::Waveform::Noise, 500, 120, 0.22f, 9, 0.45f),
            Tone("heavy_swing_b", sky::Waveform::Saw, 380, 90, 0.24f, 8, 0.4f)};
}

std::vector<sky::AudioClipPtr> HitSounds() {
    return {Tone("hit_a", sky::Waveform::Square, 220, 80, 0.08f, 30, 0.45f),
            Tone("hit_b", sky::Waveform::Noise, 300, 60, 0.07f, 35, 0.5f)};
}

std::vector<sky::AudioClipPtr> HurtVoiceSounds() {
    return {Tone("hurt_a", sky::Waveform::Triangle, 520, 330, 0.3f, 5, 0.4f),
            Tone("hurt_b", sky::Waveform::Triangle, 470, 280, 0.35f, 4, 0.4f)};
}

// A slow two-bar drone: a low triangle gliding between a root and a fifth.
sky::AudioClipPtr MusicLoop() {
    const float bar = 2.0f;
    const int rate = 22050;
    const int frames = static_cast<int>(bar * 2 * static_cast<float>(rate));
    std::vector<float> data(static_cast<size_t>(frames));
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float freq = t < bar ? 110.0f : 164.8f;
        phase += freq / static_cast<double>(rate);
        double p = phase - static_cast<double>(static_cast<long long>(phase));
        float tri = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        data[static_cast<size_t>(i)] = 0.2f * tri;
    }
    sky::AudioClipPtr clip = sky::AudioClip::Create("music_loop", frames, 1, rate);
    clip->SetData(data);
    return clip;
}

}  // namespace content
