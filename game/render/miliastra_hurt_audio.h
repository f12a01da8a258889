#pragma once
// Impact and hurt-voice clips when the character beside it loses health. Gates
// in real time keep impacts to about 12 a second and voices from overlapping.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Mainbehavier;
class MiliastraAudioPlayback;

class MiliastraHurtAudio : public sky::Behaviour {
    SKY_COMPONENT(MiliastraHurtAudio)

public:
    std::vector<sky::AudioClipPtr> impacts;
    std::vector<sky::AudioClipPtr> hurtVoices;
    float impactVolume = 1;
    float voiceVolume = 1;
    sky::Vec2 pitchRange{0.96f, 1.04f};
    sky::Ref<Mainbehavier> actor;
    sky::Ref<sky::AudioSource> voiceSource;
    sky::Ref<MiliastraAudioPlayback> playback;
    double nextImpact = 0, nextVoice = 0;
    int impactIndex = 0, voiceIndex = 0;

    void CreationStep() override;
    void EnabledStep() override;
    void DisabledStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

    void OnDamage(float damage);

private:
    void PlayImpact(double now);
    void PlayVoice(double now);
    sky::Ref<Mainbehavier> m_subscribedTo;
};
