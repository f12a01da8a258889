#pragma once
// Effect templates of the effects showcase and the effect spawner: the black
// hole burst "Fx黑洞", a hit spark "Fx火花" and a slash "Fx斩击" whose clips end
// with "destroy", and the slash light "Fx斩击光", a 2D light that takes the
// slash's shape on its strike frame ("trigger").

namespace content {

inline constexpr const char* kBlackHoleTemplate = "Fx黑洞";
inline constexpr const char* kHitSparkTemplate = "Fx火花";
inline constexpr const char* kSlashTemplate = "Fx斩击";
inline constexpr const char* kSlashLightTemplate = "Fx斩击光";

// Idempotent.
void RegisterShowcaseEffects();

}  // namespace content
