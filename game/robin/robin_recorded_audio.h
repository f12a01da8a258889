#pragma once
// A player of the Robin kit's recorded voice cues, on the effect channel and
// real time, holding still in a pause or behind an open panel. UltimateCast
// also plays the piano intro at once, starts the cast line when the intro has
// ended and the bloom cue 2.8 s in (cutting both). A detached player lives on
// an object of its own and removes it once its playback is over.
#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class AudioSource;
}

class RobinRecordedAudio : public sky::Behaviour {
    SKY_COMPONENT(RobinRecordedAudio)

public:
    enum class Cue { SkillCast = 0, SkillBloom = 1, UltimateCast = 2, UltimateBloom = 3, UltimatePiano = 4, NormalAttack = 5 };
    static constexpr int kCueCount = 6;
    static constexpr const char* kClipFolder = "Audio/Robin/Recorded/";
    static constexpr const char* kDetachedName = "知更鸟·独立技能音效";
    static constexpr float kGain = 0.55f;
    static constexpr float kNormalAttackGain = 0.85f;
    static constexpr float kPianoGain = 0.55f;
    static constexpr float kPlaybackTail = 0.15f;

    static inline std::array<sky::AudioClipPtr, kCueCount> clips;

    sky::Ref<sky::AudioSource> voice;
    sky::Ref<sky::AudioSource> piano;
    float gain = kGain;
    float buffStartDelay = 2.8f;
    float buffVolume = 0.35f;
    bool sequenceActive = false;
    float sequenceElapsed = 0;
    bool pendingCast = false;
    float castStartTime = 0;
    bool pendingBuff = false;
    float buffStartTime = 0;
    bool paused = false;
    bool detached = false;
    float playbackRemaining = 0;

    static const char* CueName(Cue cue);
    // A player on a new object of its own; null without an effect channel.
    static RobinRecordedAudio* CreateDetached();
    // The clip of a cue, loaded on first use; a miss is asked for again next time.
    static sky::AudioClipPtr LoadClip(Cue cue);
    static void ResetClips() { clips = {}; }

    // introDuration is what the caller's intro lasts; the cues do not depend on it.
    void Play(Cue cue, float introDuration);
    void Stop();
    void UpdateVolume();
    void AdvanceTimeline(float dt);
    void ConfigureUltimateSequence(float pianoLength);

    void FrameStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    sky::AudioSource* Channel(sky::Ref<sky::AudioSource>& slot);
    void StartUltimate();
};
