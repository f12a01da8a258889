#pragma once
// The pixel programs of Robin's ultimate visuals: "Robin/Curtain" (also the
// resource "RobinCurtain"), the curtain that comes down over the view;
// "Robin/WhiteFeather", the feather particles drawn white through their
// texture's alpha; "Robin/HandRadiance", the soft pink-white glow in the hand.
namespace content {

inline constexpr const char* kRobinWhiteFeatherProgram = "Robin/WhiteFeather";
inline constexpr const char* kRobinHandRadianceProgram = "Robin/HandRadiance";

// Registers whichever of the three programs and the curtain's resource is
// missing.
void RegisterRobinUltimatePrograms();

}  // namespace content
