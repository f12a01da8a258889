#pragma once
// Placeholder pixel art of the small enemies and the abyss mage, drawn in code
// at the enemy scale (kEnemyPixelsPerUnit). The grunt, the QQren and the
// Skitterling face right; the mage is drawn facing left (its brain mirrors it
// with isflip). Every set is made once per run and shared by every copy.
#include <vector>

#include "engine/render/sprite.h"
#include "game/combat/mainbehavier.h"

namespace content {

struct SmallEnemyPoses {
    std::vector<sky::SpritePtr> idle, walk;
    // The attack poses, in the order each enemy's clips use them.
    std::vector<sky::SpritePtr> attack;
    sky::SpritePtr hurt;  // a stagger (the mage: weak)
};

// attack: wind-up, slash, thrust, overhead chop.
const SmallEnemyPoses& GruntArt();
// attack: wind-up, swing, low sweep; walk holds the two run frames after the walk's.
const SmallEnemyPoses& QQrenArt();
// attack: claws raised with the ball, the throw.
const SmallEnemyPoses& SkitterlingArt();
// Light grey: a slime's renderer is tinted in its element's colour. attack:
// the crouch, the lunge.
const SmallEnemyPoses& SlimeArt();
// Facing left. attack: staff raised, the cast, the summoning call; hurt: weak.
const SmallEnemyPoses& MageArt();

// The shield bubble (white, tinted by the mage's element) and its hit flash.
sky::SpritePtr ShieldBubbleSprite();
sky::SpritePtr ShieldFlashSprite();
// The energy ball of each element, light so that the element tint shows, in
// the order of the game manager's element sprite table (冰, 岩, 水, 火, 草, 雷, 风).
std::vector<sky::SpritePtr> ElementBallSprites();
// The mage's bolt, white, tinted by its element.
sky::SpritePtr BoltSprite();

}  // namespace content
