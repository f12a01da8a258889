#include "game/combat/element/element_hooks.h"

std::function<sky::Ref<sky::SceneObject>(const std::string&, sky::Vec3, Mainbehavier::Element, Mainbehavier*)>
    ElementHooks::PlayReactionFx;
std::function<void(Mainbehavier&, Mainbehavier&)> ElementHooks::PlayElectroLink;
std::function<bool(sky::SceneObject&)> ElementHooks::FxReleased;
std::function<sky::Ref<sky::SceneObject>(sky::SceneObject&)> ElementHooks::FindFreezeVisual;
std::function<void(sky::SceneObject&)> ElementHooks::ReleaseFreezeVisual;
std::function<void(sky::Vec3, Mainbehavier*, const std::string&, float)> ElementHooks::SpawnBloomCore;
std::function<void(sky::Vec3, Mainbehavier*, Mainbehavier::Element)> ElementHooks::BloomReactNearby;
std::function<void(sky::Vec3, Mainbehavier*, Mainbehavier::Element, float)> ElementHooks::SpawnCrystal;
std::function<void(Mainbehavier&)> ElementHooks::RecoverResourceFromReaction;
std::function<int(const Mainbehavier&)> ElementHooks::NativeElement;
std::function<void(sky::SceneObject&, sky::SceneObject&, Mainbehavier&)> ElementHooks::AimElectroBeam;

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
