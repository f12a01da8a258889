#pragma once
// The interface every hero body implements; the combatant base tests for it
// (hurt invulnerability, the dash trail, the battle ledger's names).
class PlayerScript {
public:
    virtual ~PlayerScript() = default;
};
