#pragma once
// The gunner `姬子启行`: the hero template "姬子启行" (body, muzzle
// "Attackpivot", animator with every state and clip event the kit plays,
// the sounds, the charge effect), its bullet, homing bullet, beam and drone
// templates, the HUD widget "HimekoSkillCooldownUI", the end skill's sweep
// laser and rift, and the roster asset "Heroes/姬子启行".
namespace content {

inline constexpr const char* kHimekoTemplate = "姬子启行";
inline constexpr const char* kHimekoBulletTemplate = "HimekoBullet";
inline constexpr const char* kHimekoHomingTemplate = "HimekoHomingBullet";
inline constexpr const char* kHimekoLaserTemplate = "HimekoLaser";
inline constexpr const char* kHimekoDroneTemplate = "HimekoDrone";
inline constexpr const char* kHimekoSweepTemplate = "HimekoSweepLaser";
inline constexpr const char* kHimekoRiftTemplate = "HimekoRift";
inline constexpr const char* kHimekoBurstTemplate = "HimekoFireBurst";
inline constexpr const char* kHimekoBlastTemplate = "HimekoCompositeBlast";
inline constexpr const char* kHimekoChargeTemplate = "HimekoCharge";
inline constexpr const char* kHimekoInfoPath = "Heroes/姬子启行";

// Sound slots of the kit (its SoundEffects).
inline constexpr int kHimekoVoiceSound = 0;
inline constexpr int kHimekoShotSound = 1;
inline constexpr int kHimekoSkillSound = 2;
inline constexpr int kHimekoMechSound = 3;
inline constexpr int kHimekoSoundCount = 4;

void RegisterHimekoContent();

}  // namespace content
