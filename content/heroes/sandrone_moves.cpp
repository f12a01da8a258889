#include "content/heroes/sandrone_moves.h"

#include <string>
#include <utility>

#include "content/heroes/sandrone_content.h"
#include "game/team/kit_base.h"

namespace content {
namespace {

using State = 角色基础代码::State;

// A combo swing: its numbers, a sound and the strike of the body's hit volumes.
HeroStateDesc Swing(const char* name, float length, float percent, std::vector<HeroClipEvent> extra) {
    HeroStateDesc swing{name, length, false, HeroPose::Attack, SwingNumberEvents(percent, 6, false)};
    swing.events.push_back(HeroCallInt(0.02f, "PlaySelfSound", kSandroneSwingSound));
    for (HeroClipEvent& e : MeleeSwingEvents(length * 0.3f, length * 0.55f)) swing.events.push_back(std::move(e));
    for (HeroClipEvent& e : extra) swing.events.push_back(std::move(e));
    return swing;
}

// The gatling's clip: the spin frames and the rattle of the stream (the
// overheated shots sound from the kit, one per shot).
HeroStateDesc Gatling(const char* name, bool rattle) {
    HeroStateDesc s{name, 0.5f, false, HeroPose::Skill, {}};
    if (rattle)
        for (float t : {0.0f, 0.125f, 0.25f, 0.375f}) s.events.push_back(HeroCallInt(t, "PlaySelfSound", kSandroneGatlingSound));
    const std::string b = std::string(name) + ".b";
    s.frames = {name, b, name, b};
    return s;
}

}  // namespace

std::vector<HeroStateDesc> SandroneStates() {
    std::vector<HeroStateDesc> states = {
        {"Idle", 0.8f, true, HeroPose::Stand, {}},  {"Run", 0.5f, true, HeroPose::Walk, {}},
        {"Jump", 0.4f, true, HeroPose::Jump, {}},   {"Dash", 0.3f, false, HeroPose::Dash, {}},
        {"Parry", 0.4f, false, HeroPose::Parry, {}},
        Swing("Attack1", 0.4f, 90, {}),
        // The second swing throws the sword that falls on the nearest foe.
        Swing("Attack2", 0.45f, 100, {HeroCallEnum(0.15f, "Animtrigger", static_cast<int>(State::SpecialAttack))}),
        Swing("Attack3", 0.55f, 130, {HeroCall(0.22f, "Skill3")}),
        // The squadron: out round her, up over the target, then the attack.
        {"Ult", 2.4f, false, HeroPose::Ultimate,
         {HeroCallInt(0, "PlaySelfSound", kSandroneUltSound), HeroCall(0.1f, "SendMultiDrawnToTarget"),
          HeroCall(1.1f, "ActivateDrawns"), HeroCall(1.7f, "CommandDrawnsToAttack"),
          HeroCall(2.38f, "OnAnimationEnd")}},
        // As long as the flight: the kit ends it.
        {"Eskill", 5, false, HeroPose::Skill, {HeroCallInt(0, "PlaySelfSound", kSandroneSkillSound)}},
    };
    for (HeroStateDesc& state : states) state.frames = {state.name};  // each state shows its own drawn pose
    states.push_back(Gatling("Special_Attack", true));
    states.push_back(Gatling("Special_Attack_Overheat", false));
    return states;
}

}  // namespace content
