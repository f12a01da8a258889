#pragma once
// The cryo gunner `桑多涅`: the hero template "桑多涅" (body, animator with
// every state and clip event the kit plays, the six sounds), her bullet,
// thrown sword, gear drone and beam templates, and the roster asset
// "Heroes/桑多涅". The effects she plays by name are the spawner's table.
namespace content {

inline constexpr const char* kSandroneTemplate = "桑多涅";
inline constexpr const char* kSandroneBulletTemplate = "SandroneBullet";
inline constexpr const char* kSandroneSwordTemplate = "SandroneSword";
inline constexpr const char* kSandroneDroneTemplate = "SandroneDrone";
inline constexpr const char* kSandroneLaserTemplate = "SandroneLaser";
inline constexpr const char* kSandroneInfoPath = "Heroes/桑多涅";

// Sound slots of the kit (its SoundEffects); 5 is the gatling's shot.
inline constexpr int kSandroneVoiceSound = 0;
inline constexpr int kSandroneSwingSound = 1;
inline constexpr int kSandroneSwordSound = 2;
inline constexpr int kSandroneSkillSound = 3;
inline constexpr int kSandroneUltSound = 4;
inline constexpr int kSandroneGatlingSound = 5;
inline constexpr int kSandroneSoundCount = 6;

void RegisterSandroneContent();

}  // namespace content
