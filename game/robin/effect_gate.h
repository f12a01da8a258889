#pragma once
// Whether the Robin pixel effects stand still this frame: the menu or defeat
// pause, or an open panel's input lock (which leaves the time scale alone).
class RobinEffectGate {
public:
    static bool IsFrozen();
};
