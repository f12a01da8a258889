/*
 * Builds the animator state lists of the older heroes as plain data. Each hero function fills an
 * OlderMoveSet with actions, a state plus the conditions that start it, and with chains between
 * named states, then hands it to OlderStates. That puts the shared rest states first, wires the
 * actions that have entry conditions into them, and gives each action its way back to falling or
 * idle. States refer to each other by name alone, so a renamed state must be renamed in its
 * transitions and chains too. OlderParameters lists the shared parameters that the conditions
 * test.
 */
#include "content/heroes/older_moves.h"

#include <algorithm>

#include "game/team/older/melee_controller.h"
#include "game/team/older/new_behaviour_script.h"
#include "game/team/older/player_main_code.h"
#include "game/team/older/traveler.h"
#include "game/team/older/zhujue.h"

namespace content {
namespace {

using Body = 玩家主要代码;
using Mode = sky::ConditionMode;
// Shared by the parameter list and the ability conditions, so that the declared Int and the
// compared one cannot drift apart in spelling.
constexpr const char* kAbilityCount = "abilitycount";

// Tests the false side of a Bool. Paired with OlderIf on the same parameter it gives the two
// opposite ways between a pair of states, such as Idle and Walk.
sky::AnimatorCondition Not(const char* parameter) { return {parameter, Mode::IfNot, 0}; }
// Leaves the last two fields, which AtEnd sets to true and 1, at their defaults, so the transition
// hangs on its conditions and not on the clip's end.
HeroTransitionDesc Go(std::string to, std::vector<sky::AnimatorCondition> c) { return {std::move(to), std::move(c)}; }
// Waits for the full length of the clip. With no conditions it is the plain way out when a state
// has played through.
HeroTransitionDesc AtEnd(std::string to, std::vector<sky::AnimatorCondition> c = {}) {
    return {std::move(to), std::move(c), true, 1};
}

// What a rest state may start: the actions, the dash and the jump attack.
std::vector<HeroTransitionDesc> Starts(const OlderMoveSet& moves) {
    // Actions with an empty entry are skipped, since a transition without conditions would pull
    // the hero out of rest unasked. Such states are reached through a chain or by being played
    // directly. ZhuJue's ten actions, for example, give eight starts, because Counter and the
    // parry have no entry, and the dash makes nine.
    std::vector<HeroTransitionDesc> out;
    for (const OlderAction& a : moves.actions)
        if (!a.entry.empty()) out.push_back(Go(a.state.name, a.entry));
    out.push_back(Go("NDash", {OlderIf(Body::kDashTrigger)}));
    return out;
}

// Rest states loop, because they last as long as their parameters hold and not for one run of the
// clip.
HeroStateDesc Rest(const char* name, float length, HeroPose pose, std::vector<std::string> frames) {
    HeroStateDesc s{name, length, true, pose};
    s.frames = std::move(frames);
    return s;
}

// Takes the second list by value and moves its elements out, so a freshly built list such as the
// one from Starts is not copied again.
void Append(std::vector<HeroTransitionDesc>& to, std::vector<HeroTransitionDesc> more) {
    for (HeroTransitionDesc& t : more) to.push_back(std::move(t));
}

// The targets "JumpAttack" and "DashAttack" are wired here by name whatever the move set holds, so
// each hero must supply both; the helpers of the same names further down set exactly these state
// names.
std::vector<HeroStateDesc> RestStates(const OlderMoveSet& moves) {
    HeroStateDesc idle = Rest(Body::kIdleState, 0.8f, HeroPose::Stand, {});
    HeroStateDesc walk = Rest("Walk", 0.5f, HeroPose::Walk, {"Walk", "Stand"});
    HeroStateDesc run = Rest("Move", 0.3f, HeroPose::Walk, {"Walk", "Dash"});
    HeroStateDesc jump = Rest("Jump", 0.4f, HeroPose::Jump, {});
    HeroStateDesc fall = Rest("Fall", 0.4f, HeroPose::Fall, {});
    HeroStateDesc dash = Rest("NDash", 0.3f, HeroPose::Dash, {});
    // The dash is the one rest state that plays once: three of its exits wait for the end of the
    // clip.
    dash.loop = false;
    // Deduced as an initializer_list whose elements live as long as this variable, so both passes
    // of the loop below can copy from it.
    const auto air = {OlderIf(Body::kJumpAttackTrigger), OlderIf(Body::kJumpAttacking)};
    // The loop goes over pointers so that the transitions land in the local states themselves and
    // not in copies.
    for (HeroStateDesc* s : {&idle, &walk, &run}) {
        Append(s->transitions, Starts(moves));
        s->transitions.push_back(Go("Jump", {OlderIf(Body::kJumping)}));
        s->transitions.push_back(Go("Fall", {OlderIf(Body::kFalling)}));
    }
    // Walking and running form a ladder with no direct step between Idle and Move. A runner whose
    // run and walk flags both drop goes from Move to Walk and from there to Idle.
    idle.transitions.push_back(Go("Walk", {OlderIf(Body::kWalk)}));
    walk.transitions.push_back(Go("Move", {OlderIf(Body::kRun)}));
    walk.transitions.push_back(Go(Body::kIdleState, {Not(Body::kWalk)}));
    run.transitions.push_back(Go("Walk", {Not(Body::kRun)}));
    for (HeroStateDesc* s : {&jump, &fall}) {
        // In the air just the actions marked fromAir may start. The jump attack needs no such
        // mark, as it is added by hand below.
        for (const OlderAction& a : moves.actions)
            if (a.fromAir && !a.entry.empty()) s->transitions.push_back(Go(a.state.name, a.entry));
        s->transitions.push_back(Go("JumpAttack", air));
        s->transitions.push_back(Go("NDash", {OlderIf(Body::kDashTrigger)}));
    }
    jump.transitions.push_back(Go("Fall", {OlderIf(Body::kFalling)}));
    // Both flags must be down before a jump ends in idle. If jumping drops while falling is set,
    // the transition above leads to Fall instead.
    jump.transitions.push_back(Go(Body::kIdleState, {Not(Body::kJumping), Not(Body::kFalling)}));
    // Lets a new jump begin in the middle of a fall.
    fall.transitions.push_back(Go("Jump", {OlderIf(Body::kJumping)}));
    fall.transitions.push_back(Go(Body::kIdleState, {Not(Body::kFalling)}));
    // Attack count 0 is kept for the dash attack, while the combo swings count from 1. A dash
    // therefore opens this one attack and none of the combo.
    dash.transitions.push_back(Go("DashAttack", {OlderIf(Body::kAttackTrigger), OlderIs(Body::kAttackCount, 0)}));
    // The two conditional exits come before the plain one to idle, which has no conditions and
    // would match in any case.
    dash.transitions.push_back(AtEnd("Move", {OlderIf(Body::kRun)}));
    dash.transitions.push_back(AtEnd("Fall", {OlderIf(Body::kFalling)}));
    dash.transitions.push_back(AtEnd(Body::kIdleState));
    return {idle, walk, run, jump, fall, dash};
}

}  // namespace

// Serves Triggers and Bools alike; the parameter's type decides whether it is a single signal or a
// lasting state.
sky::AnimatorCondition OlderIf(const char* parameter) { return {parameter, Mode::If, 0}; }
// Conditions carry a float threshold, so the count is converted; the small whole numbers used here
// convert exactly.
sky::AnimatorCondition OlderIs(const char* parameter, int value) {
    return {parameter, Mode::Equals, static_cast<float>(value)};
}

// Joins the number events and the method calls into one list, in the order given and without
// sorting by time. StopAttacking is added to every swing 0.01 before the end, so that it falls
// inside the clip and ahead of the exit at its end: a 0.5 s swing stops at 0.49. Swings with no
// events of their own, such as a guard, get it as well. Event times passed in should lie below the
// length.
HeroStateDesc OlderSwing(const char* name, float length, HeroPose pose, std::vector<HeroClipEvent> numbers,
                         std::vector<HeroClipEvent> calls) {
    HeroStateDesc s{name, length, false, pose, std::move(numbers)};
    for (HeroClipEvent& e : calls) s.events.push_back(std::move(e));
    s.events.push_back(HeroCall(length - 0.01f, "StopAttacking"));
    return s;
}

// The order of the result is fixed: the six rest states, beginning with idle, then the actions in
// the order of the move set, then the parry if it had to be added.
std::vector<HeroStateDesc> OlderStates(const OlderMoveSet& moves) {
    std::vector<HeroStateDesc> states = RestStates(moves);
    // The switch parry plays "Parry" on any hero that comes in under a blow.
    OlderMoveSet withParry = moves;
    // A hero that brings its own state under the parry name keeps it, which avoids two states with
    // one name.
    const bool hasParry = std::any_of(moves.actions.begin(), moves.actions.end(),
                                      [](const OlderAction& a) { return a.state.name == Mainbehavier::kParryState; });
    // The entry stays empty, so no rest state leads here and the parry has to be played by name.
    // That is also why RestStates could be built from the set without it.
    if (!hasParry) withParry.actions.push_back({OlderSwing(Mainbehavier::kParryState, 0.5f, HeroPose::Parry, {}, {}), {}});
    for (const OlderAction& a : withParry.actions) {
        HeroStateDesc s = a.state;
        // Chains are matched by the exact state name, and one whose source matches no action is
        // passed over silently. They go in ahead of the timed exits, so a follow-up can leave the
        // state before its clip ends.
        for (const auto& [from, t] : moves.chains)
            if (from == s.name) s.transitions.push_back(t);
        // An action that ends in mid-air goes on to Fall; otherwise the plain exit below returns
        // the hero to idle.
        s.transitions.push_back(AtEnd("Fall", {OlderIf(Body::kFalling)}));
        s.transitions.push_back(AtEnd(Body::kIdleState));
        states.push_back(std::move(s));
    }
    return states;
}

std::vector<std::pair<std::string, sky::AnimatorParameterType>> OlderParameters() {
    using T = sky::AnimatorParameterType;
    // The type has to suit the test made on it: Ints are compared with OlderIs, Triggers start
    // single actions, and Bools describe lasting states that can also be tested with Not.
    return {{Body::kAttackCount, T::Int},       {kAbilityCount, T::Int},           {Body::kAttackTrigger, T::Trigger},
            {Body::kAbilityTrigger, T::Trigger}, {Body::kSkillTrigger, T::Trigger}, {Body::kDashTrigger, T::Trigger},
            {Body::kJumpAttackTrigger, T::Trigger}, {Body::kWalk, T::Bool},          {Body::kRun, T::Bool},
            {Body::kJumping, T::Bool},           {Body::kFalling, T::Bool},         {Body::kJumpAttacking, T::Bool}};
}

namespace {

// The trigger is the same for the whole combo and the count picks the swing: with count 2 it opens
// Attack2 and no other.
OlderAction Combo(int n, HeroStateDesc s) {
    return {std::move(s), {OlderIf(Body::kAttackTrigger), OlderIs(Body::kAttackCount, n)}};
}
// Sets the name that the dash transition in RestStates aims at, which is why callers pass an empty
// one.
OlderAction DashAttack(HeroStateDesc s) {
    s.name = "DashAttack";
    return {std::move(s), {OlderIf(Body::kAttackTrigger), OlderIs(Body::kAttackCount, 0)}};
}
// Fixes the name in the same way and asks for the same two conditions as the air transition in
// RestStates.
OlderAction JumpAttack(HeroStateDesc s) {
    s.name = "JumpAttack";
    return {std::move(s), {OlderIf(Body::kJumpAttackTrigger), OlderIf(Body::kJumpAttacking)}};
}
// The count tells apart strikes that share one trigger. Heroes with a single skill start use 0;
// Dehya's three strikes use 1 to 3.
OlderAction Ability(HeroStateDesc s, int count) {
    return {std::move(s), {OlderIf(Body::kAbilityTrigger), OlderIs(kAbilityCount, count)}};
}
// Despite its name, kSkillTrigger starts the ultimate; the skill listens to kAbilityTrigger. No
// count is needed.
OlderAction Ultimate(HeroStateDesc s) { return {std::move(s), {OlderIf(Body::kSkillTrigger)}}; }

HeroClipEvent Hit(float t) { return HeroCall(t, "StartAttacking"); }
// The call is a string that the compiler cannot check, so the odd spelling must stay the same as
// the name of the method it is meant to reach.
HeroClipEvent Again(float t) { return HeroCall(t, "KeeepAttacking"); }
HeroClipEvent Shot(float t) { return HeroCall(t, "Shooting"); }

}  // namespace

// A greatsword: slow, heavy swings; three strikes of skill; a burning ultimate.
std::vector<HeroStateDesc> DehyaStates() {
    OlderMoveSet m;
    // Times are seconds into the clip. The ultimate calls Praticle at 0.2, opens its strike at
    // 0.5, repeats it at 0.7 and 0.9, and gets its StopAttacking at 1.19.
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.5f, HeroPose::Attack, SwingNumberEvents(100, 8, 0, false, 0), {Hit(0.22f)})),
        Combo(2, OlderSwing("Attack2", 0.55f, HeroPose::Attack, SwingNumberEvents(120, 9, 0, false, 0), {Hit(0.25f)})),
        Combo(3, OlderSwing("Attack3", 0.7f, HeroPose::Ultimate, SwingNumberEvents(160, 14, 8, true, 1),
                            {Hit(0.3f), Again(0.45f)})),
        DashAttack(OlderSwing("", 0.45f, HeroPose::Attack, SwingNumberEvents(130, 12, 0, true, 0), {Hit(0.15f)})),
        JumpAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(90, 6, 0, false, 0), {Hit(0.12f)})),
        Ability(OlderSwing("Ability1", 0.55f, HeroPose::Skill, SwingNumberEvents(140, 10, 4, true, 0), {Hit(0.25f)}), 1),
        Ability(OlderSwing("Ability2", 0.55f, HeroPose::Skill, SwingNumberEvents(150, 10, 4, true, 0), {Hit(0.25f)}), 2),
        Ability(OlderSwing("Ability3", 0.7f, HeroPose::Ultimate, SwingNumberEvents(200, 16, 10, true, 1),
                           {Hit(0.3f)}), 3),
        Ultimate(OlderSwing("Ult", 1.2f, HeroPose::Ultimate, SwingNumberEvents(250, 18, 6, true, 1),
                            {HeroCall(0.2f, "Praticle"), Hit(0.5f), Again(0.7f), Again(0.9f)})),
    };
    return OlderStates(m);
}

// A slim sword: a quick four-strike combo, a guard stance with its counter,
// the parry pose and an ultimate that lends ten seconds of blades.
std::vector<HeroStateDesc> ZhuJueStates() {
    OlderMoveSet m;
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.35f, HeroPose::Attack, SwingNumberEvents(80, 6, 0, false, 0), {Hit(0.14f)})),
        Combo(2, OlderSwing("Attack2", 0.35f, HeroPose::Attack, SwingNumberEvents(90, 6, 0, false, 0), {Hit(0.14f)})),
        Combo(3, OlderSwing("Attack3", 0.4f, HeroPose::Attack, SwingNumberEvents(100, 7, 2, false, 0), {Hit(0.16f)})),
        Combo(4, OlderSwing("Attack4", 0.5f, HeroPose::Ultimate, SwingNumberEvents(140, 12, 6, true, 1),
                            {Hit(0.2f), Again(0.32f)})),
        DashAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(120, 10, 0, false, 0), {Hit(0.12f)})),
        JumpAttack(OlderSwing("", 0.35f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Hit(0.1f)})),
        // The stance holds at most 2.5 s; its clip outlasts it.
        Ability(OlderSwing("Guard", 2.6f, HeroPose::Parry, {}, {}), 0),
        {OlderSwing("Counter", 0.5f, HeroPose::Skill, SwingNumberEvents(220, 14, 6, true, 1), {Hit(0.18f)}), {}},
        Ultimate(OlderSwing("Ult", 0.8f, HeroPose::Ultimate, SwingNumberEvents(250, 16, 4, true, 1),
                            {HeroCall(0.1f, "Enchantment"), Hit(0.35f)})),
        {OlderSwing(ZhuJue::kParryState, 0.5f, HeroPose::Parry, {}, {}), {}},
    };
    // One trigger serves both steps: with count 0 it opens Guard from rest, with count 1 it turns
    // Guard into Counter. At rest a count of 1 starts nothing, since Counter has no entry.
    m.chains = {{"Guard", Go("Counter", {OlderIf(Body::kAbilityTrigger), OlderIs(kAbilityCount, 1)})}};
    return OlderStates(m);
}

// A bow: arrows on every swing, the decoy as skill, the rain as ultimate.
std::vector<HeroStateDesc> AmberStates() {
    OlderMoveSet m;
    // Damage here goes through Shooting calls, one for each arrow, and no clip calls
    // StartAttacking. The third swing shoots twice, at 0.18 and 0.32.
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.4f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Shot(0.18f)})),
        Combo(2, OlderSwing("Attack2", 0.4f, HeroPose::Attack, SwingNumberEvents(100, 5, 0, false, 0), {Shot(0.18f)})),
        Combo(3, OlderSwing("Attack3", 0.5f, HeroPose::Attack, SwingNumberEvents(130, 8, 0, true, 0),
                            {Shot(0.18f), Shot(0.32f)})),
        DashAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(110, 5, 0, false, 0), {Shot(0.15f)})),
        JumpAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Shot(0.12f)})),
        Ability(OlderSwing("Ability", 0.5f, HeroPose::Skill, SwingNumberEvents(100, 5, 0, false, 0),
                           {HeroCall(0.2f, "ThrowBunny")}), 0),
        Ultimate(OlderSwing("Ult", 0.8f, HeroPose::Ultimate, SwingNumberEvents(60, 3, 0, false, 1),
                            {HeroCall(0.3f, "ArrowCascade")})),
    };
    return OlderStates(m);
}

// A wind archer: an arrow on each swing (the clips' "StartAttacking"), the
// held skill's charge and its two winds, the wind hole as ultimate.
std::vector<HeroStateDesc> VentiStates() {
    OlderMoveSet m;
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.36f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Hit(0.16f)})),
        Combo(2, OlderSwing("Attack2", 0.36f, HeroPose::Attack, SwingNumberEvents(100, 5, 0, false, 0), {Hit(0.16f)})),
        Combo(3, OlderSwing("Attack3", 0.45f, HeroPose::Attack, SwingNumberEvents(120, 6, 0, false, 0),
                            {Hit(0.14f), Hit(0.28f)})),
        DashAttack(OlderSwing("", 0.36f, HeroPose::Attack, SwingNumberEvents(100, 5, 0, false, 0), {Hit(0.14f)})),
        JumpAttack(OlderSwing("", 0.36f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Hit(0.12f)})),
        // The charge outlasts the longest hold (1.3 s); the release picks the wind.
        Ability(OlderSwing("VentiAbility0", 1.5f, HeroPose::Skill, {}, {}), 0),
        {OlderSwing("VentiAbility1", 0.4f, HeroPose::Skill, {}, {}), {}},
        {OlderSwing("VentiAbility2", 0.7f, HeroPose::Jump, {}, {}), {}},
        Ultimate(OlderSwing("Ult", 0.8f, HeroPose::Ultimate, SwingNumberEvents(30, 2, 0, false, 1),
                            {HeroCall(0.3f, "skill")})),
    };
    // The count alone decides, with no trigger. The charge is entered at count 0, so neither chain
    // matches until the count changes to 1 or 2. Were the charge clip shorter than the hold, its
    // timed exit would drop the hero to idle before the release.
    m.chains = {{"VentiAbility0", Go("VentiAbility1", {OlderIs(kAbilityCount, 1)})},
                {"VentiAbility0", Go("VentiAbility2", {OlderIs(kAbilityCount, 2)})}};
    return OlderStates(m);
}

// An electro blade: a quick four-strike combo, the stiletto's throw and the
// teleport to it (both also from the air), a flurry as ultimate.
std::vector<HeroStateDesc> KeQingStates() {
    OlderMoveSet m;
    // Built ahead of the list because the helper fills just the state and its entry, and fromAir
    // has to be set afterwards. The teleport call at 0.05 comes before the strike at 0.15, so the
    // blow opens after it.
    OlderAction teleport =
        Ability(OlderSwing("Ability2", 0.4f, HeroPose::Dash, SwingNumberEvents(180, 10, 4, true, 1),
                           {HeroCall(0.05f, "teleportleiqi"), Hit(0.15f)}), 2);
    // Gives Jump and Fall a transition to the teleport as well.
    teleport.fromAir = true;
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.32f, HeroPose::Attack, SwingNumberEvents(80, 6, 0, false, 0), {Hit(0.12f)})),
        Combo(2, OlderSwing("Attack2", 0.32f, HeroPose::Attack, SwingNumberEvents(90, 6, 0, false, 0), {Hit(0.12f)})),
        Combo(3, OlderSwing("Attack3", 0.4f, HeroPose::Attack, SwingNumberEvents(100, 7, 2, false, 0),
                            {Hit(0.14f), Again(0.26f)})),
        Combo(4, OlderSwing("Attack4", 0.5f, HeroPose::Ultimate, SwingNumberEvents(150, 12, 6, true, 1), {Hit(0.2f)})),
        DashAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(120, 10, 0, false, 0), {Hit(0.12f)})),
        JumpAttack(OlderSwing("", 0.35f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Hit(0.1f)})),
        Ability(OlderSwing("Ability1", 0.35f, HeroPose::Skill, SwingNumberEvents(120, 5, 0, false, 0),
                           {HeroCall(0.15f, "summonleiqi")}), 1),
        teleport,
        Ultimate(OlderSwing("Ult", 1.0f, HeroPose::Ultimate, SwingNumberEvents(90, 4, 2, false, 1),
                            {Hit(0.2f), Again(0.35f), Again(0.5f), Again(0.65f), Hit(0.8f)})),
    };
    return OlderStates(m);
}

// A wind sword: a four-strike combo, the held skill (blades every 0.3 s for at
// most two seconds) and its strong release, a tornado as ultimate.
std::vector<HeroStateDesc> OlderTravelerStates() {
    OlderMoveSet m;
    std::vector<HeroClipEvent> blades;
    // Gives 0.1, 0.4, 0.7 and so on to 1.9. Whether one more falls just short of 2.2 depends on
    // float rounding in the repeated sum, but the hold is over by then.
    for (float t = 0.1f; t < 2.2f; t += 0.3f) blades.push_back(HeroCall(t, "WindSword"));
    // The hold ends (at most 2 s) before its clip does; the release follows.
    HeroStateDesc held = OlderSwing("Ability", 2.4f, HeroPose::Skill, SwingNumberEvents(40, 1, 0, false, 0), blades);
    // The clip has a name of its own, apart from the state name "Ability" that the chain below
    // looks for.
    held.clip = Traveler::kHeldClip;
    held.loop = false;
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.36f, HeroPose::Attack, SwingNumberEvents(85, 6, 0, false, 0), {Hit(0.14f)})),
        Combo(2, OlderSwing("Attack2", 0.36f, HeroPose::Attack, SwingNumberEvents(95, 6, 0, false, 0), {Hit(0.14f)})),
        Combo(3, OlderSwing("Attack3", 0.4f, HeroPose::Attack, SwingNumberEvents(105, 7, 2, false, 0), {Hit(0.16f)})),
        Combo(4, OlderSwing("Attack4", 0.5f, HeroPose::Ultimate, SwingNumberEvents(150, 12, 6, true, 1), {Hit(0.2f)})),
        DashAttack(OlderSwing("", 0.4f, HeroPose::Attack, SwingNumberEvents(120, 10, 0, false, 0), {Hit(0.12f)})),
        JumpAttack(OlderSwing("", 0.35f, HeroPose::Attack, SwingNumberEvents(90, 5, 0, false, 0), {Hit(0.1f)})),
        {held, {OlderIf(Body::kAbilityTrigger)}},
        {OlderSwing("AbilityRelease", 0.4f, HeroPose::Ultimate, SwingNumberEvents(220, 12, 6, true, 1),
                    {HeroCall(0.1f, "WindSwordrelease")}), {}},
        Ultimate(OlderSwing("Ult", 0.9f, HeroPose::Ultimate, SwingNumberEvents(60, 2, 0, false, 1),
                            {HeroCall(0.35f, "ReleaseTornado")})),
    };
    // Leaves as soon as the held flag is down, without waiting for the clip. The flag must
    // therefore be up when the state is entered, or the release would follow at once.
    m.chains = {{"Ability", Go("AbilityRelease", {Not(Traveler::kHeldParameter)})}};
    return OlderStates(m);
}

// A fire sword: a heavy three-swing combo (the last is "攻击动画名"), the
// three-strike skill, the plunge and its landing, the counter pose of a
// parry, and the ultimate that lights the blade and lets the fire bird fly.
std::vector<HeroStateDesc> NewBehaviourStates() {
    using NB = NewBehaviourScript;
    OlderMoveSet m;
    // Makes strike n of the skill. The first swing number grows by 20 a step, giving 150, 170 and
    // 190, and the third strike alone passes true and 1.
    const auto skill = [](int n) {
        // The joined string is a temporary that lives until the end of this statement, long enough
        // for OlderSwing to build the state from it.
        HeroStateDesc s = OlderSwing(("Ability" + std::to_string(n)).c_str(), 0.45f, HeroPose::Skill,
                                     SwingNumberEvents(130.0f + 20 * n, 9, 3, n == 3, n == 3 ? 1 : 0),
                                     {HeroCallInt(0.05f, "PlaySound", 0), Hit(0.2f)});
        s.clip = std::string("火剑") + NB::kSkillClipMark + std::to_string(n);
        return Ability(std::move(s), n);
    };
    HeroStateDesc ult = OlderSwing("Ult", 1.2f, HeroPose::Ultimate, SwingNumberEvents(200, 10, 4, true, 1),
                                   {HeroCallInt(0.05f, "PlaySound", 1), HeroCall(0.6f, "releasfirebird")});
    ult.clip = std::string("火剑") + NB::kUltimateClipMark;
    // Sixteen drawn frames: the wind-up, then from the eighth the strike, as
    // the blade catches fire.
    ult.frames.assign(NB::kUltimateGlowFrame, "Skill");
    // Resizing keeps the frames already there and fills the new half, so it must follow the
    // assign, which replaces the whole list. Spread evenly over 1.2 s, sixteen frames take 0.075 s
    // each, and the second half begins at 0.6 s, together with the releasfirebird call.
    ult.frames.resize(2 * NB::kUltimateGlowFrame, "Ultimate");
    // The plunge falls until it lands (the landing strike) or its clip ends.
    OlderAction plunge = JumpAttack(OlderSwing("", 1.5f, HeroPose::Attack, SwingNumberEvents(160, 10, 0, true, 0),
                                               {HeroCall(0.02f, "Floating")}));
    // PlungeLand is reached through the chain below. The counter state has neither an entry nor a
    // chain, so it must be played by name.
    m.actions = {
        Combo(1, OlderSwing("Attack1", 0.45f, HeroPose::Attack, SwingNumberEvents(100, 8, 0, false, 0),
                            {HeroCallInt(0.1f, "PlaySound", 0), Hit(0.2f)})),
        Combo(2, OlderSwing("Attack2", 0.45f, HeroPose::Attack, SwingNumberEvents(110, 8, 0, false, 0), {Hit(0.2f)})),
        Combo(3, OlderSwing(NB::kLastSwingState, 0.6f, HeroPose::Ultimate, SwingNumberEvents(150, 12, 6, true, 1),
                            {Hit(0.28f)})),
        DashAttack(OlderSwing("", 0.45f, HeroPose::Attack, SwingNumberEvents(120, 10, 0, false, 0), {Hit(0.15f)})),
        plunge,
        {OlderSwing("PlungeLand", 0.35f, HeroPose::Ultimate, {}, {Hit(0.05f)}), {}},
        skill(1), skill(2), skill(3),
        Ultimate(std::move(ult)),
        {OlderSwing(NB::kCounterState, 0.5f, HeroPose::Skill, SwingNumberEvents(180, 12, 4, true, 1), {Hit(0.15f)}), {}},
    };
    // The trigger that starts the plunge also ends it when raised again. If that does not happen,
    // the plunge runs its 1.5 s and leaves by the timed exits.
    m.chains = {{"JumpAttack", Go("PlungeLand", {OlderIf(Body::kJumpAttackTrigger)})}};
    return OlderStates(m);
}

}  // namespace content
