#pragma once
// The elemental gauge of one combatant: applies the elements of hits, runs the
// reactions and keeps its own clock.
//
// Implemented:
//   - the calls the combatant makes: ApplyHit (answers the raw damage), Tick,
//     PhysicalResistanceReduction
// Not yet:
//   - auras, application windows, the fourteen reactions and their damage; until
//     they land ApplyHit applies no aura and answers the damage unchanged
class Attackdata;
class Mainbehavier;

class ElementCombatRuntime {
public:
    explicit ElementCombatRuntime(Mainbehavier& actor) : m_actor(&actor) {}
    // Applies the hit's element (when attached) and answers the raw damage as
    // the reactions changed it.
    float ApplyHit(const Attackdata* from, int element, bool elementAttach, float damage);
    void Tick(float deltaTime);
    float PhysicalResistanceReduction() const { return m_physicalResistanceReduction; }
    float ClockSeconds() const { return m_clock; }

private:
    Mainbehavier* m_actor;
    float m_physicalResistanceReduction = 0;
    float m_clock = 0;
};
