#pragma once
// Hooks through which the combatant reaches classes that are built later (boss
// brains, the learning agent, the Robin and Sirin kits, the enemy body, the
// number pool, the effect spawner, the team services). Each class registers its
// hook when it exists; an empty hook means "no such class here" and the
// combatant takes the path it takes without it.
#include <functional>
#include <string>

#include "engine/core/math.h"

class Mainbehavier;
class Attackdata;

struct CombatHooks {
    // The enemy body and its bosses (type tests on a combatant).
    static std::function<bool(const Mainbehavier&)> IsEnemyBody;
    static std::function<bool(const Mainbehavier&)> IsBossBody;
    // A boss brain with its own defeat cinematic beside a dying enemy body:
    // HasDefeatBrain says it is there, TryPlayDefeat answers true when the
    // cinematic took the death over, DefeatPlaying while it runs.
    static std::function<bool(Mainbehavier&)> HasDefeatBrain;
    static std::function<bool(Mainbehavier&)> TryPlayDefeat;
    static std::function<bool(Mainbehavier&)> DefeatPlaying;
    // The learning agent on a combatant: its episode ends at health 0.
    static std::function<void(Mainbehavier&)> AgentDead;
    // A summoned bird with an owner answers the owner's combatant; else null.
    static std::function<Mainbehavier*(Mainbehavier&)> SummonOwner;
    // The switch-in dodge taking a parry request over.
    static std::function<bool(Mainbehavier&)> TryStartSwitchDodge;
    // An older hero's driver that has chosen its element keeps the enchant.
    static std::function<bool(Mainbehavier&)> HasSelectedElement;
    // Fire-group bonus (percent) a team leader's kit adds, and a kit's own fire factor.
    static std::function<float(Mainbehavier& attacker, int element, bool ignition)> FireGroupBonus;
    static std::function<float(Mainbehavier& attacker, int element)> FireGroupFactor;
    // The team services hear of every landed hit.
    static std::function<void(const Attackdata* from, Mainbehavier& target, float actual)> ReportAttackLanded;
    // The floating numbers; empty: no number pool in the scene.
    static std::function<void(sky::Vec3 position, const std::string& text, sky::Color color, float duration,
                              float scale)>
        ShowNumber;
    // The effect spawner; empty: none in the scene.
    static std::function<void(int effect, sky::Vec3 position)> PlayFX;
    // The room-map run; empty: no run going on.
    static std::function<bool()> RoomMapRunning;
    static std::function<void(float coins)> AddRoomMoney;

    // Every hook back to empty (tests and the launch reset).
    static void Reset();
};
