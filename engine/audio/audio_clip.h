#pragma once
// A sound: float PCM frames, interleaved by channel, at a sample rate. Loaded
// from WAV bytes or made in code (placeholder tones).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// What a placeholder tone sounds like.
struct ToneSettings {
    float frequency = 440.0f;  // Hz at the start
    float endFrequency = 0;    // Hz at the end; 0 keeps the start frequency
    float seconds = 0.25f;
    float volume = 0.5f;
    float decay = 0;           // exponential fade per second (0: none)
    float attack = 0.005f;     // seconds of fade-in, to avoid a click
    Waveform waveform = Waveform::Sine;
    uint32_t seed = 1;         // for Noise
    int sampleRate = 44100;
};

class AudioClip {
public:
    // Silent frames; channels at least 1, sample rate at least 1.
    static AudioClipPtr Create(std::string name, int frames, int channels, int sampleRate);
    static AudioClipPtr CreateTone(std::string name, const ToneSettings& tone);
    // A clip from the bytes of a WAV file (PCM 8/16/24/32-bit or 32-bit float);
    // null and the reason in *error for anything else.
    static AudioClipPtr FromWav(std::string name, const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    // Reads a WAV file; null and an error log line when it cannot.
    static AudioClipPtr LoadWavFile(const std::string& path);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    int frequency() const { return m_sampleRate; }
    int samples() const { return m_frames; }  // frames per channel
    float length() const { return static_cast<float>(m_frames) / static_cast<float>(m_sampleRate); }
    const std::vector<float>& data() const { return m_data; }
    // Writes interleaved samples from frame offset on; false when they do not fit.
    bool SetData(const std::vector<float>& interleaved, int frameOffset = 0);
    // The sample of one channel at a frame (0 outside the clip).
    float Sample(int frame, int channel) const {
        if (frame < 0 || frame >= m_frames) return 0;
        return m_data[static_cast<size_t>(frame) * static_cast<size_t>(m_channels) +
                      static_cast<size_t>(channel % m_channels)];
    }

private:
    std::string m_name;
    int m_channels = 1;
    int m_sampleRate = 44100;
    int m_frames = 0;
    std::vector<float> m_data;
};

// Writes interleaved float samples as a 16-bit PCM WAV file (clipped to -1..1);
// false, with the reason in *error, when the file cannot be written.
bool WriteWavFile(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate,
                  std::string* error = nullptr);

}  // namespace sky
