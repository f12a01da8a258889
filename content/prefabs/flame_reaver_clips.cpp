// The flame reaver's animator controller: one state per clip, each clip a
// row of timed poses and a row of timed events. Every attack clip ends with
// the body's StopAttacking, which is what ends the brain's attack state.
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/flame_reaver_art.h"
#include "content/prefabs/flame_reaver_prefabs.h"
#include "engine/anim/animation_clip.h"
#include "game/enemies/flame_reaver/flame_reaver.h"

namespace content {
namespace {

using State = 盗火行者::State;

// One timed event in short form. Whatever the kind of argument, it travels in the one float value,
// and MakeClip spreads it over the engine event's fields; without an argument the defaults stay.
struct Call {
    float time;
    const char* function;
    sky::EventArgKind kind = sky::EventArgKind::None;
    float value = 0;
};

// The state's number goes through a float and back to int in MakeClip, which small whole numbers
// survive unchanged. Handlers are named by string here and below, so the compiler will not notice
// when one is renamed.
Call Trigger(float time, State s) { return {time, "AnimTrigger", sky::EventArgKind::Enum, static_cast<float>(s)}; }
// The index follows the order in which Sounds() in flame_reaver_prefabs.cpp lists its clips, so it
// must stay within 0 to 3.
Call Sound(float time, int index) { return {time, "PlaySound", sky::EventArgKind::Int, static_cast<float>(index)}; }
// The stab uses this in a pair, speed 6 at 0.35 and speed 0 at 0.6; shifting one end changes how
// long the lunge lasts.
Call MoveAt(float time, float speed) { return {time, "Move", sky::EventArgKind::Float, speed}; }
Call At(float time, const char* function) { return {time, function}; }

// state names both the clip and the controller state, and comes from the brain's own constants so
// that the two sides agree. Times in poses and calls count in seconds from the clip's start and
// lie within length.
struct ClipPlan {
    const char* state;
    float length;
    bool loop;
    std::vector<sky::SpriteKey> poses;
    std::vector<Call> calls;
};

sky::AnimationClipPtr MakeClip(const ClipPlan& plan) {
    auto clip = std::make_shared<sky::AnimationClip>(std::string(plan.state), plan.length);
    clip->loop = plan.loop;
    sky::ClipCurve poses;
    poses.property = sky::CurveProperty::Sprite;
    poses.sprites = plan.poses;
    clip->AddCurve(poses);
    for (const Call& call : plan.calls) {
        sky::AnimationEvent e;
        e.time = call.time;
        e.functionName = call.function;
        e.argKind = call.kind;
        // Both number fields are filled from the same value, and argKind tells which is meant:
        // MoveAt(0.35f, 6) stores 6 in each. A fraction would survive in the float field alone.
        e.intParameter = static_cast<int>(call.value);
        e.floatParameter = call.value;
        clip->AddEvent(e);
    }
    return clip;
}

// Sounds: 0 slash, 1 dash, 2 scream, 3 a clone appearing.
std::vector<ClipPlan> Plans(const FlameReaverLook& a) {
    using R = 盗火行者;
    // In each plan that uses this, t equals the clip's length, so the two have to change together:
    // Attack1 is 1.0 long and stops at 1.0. The looping clips have no such event, nor do the two
    // charge clips, which instead raise State::Charging shortly before their end, at 1.9 of 2.0
    // and 7.8 of 8.0.
    auto ending = [](float t) { return At(t, "StopAttacking"); };
    // A blow's events are tied to its poses by time alone: in Attack1 the slash sprite,
    // StartAttacking and the slash sound all sit at 0.45, so retiming one means retiming the
    // others. The stab is the exception, showing its thrust at 0.35 and arming at 0.4. In the long
    // ultimates StartAttacking opens the first sweep at 0.8 and KeeepAttacking marks the later
    // ones at 1.4 and 2.0.
    return {
        {R::kIdleAnim, 0.8f, true, {{0, a.idle[0]}, {0.4f, a.idle[1]}}, {}},
        {R::kGetHitAnim, 0.5f, true, {{0, a.hurt}}, {}},
        {R::kDashAnim, 0.2f, true, {{0, a.dash[0]}, {0.1f, a.dash[1]}}, {Sound(0, 1)}},
        {R::kShowUpAnim, 2.5f, false, {{0, a.kneel}, {0.6f, a.raise}, {0.8f, a.roar}, {2.1f, a.idle[0]}},
         {At(0.8f, "ScreamEffect"), Sound(0.8f, 2), ending(2.5f)}},
        {R::kAttack1Anim, 1.0f, false, {{0, a.windup}, {0.45f, a.slash}, {0.65f, a.followThrough}, {0.9f, a.idle[0]}},
         {At(0.1f, "Warning"), At(0.45f, "StartAttacking"), Sound(0.45f, 0), ending(1.0f)}},
        {R::kSplit1Anim, 1.1f, false, {{0, a.raise}, {0.5f, a.cleave}, {0.8f, a.followThrough}, {1.0f, a.idle[0]}},
         {Sound(0, 3), At(0.15f, "Warning"), At(0.5f, "StartAttacking"), Sound(0.5f, 0), At(0.9f, "CloneRecycle"),
          ending(1.1f)}},
        {R::kSplit2Anim, 1.2f, false, {{0, a.raise}, {0.55f, a.cleave}, {0.8f, a.followThrough}, {1.1f, a.idle[0]}},
         {Trigger(0.1f, State::Clone), At(0.2f, "Warning"), At(0.55f, "StartAttacking"), Sound(0.55f, 0),
          Trigger(0.8f, State::Attack2), At(1.0f, "CloneRecycle"), ending(1.2f)}},
        {R::kStabAnim, 1.0f, false, {{0, a.stabReady}, {0.35f, a.stab}, {0.8f, a.idle[0]}},
         {At(0.1f, "Warning"), At(0.3f, "LockDirection"), MoveAt(0.35f, 6), At(0.4f, "StartAttacking"),
          Sound(0.4f, 0), MoveAt(0.6f, 0), Trigger(0.75f, State::Attack3), ending(1.0f)}},
        {R::kComboStabAnim, 0.8f, false, {{0, a.turnStab}, {0.3f, a.stab}, {0.65f, a.idle[0]}},
         {At(0.3f, "StartAttacking"), Sound(0.3f, 0), ending(0.8f)}},
        {R::kStab2Anim, 0.8f, false, {{0, a.stabReady}, {0.3f, a.turnStab}, {0.65f, a.idle[0]}},
         {At(0.3f, "StartAttacking"), Sound(0.3f, 0), ending(0.8f)}},
        {R::kAttack3Anim, 1.2f, false, {{0, a.roar}, {0.3f, a.windup}, {0.5f, a.wideSlash}, {0.9f, a.followThrough}},
         {At(0.2f, "ScreamEffect"), At(0.5f, "StartAttacking"), Sound(0.5f, 0), ending(1.2f)}},
        {R::kAttack4Anim, 2.0f, false, {{0, a.charge[0]}, {0.15f, a.charge[1]}, {0.3f, a.charge[0]},
                                        {0.6f, a.charge[1]}, {0.9f, a.charge[0]}, {1.2f, a.charge[1]},
                                        {1.5f, a.charge[0]}, {1.8f, a.charge[1]}},
         {Trigger(1.9f, State::Charging)}},
        {R::kAttack2Anim, 8.0f, false, {{0, a.charge[0]}, {0.4f, a.charge[1]}, {0.8f, a.charge[0]},
                                        {1.2f, a.charge[1]}, {1.6f, a.charge[0]}, {2.0f, a.charge[1]},
                                        {3.0f, a.charge[0]}, {4.0f, a.charge[1]}, {5.0f, a.charge[0]},
                                        {6.0f, a.charge[1]}, {7.0f, a.charge[0]}, {7.5f, a.ultRise}},
         {Sound(0, 2), Trigger(7.8f, State::Charging)}},
        {R::kUlt2Anim, 3.0f, false, {{0, a.ultRise}, {0.8f, a.wideSlash}, {1.4f, a.wideSlash2}, {2.0f, a.wideSlash},
                                     {2.6f, a.followThrough}},
         {Trigger(0.3f, State::ULT2), At(0.8f, "StartAttacking"), Sound(0.8f, 0), At(1.4f, "KeeepAttacking"),
          Sound(1.4f, 0), At(2.0f, "KeeepAttacking"), Sound(2.0f, 0), Trigger(2.4f, State::ULT), ending(3.0f)}},
        {R::kUlt4Anim, 2.6f, false, {{0, a.ultRise}, {0.8f, a.wideSlash}, {1.4f, a.wideSlash2}, {2.0f, a.wideSlash},
                                     {2.4f, a.followThrough}},
         {At(0.8f, "StartAttacking"), At(1.4f, "KeeepAttacking"), At(2.0f, "KeeepAttacking"), ending(2.6f)}},
        {R::kUlt3Anim, 3.0f, false, {{0, a.charge[0]}, {0.3f, a.charge[1]}, {0.6f, a.charge[0]},
                                     {0.9f, a.charge[1]}, {1.2f, a.charge[0]}, {1.5f, a.charge[1]},
                                     {1.8f, a.ultRise}, {2.2f, a.wideSlash}, {2.6f, a.followThrough}},
         {At(2.2f, "StartAttacking"), Sound(2.2f, 0), ending(3.0f)}},
        {R::kUlt1Anim, 0.7f, false, {{0, a.raise}, {0.25f, a.cleave}, {0.5f, a.followThrough}},
         {Sound(0, 3), At(0.25f, "StartAttacking"), ending(0.7f)}},
    };
}

}  // namespace

// Each call builds a new controller with fresh clips around the shared sprites; SharedController
// in flame_reaver_prefabs.cpp keeps the single one that the bodies use.
sky::AnimatorControllerPtr FlameReaverController() {
    auto c = std::make_shared<sky::AnimatorController>();
    // The layer comes first because the states below are added to it by its index, 0.
    c->AddLayer("Base Layer");
    // The loop flag is passed twice, inside the clip by MakeClip and to the state here, and both
    // come from the same plan so they cannot disagree.
    for (const ClipPlan& plan : Plans(FlameReaverArt())) c->AddState(0, plan.state, MakeClip(plan), plan.loop);
    c->Finalize();
    return c;
}

}  // namespace content
