/*
 * Fills the slots of ElementHooks with small forwarding functions, so code that calls a hook
 * reaches cores, shards, arcs and effects without including their headers. The slots are plain
 * assignments: a second call would replace them with the same functions, but would also add the
 * two launch resets again.
 */
#include "game/combat/element/reaction_effect_hooks.h"

#include "engine/core/scene.h"
#include "game/combat/element/electro_arc.h"
#include "game/combat/element/element_bloom_core.h"
#include "game/combat/element/element_crystal_pickup.h"
#include "game/combat/element/element_freeze_fx.h"
#include "game/combat/element/element_hooks.h"
#include "game/combat/element/element_reaction_fx.h"

void RegisterReactionEffectHooks() {
    ElementHooks::SpawnBloomCore = [](sky::Vec3 p, Mainbehavier* source, const std::string& tag, float damage) {
        ElementBloomCore::Spawn(p, source, tag, damage);
    };
    ElementHooks::BloomReactNearby = [](sky::Vec3 p, Mainbehavier* source, Mainbehavier::Element e) {
        ElementBloomCore::ReactNearby(p, source, e);
    };
    ElementHooks::SpawnCrystal = [](sky::Vec3 p, Mainbehavier* source, Mainbehavier::Element e, float amount) {
        ElementCrystalPickup::Spawn(p, source, e, amount);
    };
    ElementHooks::PlayReactionFx = [](const std::string& reaction, sky::Vec3 p, Mainbehavier::Element e,
                                      Mainbehavier* actor) { return ElementReactionFx::Play(reaction, p, e, actor); };
    // The root that PlayElectroLink answers is dropped here, so the caller gets no handle to the
    // arc. Since both ends come as references, only the test for one and the same creature can
    // still refuse the link.
    ElementHooks::PlayElectroLink = [](Mainbehavier& owner, Mainbehavier& target) {
        ElementReactionFx::PlayElectroLink(&owner, &target);
    };
    // The older path places its own beam copy and only names the two ends.
    ElementHooks::AimElectroBeam = [](sky::SceneObject& beam, sky::SceneObject& target, Mainbehavier& owner) {
        电磁::Link(beam, *owner.gameObject(), target);
    };
    ElementHooks::FxReleased = [](sky::SceneObject& effect) { return ElementReactionFx::IsReleased(effect); };
    // Answers the object that carries the ice, which may be a child of the effect, or an empty
    // reference when there is none. ReleaseFreezeVisual searches from whatever object it is given,
    // so it accepts this answer as well as the whole effect.
    ElementHooks::FindFreezeVisual = [](sky::SceneObject& effect) -> sky::Ref<sky::SceneObject> {
        auto* ice = effect.GetComponentInChildren<ElementFreezeFx>(true);
        return ice ? sky::Ref<sky::SceneObject>(ice->gameObject()) : sky::Ref<sky::SceneObject>();
    };
    ElementHooks::ReleaseFreezeVisual = [](sky::SceneObject& visual) {
        if (auto* ice = visual.GetComponentInChildren<ElementFreezeFx>(true)) ice->Release();
    };
    sky::LaunchHooks::Add(sky::LaunchPhase::BeforeFirstScene, "combat.BloomCore", [] { ElementBloomCore::ResetRegistry(); });
    sky::LaunchHooks::Add(sky::LaunchPhase::Shutdown, "combat.BloomCore", [] { ElementBloomCore::ResetRegistry(); });
}
