#pragma once
// The state-machine hero 星见雅: her template (the body `Player` and `星见雅`
// on one object), her data asset, the pip widget and the blade she throws.

namespace content {

inline constexpr const char* kMiyabiTemplate = "星见雅";
inline constexpr const char* kMiyabiInfoPath = "Heroes/星见雅";
inline constexpr const char* kMiyabiWidgetTemplate = "Resource";  // its HUD copy is "Resource(Clone)"
inline constexpr const char* kMiyabiBladeTemplate = "MiyabiBlade";

void RegisterMiyabiContent();

}  // namespace content
