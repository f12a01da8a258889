#pragma once
// The piano of the Robin music: one note of the written melody per call of
// PlayNext (each attack, each pulse of the stage domain), wrapping for the whole
// run, and the written ultimate part played on the same piano from
// BeginUltimate, together with the harmonica and the string chords. Eight
// voices on its own persistent object "知更鸟·简谱钢琴", made on first use,
// mixed on the effect channel; real time, holding still in a pause or behind
// an open panel.
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/robin/robin_score_reader.h"

namespace sky {
class AudioSource;
}

class RobinPianoScore : public sky::Behaviour {
    SKY_COMPONENT(RobinPianoScore)

public:
    using Note = RobinPianoNote;
    static constexpr int kVoiceCount = 8;
    static constexpr float BeatSeconds = RobinScoreReader::BeatSeconds;
    static constexpr float Volume = 0.16f;
    static constexpr float kNoScoreUltimateSeconds = 8;
    static constexpr float kUltimateTail = 0.35f;
    static constexpr const char* kObjectName = "知更鸟·简谱钢琴";
    static constexpr const char* kScorePath = "Audio/Robin/PianoScore";
    static constexpr const char* kSamplePath = "Audio/Robin/WaterPiano0";

    static inline sky::Ref<RobinPianoScore> instance;

    std::vector<Note> melody;
    std::vector<Note> ultimate;
    std::array<sky::Ref<sky::AudioSource>, kVoiceCount> voices;
    sky::AudioClipPtr key;
    int melodyIndex = 0;
    int voiceIndex = 0;
    int performanceIndex = 0;
    float nextNote = 0;
    bool performing = false;
    bool paused = false;

    // The player, made when there is none; null without an effect channel.
    static RobinPianoScore* Resolve();
    // The next melody note that is not a rest; nothing in a pause or behind a panel.
    static void PlayNext();
    // The ultimate part from its first note, with the harmonica and the chords;
    // nothing at all when the score has no ultimate part.
    static void BeginUltimate();
    // Seconds the ultimate music lasts: the ultimate part's beats plus a tail,
    // or the harmonica's length when longer; 8 s without the score.
    static float UltimateDuration();
    static void ResetInstance() { instance = {}; }

    void Strike(const Note& note);
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void Setup();
    void Perform(float dt);
};
