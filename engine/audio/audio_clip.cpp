/*
 * Builds clips in memory: silent buffers, synthesised tones and WAV files read whole from disk.
 * Create fixes the buffer size that the other builders and SetData rely on, frames times channels.
 * CreateTone fills that buffer sample by sample through Wave, while LoadWavFile leaves parsing to
 * FromWav and turns its failure into a log line.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace sky {

namespace {
constexpr float kPi = 3.14159265358979f;

float Wave(Waveform w, float phase, uint32_t& rng) {
    // Only the fractional part of the phase matters, so one unit is one cycle and the caller may
    // let it grow.
    float p = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine: return std::sin(p * 2 * kPi);
        case Waveform::Square: return p < 0.5f ? 1.0f : -1.0f;
        // Rises then falls: p = 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
        case Waveform::Triangle: return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Waveform::Saw: return 2 * p - 1;
        case Waveform::Noise:
            // Xorshift never leaves a zero state, which is why CreateTone replaces seed 0 with 1.
            // The same seed repeats the same noise.
            rng ^= rng << 13;
            rng ^= rng >> 17;
            rng ^= rng << 5;
            return static_cast<float>(rng & 0xFFFF) / 32767.5f - 1.0f;
    }
    return 0;
}
}  // namespace

AudioClipPtr AudioClip::Create(std::string name, int frames, int channels, int sampleRate) {
    auto c = std::make_shared<AudioClip>();
    c->m_name = std::move(name);
    c->m_channels = std::max(1, channels);
    c->m_sampleRate = std::max(1, sampleRate);
    c->m_frames = std::max(0, frames);
    c->m_data.assign(static_cast<size_t>(c->m_frames) * static_cast<size_t>(c->m_channels), 0.0f);
    return c;
}

AudioClipPtr AudioClip::CreateTone(std::string name, const ToneSettings& tone) {
    int rate = std::max(1, tone.sampleRate);
    int frames = static_cast<int>(std::max(0.0f, tone.seconds) * static_cast<float>(rate));
    AudioClipPtr c = Create(std::move(name), frames, 1, rate);
    float endHz = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    uint32_t rng = tone.seed ? tone.seed : 1;
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        float u = frames > 1 ? static_cast<float>(i) / static_cast<float>(frames - 1) : 0;
        float hz = tone.frequency + (endHz - tone.frequency) * u;
        // Phase is summed step by step instead of computed as hz times t, so the waveform stays
        // continuous while the frequency sweeps.
        phase += hz / static_cast<double>(rate);
        float env = tone.decay > 0 ? std::exp(-tone.decay * t) : 1.0f;
        if (tone.attack > 0 && t < tone.attack) env *= t / tone.attack;
        c->m_data[static_cast<size_t>(i)] = tone.volume * env * Wave(tone.waveform, static_cast<float>(phase), rng);
    }
    return c;
}

bool AudioClip::SetData(const std::vector<float>& interleaved, int frameOffset) {
    if (frameOffset < 0) return false;
    size_t start = static_cast<size_t>(frameOffset) * static_cast<size_t>(m_channels);
    // Refuses the whole write before copying anything. A 10-frame stereo clip holds 20 samples, so
    // offset 8 starts at 16 and accepts at most 4.
    if (start + interleaved.size() > m_data.size()) return false;
    std::copy(interleaved.begin(), interleaved.end(), m_data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

AudioClipPtr AudioClip::LoadWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio: cannot open \"" + path + "\"");
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    // Without a slash, npos + 1 wraps to 0 and keeps the whole path. "sfx/a.b.wav" becomes "a.b".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    AudioClipPtr c = FromWav(name, bytes, &error);
    if (!c) Log::Error("audio: \"" + path + "\": " + error);
    return c;
}

}  // namespace sky
