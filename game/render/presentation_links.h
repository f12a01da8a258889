#pragma once
// Links to services this folder calls but that live elsewhere and are not all
// in place yet: the current parry window's attacker, the effect spawner, a
// combatant's current target, a hero's camera anchor, the start flag, the dash flag
// and the effect table's templates. Each starts empty and
// an empty link makes its caller skip that step. Reset at launch.
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Mainbehavier;

struct PresentationLinks {
    // The attacker whose attack opened the current parry window; null when none.
    static inline std::function<sky::Ref<sky::SceneObject>()> CurrentParryAttacker;
    // Spawns entry `index` of the effect table at a position; null when skipped.
    static inline std::function<sky::SceneObject*(int index, sky::Vec3 position)> PlayFX;
    // A combatant's current target; null when none.
    static inline std::function<sky::Ref<sky::SceneObject>(Mainbehavier&)> CurrentTarget;
    // A hero's camera anchor object ("CMP"); null when it has none.
    static inline std::function<sky::Ref<sky::SceneObject>(sky::SceneObject&)> CameraPoint;

    // Whether play has started (the game manager's start flag); empty counts as started.
    static inline std::function<bool()> GameStarted;

    // Whether a hero body is dashing now (its body's dash flag); empty: never.
    static inline std::function<bool(Mainbehavier&)> IsDashing;
    // The template of the effect table's first entry with that name; null when none.
    static inline std::function<sky::SceneObject*(std::string_view name)> EffectTemplate;
    // Whether the hero carries the kit whose trail sits at its body's pivot.
    static inline std::function<bool(Mainbehavier&)> UsesSirinPivot;

    static void Reset() {
        IsDashing = nullptr;
        EffectTemplate = nullptr;
        UsesSirinPivot = nullptr;
        GameStarted = nullptr;
        CurrentParryAttacker = nullptr;
        PlayFX = nullptr;
        CurrentTarget = nullptr;
        CameraPoint = nullptr;
    }
};
