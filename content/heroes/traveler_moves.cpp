/*
 * Builds the list of animator states for the wind swordsman, with timed clip events that drive the
 * hero's kit. Events set a swing's numbers, play sounds and effects, and open and close the hit
 * window, so the timing of a move lives here while its behaviour lives in the methods the events
 * name. TravelerStates joins the combo, skill, jump attack and ultimate states with plain movement
 * states that carry no events. State names must match the kit's constants and the names the art
 * uses.
 */
#include "content/heroes/traveler_moves.h"

#include <string>

#include "game/heroes/traveler/traveler.h"

namespace content {
namespace {

struct Swing {
    float length, percent, knockback;
    bool heavy;
    std::vector<float> strikes;  // one StartAttacking per entry
    int sound;
};

// Event times derive from the strike times. The fourth swing strikes at 0.17 and 0.30, so its
// sound plays at 0.14 and its single stop comes at 0.38, inside the 0.50 clip. A swing needs at
// least one strike, the first no earlier than 0.03, and the last must leave 0.08 before the clip
// ends or the stop would fall outside it.
HeroStateDesc ComboState(int hit, const Swing& s) {
    HeroStateDesc state{旅行者::kAttackStatePrefix + std::to_string(hit), s.length, false, HeroPose::Attack, {}};
    state.events = SwingNumberEvents(s.percent, s.knockback, s.heavy);
    state.events.push_back(HeroCallInt(s.strikes.front() - 0.03f, "PlaySelfSound", s.sound));
    for (float t : s.strikes) state.events.push_back(HeroCall(t, "StartAttacking"));
    state.events.push_back(HeroCall(s.strikes.back() + 0.08f, "StopAttacking"));
    if (s.heavy) state.events.push_back(HeroCallInt(s.strikes.back(), "PlayFx", kTravelerWindBurstFx));
    return state;
}

// Quick opening cuts, a thrust, a two-cut spin and a heavy finisher.
std::vector<HeroStateDesc> ComboStates() {
    const Swing swings[旅行者::kComboLength] = {
        {0.40f, 60, 8, false, {0.14f}, kTravelerSwingSound},
        {0.40f, 65, 8, false, {0.14f}, kTravelerSwingSound},
        {0.45f, 80, 12, false, {0.16f}, kTravelerSwingSound},
        {0.50f, 45, 6, false, {0.17f, 0.30f}, kTravelerSwingSound},
        {0.60f, 150, 22, true, {0.21f}, kTravelerHeavySound},
    };
    std::vector<HeroStateDesc> out;
    // State numbers start at 1, so array entry 0 becomes the state ending in "1".
    for (int i = 0; i < 旅行者::kComboLength; ++i) out.push_back(ComboState(i + 1, swings[i]));
    return out;
}

std::vector<HeroStateDesc> SkillStates() {
    HeroStateDesc windUp{旅行者::kSkillWindUpState, 0.25f, false, HeroPose::Skill, {}};
    // The charge state sets no swing numbers of its own; its cuts rely on the 30 percent and 0.1
    // knockback set here, until the release sets its own.
    windUp.events = SwingNumberEvents(30, 0.1f, false);
    // The charge loops: a wind-sword cut every 0.1 s while the key is held.
    HeroStateDesc charge{旅行者::kSkillChargeState, 0.2f, true, HeroPose::Skill, {}};
    // Cuts at 0.05 and 0.15 in a 0.2 second loop stay 0.1 apart across the seam, since the next
    // pass cuts at 0.25. Moving one of them, or the clip length, breaks the even rhythm.
    charge.events = {HeroCall(0.05f, 旅行者::kWindSwordEvent), HeroCallInt(0.1f, "PlaySelfSound", kTravelerWindSound),
                     HeroCall(0.15f, 旅行者::kWindSwordEvent)};
    HeroStateDesc release{旅行者::kSkillReleaseState, 0.35f, false, HeroPose::Attack, {}};
    release.events = SwingNumberEvents(140, 12, true);
    release.events.push_back(HeroCallInt(0.08f, "PlaySelfSound", kTravelerHeavySound));
    release.events.push_back(HeroCall(0.1f, 旅行者::kWindSwordReleaseEvent));
    return {windUp, charge, release};
}

HeroStateDesc UltimateState() {
    // The tornado pulses this percentage of attack every half second of its flight.
    HeroStateDesc ult{旅行者::kUltState, 1.2f, false, HeroPose::Ultimate, {}};
    // The percentage is set at time 0, well before the tornado is released at 0.62.
    ult.events = {HeroCallFloat(0, kSwingPercentEvent, 90), HeroCallInt(0.6f, "PlaySelfSound", kTravelerHeavySound),
                  HeroCallInt(0.6f, "PlayFx", kTravelerWindBurstFx), HeroCall(0.62f, 旅行者::kReleaseTornadoEvent)};
    return ult;
}

HeroStateDesc JumpAttackState() {
    HeroStateDesc chop{旅行者::kJumpAttackState, 0.5f, false, HeroPose::Attack, {}};
    chop.events = SwingNumberEvents(110, 12, false);
    chop.events.push_back(HeroCallInt(0.14f, "PlaySelfSound", kTravelerSwingSound));
    chop.events.push_back(HeroCall(0.17f, "StartAttacking"));
    // The window stays open for 0.28 seconds, against 0.08 after the last strike of a ground
    // swing.
    chop.events.push_back(HeroCall(0.45f, "StopAttacking"));
    return chop;
}

}  // namespace

std::vector<HeroStateDesc> TravelerStates() {
    // Idle must stay first, because the first state in the list is the default.
    std::vector<HeroStateDesc> states = {
        {旅行者::kIdleState, 0.8f, true, HeroPose::Stand, {}},
        {旅行者::kWalkState, 0.6f, true, HeroPose::Walk, {}},
    };
    for (HeroStateDesc& s : ComboStates()) states.push_back(std::move(s));
    for (HeroStateDesc& s : SkillStates()) states.push_back(std::move(s));
    states.push_back({旅行者::kParryState, 0.5f, false, HeroPose::Parry, {}});
    states.push_back({旅行者::kJumpState, 0.4f, true, HeroPose::Jump, {}});
    states.push_back({旅行者::kFallState, 0.4f, true, HeroPose::Fall, {}});
    states.push_back(JumpAttackState());
    states.push_back({旅行者::kDashState, 0.3f, false, HeroPose::Dash, {}});
    states.push_back(UltimateState());
    return states;
}

}  // namespace content
