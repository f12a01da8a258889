#pragma once
// Hooks through which the gauge reaches the reaction effects, the dendro cores,
// the crystal pickups, the state-machine hero and the slimes. Each class
// registers its hook once it exists; an empty hook means "no such class here":
// no effect is shown, no core or pickup is left, nothing is recovered.
#include <functional>
#include <string>

#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"

struct ElementHooks {
    using Element = Mainbehavier::Element;
    // The reaction's effect by its shown name; answers the spawned effect (or none).
    static sky::LinkSlot<sky::Ref<sky::SceneObject>(const std::string& reaction, sky::Vec3 position,
                                                    Element element, Mainbehavier* actor)>
        PlayReactionFx;
    // The electro-charged beam from the creature to a neighbour it reached.
    static sky::LinkSlot<void(Mainbehavier& owner, Mainbehavier& target)> PlayElectroLink;
    // True once a spawned effect has been handed back (its particles released).
    static sky::LinkSlot<bool(sky::SceneObject& effect)> FxReleased;
    // The freeze visual found in a spawned freeze effect (none when it has none),
    // and its release when the freeze ends.
    static sky::LinkSlot<sky::Ref<sky::SceneObject>(sky::SceneObject& effect)> FindFreezeVisual;
    static sky::LinkSlot<void(sky::SceneObject& visual)> ReleaseFreezeVisual;
    // Dendro cores and crystal pickups.
    static sky::LinkSlot<void(sky::Vec3 position, Mainbehavier* source, const std::string& hurtsTag,
                              float damage)>
        SpawnBloomCore;
    static sky::LinkSlot<void(sky::Vec3 position, Mainbehavier* source, Element element)> BloomReactNearby;
    static sky::LinkSlot<void(sky::Vec3 position, Mainbehavier* source, Element element, float shieldAmount)>
        SpawnCrystal;
    // A reaction on an enemy lets the hero found in the source recover resources.
    static sky::LinkSlot<void(Mainbehavier& source)> RecoverResourceFromReaction;
    // The element a slime carries by nature (as a Mainbehavier::Element); -1 for
    // a creature that is no slime.
    static sky::LinkSlot<int(const Mainbehavier& creature)> NativeElement;
    // The older path's electro beam: a placed copy aimed from its owner at a target.
    static sky::LinkSlot<void(sky::SceneObject& beam, sky::SceneObject& target, Mainbehavier& owner)>
        AimElectroBeam;

    static void Reset();
};
