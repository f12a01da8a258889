#pragma once
// Hooks through which the combatant reaches classes that are built later (boss
// brains, the learning agent, the Robin and Sirin kits, the enemy body, the
// number pool, the effect spawner, the team services). Each class registers its
// hook when it exists; an empty hook means "no such class here" and the
// combatant takes the path it takes without it.
#include <functional>
#include <string>

#include "engine/core/link_slot.h"
#include "engine/core/math.h"

namespace sky {
class SceneObject;
}
class Mainbehavier;
class Attackdata;

struct CombatHooks {
    // The enemy body and its bosses (type tests on a combatant).
    static sky::LinkSlot<bool(const Mainbehavier&)> IsEnemyBody;
    static sky::LinkSlot<bool(const Mainbehavier&)> IsBossBody;
    // A boss brain with its own defeat cinematic beside a dying enemy body:
    // HasDefeatBrain says it is there, TryPlayDefeat answers true when the
    // cinematic took the death over, DefeatPlaying while it runs.
    static sky::LinkSlot<bool(Mainbehavier&)> HasDefeatBrain;
    static sky::LinkSlot<bool(Mainbehavier&)> TryPlayDefeat;
    static sky::LinkSlot<bool(Mainbehavier&)> DefeatPlaying;
    // The factor a boss brain beside an enemy body puts on the damage it takes.
    static sky::LinkSlot<float(const Mainbehavier&)> BrainDamageTakenFactor;
    // The learning agent on a combatant: its episode ends at health 0.
    static sky::LinkSlot<void(Mainbehavier&)> AgentDead;
    // A summoned bird with an owner answers the owner's combatant; else null.
    static sky::LinkSlot<Mainbehavier*(Mainbehavier&)> SummonOwner;
    // The switch-in dodge taking a parry request over.
    static sky::LinkSlot<bool(Mainbehavier&)> TryStartSwitchDodge;
    // An older hero's driver that has chosen its element keeps the enchant.
    static sky::LinkSlot<bool(Mainbehavier&)> HasSelectedElement;
    // The older melee hero (the body 玩家主要代码 with its driver ZhuJue):
    // whether a hero object is one, and its element enchantment (火 to 草),
    // false when refused. Empty: no older hero in the game.
    static sky::LinkSlot<bool(const sky::SceneObject& hero)> IsOlderMeleeHero;
    static sky::LinkSlot<bool(sky::SceneObject& hero, int element)> SetElementEnchantment;
    // Fire-group bonus (percent) a team leader's kit adds, and a kit's own fire factor.
    static sky::LinkSlot<float(Mainbehavier& attacker, int element, bool ignition)> FireGroupBonus;
    static sky::LinkSlot<float(Mainbehavier& attacker, int element)> FireGroupFactor;
    // The team services hear of every landed hit.
    static sky::LinkSlot<void(const Attackdata* from, Mainbehavier& target, float actual)> ReportAttackLanded;
    // The floating numbers; empty: no number pool in the scene.
    static sky::LinkSlot<void(sky::Vec3 position, const std::string& text, sky::Color color, float duration,
                              float scale)>
        ShowNumber;
    // The effect spawner; empty: none in the scene.
    static sky::LinkSlot<void(int effect, sky::Vec3 position)> PlayFX;
    // The same with an owner the effect belongs to (an effect of that kind ends without one).
    static sky::LinkSlot<void(int effect, sky::Vec3 position, sky::SceneObject* owner)> PlayOwnedFX;
    // The room-map run; empty: no run going on.
    static sky::LinkSlot<bool()> RoomMapRunning;
    static sky::LinkSlot<void(float coins)> AddRoomMoney;

    // Every hook back to empty (tests and the launch reset).
    static void Reset();
};
