#pragma once
// "蒙德序章", the cut scene of the town square: a director that plays when
// the scene starts, its signals on the scene's game manager (EnterCG at the
// start, FinishCG at the end) and a dialogue track of six lines between the
// gate's guard "守卫", a travelling merchant "旅人" and the hero. Two lines
// hold the scene until "继续". The trigger zone at the square's entrance
// stays inert: the director plays on its own.
class gamemanager;
class UImanage;

namespace sky {
class PlayableDirector;
}

namespace content {

inline constexpr const char* kTownPrologueName = "蒙德序章";
inline constexpr float kTownPrologueSeconds = 18.6f;

sky::PlayableDirector* PlaceTownPrologue(gamemanager* manager, UImanage* box, float entranceX, float floorY);

}  // namespace content
