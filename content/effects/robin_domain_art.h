#pragma once
// The look of Robin's stage domain, drawn in code: the aura frame (a
// double-arched, lyre-like lavender outline, 420 x 307 pixels at 24 a unit),
// the soft violet sweep laid over it, and the outline profile of the aura
// lines. ApplyRobinDomainLook puts them on a domain; the scene and the Robin
// hero's template share it.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

class 知更鸟舞台领域;

namespace content {

inline constexpr const char* kRobinAuraFillShader = "Robin/CircularAuraFill";

// Registers the aura fill's pixel program (found by its full name only).
void RegisterRobinAuraFillProgram();

sky::SpritePtr RobinDomainFrameSprite();
sky::SpritePtr RobinDomainOverlaySprite();
std::vector<sky::Vec2> RobinDomainLineProfile();
void ApplyRobinDomainLook(知更鸟舞台领域& domain);

}  // namespace content
