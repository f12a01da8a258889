#pragma once
// The wind swordsman `旅行者`: the hero template "旅行者" (body, hit volumes,
// animator with every state and clip event the kit names, drawn skin), the
// wind sword "TravelerWindSword", the tornado "TravelerTornado" (its hits
// tagged "TravelerBurst"), the wind burst effect "TravelerWindBurst" and the
// roster asset "Heroes/旅行者".
namespace content {

inline constexpr const char* kTravelerTemplate = "旅行者";
inline constexpr const char* kTravelerWindSwordTemplate = "TravelerWindSword";
inline constexpr const char* kTravelerTornadoTemplate = "TravelerTornado";
inline constexpr const char* kTravelerWindBurstTemplate = "TravelerWindBurst";
inline constexpr const char* kTravelerInfoPath = "Heroes/旅行者";

void RegisterTravelerContent();

}  // namespace content
