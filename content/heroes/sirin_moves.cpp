/*
 * Turns one move table into the data of both animation modes. SirinStates builds clip states with
 * timed events: the camera value at 0, the strikes at their seconds, then the sounds and
 * presentation cues from ExtraEvents. SirinFrameActions builds rows of sheet frames instead and
 * converts the same seconds to frame indices. Both keep the table's order, and both modes take
 * their camera values from SirinCameraEffect.
 */
#include "content/heroes/sirin_moves.h"

#include <map>
#include <string>

namespace content {
namespace {

constexpr const char* kHit = "OnAnimationHit";

struct Move {
    const char* name;
    // Seconds, kept close to frames / fps so that both modes last alike: Attack1 has 6 frames at
    // 14, about 0.43.
    float length;
    bool loop;
    HeroPose pose;
    std::vector<float> hits;  // seconds of the hit frames
    int frames;               // frames of the frame-mode row
    float fps;
};

// One table for both modes: the animator clips take the lengths and hit
// times, the frame rows take frames at their rates with the hits at the same
// moments.
const std::vector<Move>& Moves() {
    static const std::vector<Move> moves = {
        {"Idle", 0.8f, true, HeroPose::Stand, {}, 8, 10},
        {"Walk", 0.6f, true, HeroPose::Walk, {}, 6, 10},
        {"Run", 0.5f, true, HeroPose::Walk, {}, 6, 12},
        {"Jump", 0.4f, false, HeroPose::Jump, {}, 4, 10},
        {"Fall", 0.4f, true, HeroPose::Fall, {}, 4, 10},
        {"Dash", 0.3f, false, HeroPose::Dash, {}, 4, 14},
        {"Parry", 0.5f, false, HeroPose::Parry, {}, 6, 12},
        {"Attack1", 0.43f, false, HeroPose::Attack, {0.15f}, 6, 14},
        {"Attack2", 0.43f, false, HeroPose::Attack, {0.15f}, 6, 14},
        {"Attack3", 0.5f, false, HeroPose::Skill, {0.22f}, 7, 14},
        {"Attack4", 0.57f, false, HeroPose::Attack, {0.29f}, 8, 14},
        {"Charge", 0.6f, true, HeroPose::Skill, {}, 6, 10},
        {"ChargeEnd", 0.5f, false, HeroPose::Attack, {0.17f}, 6, 12},
        {"Skill", 0.57f, false, HeroPose::Skill, {0.21f}, 8, 14},
        {"SkillEnd", 0.33f, false, HeroPose::Stand, {}, 4, 12},
        {"Trace", 0.5f, false, HeroPose::Skill, {0.21f}, 7, 14},
        {"Join", 0.57f, false, HeroPose::Attack, {0.29f}, 8, 14},
        {"Ult", 2.5f, false, HeroPose::Ultimate, {}, 30, 12},
        {"ParryAttack", 0.86f, false, HeroPose::Attack, {0.07f, 0.17f, 0.27f, 0.38f, 0.48f, 0.58f, 0.7f}, 12, 14},
        {"DashAttack", 0.43f, false, HeroPose::Dash, {0.15f}, 6, 14},
    };
    return moves;
}

std::vector<HeroClipEvent> ExtraEvents(const std::string& name) {
    if (name == "Attack1" || name == "Attack2" || name == "DashAttack")
        return {HeroCallInt(0.05f, "PlaySelfSound", kSirinSwingSound)};
    if (name == "Attack3")
        return {HeroCall(0.04f, "PlayAttack3MagicCircle"), HeroCallInt(0.05f, "PlaySelfSound", kSirinSwingSound)};
    if (name == "Attack4" || name == "Join" || name == "ParryAttack")
        return {HeroCallInt(0.05f, "PlaySelfSound", kSirinHeavySound)};
    // Ticks 0.2 apart in a clip of 0.6 seconds keep an even beat across the loop, as the next 0
    // falls 0.2 after the last tick.
    if (name == "Charge")
        return {HeroCall(0, "PlayChargeAudioFrame"), HeroCall(0.2f, "PlayChargeAudioFrame"),
                HeroCall(0.4f, "PlayChargeAudioFrame")};
    if (name == "ChargeEnd")
        return {HeroCall(0.02f, "PlayChargeAudioFrame"), HeroCallInt(0.1f, "PlaySelfSound", kSirinHeavySound)};
    if (name == "Skill" || name == "Trace") return {HeroCallInt(0.05f, "PlaySelfSound", kSirinSkillSound)};
    // The cues go in playing order, and the last, at 2.3, has to stay inside the clip's 2.5
    // seconds to be reached.
    if (name == "Ult")
        return {HeroCallInt(0.05f, "PlaySelfSound", kSirinUltSound), HeroCallText(0.2f, "OnUltPresentation", "Portal"),
                HeroCallText(0.6f, "OnUltPresentation", "Mirror"), HeroCallText(1.0f, "OnUltPresentation", "Prepare"),
                HeroCallText(1.4f, "OnUltPresentation", "Cut"), HeroCallText(2.3f, "OnUltPresentation", "Finish")};
    return {};
}

}  // namespace

float SirinCameraEffect(const std::string& action) {
    static const std::map<std::string, float> effects = {
        {"Attack4", 2}, {"ChargeEnd", 4}, {"Join", 4}, {"Skill", 1}, {"Trace", 1}, {"Ult", 6}};
    auto it = effects.find(action);
    return it == effects.end() ? 0.0f : it->second;
}

std::vector<HeroStateDesc> SirinStates() {
    std::vector<HeroStateDesc> states;
    for (const Move& m : Moves()) {
        HeroStateDesc s{m.name, m.length, m.loop, m.pose, {}};
        // Every strike sets its own camera feedback: a parry's strong one ends with it.
        if (!m.hits.empty() || std::string(m.name) == "Ult")
            s.events.push_back(HeroCallFloat(0, kSwingCameraEvent, SirinCameraEffect(m.name)));
        for (float t : m.hits) s.events.push_back(HeroCallText(t, kHit, m.name));
        // The list is not sorted by time: Attack1 gets its strike at 0.15 before its sound at
        // 0.05.
        for (HeroClipEvent& e : ExtraEvents(m.name)) s.events.push_back(std::move(e));
        states.push_back(std::move(s));
    }
    return states;
}

// Fills poseOfFrame as it goes, so a frame's number in the sheet is also its index there: Idle
// takes 0 to 7, Walk 8 to 13.
std::vector<西琳帧动画::动作> SirinFrameActions(std::vector<HeroPose>& poseOfFrame) {
    std::vector<西琳帧动画::动作> actions;
    // Numbering starts from the vector's size, so old entries would shift every frame.
    poseOfFrame.clear();
    for (const Move& m : Moves()) {
        西琳帧动画::动作 a;
        a.name = m.name;
        a.fps = m.fps;
        a.loop = m.loop;
        for (int i = 0; i < m.frames; ++i) {
            a.frames.push_back(static_cast<int>(poseOfFrame.size()));
            poseOfFrame.push_back(m.pose);
        }
        // Hit frames count from the start of the row, not of the sheet. Truncation picks the frame
        // on show at that second: ParryAttack's 0.07 at 14 fps is 0.98, so frame 0, and its 0.7 is
        // 9.8, so frame 9. The min holds a late hit on the row's last frame.
        for (float t : m.hits) a.hitFrames.push_back(std::min(m.frames - 1, static_cast<int>(t * m.fps)));
        actions.push_back(std::move(a));
    }
    return actions;
}

}  // namespace content
