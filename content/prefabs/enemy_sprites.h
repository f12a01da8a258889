#pragma once
// The training enemy's placeholder pixel art, drawn in code: a one-eyed horned
// brute with a club, facing right (its brain mirrors it by facing). Idle
// breathes in two frames; the attack raises the club, swings it out and comes
// back; a stagger throws the head back.
#include <vector>

#include "engine/render/sprite.h"

namespace content {

// Pixels per world unit: the 24-texel frames stand two units tall, the height
// of the enemy's box.
inline constexpr float kEnemyPixelsPerUnit = 12;

struct EnemyLook {
    std::vector<sky::SpritePtr> idle;
    sky::SpritePtr windup, strike, hurt;
};

// Made once per run and shared by every copy of the template.
const EnemyLook& TrainingEnemyLook();

}  // namespace content
