#pragma once
// Plays the effect of a reaction at a creature. This first cut knows the game
// manager's fallback templates ("超载", "扩散") and otherwise shows the diamond
// flash; the effect library is not built yet, so persistent effects are none.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/mainbehavier.h"

class ElementReactionFx {
public:
    static constexpr float kFallbackLifetime = 3.0f;

    // The effect's root object, or none when only a flash (or nothing) is shown.
    static sky::SceneObject* Play(const std::string& reaction, sky::Vec3 position, Mainbehavier::Element element,
                                  Mainbehavier* actor);
    // The persistent effect of the reaction attached under the target, or none.
    static sky::SceneObject* AttachPersistent(const std::string& reaction, sky::Transform& target);

private:
    static void Disarm(sky::SceneObject& copy);
    static void Tint(sky::SceneObject& copy, sky::Color color);
};
