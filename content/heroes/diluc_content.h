#pragma once
// The pyro swordsman `迪卢克`: the hero template "迪卢克" (body, hit volumes,
// animator with every state and clip event the kit names, the slash layer
// with its light, the burning-blade layer `flame`, the swing audio), its
// firebird, flame blade, fourth-hit burst and parry spark, and the roster
// asset "Heroes/迪卢克".
namespace content {

inline constexpr const char* kDilucTemplate = "迪卢克";
inline constexpr const char* kDilucFirebirdTemplate = "DilucFirebird";
inline constexpr const char* kDilucFlameBladeTemplate = "DilucFlameBlade";
inline constexpr const char* kDilucBurstTemplate = "DilucFourthBurst";
inline constexpr const char* kDilucSparkTemplate = "DilucParrySpark";
inline constexpr const char* kDilucInfoPath = "Heroes/迪卢克";

void RegisterDilucContent();

}  // namespace content
