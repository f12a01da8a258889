#pragma once
// Places the incoming hero of a switch with its feet level with the outgoing
// hero's feet and stops its motion.
#include <optional>

#include "engine/core/math.h"

namespace sky {
class SceneObject;
}

class CharacterSwitchPlacement {
public:
    // The height of the actor's lowest solid point relative to its position;
    // none without solid colliders on its own body.
    static std::optional<float> GetFootOffset(sky::SceneObject* actor);
    static void Place(sky::SceneObject* actor, sky::Vec3 sourcePosition, std::optional<float> sourceFootOffset);
};
