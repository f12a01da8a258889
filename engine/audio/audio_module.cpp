/*
 * Turns the registered sources into one interleaved stereo block per presentation step.
 * PresentPrep decides how many frames are due, Mix sums the voices into the scratch buffer, and
 * the result feeds the statistics, the device queue and the recording in turn. Voice positions
 * move only inside MixVoice, so a source that Mix skips holds its place. AudioListener merely
 * reads and writes the current engine's module.
 */
#include "engine/audio/audio_module.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/detail/device.h"

namespace sky {

namespace {

// Adds one voice into out; false when the voice ended.
bool MixVoice(AudioSource::Voice& v, float pitch, bool loop, float gain, float* out, int frames) {
    const AudioClip& c = *v.clip;
    int total = c.samples();
    if (total <= 0) return false;
    // Clip frames advanced per output frame: a 44100 Hz clip at pitch 1 moves 0.91875. A negative
    // pitch counts as 0, which holds the voice in place.
    double step = static_cast<double>(std::max(0.0f, pitch)) * c.frequency() / AudioModule::kSampleRate;
    bool stereo = c.channels() >= 2;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= total) {
            if (!loop) return false;
            // Keeps the fractional overshoot so loops stay in time: position 100.5 in a 100-frame
            // clip wraps to 0.5, not 0.
            v.position = std::fmod(v.position, static_cast<double>(total));
        }
        int f0 = static_cast<int>(v.position);
        float u = static_cast<float>(v.position - f0);
        // The last frame has no successor: a loop blends into frame 0, while a one-time voice
        // repeats the last frame.
        int f1 = f0 + 1 < total ? f0 + 1 : (loop ? 0 : f0);
        float l = c.Sample(f0, 0) + (c.Sample(f1, 0) - c.Sample(f0, 0)) * u;
        float r = stereo ? c.Sample(f0, 1) + (c.Sample(f1, 1) - c.Sample(f0, 1)) * u : l;
        out[2 * i] += l * gain;
        out[2 * i + 1] += r * gain;
        v.position += step;
    }
    // Reports the end in the block that reaches it, so the voice does not count as playing until
    // the next mix.
    if (v.position >= total && !loop) return false;
    return true;
}

}  // namespace

AudioModule::AudioModule() = default;

AudioModule::~AudioModule() { CloseDevice(); }

void AudioModule::Register(AudioSource& s) {
    Ref<AudioSource> r(&s);
    // A second entry for the same source would mix it, and advance its voices, twice per block.
    if (std::find(m_sources.begin(), m_sources.end(), r) == m_sources.end()) m_sources.push_back(r);
}

void AudioModule::Unregister(AudioSource& s) {
    Ref<AudioSource> r(&s);
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), r), m_sources.end());
}

void AudioModule::StartRecording() {
    m_recorded.clear();
    m_recording = true;
}

// Includes voices of paused sources, unlike AudioSource::isPlaying.
int AudioModule::PlayingVoiceCount() const {
    int n = 0;
    for (const auto& r : m_sources)
        if (AudioSource* s = r.Get()) {
            n += static_cast<int>(s->oneShots().size());
            n += s->mainVoice().playing ? 1 : 0;
        }
    return n;
}

void AudioModule::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
    float master = std::clamp(masterVolume, 0.0f, 1.0f);
    int voices = 0;
    for (const auto& r : m_sources) {
        AudioSource* s = r.Get();
        if (!s || !s->isActiveAndEnabled() || s->isPaused()) continue;
        if (listenerPaused && !s->ignoreListenerPause) continue;
        float gain = s->MixGain() * master;
        AudioSource::Voice& main = s->mainVoice();
        // Counted before mixing, because MixVoice may end voices in this block. Muted ones count
        // too: they are mixed at gain 0 and still advance.
        voices += (main.playing && main.clip ? 1 : 0) + static_cast<int>(s->oneShots().size());
        if (main.playing && main.clip && !MixVoice(main, s->pitch, s->loop, gain, out, frames)) {
            main.playing = false;
            main.position = 0;
        }
        auto& shots = s->oneShots();
        // One-shots use their own stored pitch and never loop. Ended ones are only marked here and
        // erased afterwards, so the vector does not change while it is walked.
        for (auto& v : shots) v.playing = MixVoice(v, v.pitch, false, gain * v.volumeScale, out, frames);
        shots.erase(std::remove_if(shots.begin(), shots.end(), [](const auto& v) { return !v.playing; }), shots.end());
    }
    m_stats.mostVoices = std::max(m_stats.mostVoices, voices);
}

float AudioModule::Stats::Rms() const {
    return samples > 0 ? static_cast<float>(std::sqrt(sumSquares / static_cast<double>(samples))) : 0.0f;
}

void AudioModule::PresentPrep(float, float unscaledDelta) {
    // Drops references to destroyed sources that are still listed, before the mix walks the list.
    m_sources.erase(std::remove_if(m_sources.begin(), m_sources.end(), [](const auto& r) { return !r.Alive(); }),
                    m_sources.end());
    // Carries the fraction of a frame to the next step so no time is lost: 0.0101 s is 484.8
    // frames, giving 484 now and, with the 0.8 carried, 485 next time.
    m_frameCarry += static_cast<double>(std::max(0.0f, unscaledDelta)) * kSampleRate;
    int frames = static_cast<int>(m_frameCarry);
    m_frameCarry -= frames;
    // With a device, the queue length has the final say and may lower the count to 0. Nothing is
    // mixed then and the voices wait.
    if (m_device) frames = detail::FramesWanted(m_device, frames);
    if (frames <= 0) return;
    m_scratch.resize(static_cast<size_t>(frames) * kChannels);
    Mix(m_scratch.data(), frames);
    m_stats.secondsMixed += static_cast<double>(frames) / kSampleRate;
    for (float v : m_scratch) {
        m_stats.peak = std::max(m_stats.peak, std::fabs(v));
        m_stats.sumSquares += static_cast<double>(v) * v;
    }
    m_stats.samples += static_cast<long long>(m_scratch.size());
    if (m_device) detail::QueueFrames(m_device, m_scratch.data(), frames);
    if (m_recording) m_recorded.insert(m_recorded.end(), m_scratch.begin(), m_scratch.end());
}

bool AudioModule::OpenDevice() {
    if (m_device) return true;
    m_device = detail::OpenDevice(kSampleRate, kChannels);
    return m_device != 0;
}

void AudioModule::CloseDevice() {
    if (!m_device) return;
    detail::CloseDevice(m_device);
    // Clearing the handle makes a second close, such as the destructor's, do nothing.
    m_device = 0;
}

float AudioListener::volume() { return Engine::Current().Module<AudioModule>().masterVolume; }
void AudioListener::SetVolume(float v) {
    // std::clamp would let NaN through, so a non-finite volume becomes full volume instead.
    Engine::Current().Module<AudioModule>().masterVolume = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
bool AudioListener::pause() { return Engine::Current().Module<AudioModule>().listenerPaused; }
void AudioListener::SetPause(bool paused) { Engine::Current().Module<AudioModule>().listenerPaused = paused; }

}  // namespace sky
