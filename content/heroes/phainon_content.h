#pragma once
// The sword hero `白厄`: the hero template "白厄" (body, hit volumes, animator
// with every state and clip event the kit names, both skins, its effects and
// the Ember widget), the meteors "PhainonMeteor" and "PhainonHugeMeteor", the
// guard-hit effect "PhainonGuardHit" and the roster asset "Heroes/白厄".
namespace content {

inline constexpr const char* kPhainonTemplate = "白厄";
inline constexpr const char* kPhainonMeteorTemplate = "PhainonMeteor";
inline constexpr const char* kPhainonHugeMeteorTemplate = "PhainonHugeMeteor";
inline constexpr const char* kPhainonGuardHitTemplate = "PhainonGuardHit";
inline constexpr const char* kPhainonInfoPath = "Heroes/白厄";
inline constexpr const char* kPhainonEmberWidgetName = "白厄Ember";

void RegisterPhainonContent();

}  // namespace content
