#pragma once
// Owns the master volume setting and plays the music cues of `sounds` on the
// audio source of its own object. The first live copy wins.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/render/audio.h"

class AudioManager : public sky::Behaviour {
    SKY_COMPONENT(AudioManager)

public:
    static constexpr std::string_view MasterVolumePrefsKey = "Settings.MasterVolume";
    static sky::Ref<AudioManager> instance;

    std::vector<Audio> sounds;

    void CreationStep() override;
    void DestroyedStep() override;

    // Works without any manager: clamps to 0..1, sets the listener, stores the
    // value, and writes the store only when `save` is set.
    static void SetMasterVolume(float value, bool save);
    void PlayMusic(int i);
    // For callers that reach the manager through `instance`: a warning and
    // nothing played when the scene has none.
    static void PlayInstanceMusic(int i);
};
