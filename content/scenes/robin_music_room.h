#pragma once
// "robin_music_room": the Robin music on its own. A conductor strikes a melody
// note every half second of real time from 1 s on (sixteen notes, a
// NormalAttack cue with every fourth), plays SkillCast at 9 s, UltimateCast at
// 11 s and begins the ultimate's piano, harmonica and strings at 14 s; a line
// of text shows the last note and the ultimate's state. In the window J plays
// a melody note (with the cue on every fourth), K SkillCast, U UltimateCast,
// I the ultimate, and holding L takes a panel lock: the music holds still.
#include "engine/input/key_code.h"

namespace content {

inline constexpr const char* kRobinMusicRoomSceneName = "robin_music_room";
inline constexpr sky::KeyCode kRobinMusicNoteKey = sky::KeyCode::J;
inline constexpr sky::KeyCode kRobinMusicSkillKey = sky::KeyCode::K;
inline constexpr sky::KeyCode kRobinMusicUltimateCastKey = sky::KeyCode::U;
inline constexpr sky::KeyCode kRobinMusicUltimateKey = sky::KeyCode::I;
inline constexpr sky::KeyCode kRobinMusicLockKey = sky::KeyCode::L;

void RegisterRobinMusicRoom();

}  // namespace content
