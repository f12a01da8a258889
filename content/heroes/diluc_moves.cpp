/*
 * Builds the animator states of the pyro swordsman as clip lengths, loop flags, poses and timed
 * events. Swing assembles an ordinary attack from a few numbers, and the ground, burst and air
 * groups append the calls that single moves need. DilucStates joins the plain movement states,
 * those groups and the held slash, then gives each state its own name as frame.
 */
#include "content/heroes/diluc_moves.h"

#include <algorithm>
#include <utility>

namespace content {
namespace {

// A melee swing: its numbers at time 0, the swing sound just before the
// strike, the hit volumes armed at `strike` and stopped at `stop`.
HeroStateDesc Swing(const char* name, float length, float percent, float knockback, bool heavy, float strike,
                    float stop) {
    HeroStateDesc state{name, length, false, HeroPose::Attack, SwingNumberEvents(percent, knockback, heavy)};
    state.events.push_back(HeroCall(0, "animcontroller"));
    // The sound leads the strike by 0.04, so a strike at 0.12 sounds at 0.08. The clamp keeps a
    // strike earlier than 0.04 from giving a negative time.
    state.events.push_back(HeroCallInt(std::max(strike - 0.04f, 0.0f), "PlaySelfSound", kDilucSwingSound));
    for (HeroClipEvent& e : MeleeSwingEvents(strike, stop)) state.events.push_back(std::move(e));
    return state;
}

std::vector<HeroStateDesc> GroundStates() {
    HeroStateDesc fourth = Swing("A 3", 0.6f, 140, 12, true, 0.22f, 0.34f);
    // Extra calls land behind the events Swing already pushed, so the list is not in time order:
    // this 0.22 follows the stop at 0.34.
    fourth.events.push_back(HeroCall(0.22f, "PlayFourthAttackEffect"));
    fourth.events.push_back(HeroCall(0.24f, "ReleaseEmberBlades"));
    HeroStateDesc third = Swing("E 3", 0.6f, 150, 12, true, 0.24f, 0.36f);
    third.events.push_back(HeroCall(0.26f, "ReleaseEmberBlades"));
    return {Swing("A 0", 0.4f, 80, 6, false, 0.12f, 0.22f), Swing("A 1", 0.4f, 90, 6, false, 0.12f, 0.22f),
            Swing("A 2", 0.45f, 90, 8, false, 0.14f, 0.26f), fourth,
            Swing("JA2", 0.5f, 90, 2, false, 0.08f, 0.2f),   Swing("E 1", 0.5f, 110, 8, false, 0.14f, 0.26f),
            Swing("E 2", 0.5f, 120, 8, false, 0.14f, 0.26f), third};
}

// The held slash loops three beats; each beat re-arms the hit volumes.
HeroStateDesc HeldSlash() {
    HeroStateDesc held{"HeldAttack", 0.6f, true, HeroPose::Attack, SwingNumberEvents(50, 3, false)};
    for (int beat = 0; beat < 3; ++beat) {
        // Beats start at 0.02, 0.22 and 0.42. Each arms 0.03 later and stops 0.13 later, so the
        // last window runs from 0.45 to 0.55 and none overlaps the next.
        const float at = 0.02f + 0.2f * static_cast<float>(beat);
        held.events.push_back(HeroCallInt(at, "BeginHeldAttackBeat", beat));
        held.events.push_back(HeroCallInt(at + 0.01f, "PlaySelfSound", kDilucSwingSound));
        held.events.push_back(HeroCall(at + 0.03f, "StartAttacking"));
        held.events.push_back(HeroCall(at + 0.13f, "StopAttacking"));
    }
    // Falls after the last stop at 0.55 and before the clip wraps at 0.6.
    held.events.push_back(HeroCall(0.58f, "CompleteHeldAttackCycle"));
    return held;
}

std::vector<HeroStateDesc> BurstStates() {
    // The full ultimate: a wide cut that releases the firebird, a second bird
    // aimed high ahead, and the end of the move.
    HeroStateDesc ult = Swing("ULT", 1.2f, 300, 14, true, 0.3f, 0.5f);
    ult.events.push_back(HeroCall(0.5f, "releasfirebird"));
    ult.events.push_back(HeroCallVector(0.75f, "releasfirebird360", {14, 3}));
    // Sits just inside the 1.2 clip, which does not loop.
    ult.events.push_back(HeroCall(1.19f, "OnAnimationEnd"));
    HeroStateDesc shortBurst = Swing("短大招", 0.6f, 150, 10, true, 0.14f, 0.3f);
    shortBurst.events.push_back(HeroCall(0.2f, "ReleaseFlameEdgeBird"));
    return {ult, shortBurst};
}

std::vector<HeroStateDesc> AirStates() {
    HeroStateDesc plunge = Swing("JA", 0.6f, 120, 10, true, 0.1f, 0.55f);
    plunge.events.push_back(HeroCall(0.45f, "EndAirSkillPlungeProtection"));
    HeroStateDesc landing = Swing("JA1", 0.45f, 130, 12, true, 0.05f, 0.18f);
    landing.events.push_back(HeroCall(0.08f, "ReleaseEmberBlades"));
    return {Swing("AirComboFirst", 0.4f, 70, 3, false, 0.1f, 0.22f), Swing("JA3", 0.4f, 80, 3, false, 0.1f, 0.22f),
            plunge, landing};
}

}  // namespace

std::vector<HeroStateDesc> DilucStates() {
    std::vector<HeroStateDesc> states = {
        {"Idle", 0.8f, true, HeroPose::Stand, {}}, {"W", 0.6f, true, HeroPose::Walk, {}},
        {"R", 0.5f, true, HeroPose::Walk, {}},     {"J", 0.4f, true, HeroPose::Jump, {}},
        {"F", 0.4f, true, HeroPose::Fall, {}},     {"D", 0.3f, false, HeroPose::Dash, {}},
        {"P", 0.4f, false, HeroPose::Parry, {}},
    };
    // The three builders share one signature, so one pointer type walks them. Each call returns a
    // fresh vector, whose elements can be moved out.
    for (auto* group : {&GroundStates, &BurstStates, &AirStates})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    // Must be added before the loop below, which fills in frames only for states already in the
    // list.
    states.push_back(HeldSlash());
    for (HeroStateDesc& state : states) state.frames = {state.name};  // each state shows its own drawn pose
    return states;
}

}  // namespace content
