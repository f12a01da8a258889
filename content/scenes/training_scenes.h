#pragma once
// The training scenes: the hub "实战模拟区", a wide hall with three
// counterattacking dummies and one that only measures, the currency counter
// and the way back to the stage select; and the practice room "实战演练" with
// two counterattacking dummies and one still one. The roster is the team
// committed in team selection, else the arena's heroes.
namespace sky {
class Scene;
}

namespace content {

inline constexpr const char* kTrainingHubSceneName = "实战模拟区";
inline constexpr const char* kPracticeSceneName = "实战演练";

void BuildTrainingHubScene(sky::Scene& scene);
void BuildPracticeScene(sky::Scene& scene);
void RegisterTrainingScenes();

}  // namespace content
