#pragma once
// The singing support hero `知更鸟`: the hero template "知更鸟" (body, the kit
// with its sound wave, note, laser and bird templates, the skill kit, the
// stage show, the "Epivot" pivot at her chest, the animator with every state
// and clip event the kit names, drawn skin) and the roster asset
// "Heroes/知更鸟" with her portrait.
namespace content {

inline constexpr const char* kRobinHeroTemplate = "知更鸟";
inline constexpr const char* kRobinHeroInfoPath = "Heroes/知更鸟";

void RegisterRobinHeroContent();

}  // namespace content
