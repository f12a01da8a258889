#pragma once
// "robin_curtain_wings": Robin's stage curtain on a fight floor. Brick walls
// stand behind on the default sorting layer; a singer stand-in and two still
// dummies stand on "Entity"; the stand-in carries the curtain, which comes
// down between the walls and the characters. The conductor opens it at 0.5 s,
// closes it 4 s later, and opens it again at 7 s while it holds a panel input
// lock (the curtain runs on regardless); every 11 s it starts over. The
// summary line's "robinCurtainWings" gives the curtain's progress and alpha.
namespace content {

inline constexpr const char* kRobinCurtainWingsSceneName = "robin_curtain_wings";

void RegisterRobinCurtainWingsScene();

}  // namespace content
