#pragma once
// What the gunner bullets and beams share around a hit: the camera feedback of
// a camera-effect level, the impact effect played by name, the end check of
// the straight and homing bullets, and the 2D helpers they fly by.
#include <string>

#include "engine/core/math.h"

namespace sky {
class Collider2D;
class Transform;
}  // namespace sky
class BulletCode;

namespace gunner {

// Shake and hit pause of a hit at level c; nothing at level 0.
void PlayHitFeedback(float cameraEffect);
// The named effect at the point, removed after `seconds`; nothing for an empty name.
void PlayImpact(const std::string& effectName, sky::Vec3 at, float seconds);
// The end check of a flying bullet: gone 5 s after its slow phase; stopped
// and gone with its impact effect on the ground or with its budget spent.
void EndCheck(BulletCode& bullet, float counttime, bool& stopped, const std::string& effectName,
              float impactSeconds);
// dir normalised, or zero when it is not longer than 1e-5.
sky::Vec2 DirectionOf(sky::Vec2 dir);
float AngleOf(sky::Vec2 dir);  // degrees about z
sky::Vec2 Planar(const sky::Transform& t);
// The collider the bullet flies with: its bullet collider, else its own.
sky::Collider2D* OwnCollider(const BulletCode& bullet);

inline constexpr float kFlightLifetime = 5;

}  // namespace gunner
