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
    // It is also the Mingxin slam: the forced landing and the rain of swords
    // (untransformed, the plunge drops the plain rain too).
    HeroStateDesc drop = Swing(duz::kDrop, 0.6f, HeroPose::Attack, 130, 14, true, 0.3f, 0.45f, kDuzHeavySound);
    drop.events.push_back(HeroCall(0.08f, "SpawnSwordAboveTarget"));
    drop.events.push_back(HeroCall(0.12f, "BeginDropLanding"));
    drop.events.push_back(HeroCall(0.2f, "Skill2"));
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

// The Mingxin form's moves: each a body attack with its own events.
std::vector<HeroStateDesc> MingxinMoveStates() {
    HeroStateDesc fenShui1 = Swing(duz::kFenShui1, 0.4f, HeroPose::Attack, 95, 8, false, 0.12f, 0.24f, kDuzSwingSound);
    fenShui1.events.push_back(HeroCallInt(0.12f, "PlayFx", kDuzCutFx));
    HeroStateDesc fenShui3 = Swing(duz::kFenShui3, 0.55f, HeroPose::Attack, 140, 14, true, 0.2f, 0.4f, kDuzHeavySound);
    fenShui3.events.push_back(HeroCallInt(0.15f, "PlayFx", kDuzFenShui3Fx));
    HeroStateDesc air1 = Swing(duz::kAir1, 0.4f, HeroPose::Attack, 90, 6, false, 0.12f, 0.24f, kDuzSwingSound);
    HeroStateDesc air2 = Swing(duz::kAir2, 0.5f, HeroPose::Attack, 100, 8, false, 0.15f, 0.3f, kDuzSwingSound);
    air2.events.push_back(HeroCall(0.15f, "StartTransformBladeRain"));
    HeroStateDesc ji = Swing(duz::kJi, 0.6f, HeroPose::Attack, 180, 16, true, 0.22f, 0.36f, kDuzHeavySound);
    ji.events.push_back(HeroCallInt(0.22f, "PlayFx", kDuzLungeFx));
    HeroStateDesc slash = Swing(duz::kFeiguangSlash, 0.45f, HeroPose::Attack, 85, 6, false, 0.1f, 0.24f, kDuzSwingSound);
    slash.events.push_back(HeroCallInt(0.1f, "PlayFx", kDuzCutFx));
    return {fenShui1, fenShui3, air1, air2, ji, slash};
}

// Entering, ending and the ultimate's three phases.
std::vector<HeroStateDesc> MingxinFormStates() {
    HeroStateDesc onSword{duz::kTransformedFall, 0.6f, true, HeroPose::Fall, {}};
    HeroStateDesc transform{duz::kTransform, 0.4f, false, HeroPose::Ultimate, {}};
    HeroStateDesc ultTransform{duz::kUltTransform, 0.9f, false, HeroPose::Ultimate, {}};
    for (float at : {0.15f, 0.35f, 0.55f}) ultTransform.events.push_back(HeroCall(at, "SpawnUltTransformSwordRing"));
    HeroStateDesc end{duz::kTransformEnd, 1.6f, false, HeroPose::Skill, SwingNumberEvents(120, 10, true)};
    end.events.push_back(HeroCall(0.05f, "StartTransformEndAfterimages"));
    end.events.push_back(HeroCall(0.3f, "MoveToTransformEndTarget"));
    end.events.push_back(HeroCall(0.45f, "SpreadTransformEndSwords"));
    end.events.push_back(HeroCall(1.0f, "FollowTransformEndSwordsToUpperBody"));
    end.events.push_back(HeroCall(1.3f, "SpawnTransformEndBladeAtTarget"));
    HeroStateDesc ult1 = Swing(duz::kUlt1, 0.8f, HeroPose::Ultimate, 150, 10, true, 0.3f, 0.5f, kDuzHeavySound);
    ult1.events.push_back(HeroCall(0.25f, "ReleaseUltTransformSwords"));
    HeroStateDesc ult2 = Swing(duz::kUlt2, 1.0f, HeroPose::Attack, 200, 12, true, 0.25f, 0.5f, kDuzHeavySound);
    HeroStateDesc ult3 = Swing(duz::kUlt3, 0.8f, HeroPose::Attack, 260, 18, true, 0.2f, 0.4f, kDuzHeavySound);
    return {onSword, transform, ultTransform, end, ult1, ult2, ult3};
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
    for (auto* group : {&ComboStates, &SkillStates, &ParryStates, &MingxinMoveStates, &MingxinFormStates})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    return states;
}

}  // namespace content
