#pragma once
// Links to services this folder calls but that live elsewhere and are not in
// place yet: the effect spawner and its table, the start flag, the dash flag
// and the kit whose trail sits at the body's pivot. Each starts empty and an
// empty link makes its caller skip that step. Reset at launch.
#include <functional>
#include <string_view>

#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Mainbehavier;

struct PresentationLinks {
    // Spawns entry `index` of the effect table at a position; null when skipped.
    static inline sky::LinkSlot<sky::SceneObject*(int index, sky::Vec3 position)> PlayFX{
        "PresentationLinks.PlayFX"};

    // Whether play has started (the game manager's start flag); empty counts as started.
    static inline sky::LinkSlot<bool()> GameStarted{"PresentationLinks.GameStarted"};

    // Whether a hero body is dashing now (its body's dash flag); empty: never.
    static inline sky::LinkSlot<bool(Mainbehavier&)> IsDashing{"PresentationLinks.IsDashing"};
    // The template of the effect table's first entry with that name; null when none.
    static inline sky::LinkSlot<sky::SceneObject*(std::string_view name)> EffectTemplate{
        "PresentationLinks.EffectTemplate"};
    // Whether the hero carries the kit whose trail sits at its body's pivot.
    static inline sky::LinkSlot<bool(Mainbehavier&)> UsesSirinPivot{"PresentationLinks.UsesSirinPivot"};

    static void Reset() {
        IsDashing = nullptr;
        EffectTemplate = nullptr;
        UsesSirinPivot = nullptr;
        GameStarted = nullptr;
        PlayFX = nullptr;
    }
};
