#pragma once
// Scene-wide state shared by every combatant.
struct Globle {
    // The shared overload cool-down in seconds: while above 0 no overload
    // blasts anywhere. Set by a blast, counted down by the game manager.
    static float globles;
    // Back to no cool-down (the launch reset and tests).
    static void Reset() { globles = 0; }
};
