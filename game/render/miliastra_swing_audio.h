#pragma once
// Random swing clips by sound type, played through the character's voice pool.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/render/audio.h"

class MiliastraAudioPlayback;

class MiliastraSwingAudio : public sky::Behaviour {
    SKY_COMPONENT(MiliastraSwingAudio)

public:
    std::vector<sky::AudioClipPtr> normalSwings;
    std::vector<sky::AudioClipPtr> heavySwings;
    sky::Vec2 pitchRange{0.96f, 1.04f};
    sky::Ref<MiliastraAudioPlayback> playback;

    void RemapRefs(sky::RefRemap& remap) override;

    // True when a swing sound started; false leaves the caller to play its own.
    bool PlaySwing(Audio::Type type, float volume);
};
