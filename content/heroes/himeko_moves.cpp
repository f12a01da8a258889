/*
 * Builds the hero's full list of animator states, each with its length, its shared pose and the
 * timed events of its clip. HimekoStates joins six common states, the gunner's moves and the
 * mech's, then points each state at the drawing of the same name. Events name the calls they make
 * as text, so a renamed method has to be renamed here too, and their times are seconds within the
 * clip.
 */
#include "content/heroes/himeko_moves.h"

#include <string>
#include <utility>

#include "content/heroes/himeko_content.h"
#include "game/team/kit_base.h"

namespace content {
namespace {

using State = 角色基础代码::State;

HeroClipEvent Trigger(float time, State state) { return HeroCallEnum(time, "Animtrigger", static_cast<int>(state)); }

std::vector<HeroStateDesc> GunnerStates() {
    HeroStateDesc first{"Attack1", 0.35f, false, HeroPose::Attack, {Trigger(0.08f, State::Attack)}};
    HeroStateDesc second{"Attack2", 0.4f, false, HeroPose::Attack,
                         {Trigger(0.06f, State::Attack), Trigger(0.18f, State::Attack)}};
    // The Skill3 event is a call by name, separate from the Skill3 state declared below.
    // OnAnimationEnd comes at 0.69 so that it still falls inside the 0.7 s clip.
    HeroStateDesc skill{"Skill4", 0.7f, false, HeroPose::Skill,
                        {HeroCallInt(0, "PlaySelfSound", kHimekoSkillSound), Trigger(0.2f, State::Skill),
                         HeroCall(0.4f, "Skill3"), HeroCall(0.69f, "OnAnimationEnd")}};
    // The held attack: the beam while the crossing drones fly over.
    HeroStateDesc strike{"Skill3", 0.9f, false, HeroPose::Skill,
                         {HeroCallInt(0, "PlaySelfSound", kHimekoVoiceSound), Trigger(0.3f, State::SpecialAttack)}};
    // The entry attack on a switch-in: two shots, then back to the field.
    HeroStateDesc entry{"Skill5", 0.6f, false, HeroPose::Attack,
                        {Trigger(0.12f, State::Attack), Trigger(0.3f, State::Attack),
                         HeroCall(0.58f, "FinishAssistEntry")}};
    // The transformation: drones gather round her, then the mech stands up and
    // the whole squadron fires its volley.
    HeroStateDesc transform{"Skill", 0.8f, false, HeroPose::Ultimate,
                            {HeroCallInt(0, "PlaySelfSound", kHimekoSkillSound),
                             HeroCall(0.3f, "SendMultiDrawnToTarget")}};
    // Listed with the gunner's states, though its drawing already shows the mech.
    HeroStateDesc reveal{"Skill2", 2.1f, false, HeroPose::Ultimate,
                         {HeroCallInt(0, "PlaySelfSound", kHimekoMechSound), HeroCall(0.02f, "HimikoUlt")}};
    return {first, second, skill, strike, entry, transform, reveal};
}

// A mech melee swing carries the body's strike events.
HeroStateDesc MechMelee(int index, float percent) {
    // index picks the state name and with it the drawing, 机甲melee1 to 机甲melee3; only the third
    // swing passes true for the last argument.
    HeroStateDesc swing{std::string("机甲melee") + std::to_string(index), 0.5f, false, HeroPose::Attack,
                        SwingNumberEvents(percent, 8, index == 3)};
    swing.events.push_back(HeroCallInt(0.1f, "PlaySelfSound", kHimekoMechSound));
    for (HeroClipEvent& e : MeleeSwingEvents(0.14f, 0.28f)) swing.events.push_back(std::move(e));
    return swing;
}

std::vector<HeroStateDesc> MechStates() {
    HeroStateDesc aerial{"机甲attack", 0.5f, false, HeroPose::Attack,
                         {HeroCall(0, "ResetMechCombo"), Trigger(0.1f, State::Attack), Trigger(0.25f, State::Attack)}};
    // Its one event is the sound, so no Trigger in this clip fires the missiles.
    HeroStateDesc missiles{"机甲attack2", 0.9f, false, HeroPose::Skill,
                           {HeroCallInt(0.05f, "PlaySelfSound", kHimekoMechSound)}};
    HeroStateDesc skill{"机甲skill1", 0.6f, false, HeroPose::Skill,
                        {Trigger(0.15f, State::Skill), HeroCall(0.35f, "Skill3")}};
    // Long enough for its lasers at 0.31, 0.5 and 0.56 and the first one's 0.45 s sweep.
    HeroStateDesc endSkill{"机甲skill2", 2.4f, false, HeroPose::Ultimate,
                           {HeroCallInt(0, "PlaySelfSound", kHimekoSkillSound)}};
    return {{"机甲idle", 0.8f, true, HeroPose::Stand, {}},
            {"机甲walk", 0.6f, true, HeroPose::Walk, {}},
            {"机甲jump", 0.4f, true, HeroPose::Jump, {}},
            aerial,
            missiles,
            MechMelee(1, 120),
            MechMelee(2, 130),
            MechMelee(3, 160),
            skill,
            endSkill};
}

}  // namespace

std::vector<HeroStateDesc> HimekoStates() {
    std::vector<HeroStateDesc> states = {
        {"Idle", 0.8f, true, HeroPose::Stand, {}}, {"Walk", 0.6f, true, HeroPose::Walk, {}},
        {"Run", 0.5f, true, HeroPose::Walk, {}},   {"Jump", 0.4f, true, HeroPose::Jump, {}},
        {"Dash", 0.3f, false, HeroPose::Dash, {}}, {"Parry", 0.4f, false, HeroPose::Parry, {}},
    };
    // Both functions share one signature, so the loop can call each in turn and move the states
    // out of the list it returns.
    for (auto* group : {&GunnerStates, &MechStates})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    // Has to follow the loop above, so that the gunner and mech states get their frame too. Each
    // name needs a pose of the same name in the art's tables.
    for (HeroStateDesc& state : states) state.frames = {state.name};  // each state shows its own drawn pose
    return states;
}

}  // namespace content
