#pragma once
// The music room's conductor: the scripted timeline of notes and cues on real
// time (standing still while the music does), the keys that play the same by
// hand, and the text line that shows what sounds.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class WorldText;
}

namespace content {

class RobinMusicConductor : public sky::Behaviour {
    SKY_COMPONENT(RobinMusicConductor)

public:
    static constexpr float kFirstNote = 1;
    static constexpr float kNoteSpacing = 0.5f;
    static constexpr int kScriptedNotes = 16;
    static constexpr float kSkillAt = 9;
    static constexpr float kUltimateCastAt = 11;
    static constexpr float kUltimateAt = 14;

    sky::Ref<sky::WorldText> line;
    float clock = 0;  // real seconds, not counting holds
    int notesPlayed = 0;

    void FrameStep() override;
    void DisabledStep() override;

private:
    void ReadKeys();
    void RunScript();
    void Note();
    void Cue(int cue);
    void Show();
    int m_scripted = 0;  // scripted notes played
    bool m_lockHeld = false;
    bool m_skillDone = false, m_castDone = false, m_ultimateDone = false;
};

}  // namespace content
