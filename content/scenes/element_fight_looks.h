#pragma once
// What the element fight is drawn with: the caster, the dummy, the bolts, the
// ground strip and the pool of water (the training enemy brings its own looks).
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace content {

sky::SpritePtr DuelistSprite();  // a robed caster facing right, staff raised
sky::SpritePtr DummySprite();    // a straw training dummy on its post
// Turns a bare projectile renderer into a glowing bolt of the colour.
void DressBolt(sky::SpriteRenderer& renderer, sky::Color color);
// Ground tiles on the "Ground" layer between xRange, their top at groundTop,
// and a pool of water on the "Water" layer over waterRange.
void BuildArenaFloor(sky::Vec2 xRange, float groundTop, sky::Vec2 waterRange);

}  // namespace content
