#pragma once
// Mixes every playing source into a stereo float stream once per frame, at the
// presentation point with the real frame time. Without a device (headless) the
// null device still mixes, so voices advance and end as they would be heard;
// it can record the stream for tests. The window host opens the SDL device.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace sky {

class AudioSource;

class AudioModule final : public EngineModule {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    AudioModule();
    ~AudioModule() override;

    // Voices come last among the presentation steps.
    int Priority() const override { return 100; }
    void PresentPrep(float delta, float unscaledDelta) override;

    // Opens the system audio device (SDL, which the host has initialised).
    // False, with a log line, when none can be opened; mixing then stays on the null device.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return m_device != 0; }

    // Listener: master volume 0..1 and the pause flag (sources that ignore it go on).
    float masterVolume = 1.0f;
    bool listenerPaused = false;

    // Null-device recording of the mixed stream (interleaved stereo).
    void StartRecording();
    void StopRecording() { m_recording = false; }
    const std::vector<float>& recorded() const { return m_recorded; }

    // Mixes frames of output now, advancing every voice (the frame step calls this).
    void Mix(float* out, int frames);

    void Register(AudioSource& s);
    void Unregister(AudioSource& s);
    int PlayingVoiceCount() const;

    // What the mix has done since the module began, for a run's summary.
    struct Stats {
        double secondsMixed = 0;
        float peak = 0;         // the largest sample magnitude mixed
        double sumSquares = 0;  // over every sample mixed, both channels
        long long samples = 0;
        int voicesStarted = 0;  // main voices started and one-shots played
        int mostVoices = 0;     // voices mixed in one block, at most
        float Rms() const;
    };
    const Stats& stats() const { return m_stats; }
    void CountVoiceStarted() { ++m_stats.voicesStarted; }

private:
    std::vector<Ref<AudioSource>> m_sources;
    std::vector<float> m_scratch;
    std::vector<float> m_recorded;
    bool m_recording = false;
    double m_frameCarry = 0;
    Stats m_stats;
    uint32_t m_device = 0;
};

// The listener's settings on the current engine.
class AudioListener {
public:
    static float volume();
    static void SetVolume(float v);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace sky
