#pragma once
// A sound emitter on an object: one main voice (clip, loop, pitch that can be
// changed while it plays) plus any number of overlapping one-shots. Voices
// advance in real time: the game's pause and time scale never touch them.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace sky {

// A named volume node that sources route through; shared by reference.
struct AudioMixerGroup {
    std::string name;
    float volume = 1.0f;  // linear gain
    bool mute = false;
    std::shared_ptr<AudioMixerGroup> parent;
    // The gain of this group and its parents (0 when any of them is muted).
    float EffectiveGain() const;
};
using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioSource : public Behaviour {
public:
    SKY_COMPONENT(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    AudioClipPtr clip;
    float volume = 1.0f;  // 0..1, read when mixing
    // Playback-rate ratio (2 is an octave up); changing it re-pitches the main voice in place.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    // Plays the clip when first enabled. Off by default: sources are mostly added in code.
    bool playOnAwake = false;
    float spatialBlend = 0;  // stored; every sound is two-dimensional
    bool ignoreListenerPause = false;
    AudioMixerGroupPtr outputAudioMixerGroup;

    // (Re)starts the clip from the beginning on the main voice; refused (with a
    // warning) while the source is disabled or its object inactive.
    void Play();
    // Stops the main voice and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // A clip played over whatever plays, at the pitch of this moment and volume x volumeScale.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // The main voice or a one-shot is sounding (paused voices count as not playing).
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    int oneShotCount() const { return static_cast<int>(m_oneShots.size()); }

    // Position of the main voice in frames of its clip, and in seconds.
    int timeSamples() const;
    void SetTimeSamples(int frames);
    float time() const;
    void SetTime(float seconds);

    void EnabledStep() override;
    void DisabledStep() override;

    // Mixer side: one voice of this source.
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // frames into the clip
        float pitch = 1;      // fixed for one-shots; the main voice reads the source's
        float volumeScale = 1;
        bool playing = false;
    };
    Voice& mainVoice() { return m_main; }
    std::vector<Voice>& oneShots() { return m_oneShots; }
    // Gain applied when mixing: volume, mute and mixer group (the listener comes on top).
    float MixGain() const;

private:
    bool CanPlay() const;

    Voice m_main;
    std::vector<Voice> m_oneShots;
    bool m_paused = false;
    bool m_registered = false;
    bool m_awakePlayed = false;
};

}  // namespace sky
