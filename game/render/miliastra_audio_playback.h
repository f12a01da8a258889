#pragma once
// A character's pool of at most 8 voices for layered weapon and hurt sounds.
// A free voice is reused first; with all 8 playing they are taken strictly in turn.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class MiliastraAudioPlayback : public sky::Behaviour {
    SKY_COMPONENT(MiliastraAudioPlayback)

public:
    static constexpr int MaxVoices = 8;

    std::vector<sky::Ref<sky::AudioSource>> voices;
    int oldest = 0;

    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(voices); }

    void Play(const sky::AudioClipPtr& clip, float volume, float pitch);

private:
    sky::AudioSource* TakeVoice();
};
