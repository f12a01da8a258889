#pragma once
// The interface every hero body implements; the combatant base tests for it
// (hurt invulnerability, the dash trail, the battle ledger's names). The team
// services reach a body's own control and movement fields through it.
class PlayerScript {
public:
    virtual ~PlayerScript() = default;
    // The body's own control flag (beside the combatant's `iscontrolable`); null
    // for bodies that keep none.
    virtual bool* BodyControlFlag() { return nullptr; }
    // Holds the body's movement input at zero while it finishes an action off the field.
    virtual void HoldMovementInput() {}
    // Drops the body's parry state (the Robin kits' switch dodge takes over a parry).
    virtual void ReleaseParryFlags() {}
};
