#pragma once
// The animator states of the older heroes, on the body's parameters and
// "abilitycount": the rest states "待机", "Walk", "Move" (the run), "Jump",
// "Fall" and "NDash"; the combo, the dash attack and the jump attack; the
// skill and ultimate states. Every action state calls StopAttacking at its
// end and returns to "待机" (to "Fall" in the air) by exit time.
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/hero_body.h"

namespace content {

// One action state of a hero and what starts it from a rest state.
struct OlderAction {
    HeroStateDesc state;
    std::vector<sky::AnimatorCondition> entry;  // empty: reached only from another action (or played by name)
    bool fromAir = false;                       // may also start from "Jump" and "Fall"
};

struct OlderMoveSet {
    std::vector<OlderAction> actions;
    // Extra transitions between action states (the guard's counter strike).
    std::vector<std::pair<std::string, HeroTransitionDesc>> chains;
};

// The conditions of a state's entry.
sky::AnimatorCondition OlderIf(const char* parameter);
sky::AnimatorCondition OlderIs(const char* parameter, int value);

// A swing: its numbers at time 0, the hit events, StopAttacking at the end.
HeroStateDesc OlderSwing(const char* name, float length, HeroPose pose, std::vector<HeroClipEvent> numbers,
                         std::vector<HeroClipEvent> calls);

// Every state of the hero's controller, the rest states first.
std::vector<HeroStateDesc> OlderStates(const OlderMoveSet& moves);
// The parameters the body and drivers set.
std::vector<std::pair<std::string, sky::AnimatorParameterType>> OlderParameters();

std::vector<HeroStateDesc> DehyaStates();
std::vector<HeroStateDesc> ZhuJueStates();
std::vector<HeroStateDesc> AmberStates();
std::vector<HeroStateDesc> KeQingStates();
std::vector<HeroStateDesc> VentiStates();
std::vector<HeroStateDesc> OlderTravelerStates();
std::vector<HeroStateDesc> NewBehaviourStates();

}  // namespace content
