/*
 * Turns key presses and a timed script into the same few calls, Note, Cue and BeginUltimate, then
 * lets Show read the piano's state back into the text line. Keys are read even while the effects
 * are frozen, because the lock key held here can be what freezes them and its release must still
 * be noticed. The clock and the script move only when nothing is frozen, so a hold delays the
 * remaining moments instead of skipping them.
 */
#include "content/scenes/robin_music_conductor.h"

#include <string>

#include "content/scenes/robin_music_room.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/text/world_text.h"
#include "game/robin/effect_gate.h"
#include "game/robin/robin_combat_feedback.h"
#include "game/robin/robin_piano_score.h"
#include "game/robin/robin_recorded_audio.h"
#include "game/team/gameplay_panel_input_lock.h"

namespace content {

void RobinMusicConductor::FrameStep() {
    ReadKeys();
    if (!RobinEffectGate::IsFrozen()) {
        clock += sky::Time::UnscaledDeltaTime();
        RunScript();
    }
    Show();
}

void RobinMusicConductor::DisabledStep() {
    // A disabled conductor reads no keys, so a lock still held has to be given back here; the flag
    // keeps each Acquire matched by one Release.
    if (!m_lockHeld) return;
    m_lockHeld = false;
    GameplayPanelInputLock::Release();
}

void RobinMusicConductor::ReadKeys() {
    const bool lock = sky::Input::GetKey(kRobinMusicLockKey);
    // Acts on a change of the key only, so holding it for many frames takes one lock, not one per
    // frame.
    if (lock != m_lockHeld) {
        m_lockHeld = lock;
        lock ? GameplayPanelInputLock::Acquire() : GameplayPanelInputLock::Release();
    }
    if (sky::Input::GetKeyDown(kRobinMusicNoteKey)) Note();
    if (sky::Input::GetKeyDown(kRobinMusicSkillKey)) Cue(static_cast<int>(RobinRecordedAudio::Cue::SkillCast));
    if (sky::Input::GetKeyDown(kRobinMusicUltimateCastKey)) Cue(static_cast<int>(RobinRecordedAudio::Cue::UltimateCast));
    if (sky::Input::GetKeyDown(kRobinMusicUltimateKey)) RobinPianoScore::BeginUltimate();
}

// Every scripted moment whose time has come.
void RobinMusicConductor::RunScript() {
    // Note i is due at 1 + 0.5 * i seconds, the last at 8.5. The loop lets a long frame catch up:
    // a step from 0.9 to 1.6 plays two notes.
    while (m_scripted < kScriptedNotes && kFirstNote + kNoteSpacing * static_cast<float>(m_scripted) <= clock) {
        ++m_scripted;
        Note();
    }
    // True once per moment: the flag is set on the first frame at or past the time.
    auto due = [&](float at, bool& done) {
        if (done || at > clock) return false;
        done = true;
        return true;
    };
    if (due(kSkillAt, m_skillDone)) Cue(static_cast<int>(RobinRecordedAudio::Cue::SkillCast));
    if (due(kUltimateCastAt, m_castDone)) Cue(static_cast<int>(RobinRecordedAudio::Cue::UltimateCast));
    if (due(kUltimateAt, m_ultimateDone)) RobinPianoScore::BeginUltimate();
}

// A melody note, with a NormalAttack cue on every fourth, as an attack sounds.
void RobinMusicConductor::Note() {
    RobinCombatFeedback::WaterPiano();
    // Scripted and hand-played notes share this count, so a key press shifts which scripted note
    // carries the cue.
    ++notesPlayed;
    if (notesPlayed % 4 == 0) Cue(static_cast<int>(RobinRecordedAudio::Cue::NormalAttack));
}

void RobinMusicConductor::Cue(int cue) {
    if (RobinRecordedAudio* player = RobinRecordedAudio::CreateDetached())
        player->Play(static_cast<RobinRecordedAudio::Cue>(cue), 2.05f);
}

void RobinMusicConductor::Show() {
    sky::WorldText* text = line.Get();
    if (!text) return;
    const RobinPianoScore* piano = RobinPianoScore::instance.Get();
    std::string state = m_ultimateDone ? "终曲: 已奏完" : "终曲: 未开始";
    if (piano && piano->performing)
        state = "终曲: 第 " + std::to_string(piano->performanceIndex) + "/" + std::to_string(piano->ultimate.size()) + " 音";
    if (RobinEffectGate::IsFrozen()) state += " (暂停)";
    const int melody = piano ? piano->melodyIndex : 0;
    text->text = "旋律 第 " + std::to_string(melody) + " 音 · 已弹 " + std::to_string(notesPlayed) + " · " + state;
}

}  // namespace content
