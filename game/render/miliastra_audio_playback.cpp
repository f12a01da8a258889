/*
 * Plays layered clips through audio sources that are added to the character on demand. Play asks
 * TakeVoice for a source, then sets its routing, volume and pitch afresh, so nothing carries over
 * from the voice's previous sound.
 */
#include "game/render/miliastra_audio_playback.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/render/sound_manager.h"

sky::AudioSource* MiliastraAudioPlayback::TakeVoice() {
    for (const auto& v : voices)
        if (sky::AudioSource* s = v.Get(); s && !s->isPlaying()) return s;
    if (static_cast<int>(voices.size()) < MaxVoices) {
        sky::AudioSource* s = gameObject()->AddComponent<sky::AudioSource>();
        s->playOnAwake = false;
        s->spatialBlend = 0;
        s->loop = false;
        voices.push_back(s);
        return s;
    }
    // Reached with a full pool, so the modulo below never divides by zero. The index moves on even
    // if this slot's source is gone; Play then drops the sound. After slot 7 comes slot 0.
    sky::AudioSource* s = voices[static_cast<size_t>(oldest)].Get();
    oldest = (oldest + 1) % static_cast<int>(voices.size());
    if (s) s->Stop();
    return s;
}

void MiliastraAudioPlayback::Play(const sky::AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) return;
    sky::AudioSource* voice = TakeVoice();
    if (!voice) return;
    SoundManager::Routing routing = SoundManager::EffectRouting();
    voice->outputAudioMixerGroup = routing.group;
    voice->volume = routing.volume * volume;
    voice->mute = routing.mute;
    voice->pitch = std::clamp(pitch, 0.5f, 2.0f);
    voice->clip = clip;
    voice->Play();
}

void MiliastraAudioPlayback::DisabledStep() {
    for (const auto& v : voices)
        if (sky::AudioSource* s = v.Get()) s->Stop();
}
