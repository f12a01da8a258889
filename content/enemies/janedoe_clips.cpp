// JaneDoe's animator controller: one state per clip, each clip a row of
// timed poses, the hit volume it strikes with and its events. The body's
// events (StartAttacking, StopAttacking, ParryWarning) deliver the hits; the
// brain's (PlaySound, PlayWalkSound, PlaySpinSound, PlayVoice) make the noise.
#include <memory>
#include <string>
#include <vector>

#include "content/enemies/janedoe_art.h"
#include "content/enemies/janedoe_prefabs.h"
#include "content/prefabs/enemy_builder.h"
#include "engine/anim/animation_clip.h"
#include "game/enemies/janedoe/jane_doe.h"

namespace content {
namespace {

// Setting argKind along with the value marks intParameter as the event's argument. The number
// picks a sound or voice by its position in the lists of janedoe_prefabs.cpp: PlaySound with 9 is
// the stab.
sky::AnimationEvent WithInt(float time, const char* function, int value) {
    sky::AnimationEvent e = Event(time, function);
    e.argKind = sky::EventArgKind::Int;
    e.intParameter = value;
    return e;
}
// Fires at `time` and carries `seconds` as its argument. Where it is used, the two add up to a
// moment just before StartAttacking: 0.05 + 0.25 = 0.30 for the stab, whose hit opens at 0.4.
sky::AnimationEvent Warning(float time, float seconds) {
    sky::AnimationEvent e = Event(time, "ParryWarning");
    e.argKind = sky::EventArgKind::Float;
    e.floatParameter = seconds;
    return e;
}

// The rows in Plans fill this by position, so the order of the fields matters. The two names are
// bare pointers to constants and are not owned.
struct ClipPlan {
    const char* state;
    float length;
    bool loop;
    std::vector<sky::SpriteKey> poses;
    const char* volume;  // the hit volume switched on for the clip; none leaves them be
    std::vector<sky::AnimationEvent> events;
};

// Only the clip's own volume stands active while it plays.
void SwitchVolumes(sky::AnimationClip& clip, const char* active) {
    // All three volumes get a curve, not just the active one, so a slash that follows a spin also
    // turns the spin circle off. A new volume has to join this list.
    for (const char* volume : {kJaneDoeSlashVolume, kJaneDoeSpinVolume, kJaneDoeStabVolume}) {
        sky::ClipCurve curve;
        // The path is the child's name under the animator's object, as AddHitVolumes creates it.
        curve.path = volume;
        curve.property = sky::CurveProperty::Active;
        curve.stepped = true;
        // A single stepped key at time 0 holds for the whole clip. Going through std::string
        // compares the text, where a bare == would compare addresses.
        curve.keys = {{0, std::string(volume) == active ? 1.0f : 0.0f}};
        clip.AddCurve(curve);
    }
}

sky::AnimationClipPtr MakeClip(const ClipPlan& plan) {
    auto clip = std::make_shared<sky::AnimationClip>(std::string("JaneDoe.") + plan.state, plan.length);
    clip->loop = plan.loop;
    sky::ClipCurve poses;
    poses.property = sky::CurveProperty::Sprite;
    poses.sprites = plan.poses;
    clip->AddCurve(poses);
    // Besides leaving the volumes untouched, the check keeps a null name out of SwitchVolumes,
    // where comparing it with a std::string would be undefined.
    if (plan.volume) SwitchVolumes(*clip, plan.volume);
    for (const sky::AnimationEvent& e : plan.events) clip->AddEvent(e);
    return clip;
}

// Sounds: 0-2 steps, 3-7 spins, 8 slash, 9 stab, 10 dash. Voices: 4 the
// charge's shout.
std::vector<ClipPlan> Plans(const JaneDoeLook& a) {
    using J = JaneDoe;
    auto strike = [](float at, float stop) {
        return std::vector<sky::AnimationEvent>{Event(at, "StartAttacking"), Event(stop, "StopAttacking")};
    };
    // Takes the list by value and appends to it, so the result is not in time order: the stab's
    // reads 0.4, 0.7, 0.05, 0.4.
    auto with = [](std::vector<sky::AnimationEvent> events, std::initializer_list<sky::AnimationEvent> more) {
        events.insert(events.end(), more);
        return events;
    };
    // In the slashes, the stab and the counter strike, the second pose, StartAttacking and the
    // sound share one time, and StopAttacking comes before the third pose. Retime them together.
    // The spin loops every 0.4 seconds, so each turn opens its own hit window from 0.05 to 0.35.
    return {
        {J::kIdleAnim, 1.0f, true, {{0, a.idle[0]}, {0.5f, a.idle[1]}}, nullptr, {}},
        {J::kHurtAnim, 0.5f, true, {{0, a.hurt}}, nullptr, {}},
        {J::kWalkAnim, 0.8f, true, {{0, a.walk[0]}, {0.2f, a.walk[1]}, {0.4f, a.walk[2]}, {0.6f, a.walk[3]}},
         nullptr, {Event(0.2f, "PlayWalkSound"), Event(0.6f, "PlayWalkSound")}},
        {J::kWindUpAnim, 0.8f, false, {{0, a.windUp}}, nullptr, {}},
        {J::kLungeAnim, 0.3f, true, {{0, a.lunge}}, nullptr, {}},
        {J::kStabAnim, 0.9f, false, {{0, a.stabReady}, {0.4f, a.stab}, {0.75f, a.stabReady}}, kJaneDoeStabVolume,
         with(strike(0.4f, 0.7f), {Warning(0.05f, 0.25f), WithInt(0.4f, "PlaySound", 9)})},
        {J::kSlashAnim, 0.8f, false, {{0, a.slash[0]}, {0.3f, a.slash[1]}, {0.6f, a.idle[0]}}, kJaneDoeSlashVolume,
         with(strike(0.3f, 0.5f), {WithInt(0.3f, "PlaySound", 8)})},
        {J::kSlash3Anim, 0.9f, false, {{0, a.slash3[0]}, {0.35f, a.slash3[1]}, {0.7f, a.idle[0]}},
         kJaneDoeSlashVolume, with(strike(0.35f, 0.6f), {WithInt(0.35f, "PlaySound", 8)})},
        {J::kSlash4Anim, 0.9f, false, {{0, a.slash4[0]}, {0.35f, a.slash4[1]}, {0.7f, a.idle[0]}},
         kJaneDoeSlashVolume, with(strike(0.35f, 0.6f), {Warning(0, 0.3f), WithInt(0.35f, "PlaySound", 8)})},
        {J::kSpinAnim, 0.4f, true, {{0, a.spin[0]}, {0.2f, a.spin[1]}}, kJaneDoeSpinVolume,
         with(strike(0.05f, 0.35f), {Event(0.05f, "PlaySpinSound")})},
        {J::kStrikeAnim, 1.1f, false, {{0, a.strike[0]}, {0.45f, a.strike[1]}, {0.85f, a.idle[0]}},
         kJaneDoeSlashVolume, with(strike(0.45f, 0.7f), {Warning(0.1f, 0.3f), WithInt(0.45f, "PlaySound", 8)})},
        {J::kChargeAnim, 1.2f, false, {{0, a.charge[0]}, {0.3f, a.charge[1]}, {0.6f, a.charge[0]}, {0.9f, a.charge[1]}},
         nullptr, {WithInt(0.1f, "PlayVoice", 4)}},
        {J::kTauntAnim, 1.6f, false, {{0, a.taunt[0]}, {0.4f, a.taunt[1]}, {0.8f, a.taunt[0]}, {1.2f, a.taunt[1]}},
         nullptr, {}},
        {J::kDashAnim, 0.5f, false, {{0, a.dash}}, nullptr, {WithInt(0, "PlaySound", 10)}},
    };
}

}  // namespace

sky::AnimatorControllerPtr JaneDoeController() {
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = "JaneDoe";
    c->AddLayer("Base Layer");
    // The first state, "Idle", is the layer's default.
    for (const ClipPlan& plan : Plans(JaneDoeArt())) c->AddState(0, plan.state, MakeClip(plan), plan.loop);
    // Comes last, once the layer holds all its states.
    c->Finalize();
    return c;
}

}  // namespace content
