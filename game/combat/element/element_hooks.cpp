/*
 * Defines the static slots that let the gauge code call effects, pickups and creature logic
 * without including their headers, each built with a text matching its own member name.
 */
#include "game/combat/element/element_hooks.h"

// The type must stay identical to the declaration in the struct, parameter names aside; changing
// one side alone does not compile.
sky::LinkSlot<sky::Ref<sky::SceneObject>(const std::string&, sky::Vec3, Mainbehavier::Element, Mainbehavier*)>
    ElementHooks::PlayReactionFx{"ElementHooks.PlayReactionFx"};
sky::LinkSlot<void(Mainbehavier&, Mainbehavier&)> ElementHooks::PlayElectroLink{
    "ElementHooks.PlayElectroLink"};
sky::LinkSlot<bool(sky::SceneObject&)> ElementHooks::FxReleased{"ElementHooks.FxReleased"};
sky::LinkSlot<sky::Ref<sky::SceneObject>(sky::SceneObject&)> ElementHooks::FindFreezeVisual{
    "ElementHooks.FindFreezeVisual"};
sky::LinkSlot<void(sky::SceneObject&)> ElementHooks::ReleaseFreezeVisual{"ElementHooks.ReleaseFreezeVisual"};
sky::LinkSlot<void(sky::Vec3, Mainbehavier*, const std::string&, float)> ElementHooks::SpawnBloomCore{
    "ElementHooks.SpawnBloomCore"};
sky::LinkSlot<void(sky::Vec3, Mainbehavier*, Mainbehavier::Element)> ElementHooks::BloomReactNearby{
    "ElementHooks.BloomReactNearby"};
sky::LinkSlot<void(sky::Vec3, Mainbehavier*, Mainbehavier::Element, float)> ElementHooks::SpawnCrystal{
    "ElementHooks.SpawnCrystal"};
sky::LinkSlot<void(Mainbehavier&)> ElementHooks::RecoverResourceFromReaction{
    "ElementHooks.RecoverResourceFromReaction"};
sky::LinkSlot<int(const Mainbehavier&)> ElementHooks::NativeElement{"ElementHooks.NativeElement"};
sky::LinkSlot<void(sky::SceneObject&, sky::SceneObject&, Mainbehavier&)> ElementHooks::AimElectroBeam{
    "ElementHooks.AimElectroBeam"};

// Empties every slot defined above, returning the hooks to the state where nothing is registered.
// A newly added slot needs its own line here, or its handler would survive a reset. Classes that
// registered before the call have to register again.
void ElementHooks::Reset() {
    PlayReactionFx = nullptr;
    PlayElectroLink = nullptr;
    FxReleased = nullptr;
    FindFreezeVisual = nullptr;
    ReleaseFreezeVisual = nullptr;
    SpawnBloomCore = nullptr;
    BloomReactNearby = nullptr;
    SpawnCrystal = nullptr;
    RecoverResourceFromReaction = nullptr;
    NativeElement = nullptr;
    AimElectroBeam = nullptr;
}
