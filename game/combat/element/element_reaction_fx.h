#pragma once
// Plays the effect of a reaction at a creature: the library's entry when it
// has one (library mode), else the game manager's fallback templates ("超载",
// "扩散") or the diamond flash. Copies are disarmed: projectiles visual only,
// colliders off. The library is the game manager's own, else the
// "ElementReactionEffects" resource.
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/combat/element/element_reaction_fx_library.h"
#include "game/combat/mainbehavier.h"

class gamemanager;

class ElementReactionFx {
public:
    static constexpr float kFallbackLifetime = 3.0f;

    // The effect's root object, or none when only a flash (or nothing) is shown.
    static sky::SceneObject* Play(const std::string& reaction, sky::Vec3 position, Mainbehavier::Element element,
                                  Mainbehavier* actor);
    // The persistent effect of the reaction attached under the target, or none.
    static sky::SceneObject* AttachPersistent(const std::string& reaction, sky::Transform& target);
    // The electro-charged arc from one creature to another: "感电" played at the
    // owner with every arc in it bound to both ends; none when either end is
    // missing or both are the same creature.
    static sky::SceneObject* PlayElectroLink(Mainbehavier* owner, Mainbehavier* target);
    // The library in use: the manager's, else the "ElementReactionEffects" resource, or none.
    static ElementReactionFxLibrary* Library(gamemanager* gm);
    // True once the effect's particles have been released (its burn is over).
    static bool IsReleased(sky::SceneObject& effect);

private:
    static sky::Vec3 GroundUnder(const ElementReactionFxLibrary::Entry& entry, sky::Vec3 position,
                                 Mainbehavier& actor, gamemanager* gm);
    static void Bind(sky::SceneObject& copy, sky::SceneObject& root, Mainbehavier* actor, float lifetime);
    static void Disarm(sky::SceneObject& copy);
    static void Tint(sky::SceneObject& copy, sky::Color color);
};
