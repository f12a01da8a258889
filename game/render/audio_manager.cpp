/*
 * Plays music cues by index on the audio source beside the manager and applies the stored master
 * volume. The first active manager claims instance, and PlayInstanceMusic goes through it to reach
 * PlayMusic. A missing manager, cue or source gives a warning and no sound.
 */
#include "game/render/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/team/game_save_prefs.h"
#include "game/render/render_launch_resets.h"

sky::Ref<AudioManager> AudioManager::instance;

void AudioManager::CreationStep() {
    RegisterRenderLaunchResets();
    if (gameObject()->activeInHierarchy() && !instance) {
        instance = this;
    } else if (instance && instance.Get() != this) {
        // The whole object goes, not just this component, so anything else on a duplicate is lost
        // with it.
        sky::Destroy(gameObject());
    }
    // Every copy applies the stored volume, so it holds from the first scene with a manager.
    float stored = GameSavePrefs::GetFloat(MasterVolumePrefsKey, 1.0f);
    sky::AudioListener::SetVolume(std::clamp(stored, 0.0f, 1.0f));
}

void AudioManager::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void AudioManager::SetMasterVolume(float value, bool save) {
    float v = std::clamp(value, 0.0f, 1.0f);
    sky::AudioListener::SetVolume(v);
    // The clamped value is stored on each call; save only decides whether the preferences are
    // written out now.
    GameSavePrefs::SetFloat(MasterVolumePrefsKey, v);
    if (save) GameSavePrefs::Save();
}

void AudioManager::PlayMusic(int i) {
    if (i < 0 || i >= static_cast<int>(sounds.size())) {
        sky::Log::Warning("AudioManager: no music cue " + std::to_string(i) + " (" +
                          std::to_string(sounds.size()) + " cues); nothing played");
        return;
    }
    sky::AudioSource* source = gameObject()->GetComponent<sky::AudioSource>();
    if (!source) {
        sky::Log::Warning("AudioManager: no audio source on " + gameObject()->name() + "; nothing played");
        return;
    }
    const Audio& cue = sounds[static_cast<size_t>(i)];
    source->clip = cue.clip;
    source->volume = cue.volume;
    source->pitch = cue.pitch;
    // The cue's volume is already on the source, so the one-shot plays at 1 to avoid applying it
    // twice.
    if (cue.clip) source->PlayOneShot(cue.clip, 1.0f);
}

void AudioManager::PlayInstanceMusic(int i) {
    if (AudioManager* m = instance.Get()) {
        m->PlayMusic(i);
        return;
    }
    sky::Log::WarningOnce("AudioManager.missing", "AudioManager: the scene has no audio manager; music cue not played");
}
