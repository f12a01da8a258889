#pragma once
// The harmonica of the Robin ultimate: one looping voice of a sustained
// sample, re-pitched note by note without a restart, each note rising from
// silence in 18 ms and falling back over its last 55 ms. On its own persistent
// object "知更鸟·口琴旋律", made by the first Begin; real time, holding still in
// a pause or behind an open panel.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/robin/robin_score_reader.h"

namespace sky {
class AudioSource;
}

class RobinHarmonicaScore : public sky::Behaviour {
    SKY_COMPONENT(RobinHarmonicaScore)

public:
    using Note = RobinHarmonicaNote;
    static constexpr float BeatSeconds = RobinScoreReader::BeatSeconds;
    static constexpr float Volume = 0.14f;
    static constexpr float kAttack = 0.018f;
    static constexpr float kRelease = 0.055f;
    static constexpr float kTail = 0.15f;
    static constexpr const char* kObjectName = "知更鸟·口琴旋律";
    static constexpr const char* kScorePath = "Audio/Robin/HarmonicaScore";
    static constexpr const char* kClipPath = "Audio/Robin/HarmonicaC5";

    static inline sky::Ref<RobinHarmonicaScore> instance;

    sky::Ref<sky::AudioSource> harmonicaVoice;
    std::vector<Note> score;
    int index = 0;
    float noteStart = 0;
    float noteEnd = 0;
    bool sounding = false;
    float elapsed = 0;
    float performanceDuration = 0;
    bool playing = false;
    bool paused = false;

    // (Re)starts the performance from the first note, reading the score afresh.
    static void Begin();
    // 0.15 s plus every note's seconds, rests included (0.15 without the score).
    static float Duration();
    static void ResetInstance() { instance = {}; }

    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    static std::vector<Note> ReadScore();
    void EnsureVoice();
    void NextNotes(sky::AudioSource& voice);
    float Envelope() const;
};
