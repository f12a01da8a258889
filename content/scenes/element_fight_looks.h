#pragma once
// What the element fight is drawn with: the caster, the dummy, the bolts and
// the pool of water (the training enemy brings its own looks).
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace content {

sky::SpritePtr DuelistSprite();  // a robed caster facing right, staff raised
sky::SpritePtr DummySprite();    // a straw training dummy on its post
// Turns a bare projectile renderer into a glowing bolt of the colour.
void DressBolt(sky::SpriteRenderer& renderer, sky::Color color);
// A pool of water on the "Water" layer over waterRange, on a floor whose top is at groundTop.
void BuildWaterPool(sky::Vec2 waterRange, float groundTop);

}  // namespace content
