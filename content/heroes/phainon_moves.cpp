/*
 * Builds the hero's animator state table as plain data: a state is a name, a length, a loop flag,
 * a pose and timed events that call methods by name. Move makes the states that strike; Still
 * makes states with an empty event list, which some callers then fill. Each group function returns
 * its own list, and PhainonStates joins them behind the basic movement states. Method names in the
 * events are strings, so the compiler does not notice a misspelt one.
 */
#include "content/heroes/phainon_moves.h"

#include "game/heroes/phainon/phainon.h"

namespace content {
namespace {

using K = 白厄;

// One strike of a move: its numbers, when the hit volumes arm, and the sound.
struct Strike {
    float percent, knockback;
    bool heavy;
    // Needs at least one entry, in rising order: Move reads the front as the first hit and the
    // back as the last, and front() on an empty vector is undefined.
    std::vector<float> at;  // one arming per entry
    int sound;
    const char* arm = "StartAttacking";
};

HeroStateDesc Move(const char* name, float length, HeroPose pose, const Strike& s) {
    HeroStateDesc state{name, length, false, pose, {}};
    state.events = SwingNumberEvents(s.percent, s.knockback, s.heavy);
    state.events.push_back(HeroCallInt(s.at.front() - 0.03f, "PlaySound", s.sound));
    for (float t : s.at) state.events.push_back(HeroCall(t, s.arm));
    state.events.push_back(HeroCall(s.at.back() + 0.08f, "StopAttacking"));
    return state;
}

HeroStateDesc Still(const char* name, float length, bool loop, HeroPose pose) {
    return {name, length, loop, pose, {}};
}

// Two quick cuts, the stab (the counter after a parry), a rising smash, a
// spinning cut and a heavy spinning finisher.
std::vector<HeroStateDesc> NormalMoves() {
    // The arming at 0.16 calls StartStabCounterAttack in place of the default, with the stop at
    // 0.24; the boost is restored only at 0.38, just ahead of the clip's end at 0.40.
    HeroStateDesc stab = Move(K::kStab, 0.40f, HeroPose::Attack,
                              {100, 10, false, {0.16f}, kPhainonSwingSound, "StartStabCounterAttack"});
    stab.events.push_back(HeroCall(0.38f, "RestoreSwitchParryCounterBoost"));
    HeroStateDesc smash =
        Move(K::kSmash, 0.50f, HeroPose::Attack, {150, 18, true, {0.28f}, kPhainonHeavySound});
    // Shares its time with the arming at 0.28. It is appended after the stop at 0.36, so the event
    // list is not in time order.
    smash.events.push_back(HeroCallInt(0.28f, "PlaySelfEffect", kPhainonSlashFx));
    HeroStateDesc skill =
        Move(K::kSkill, 0.60f, HeroPose::Skill, {260, 20, true, {0.30f}, kPhainonHeavySound});
    skill.events.push_back(HeroCallInt(0.30f, "PlaySelfEffect", kPhainonGoldSparksFx));
    HeroStateDesc parry = Still(K::kParry, 0.45f, false, HeroPose::Parry);
    parry.events = {HeroCall(0.40f, "ClearAttackParryWindow")};
    return {
        Move(K::kAttack2, 0.35f, HeroPose::Attack, {80, 8, false, {0.12f}, kPhainonSwingSound}),
        Move(K::kAttack3, 0.35f, HeroPose::Attack, {90, 8, false, {0.12f}, kPhainonSwingSound}),
        stab,
        smash,
        Move(K::kSpin, 0.45f, HeroPose::Attack, {60, 6, false, {0.12f, 0.26f}, kPhainonSwingSound}),
        Move(K::kSpin2, 0.55f, HeroPose::Attack, {180, 24, true, {0.30f}, kPhainonHeavySound}),
        Move(K::kAirSpin, 0.45f, HeroPose::Attack, {70, 6, false, {0.14f, 0.28f}, kPhainonSwingSound}),
        skill,
        parry,
    };
}

std::vector<HeroStateDesc> TransformationMoves() {
    HeroStateDesc begin = Still(K::kTransform, 1.6f, false, HeroPose::Ultimate);
    begin.events = {HeroCallInt(0.05f, "PlaySound", kPhainonTransformSound),
                    HeroCallInt(0.10f, "PlaySelfEffect", kPhainonGoldSparksFx),
                    HeroCallInt(0.40f, "PlaySelfEffect", kPhainonRisingStonesFx),
                    HeroCallInt(0.90f, "PlaySelfEffect", kPhainonGoldenBloodFx)};
    HeroStateDesc entrance = Still(K::kGodEntrance, 1.0f, false, HeroPose::Ultimate);
    entrance.events = {HeroCallInt(0.10f, "PlaySelfEffect", kPhainonAuraFx),
                       HeroCallInt(0.30f, "PlaySound", kPhainonHeavySound)};
    HeroStateDesc end = Still(K::kEndTransform, 1.2f, false, HeroPose::Ultimate);
    end.events = {HeroCallInt(0.10f, "PlaySelfEffect", kPhainonDarkFx)};
    HeroStateDesc end2 = Still(K::kEndTransform2, 0.6f, false, HeroPose::Stand);
    return {begin, entrance, end, end2};
}

// Transformed: faster cuts, a camera-pulling finisher, the meteor skill, the
// guard and its long advancing counter, the hover jump and the slam.
std::vector<HeroStateDesc> TransformedMoves() {
    HeroStateDesc finisher =
        Move(K::kGodAttack, 0.70f, HeroPose::Ultimate, {300, 26, true, {0.35f}, kPhainonHeavySound});
    finisher.events.push_back(HeroCallInt(0.35f, "PlaySelfEffect", kPhainonSlashFx));
    HeroStateDesc opening =
        Move(K::kGodAbility, 0.50f, HeroPose::Skill, {200, 14, true, {0.25f}, kPhainonHeavySound});
    // Built with Still because nothing is armed here: the clip calls SummonHugelMeteorite at 0.40
    // and sets no swing numbers.
    HeroStateDesc rain = Still(K::kGodAbility3, 0.90f, false, HeroPose::Ultimate);
    rain.events = {HeroCallInt(0.20f, "PlaySound", kPhainonHeavySound), HeroCall(0.40f, "SummonHugelMeteorite")};
    // Five armings 0.35 s apart share one set of swing numbers and one stop at 1.98, inside the
    // 2.2 s clip.
    HeroStateDesc counter = Move(K::kGodParryAttack, 2.2f, HeroPose::Attack,
                                 {120, 10, false, {0.50f, 0.85f, 1.20f, 1.55f, 1.90f}, kPhainonSwingSound});
    HeroStateDesc landing = Move(K::kGodAirAttack2, 0.50f, HeroPose::Attack,
                                 {250, 22, true, {0.05f}, kPhainonHeavySound});
    landing.events.push_back(HeroCall(0.05f, "PlayShockWave"));
    landing.events.push_back(HeroCallInt(0.05f, "PlaySelfEffect", kPhainonLandingFx));
    return {
        Still(K::kGodIdle, 0.8f, true, HeroPose::Stand),
        Still(K::kGodWalk, 0.6f, true, HeroPose::Walk),
        Move(K::kGodAttack2, 0.30f, HeroPose::Attack, {120, 8, false, {0.10f}, kPhainonSwingSound}),
        Move(K::kGodAttack3, 0.30f, HeroPose::Attack, {140, 10, false, {0.10f}, kPhainonSwingSound}),
        finisher,
        opening,
        Still(K::kGodAbility2, 0.30f, false, HeroPose::Skill),
        rain,
        Still(K::kGodParry, 0.30f, false, HeroPose::Parry),
        counter,
        Still(K::kGodJump, 0.40f, false, HeroPose::Jump),
        Still(K::kGodAirAttack, 0.25f, false, HeroPose::Fall),
        landing,
    };
}

}  // namespace

std::vector<HeroStateDesc> PhainonStates() {
    std::vector<HeroStateDesc> states = {
        Still(K::kIdle, 0.8f, true, HeroPose::Stand), Still(K::kWalk, 0.6f, true, HeroPose::Walk),
        Still(K::kJump, 0.40f, false, HeroPose::Jump), Still(K::kLand, 0.30f, false, HeroPose::Fall),
        Still(K::kDash, 0.30f, false, HeroPose::Dash)};
    // Each call's vector lives until its inner loop ends, so its states can be moved out. A
    // further group needs the same signature, as the list holds function pointers of one type.
    for (auto* group : {&NormalMoves, &TransformationMoves, &TransformedMoves})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    return states;
}

}  // namespace content
