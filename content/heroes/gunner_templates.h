#pragma once
// What the gunners' projectile templates share: a sprite on the "Entity"
// layer above the figures, the trigger circle a bullet flies with, the swept
// straight bullet that bursts into "冲击", and the beam that reaches forward
// from its origin (so it turns about the muzzle).
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace sky {
class SceneObject;
class SpriteRenderer;
}  // namespace sky

namespace content {

inline constexpr int kGunnerShotOrder = 6;

sky::SpriteRenderer* GunnerShotLook(sky::SceneObject& o, const sky::SpritePtr& sprite, int order = kGunnerShotOrder);
// A kinematic trigger circle of the radius.
void GunnerTriggerCircle(sky::SceneObject& o, float radius);
void BuildGunnerBullet(sky::SceneObject& root, const char* name, const sky::SpritePtr& sprite);
void BuildGunnerLaser(sky::SceneObject& root, const char* name, const sky::SpritePtr& beam, sky::Color tint);

}  // namespace content
