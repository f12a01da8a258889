#pragma once
// The exploration scenes: the village street "SampleScene", the town square
// "蒙德" and the winery "酒庄", joined to each other, the training hub and
// the stage select by doors.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kVillageScene = "SampleScene";
inline constexpr const char* kTownScene = "蒙德";
inline constexpr const char* kWineryScene = "酒庄";

// The village street: a sign, a notice board, a chest, a pit crossed on
// one-way planks and the doors to the maze, the stage select, the hub and 蒙德.
void BuildVillageStreet(sky::Scene& scene);
void BuildTownSquare(sky::Scene& scene);
void BuildWinery(sky::Scene& scene);

// The three scenes, in this order, with the pieces they are made of.
void RegisterExplorationScenes();

}  // namespace content
