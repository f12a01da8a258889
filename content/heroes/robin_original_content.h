#pragma once
// The singer as `知更鸟原`: the hero template "原装知更鸟" (body, the kit with
// its dove template and named effects, the skill kit, the stage domain with
// its drawn look, the stage show, the "Epivot" pivot, the "楼梯" stair child,
// the animator with every state the kit names, drawn skin) and the roster
// asset "Heroes/原装知更鸟" with her portrait.
namespace content {

inline constexpr const char* kRobinOriginalHeroTemplate = "原装知更鸟";
inline constexpr const char* kRobinOriginalInfoPath = "Heroes/原装知更鸟";

void RegisterRobinOriginalHeroContent();

}  // namespace content
