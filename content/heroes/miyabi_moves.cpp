#include "content/heroes/miyabi_moves.h"

#include <string>
#include <utility>

#include "game/team/statemachine/player.h"

namespace content {
namespace {

constexpr int kCombo = static_cast<int>(Player::AnimationTriggerType::Combo);
constexpr int kStop = static_cast<int>(Player::AnimationTriggerType::StopAttacking);
constexpr float kChargeStep = 0.3f;  // the charge clips raise Combo this often

HeroClipEvent Trigger(float time, int type) { return HeroCallEnum(time, "AnimationTriggerEvent", type); }

// A swing: its numbers at time 0, the sound before the cut, the hit frames,
// Combo after the last hit (a follow-up may be queued) and StopAttacking at the end.
HeroStateDesc Swing(const char* name, float length, std::vector<std::string> frames, float percent, float knockback,
                    bool heavy, std::vector<float> hits, int sound) {
    HeroStateDesc state{name, length, false, HeroPose::Attack, SwingNumberEvents(percent, knockback, heavy)};
    state.frames = std::move(frames);
    state.events.push_back(HeroCallInt(std::max(hits.front() - 0.04f, 0.0f), "PlaySound", sound));
    for (float t : hits) state.events.push_back(HeroCall(t, "DoDamage"));
    state.events.push_back(Trigger(hits.back() + 0.02f, kCombo));
    state.events.push_back(Trigger(length - 0.01f, kStop));
    return state;
}

std::vector<HeroStateDesc> GroundCombo() {
    return {
        Swing("星见雅ATTACK1", 0.36f, {"Atk1.0", "Atk1.1", "Atk1.1"}, 80, 6, false, {0.14f}, kMiyabiSwingSound),
        Swing("星见雅ATTACK2", 0.38f, {"Atk2.0", "Atk2.1", "Atk2.1"}, 85, 6, false, {0.15f}, kMiyabiSwingSound),
        // The thrust: its Combo event throws the blade at the nearest foe.
        Swing("星见雅ATTACK3", 0.42f, {"Atk3.0", "Atk3.1", "Atk3.1"}, 90, 8, false, {0.16f}, kMiyabiSwingSound),
        Swing("星见雅ATTACK4", 0.45f, {"Atk4.0", "Atk4.1", "Atk4.1"}, 100, 8, false, {0.16f, 0.26f},
              kMiyabiSwingSound),
        Swing("星见雅ATTACK5", 0.55f, {"Atk5.0", "Atk5.1", "Atk5.1", "Atk5.1"}, 140, 14, true, {0.2f, 0.32f},
              kMiyabiHeavySound),
    };
}

std::vector<HeroStateDesc> AirCombo() {
    return {
        // The fourth air swing is also the dodge counter and the air skill.
        Swing("星见雅JA1", 0.4f, {"Atk4.0", "Air4", "Air4"}, 130, 10, true, {0.15f, 0.25f}, kMiyabiHeavySound),
        Swing("星见雅JA2", 0.34f, {"Jump", "Air1", "Air1"}, 75, 4, false, {0.13f}, kMiyabiSwingSound),
        Swing("星见雅JA3", 0.34f, {"Jump", "Air2", "Air2"}, 80, 4, false, {0.13f}, kMiyabiSwingSound),
        Swing("星见雅JA4", 0.38f, {"Jump", "Air3", "Air3"}, 90, 6, false, {0.14f}, kMiyabiSwingSound),
    };
}

// A held charge loops, raising Combo every step; the release cuts three times.
std::vector<HeroStateDesc> ChargeStates() {
    HeroStateDesc ground{"星见雅Stamina", kChargeStep, true, HeroPose::Attack, {Trigger(kChargeStep * 0.5f, kCombo)}};
    ground.frames = {"Charge"};
    HeroStateDesc air{"星见雅JStamina", kChargeStep, true, HeroPose::Attack, {Trigger(kChargeStep * 0.5f, kCombo)}};
    air.frames = {"Charge"};
    HeroStateDesc release = Swing("星见雅SAttack1", 0.6f, {"Charge", "Release", "Release", "Release"}, 160, 16, true,
                                  {0.16f, 0.28f, 0.4f}, kMiyabiHeavySound);
    return {ground, air, release};
}

std::vector<HeroStateDesc> AbilityStates() {
    HeroStateDesc skill = Swing("星见雅Ability", 0.6f, {"Skill.0", "Skill.1", "Skill.1", "Skill.1"}, 180, 10, true,
                                {0.18f, 0.3f}, kMiyabiSkillSound);
    HeroStateDesc follow = Swing("星见雅Ability2", 0.55f, {"Atk2.0", "Skill2", "Skill2"}, 200, 12, true,
                                 {0.16f, 0.28f}, kMiyabiSkillSound);
    // The ultimate runs at five times the animator speed under the 0.2 slow time.
    HeroStateDesc ult = Swing("星见雅ULT", 1.8f, {"Ult.0", "Ult.0", "Ult.1", "Ult.1", "Ult.1", "Ult.1"}, 300, 16, true,
                              {0.7f, 0.9f, 1.1f, 1.3f}, kMiyabiUltSound);
    HeroStateDesc wardoff = Swing("Wardoff", 0.45f, {"Parry", "Wardoff", "Wardoff"}, 150, 14, true, {0.14f},
                                  kMiyabiHeavySound);
    HeroStateDesc parry{"Parry", 0.4f, false, HeroPose::Parry, {Trigger(0.39f, kStop)}};
    parry.frames = {"Parry"};
    HeroStateDesc showUp{"星见雅ShowUp", 0.5f, false, HeroPose::Stand, {Trigger(0.49f, kStop)}};
    showUp.frames = {"ShowUp", "Stand"};
    return {skill, follow, ult, wardoff, parry, showUp};
}

}  // namespace

std::vector<HeroStateDesc> MiyabiStates() {
    std::vector<HeroStateDesc> states = {
        {"星见雅IDLE", 0.8f, true, HeroPose::Stand, {}, {"Stand"}},
        {"星见雅WALK", 0.5f, true, HeroPose::Walk, {}, {"Walk0", "Walk1"}},
        {"星见雅JUMP", 0.4f, true, HeroPose::Jump, {}, {"Jump"}},
        {"星见雅DASH", 0.3f, true, HeroPose::Dash, {}, {"Dash"}},
        {"GetHurt", 0.4f, false, HeroPose::Stand, {}, {"Hurt"}},
        {"星见雅Hurt", 0.4f, false, HeroPose::Stand, {}, {"Hurt"}},
    };
    for (auto* group : {&GroundCombo, &AirCombo, &ChargeStates, &AbilityStates})
        for (HeroStateDesc& s : (*group)()) states.push_back(std::move(s));
    return states;
}

}  // namespace content
