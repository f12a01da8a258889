#pragma once
// Keeps the active hero inside the scene: a hero who falls below the floor
// of the scene is brought back to the last spot it stood safely on (or the
// fallback before it stood anywhere), and one who walks past either end is
// held at the limit with its collider inside.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sky {
class RigidBody2D;
class SceneObject;
}  // namespace sky

class PlayerSceneBounds : public sky::Behaviour {
    SKY_COMPONENT(PlayerSceneBounds)

public:
    static constexpr float kRayLift = 0.1f;       // above the collider's bottom
    static constexpr float kRayLength = 0.35f;
    static constexpr float kMaxRisingSpeed = 0.1f;  // faster upward is no standing
    static constexpr float kMinGroundNormalY = 0.5f;

    // Set on the object.
    sky::Vec2 horizontalLimits{-100, 100};  // smallest and largest x
    float minimumY = -10;
    sky::Vec3 fallbackPosition;
    uint32_t groundLayers = 0;

    // Runtime state.
    sky::Vec3 lastSafePosition;
    bool hasSafePosition = false;

    void AfterFrameStep() override;

    void ProtectPlayer(sky::SceneObject* player);
    static void SetPosition(sky::SceneObject* player, sky::RigidBody2D* body, float x, float y, float z);

    // max(min(x, hi), lo): a range inverted by a hero wider than it holds the
    // hero at the lower bound, frame after frame.
    static float ClampX(float x, float lo, float hi);
    // Whether x and the clamped x differ by more than rounding.
    static bool BeyondTolerance(float x, float clamped);

private:
    void Rescue(sky::SceneObject& player, sky::RigidBody2D& body);
    float KeepInside(sky::SceneObject& player, sky::RigidBody2D& body);
    void RecordSafeSpot(sky::SceneObject& player, sky::RigidBody2D& body, float x);
};
