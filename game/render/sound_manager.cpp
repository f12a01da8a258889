/*
 * Plays effects and music through two audio sources on the manager's object and publishes the
 * effect source's settings to other code. The effect source exists from creation, while the music
 * source is added on the first request. Static callers reach the manager through s_instance, which
 * follows the latest creation.
 */
#include "game/render/sound_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/render/render_launch_resets.h"

SoundManager* SoundManager::InstanceOrWarn(std::string_view caller) {
    SoundManager* m = Instance();
    if (!m)
        sky::Log::WarningOnce(std::string("SoundManager.missing.") + std::string(caller),
                              std::string(caller) + ": the scene has no SoundManager; nothing played");
    return m;
}

void SoundManager::CreationStep() {
    RegisterRenderLaunchResets();
    s_instance = this;
    if (!sfxSource) sfxSource = gameObject()->AddComponent<sky::AudioSource>();
}

void SoundManager::DestroyedStep() {
    // An older copy destroyed after a newer one took over must not clear the newer one's
    // registration, so the ids are compared.
    if (s_instance.Id() == GetInstanceID()) s_instance = nullptr;
}

void SoundManager::PlaySFX(const sky::AudioClipPtr& clip) {
    sky::AudioSource* source = sfxSource.Get();
    if (!clip || !source) return;
    source->PlayOneShot(clip);
}

void SoundManager::PlaySFX(const sky::AudioClipPtr& clip, float volume, float pitch) {
    sky::AudioSource* source = sfxSource.Get();
    if (!clip || !source) return;
    // Pitch is a property of the shared source, so it is put back for later plays that do not set
    // their own.
    float remembered = source->pitch;
    source->pitch = pitch;
    source->PlayOneShot(clip, volume);
    source->pitch = remembered;
}

void SoundManager::SetSFXVolume(float volume) {
    // Values outside the range are clamped: 1.4 is stored as 1.
    if (sky::AudioSource* source = sfxSource.Get()) source->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SoundManager::PlayBGM(const sky::AudioClipPtr& music, bool loop) {
    // The source is made even when no music is given, so a null clip still leaves a source behind
    // but does not touch what is playing.
    if (!bgmSource) {
        sky::AudioSource* made = gameObject()->AddComponent<sky::AudioSource>();
        made->loop = true;
        bgmSource = made;
    }
    if (!music) return;
    sky::AudioSource* source = bgmSource.Get();
    source->clip = music;
    source->loop = loop;
    source->Play();  // from the start, also when this clip already plays
}

void SoundManager::StopBGM() {
    if (sky::AudioSource* source = bgmSource.Get()) source->Stop();
}

// Returns a copy of the settings, so later volume or mute changes show up only after another call.
SoundManager::Routing SoundManager::EffectRouting() {
    SoundManager* m = Instance();
    sky::AudioSource* source = m ? m->sfxSource.Get() : nullptr;
    if (!source) return {};
    return {source->outputAudioMixerGroup, source->volume, source->mute};
}
