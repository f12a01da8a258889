#pragma once
// Fills the links through which the combat core, the element stage and the
// HUD reach the older heroes: a chosen element kept by `Mainbehavier::StopAttacking`,
// the element stage's test and call for the older melee hero, and the team
// frame's energy of an older body.
class OlderHeroLinks {
public:
    static void Install();
};
