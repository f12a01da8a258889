/*
 * Looks up the effect source afresh on each call, so a voice follows the current SoundManager and
 * falls silent without one.
 */
#include "game/robin/robin_music_channel.h"

#include "engine/audio/audio_source.h"
#include "game/render/sound_manager.h"
#include "game/robin/effect_gate.h"

sky::AudioSource* RobinMusicChannel::EffectSource() {
    SoundManager* manager = SoundManager::Instance();
    return manager ? manager->sfxSource.Get() : nullptr;
}

void RobinMusicChannel::Route(sky::AudioSource& voice, float fraction) {
    const sky::AudioSource* effect = EffectSource();
    if (!effect) {
        voice.volume = 0;
        voice.mute = true;
        return;
    }
    voice.volume = fraction * effect->volume;
    voice.mute = effect->mute;
    voice.outputAudioMixerGroup = effect->outputAudioMixerGroup;
}

bool RobinMusicChannel::Hold(bool& paused, const std::function<void(bool pause)>& pause) {
    const bool held = RobinEffectGate::IsFrozen();
    // Acts on changes only: over three frozen frames pause(true) runs on the first. `paused` is
    // updated before the callback runs.
    if (held != paused) {
        paused = held;
        if (pause) pause(held);
    }
    return held;
}
