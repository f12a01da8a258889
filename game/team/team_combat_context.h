#pragma once
// What belongs to the hero team rather than to one hero: who is on the field,
// the team's ability-used and attack-landed events, the foe the hero on the
// field hit last, the valid-foe test, the aim point and auto-aim resolution.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/link_slot.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class SceneObject;
}
class Attackdata;
class Mainbehavier;

class TeamCombatContext {
public:
    enum class AbilityKind { Skill = 0, Ultimate = 1 };
    static constexpr float kRecentTargetSeconds = 2.0f;
    static constexpr int kCandidateCapacity = 256;

    static sky::Event<Mainbehavier*, AbilityKind> AbilityUsed;
    static sky::Event<Mainbehavier*, Mainbehavier*> AttackLanded;

    // Links to classes outside this folder; empty reads as "none" / "no".
    static inline sky::LinkSlot<sky::SceneObject*(Mainbehavier&)> CurrentTargetOf{
        "TeamCombatContext.CurrentTargetOf"};
    static inline sky::LinkSlot<bool(const Mainbehavier&)> IsSummonedBird{"TeamCombatContext.IsSummonedBird"};

    static Mainbehavier* CurrentCharacter();
    static void ReportAbilityUsed(Mainbehavier* source, AbilityKind kind);
    static void ReportAttackLanded(const Attackdata* attack, Mainbehavier* target, float actualDamage);
    static void ReportAttackTarget(Mainbehavier* source, Mainbehavier* target);
    static bool IsEnemy(Mainbehavier* player, Mainbehavier* candidate);
    static sky::Vec3 AimPosition(Mainbehavier* target);
    static Mainbehavier* ResolveTarget(Mainbehavier* player, float range);
    static bool InRange(Mainbehavier* player, Mainbehavier* candidate, float limit);
    static void Reset();
    // The combatant base reports landed hits through its hook.
    static void InstallCombatHooks();

    static Mainbehavier* RecentTarget();

private:
    static bool IsTeamMember(Mainbehavier* source);
};
