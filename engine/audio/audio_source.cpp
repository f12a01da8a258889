/*
 * Keeps the playback state that the audio module mixes: one restartable main voice and a list of
 * one-shots. Enabling registers the source with the module and disabling stops its voices and
 * unregisters it, so playback is refused outside that span. Play and PlayOneShot only set up
 * voices; the module advances them and marks their end through mainVoice and oneShots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace sky {

float AudioMixerGroup::EffectiveGain() const {
    float g = 1.0f;
    int depth = 0;
    // Multiplies gains up the parent chain: 0.5 under a parent at 0.5 gives 0.25. The depth limit
    // ends the walk even if the parents form a ring; groups past the 32nd are not counted.
    for (const AudioMixerGroup* m = this; m && depth < 32; m = m->parent.get(), ++depth) {
        if (m->mute) return 0;
        g *= std::max(0.0f, m->volume);
    }
    return g;
}

// Copies settings and shares the clip and mixer group, but no voices, pause or registration. The
// copy starts silent and registers itself when enabled.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip(o.clip), volume(o.volume), pitch(o.pitch), loop(o.loop), mute(o.mute), playOnAwake(o.playOnAwake),
      spatialBlend(o.spatialBlend), ignoreListenerPause(o.ignoreListenerPause),
      outputAudioMixerGroup(o.outputAudioMixerGroup) {}

void AudioSource::EnabledStep() {
    if (!m_registered) {
        Engine::Current().Module<AudioModule>().Register(*this);
        m_registered = true;
    }
    // The flag keeps this to one start per enabled span. DisabledStep clears it, so enabling again
    // plays again.
    if (playOnAwake && !m_awakePlayed) {
        m_awakePlayed = true;
        Play();
    }
}

void AudioSource::DisabledStep() {
    Stop();
    m_awakePlayed = false;
    if (m_registered) {
        if (AudioModule* m = Engine::Current().FindModule<AudioModule>()) m->Unregister(*this);
        m_registered = false;
    }
}

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    // A disabled source is never mixed: starting it would leave it "playing" forever.
    Log::WarningOnce("audio.disabled." + gameObject()->name(),
                     "AudioSource on \"" + gameObject()->name() + "\": cannot play while disabled or inactive", this);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    m_paused = false;
    // Resets the position and silences the main voice even when no clip is set. One-shots keep
    // sounding.
    m_main = {};
    if (!clip) return;
    // The voice holds its own reference, so assigning another clip to the source changes nothing
    // audible until the next Play.
    m_main.clip = clip;
    m_main.playing = clip->samples() > 0;
    if (m_main.playing)
        if (AudioModule* m = Engine::Current().FindModule<AudioModule>()) m->CountVoiceStarted();
}

void AudioSource::Stop() {
    m_main.playing = false;
    m_main.position = 0;
    m_oneShots.clear();
    m_paused = false;
}

void AudioSource::Pause() { m_paused = true; }
void AudioSource::UnPause() { m_paused = false; }

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    // CanPlay comes last because it logs: a null or empty clip is ignored without a warning.
    if (!oneShot || oneShot->samples() <= 0 || !CanPlay()) return;
    Voice v;
    v.clip = oneShot;
    v.pitch = pitch;
    v.volumeScale = volumeScale;
    v.playing = true;
    m_oneShots.push_back(std::move(v));
    if (AudioModule* m = Engine::Current().FindModule<AudioModule>()) m->CountVoiceStarted();
}

bool AudioSource::isPlaying() const {
    if (m_paused) return false;
    return m_main.playing || !m_oneShots.empty();
}

int AudioSource::timeSamples() const { return static_cast<int>(m_main.position); }

void AudioSource::SetTimeSamples(int frames) {
    const AudioClipPtr& c = m_main.clip ? m_main.clip : clip;
    // The highest position is the last frame, 99 for a 100-frame clip; an empty or absent clip
    // gives 0. Play resets the position, so seek after starting.
    int maxFrame = c ? std::max(0, c->samples() - 1) : 0;
    m_main.position = std::clamp(frames, 0, maxFrame);
}

float AudioSource::time() const {
    const AudioClipPtr& c = m_main.clip ? m_main.clip : clip;
    return c ? static_cast<float>(m_main.position / c->frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const AudioClipPtr& c = m_main.clip ? m_main.clip : clip;
    // A NaN or infinite time has no frame number to convert to, so the position stays as it was.
    if (!c || !std::isfinite(seconds)) return;
    SetTimeSamples(static_cast<int>(seconds * static_cast<float>(c->frequency())));
}

float AudioSource::MixGain() const {
    if (mute) return 0;
    // Only the source's own volume is capped at 1; a mixer group above 1 can still raise the
    // result.
    float g = std::clamp(volume, 0.0f, 1.0f);
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->EffectiveGain();
    return g;
}

}  // namespace sky
