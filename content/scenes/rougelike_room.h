#pragma once
// The room map "RougelikeRoom": a hall by the start door, the "生成迷宫"
// button that builds a new level of rooms to its right (RougelikeManager and
// MapManager over three target tilemaps), the room templates on source
// tilemaps far from the working area, and the fight scene's hero, HUD and
// camera. The run's coins show in the HUD's money text. The stage menu and the
// doors refuse this scene; it opens with --scene RougelikeRoom.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kRougelikeRoomSceneName = "RougelikeRoom";
// Where the first room's left door lands (after the start door's one-unit step right).
inline constexpr float kRoomStartX = 200;
inline constexpr float kRoomStartY = 30;

void RegisterRougelikeRoom();
// The builder RegisterRougelikeRoom registers.
void BuildRougelikeRoomScene(sky::Scene& scene);

}  // namespace content
