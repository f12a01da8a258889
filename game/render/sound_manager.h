#pragma once
// A scene's sound manager: one source for sound effects and one for music.
// Its effect source is the channel whose mixer group, volume and mute the voice
// pools copy. The newest copy takes over; an older one stays alive, unreached.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class SoundManager : public sky::Behaviour {
    SKY_COMPONENT(SoundManager)

public:
    // The newest manager; null when the scene has none.
    static SoundManager* Instance() { return s_instance.Get(); }
    // The same, with a warning (once per caller name) when there is none.
    static SoundManager* InstanceOrWarn(std::string_view caller);

    sky::Ref<sky::AudioSource> sfxSource;
    sky::Ref<sky::AudioSource> bgmSource;

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(sfxSource, bgmSource); }

    void PlaySFX(const sky::AudioClipPtr& clip);
    void PlaySFX(const sky::AudioClipPtr& clip, float volume, float pitch);
    void SetSFXVolume(float volume);
    void PlayBGM(const sky::AudioClipPtr& music, bool loop);
    void StopBGM();

    // The effect channel's routing, as the voice pools copy it: no group,
    // volume 1 and not muted without a manager or an effect source.
    struct Routing {
        sky::AudioMixerGroupPtr group;
        float volume = 1;
        bool mute = false;
    };
    static Routing EffectRouting();

    static void ResetInstance() { s_instance = nullptr; }

private:
    static inline sky::Ref<SoundManager> s_instance;
};
