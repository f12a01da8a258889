#include "content/heroes/duz_moves.h"

#include <string>
#include <utility>

#include "game/heroes/duz/duz.h"

namespace content {
namespace {

// A melee swing: its numbers at time 0, the sound just before the strike,
// the hit volumes armed at `strike` and stopped at `stop`.
HeroStateDesc Swing(const char* name, float length, HeroPose pose, float percent, float knockback, bool heavy,
                    float strike, float stop, int sound) {
    HeroStateDesc state{name, length, false, pose, SwingNumberEvents(percent, knockback, heavy)};
    state.events.push_back(HeroCallInt(std::max(strike - 0.04f, 0.0f), "PlaySound2", sound));
    for (HeroClipEvent& e : MeleeSwingEvents(strike, stop)) state.events.push_back(std::move(e));
    return state;
}

std::vector<HeroStateDesc> ComboStates() {
    HeroStateDesc cut1 = Swing(duz::kAttack1, 0.4f, HeroPose::Attack, 70, 8, false, 0.13f, 0.22f, kDuzSwingSound);
    cut1.events.push_back(HeroCallInt(0.13f, "PlayFx", kDuzCutFx));
    // The rising back-hand sends a stream of sword light ahead.
    HeroStateDesc cut2 = Swing(duz::kAttack2, 0.45f, HeroPose::Attack, 80, 8, false, 0.15f, 0.25f, kDuzSwingSound);
    cut2.events.push_back(HeroCallInt(0.15f, "SummonSwordFlow", kDuzRightFlowFx));
    // The thrust strikes twice and ends in the volley of swords behind the hero.
    HeroStateDesc cut3 = Swing(duz::kAttack3, 0.5f, HeroPose::Attack, 60, 10, false, 0.16f, 0.34f, kDuzHeavySound);
    cut3.events.push_back(HeroCall(0.26f, "KeeepAttacking"));
    cut3.events.push_back(HeroCall(0.4f, "Skill1"));
    // The launcher raises a fountain of swords while it cuts upward.
    HeroStateDesc liftUp = Swing(duz::kLiftUp, 0.55f, HeroPose::Attack, 90, 4, false, 0.18f, 0.3f, kDuzSwingSound);
    liftUp.events.push_back(HeroCall(0.05f, "StartSpawningUpSwords"));
    liftUp.events.push_back(HeroCallInt(0.18f, "PlayFx", kDuzRisingFx));
    liftUp.events.push_back(HeroCall(0.5f, "StopSpawningUpSwords"));
    // The plunge calls a sword down on the nearest foe before it lands.
    HeroStateDesc drop = Swing(duz::kDrop, 0.6f, HeroPose::Attack, 130, 14, true, 0.3f, 0.45f, kDuzHeavySound);
    drop.events.push_back(HeroCall(0.08f, "SpawnSwordAboveTarget"));
    drop.events.push_back(HeroCallInt(0.3f, "PlayFx", kDuzImpactFx));
    return {cut1, cut2, cut3, liftUp, drop};
}

std::vector<HeroStateDesc> SkillStates() {
    HeroStateDesc dash1 = Swing(duz::kSkillDash1, 0.4f, HeroPose::Dash, 60, 6, false, 0.03f, 0.12f, kDuzSwingSound);
    HeroStateDesc dash2 = Swing(duz::kSkillDash2, 0.4f, HeroPose::Dash, 60, 6, false, 0.03f, 0.12f, kDuzSwingSound);
    dash2.events.push_back(HeroCallInt(0.03f, "PlayFx", kDuzCutFx));
    // The throw: the hero's clones play it too.
    HeroStateDesc throwing = Swing(duz::kSkillThrow, 0.6f, HeroPose::Skill, 80, 6, false, 0.15f, 0.3f, kDuzSwingSound);
    throwing.events.push_back(HeroCallInt(0.15f, "PlayFx", kDuzThrowFx));
    throwing.events.push_back(HeroCall(0.97f * 0.6f, "ResetNormalSkillDodgeTracking"));
    // The counter stance waits a second; a blade leaves it at 76 %.
    HeroStateDesc stance{duz::kCounterStance, 1.0f, false, HeroPose::Parry, SwingNumberEvents(90, 8, false)};
    stance.events.push_back(HeroCall(0, "BeginNormalSkillDodgeTracking"));
    stance.events.push_back(HeroCall(0.97f, "ResetAlternativeSkillTracking"));
    return {dash1, dash2, throwing, stance};
}

std::vector<HeroStateDesc> ParryStates() {
    HeroStateDesc parry{duz::kParry, 0.5f, false, HeroPose::Parry, {}};
    parry.events = {HeroCallInt(0, "PlaySound2", kDuzParrySound), HeroCallInt(0, "PlayFx", kDuzParryFx)};
    // The parry counter: a heavy lunge that earns a pip and flings a blade.
    HeroStateDesc counter =
        Swing(duz::kParryCounter, 0.6f, HeroPose::Attack, 150, 15, true, 0.18f, 0.4f, kDuzHeavySound);
    counter.events.push_back(HeroCall(0.28f, "KeeepAttacking"));
    counter.events.push_back(HeroCallInt(0.18f, "PlayFx", kDuzLungeFx));
    counter.events.push_back(HeroCall(0.2f, "IncreaseTransformCounter"));
    counter.events.push_back(HeroCall(0.3f, "ShootBlade"));
    return {parry, counter};
}

}  // namespace

std::vector<HeroStateDesc> DuzStates() {
    std::vector<HeroStateDesc> states = {
        {duz::kIdle, 0.8f, true, HeroPose::Stand, {}},
        {duz::kWalk, 0.6f, true, HeroPose::Walk, {}},
        {duz::kCaseRun, 0.5f, true, HeroPose::Walk, {}},
        {duz::kJump, 0.4f, true, HeroPose::Jump, {}},
        {duz::kDash, 0.3f, false, HeroPose::Dash, {}},
    };
    for (auto* group : {&ComboStates, &SkillStates, &ParryStates})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    return states;
}

}  // namespace content
