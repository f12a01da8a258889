#pragma once
// The older heroes, each the body `玩家主要代码` with its driver on one
// object: Dehya (greatsword, a three-strike skill, a burning ultimate), ZhuJue
// (the protagonist: guard stance and counter, parry, ten seconds of sword
// blades), Amber (bow, an exploding decoy, a rain of arrows) and KeQing (an
// electro blade that throws a stiletto and teleports to it) and Venti (a wind
// archer with a held skill), Traveler (a wind sword that takes up elements)
// and NewBehaviourScript (a fire swordsman), built on the body as its subclasses; their data
// assets, projectiles, the decoy and its explosion, and the blade-glow
// material "主角刀光发光" on its program "Custom/BladeGlow".

namespace content {

inline constexpr const char* kDehyaTemplate = "Dehya";
inline constexpr const char* kZhuJueTemplate = "ZhuJue";
inline constexpr const char* kAmberTemplate = "Amber";
inline constexpr const char* kKeQingTemplate = "KeQing";
inline constexpr const char* kKeQingInfoPath = "Heroes/KeQing";
inline constexpr const char* kStilettoTemplate = "KeQingStiletto";
inline constexpr const char* kVentiTemplate = "Venti";
inline constexpr const char* kVentiInfoPath = "Heroes/Venti";
inline constexpr const char* kVentiWindTemplate = "VentiWind";
inline constexpr const char* kOlderTravelerTemplate = "OlderTraveler";  // "旅行者" is the kit hero
inline constexpr const char* kOlderTravelerInfoPath = "Heroes/OlderTraveler";
inline constexpr const char* kOlderWindSwordTemplate = "OlderWindSword";
inline constexpr const char* kFireSwordTemplate = "NewBehaviourScript";
inline constexpr const char* kFireSwordInfoPath = "Heroes/NewBehaviourScript";
inline constexpr const char* kDehyaInfoPath = "Heroes/Dehya";
inline constexpr const char* kZhuJueInfoPath = "Heroes/ZhuJue";
inline constexpr const char* kAmberInfoPath = "Heroes/Amber";
inline constexpr const char* kOlderArrowTemplate = "OlderArrow";
inline constexpr const char* kOlderArrowRainTemplate = "OlderArrowRain";
inline constexpr const char* kBaronBunnyTemplate = "baronbunny";
inline constexpr const char* kBunnyExplosionTemplate = "BunnyExplosion";
inline constexpr const char* kZhuJueBladeTemplate = "ZhuJueBlade";

void RegisterOlderHeroContent();

}  // namespace content
