#pragma once
// The Robin kits' switch-in dodge: the perfect-dodge test and the start of the dodge.
#include <functional>

#include "engine/core/link_slot.h"

namespace sky {
class SceneObject;
}
class Mainbehavier;

class RobinSwitchDodge {
public:
    static constexpr float kPerfectDodgeRange = 8.0f;

    // The Robin kits register how one of theirs on the actor starts its switch
    // dodge; empty, or answering false: the actor carries none.
    static inline sky::LinkSlot<bool(sky::SceneObject&)> StartKitDodge{"RobinSwitchDodge.StartKitDodge"};

    // The hit-feedback service's bullet time on a dodger and its recovering slow
    // motion (answering false when a bullet time already runs); empty: no service.
    static inline sky::LinkSlot<void(Mainbehavier& unit)> PlayBulletTime{"RobinSwitchDodge.PlayBulletTime"};
    static inline sky::LinkSlot<bool()> PlayRecoveringSlowMotion{"RobinSwitchDodge.PlayRecoveringSlowMotion"};

    static bool CheckPerfectDodge(Mainbehavier* unit);
    static bool TryStart(sky::SceneObject* actor);
    static void ReleaseLegacyParryLock(Mainbehavier* unit);
    // The combatant base asks this before it parries.
    static void InstallCombatHooks();
};
