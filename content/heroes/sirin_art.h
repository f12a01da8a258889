#pragma once
// The pyro hero's placeholder art drawn in code: her skin (a violet-robed
// figure with a flame blade, one drawing per pose), the frame sheet of the
// frame-mode variant, the pixel sequences of her effects (hit spark, impact,
// blast, down-stab, magic circle), the charge field and its needle, the trace
// hole and projectile, the mirror fragments, the star gauge's pieces, the
// stack badge and a portrait.
#include <vector>

#include "content/heroes/hero_body.h"
#include "engine/render/sprite.h"

namespace content {

HeroLook SirinLook();

struct SirinEffectArt {
    std::vector<sky::SpritePtr> hitSpark, impact, blast, downStab, magicCircle, traceHole, trace;
    sky::SpritePtr chargeField, chargeNeedle, fragment, stackBadge, portrait, gaugeFill, gaugeTrack;
};

// Drawn once and kept: every template shares the same sprites.
const SirinEffectArt& SirinEffects();

// The frame sheet: `count` frames cut from the pose drawings, each bobbing a
// texel or two so a played row moves; the pose of every frame by its index.
std::vector<sky::SpritePtr> DrawSirinSheet(const std::vector<HeroPose>& poseOfFrame);

}  // namespace content
