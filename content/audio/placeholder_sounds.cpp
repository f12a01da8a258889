#include "content/audio/placeholder_sounds.h"

#include <cmath>
#include <string>

namespace content {
namespace {

sky::AudioClipPtr Tone(const std::string& name, sky::Waveform wave, float from, float to, float seconds,
                       float decay, float volume = 0.5f) {
    return PlaceholderTone(name, wave, from, to, seconds, decay, volume);
}

// A loop of bars, each a triangle drone on its own root; `pulse` beats per
// bar duck the drone and add a square thump an octave below, for drive.
sky::AudioClipPtr DroneLoop(const std::string& name, const std::vector<float>& roots, float bar, int pulse,
                            float level) {
    const int rate = 22050;
    const int frames = static_cast<int>(bar * static_cast<float>(roots.size() * rate));
    std::vector<float> data(static_cast<size_t>(frames));
    double phase = 0, low = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float freq = roots[static_cast<size_t>(t / bar) % roots.size()];
        phase += freq / static_cast<double>(rate);
        low += freq / 2 / static_cast<double>(rate);
        const double p = phase - static_cast<double>(static_cast<long long>(phase));
        float sample = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        if (pulse > 0) {
            const float beat = std::fmod(t, bar / static_cast<float>(pulse)) / (bar / static_cast<float>(pulse));
            const float thump = std::exp(-8.0f * beat);
            const double q = low - static_cast<double>(static_cast<long long>(low));
            sample = sample * (0.6f + 0.4f * beat) + 0.8f * thump * (q < 0.5 ? 1.0f : -1.0f);
        }
        data[static_cast<size_t>(i)] = level * sample;
    }
    sky::AudioClipPtr clip = sky::AudioClip::Create(name, frames, 1, rate);
    clip->SetData(data);
    return clip;
}

}  // namespace

sky::AudioClipPtr PlaceholderTone(const std::string& name, sky::Waveform wave, float from, float to, float seconds,
                                  float decay, float volume) {
    sky::ToneSettings t;
    t.waveform = wave;
    t.frequency = from;
    t.endFrequency = to;
    t.seconds = seconds;
    t.decay = decay;
    t.volume = volume;
    return sky::AudioClip::CreateTone(name, t);
}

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
sky::AudioClipPtr MusicLoop() { return DroneLoop("music_loop", {110.0f, 164.8f}, 2.0f, 0, 0.2f); }

// Four quicker bars walking down a minor line, four thumps a bar.
sky::AudioClipPtr FlameReaverTheme() {
    return DroneLoop("flame_reaver_theme", {146.8f, 130.8f, 116.5f, 110.0f}, 1.6f, 4, 0.16f);
}

// A slow rising line over low thumps, two a bar: the wind dragon's theme.
sky::AudioClipPtr DozeziTheme() {
    return DroneLoop("dozezi_theme", {98.0f, 110.0f, 130.8f, 146.8f, 130.8f, 110.0f}, 1.8f, 2, 0.17f);
}

// The Ronova boss's two phases: a slow dirge in D minor, two thumps a bar,
// then a quicker, higher line in E minor with four.
sky::AudioClipPtr RonovaPhaseOneTheme() {
    return DroneLoop("ronova_phase_one", {146.8f, 174.6f, 130.8f, 110.0f}, 2.2f, 2, 0.16f);
}

sky::AudioClipPtr RonovaPhaseTwoTheme() {
    return DroneLoop("ronova_phase_two", {164.8f, 196.0f, 246.9f, 220.0f, 196.0f, 185.0f}, 1.2f, 4, 0.17f);
}

}  // namespace content
