#pragma once
// "robin_curtain_wings": Robin's ultimate visuals on a fight floor. Brick
// walls stand behind on the default sorting layer; the team's hero (旅行者),
// a singer stand-in of the kit 知更鸟原 and two still dummies stand on
// "Entity". The stand-in carries the stage curtain, the skill wings and the
// pixel concerto. Every 12 s the conductor opens the curtain (0.5 s), begins
// the concerto and plays the wings with the wing sprite opening (1 s),
// unfolds the concerto's stage with a halo under the hero (3.5 s), closes the
// curtain (4.5 s) and ends the concerto (4.7 s), plays the hover feathers
// (5.5 s), and opens the curtain again while it holds a panel input lock
// (7 s to 9 s; the curtain runs on regardless). The summary line's
// "robinCurtainWings" gives the curtain's progress and alpha, the feathers
// emitted and the concerto's state.
namespace content {

inline constexpr const char* kRobinCurtainWingsSceneName = "robin_curtain_wings";

void RegisterRobinCurtainWingsScene();

}  // namespace content
