// The composite monster's animator controller. Each clip keys the joints it
// moves (rotations about z, the pelvis's height) and is named exactly like its
// state, which is how the brain tells whose hit an event is. Layer 0 moves the
// pelvis, the legs and the tail; layer 1 only the walking legs and the head's
// facing; layer 2 the torso and the arms, and the tail while the laser fires.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/enemies/composite_prefabs.h"
#include "engine/anim/animation_clip.h"
#include "game/enemies/composite/composite_monster_animation.h"

namespace content {
namespace {

using P = sky::CurveProperty;
using Keys = std::vector<sky::ClipKey>;

// The path is counted from the boss's root, as in composite_prefabs.h, and is kept as a bare
// pointer, so it has to be a string constant.
struct Track {
    const char* path;
    P property;
    Keys keys;
};

struct Call {
    float time;
    const char* function;
    sky::EventArgKind kind = sky::EventArgKind::None;
    float value = 0;
};

// Copies tracks and calls into a new clip, so callers may pass temporaries. An empty track list is
// allowed and gives a clip that has a length but moves nothing, as the standing state uses.
sky::AnimationClipPtr MakeClip(const char* name, float length, bool loop, const std::vector<Track>& tracks,
                               const std::vector<Call>& calls = {}) {
    auto clip = std::make_shared<sky::AnimationClip>(name, length);
    clip->loop = loop;
    for (const Track& t : tracks) {
        sky::ClipCurve c;
        c.path = t.path;
        c.property = t.property;
        c.keys = t.keys;
        clip->AddCurve(c);
    }
    for (const Call& call : calls) {
        sky::AnimationEvent e;
        e.time = call.time;
        e.functionName = call.function;
        e.argKind = call.kind;
        e.floatParameter = call.value;
        // Both parameters take the same number and the kind says which one counts. The cast cuts
        // fractions off: the drill's 0.8 becomes 0 here, so that call is marked Float.
        e.intParameter = static_cast<int>(call.value);
        clip->AddEvent(e);
    }
    return clip;
}

// The number passes through a float and is cast back in MakeClip, which is exact for the small
// whole numbers used here.
Call Sound(float time, int n) { return {time, "animsound", sky::EventArgKind::Int, static_cast<float>(n)}; }

// Angles add up from parent to child. Leg and arm pieces hang straight down at 0, and a positive
// angle swings them to the right.
Track Rot(const char* path, Keys keys) { return {path, P::RotationZ, std::move(keys)}; }
// The pelvis sits at the root's origin, so 0 is its standing height. The whole puppet moves with
// it, while the hull on the root stays put.
Track Rise(Keys keys) { return {composite::kPelvis, P::PositionY, std::move(keys)}; }

// The rest poses every clip of a layer returns to.
namespace rest {
// For the left leg; the right one takes the negated values. The three add up to zero (-12 + 22 -
// 10), which keeps the sole level, so a change to one needs a change to another.
constexpr float LeftHip = -12, LeftKnee = 22, LeftAnkle = -10;
// Tail pieces point right at 0, so 150 starts the tail up and to the left, and four bends of -35
// bring the tip to 150 - 140 = 10, almost level to the right.
constexpr float Tail = 150, TailBend = -35;
constexpr float Torso = 0, RightArm = 25, Drill = 10, LeftArm = -25, Claw = -10;
}  // namespace rest

// Both legs: the left keys as given, the right mirrored.
std::vector<Track> Legs(const Keys& hip, const Keys& knee, const Keys& ankle, const Keys& rightHip,
                        const Keys& rightKnee, const Keys& rightAnkle) {
    using namespace composite;
    return {Rot(kLeftLeg, hip), Rot(kLeftShin, knee), Rot(kLeftFoot, ankle),
            Rot(kRightLeg, rightHip), Rot(kRightShin, rightKnee), Rot(kRightFoot, rightAnkle)};
}

// Negating mirrors an angle left to right because 0 is straight down. The times stay, so both legs
// move in step.
Keys Mirror(const Keys& keys) {
    Keys out = keys;
    for (sky::ClipKey& k : out) k.value = -k.value;
    return out;
}

std::vector<Track> SymmetricLegs(const Keys& hip, const Keys& knee, const Keys& ankle) {
    return Legs(hip, knee, ankle, Mirror(hip), Mirror(knee), Mirror(ankle));
}

std::vector<Track> StandingLegs() {
    return SymmetricLegs({{0, rest::LeftHip}}, {{0, rest::LeftKnee}}, {{0, rest::LeftAnkle}});
}

// The tail: its root's turn and one bend for every joint after it.
std::vector<Track> Tail(const Keys& root, const Keys& bend) {
    using namespace composite;
    return {Rot(kTail1, root), Rot(kTail2, bend), Rot(kTail3, bend), Rot(kTail4, bend), Rot(kTailTip, bend)};
}

std::vector<Track> RestingTail() { return Tail({{0, rest::Tail}}, {{0, rest::TailBend}}); }

// Appends the parts in order without looking for doubles: a joint present in two of them would get
// two curves in one clip.
std::vector<Track> Join(std::vector<std::vector<Track>> parts) {
    std::vector<Track> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// --- layer 0 -------------------------------------------------------------------------------

sky::AnimationClipPtr IdleClip() {
    // The last height equals the first, so the loop closes without a jump. The legs keep their
    // angles, so the feet sink by the same 0.08.
    return MakeClip(composite::kIdle, 1.2f, true,
                    Join({{Rise({{0, 0}, {0.6f, -0.08f}, {1.2f, 0}}), Rot(composite::kPelvis, {{0, 0}})},
                          StandingLegs(), RestingTail()}));
}

// One leg lifts, then slams down a step out to its side.
sky::AnimationClipPtr StompClip(const char* name, bool left) {
    // At every key hip, knee and ankle add up to zero, so the sole stays level with the pelvis:
    // -55 + 75 - 20 at 0.35, -32 + 8 + 24 at 0.55. Keep that sum when changing a pose.
    const Keys hip{{0, rest::LeftHip}, {0.35f, -55}, {0.55f, -32}, {0.8f, -30}, {1.1f, rest::LeftHip}};
    const Keys knee{{0, rest::LeftKnee}, {0.35f, 75}, {0.55f, 8}, {0.8f, 10}, {1.1f, rest::LeftKnee}};
    const Keys ankle{{0, rest::LeftAnkle}, {0.35f, -20}, {0.55f, 24}, {0.8f, 20}, {1.1f, rest::LeftAnkle}};
    const Keys still{{0, rest::LeftHip}};
    const Keys stillKnee{{0, rest::LeftKnee}, {0.35f, 35}, {0.55f, 30}, {1.1f, rest::LeftKnee}};
    const Keys stillAnkle{{0, rest::LeftAnkle}};
    // The keys are written for the left leg. For a right stomp they go mirrored into the right
    // leg's places, and the supporting keys serve the left leg as they are.
    std::vector<Track> legs = left ? Legs(hip, knee, ankle, Mirror(still), Mirror(stillKnee), Mirror(stillAnkle))
                                   : Legs(still, stillKnee, stillAnkle, Mirror(hip), Mirror(knee), Mirror(ankle));
    const float lean = left ? 6.0f : -6.0f;
    // The hit and its sound share the time 0.55 with the slam keys and the lowest pelvis height;
    // move them together, or the blow and the picture part.
    return MakeClip(name, 1.1f, false,
                    Join({{Rise({{0, 0}, {0.35f, 0.25f}, {0.55f, -0.35f}, {0.8f, -0.3f}, {1.1f, 0}}),
                           Rot(composite::kPelvis, {{0, 0}, {0.35f, lean}, {0.55f, -lean / 2}, {1.1f, 0}})},
                          legs, RestingTail()}),
                    {{0.55f, "Attack"}, Sound(0.55f, 1)});
}

// The tail rears up, then drives its sting into the ground ahead.
sky::AnimationClipPtr TailDigClip() {
    // At 0.4 the tip's angle is 115 - 4 * 22 = 27 with the tail raised; at 0.7 it is 205 + 4 * 8 =
    // 237, pointing down, and there the hit falls.
    return MakeClip(composite::kTailDig, 1.5f, false,
                    Join({{Rise({{0, 0}, {0.4f, 0.2f}, {0.7f, -0.25f}, {1.1f, -0.2f}, {1.5f, 0}}),
                           Rot(composite::kPelvis, {{0, 0}, {0.4f, -5}, {0.7f, 8}, {1.1f, 6}, {1.5f, 0}})},
                          StandingLegs(),
                          Tail({{0, rest::Tail}, {0.4f, 115}, {0.7f, 205}, {1.1f, 200}, {1.5f, rest::Tail}},
                               {{0, rest::TailBend}, {0.4f, -22}, {0.7f, 8}, {1.1f, 6}, {1.5f, rest::TailBend}})}),
                    {{0.7f, "Attack"}, Sound(0.7f, 4)});
}

// Sagging on folded legs, the pelvis trembling near the ground.
sky::AnimationClipPtr CollapseClip() {
    // The folded legs take up the pelvis's drop of 0.9, and -48 + 104 - 52 = 4 leaves the feet
    // almost level. Height and tail end where they began, so the tremble loops smoothly.
    return MakeClip(composite::kCollapse, 1.0f, true,
                    Join({{Rise({{0, -0.9f}, {0.5f, -0.84f}, {1.0f, -0.9f}}), Rot(composite::kPelvis, {{0, -7}})},
                          SymmetricLegs({{0, -48}}, {{0, 104}}, {{0, -52}}),
                          Tail({{0, 195}, {0.5f, 192}, {1.0f, 195}}, {{0, 6}})}));
}

sky::AnimationClipPtr FallingClip() {
    return MakeClip(composite::kFalling, 0.4f, true,
                    Join({{Rise({{0, 0}}), Rot(composite::kPelvis, {{0, 0}})},
                          SymmetricLegs({{0, -22}, {0.2f, -18}, {0.4f, -22}}, {{0, 8}}, {{0, 14}}),
                          Tail({{0, 125}}, {{0, -25}})}));
}

// Crouches until 0.15, then stretches. The clip doesn't return to rest: its tail ends at 130 and
// -25, close to the falling pose's 125 and -25, so a fall can follow smoothly.
sky::AnimationClipPtr TakeoffClip() {
    return MakeClip(composite::kTakeoff, 0.4f, false,
                    Join({{Rise({{0, 0}, {0.15f, -0.45f}, {0.4f, 0.1f}}), Rot(composite::kPelvis, {{0, 0}})},
                          SymmetricLegs({{0, rest::LeftHip}, {0.15f, -35}, {0.4f, -6}},
                                        {{0, rest::LeftKnee}, {0.15f, 70}, {0.4f, 6}},
                                        {{0, rest::LeftAnkle}, {0.15f, -35}, {0.4f, 0}}),
                          Tail({{0, rest::Tail}, {0.4f, 130}}, {{0, rest::TailBend}, {0.4f, -25}})}),
                    {Sound(0.15f, 1)});
}

sky::AnimationClipPtr LandingClip() {
    return MakeClip(composite::kLanding, 0.7f, false,
                    Join({{Rise({{0, -0.6f}, {0.3f, -0.3f}, {0.7f, 0}}), Rot(composite::kPelvis, {{0, 0}})},
                          SymmetricLegs({{0, -36}, {0.3f, -24}, {0.7f, rest::LeftHip}},
                                        {{0, 78}, {0.3f, 50}, {0.7f, rest::LeftKnee}},
                                        {{0, -40}, {0.3f, -26}, {0.7f, rest::LeftAnkle}}),
                          RestingTail()}),
                    {{0.02f, "Attack"}, Sound(0.02f, 1)});
}

// --- layer 1 --------------------------------------------------------------------------------

sky::AnimationClipPtr WalkClip(const char* name, float facing) {
    const Keys hip{{0, -28}, {0.4f, 4}, {0.8f, -28}};
    const Keys knee{{0, 30}, {0.2f, 50}, {0.4f, 14}, {0.8f, 30}};
    const Keys ankle{{0, -4}, {0.4f, -16}, {0.8f, -4}};
    // The right leg half a stride behind.
    const Keys rightHip{{0, -4}, {0.4f, 28}, {0.8f, -4}};
    // These are the left knee's keys negated and moved by 0.4: its 14 at 0.4 becomes -14 at 0, its
    // 50 at 0.2 becomes -50 at 0.6. Changes to the left leg have to be carried over to all three
    // right curves.
    const Keys rightKnee{{0, -14}, {0.4f, -30}, {0.6f, -50}, {0.8f, -14}};
    const Keys rightAnkle{{0, 16}, {0.4f, 4}, {0.8f, 16}};
    std::vector<Track> tracks = Legs(hip, knee, ankle, rightHip, rightKnee, rightAnkle);
    // One key holds the head's scale at 1 or -1 for the whole clip. The leg keys are the same in
    // both directions.
    tracks.push_back({composite::kHead, P::ScaleX, {{0, facing}}});
    return MakeClip(name, 0.8f, true, tracks, {Sound(0.4f, 1)});
}

// --- layer 2 ---------------------------------------------------------------------------------

std::vector<Track> Arms(const Keys& torso, const Keys& rightArm, const Keys& drill, const Keys& leftArm,
                        const Keys& claw) {
    using namespace composite;
    return {Rot(kTorso, torso), Rot(kRightArm, rightArm), Rot(kDrill, drill), Rot(kLeftArm, leftArm),
            Rot(kClaw, claw)};
}

sky::AnimationClipPtr ReadyClip() {
    return MakeClip(composite::kReady, 1.2f, true,
                    Arms({{0, rest::Torso}, {0.6f, -2}, {1.2f, rest::Torso}}, {{0, rest::RightArm}, {0.6f, 28}, {1.2f, rest::RightArm}},
                         {{0, rest::Drill}}, {{0, rest::LeftArm}, {0.6f, -28}, {1.2f, rest::LeftArm}},
                         {{0, rest::Claw}}));
}

// The drill rises, then bores into the ground to the right for a while.
sky::AnimationClipPtr DrillClip() {
    // While boring, torso, arm and drill add up to -26 + 52 - 28 = -2, so the drill points almost
    // straight down.
    Keys drill{{0, rest::Drill}, {0.4f, 0}, {0.6f, -28}};
    // Shakes the drill by 5 around -28, one key every 0.1 from 0.7 to 1.2: tenth 7 is odd and
    // gives -23, tenth 8 is even and gives -33. Rounding keeps the parity right although t gathers
    // small errors as it is summed up.
    for (float t = 0.7f; t < 1.3f; t += 0.1f) drill.push_back({t, -28 + (static_cast<int>(std::lround(t * 10)) % 2 ? 5.0f : -5.0f)});
    drill.push_back({1.3f, -28});
    drill.push_back({1.6f, rest::Drill});
    // The attack is open from 0.6 to 1.3, the span in which torso and arm hold the boring pose;
    // the start and stop calls have to move with those keys.
    return MakeClip(composite::kDrillGround, 1.8f, false,
                    Arms({{0, rest::Torso}, {0.4f, -10}, {0.6f, -26}, {1.3f, -26}, {1.6f, rest::Torso}},
                         {{0, rest::RightArm}, {0.4f, 115}, {0.6f, 52}, {1.3f, 52}, {1.6f, rest::RightArm}}, drill,
                         {{0, rest::LeftArm}, {0.6f, -40}, {1.6f, rest::LeftArm}}, {{0, rest::Claw}}),
                    {{0.6f, "ContinuousAttack", sky::EventArgKind::Float, 0.8f}, Sound(0.6f, 2),
                     Sound(1.0f, 2), {1.3f, "StopContinuousAttack"}});
}

// The claw arm rears over the head and sweeps down to the left.
sky::AnimationClipPtr ScrapeClip() {
    // Torso and arm add up to 172 at 0.3, nearly straight up, and to -96 at 0.45, about level to
    // the left, where the hit falls.
    return MakeClip(composite::kScrape, 1.0f, false,
                    Arms({{0, rest::Torso}, {0.3f, 12}, {0.45f, -14}, {0.7f, -12}, {1.0f, rest::Torso}},
                         {{0, rest::RightArm}, {0.3f, 40}, {1.0f, rest::RightArm}}, {{0, rest::Drill}},
                         {{0, rest::LeftArm}, {0.3f, 160}, {0.45f, -82}, {0.7f, -78}, {1.0f, rest::LeftArm}},
                         {{0, rest::Claw}, {0.3f, 30}, {0.45f, -42}, {0.7f, -40}, {1.0f, rest::Claw}}),
                    {{0.45f, "Attack"}, Sound(0.45f, 1)});
}

// The tail rises over the back and holds while the beam tracks the hero.
sky::AnimationClipPtr LaserClip() {
    // The pose is reached at 0.3 and held until 3.3, and the attack starts at 0.4, once the tail
    // is still. A longer beam needs later hold keys and a longer clip.
    std::vector<Track> tracks =
        Arms({{0, rest::Torso}, {0.3f, 8}, {3.3f, 8}, {3.5f, rest::Torso}},
             {{0, rest::RightArm}, {0.3f, 60}, {3.3f, 60}, {3.5f, rest::RightArm}}, {{0, rest::Drill}},
             {{0, rest::LeftArm}, {0.3f, -60}, {3.3f, -60}, {3.5f, rest::LeftArm}}, {{0, rest::Claw}});
    // The lower layer's clips key the tail too, so these tracks sit in the upper layer's clip to
    // hold it up during the beam, with the tip at 110 - 4 * 20 = 30.
    for (Track& t : Tail({{0, rest::Tail}, {0.3f, 110}, {3.3f, 110}, {3.5f, rest::Tail}},
                         {{0, rest::TailBend}, {0.3f, -20}, {3.3f, -20}, {3.5f, rest::TailBend}}))
        tracks.push_back(t);
    return MakeClip(composite::kTailLaser, 3.5f, false, tracks, {{0.4f, "Attack"}, Sound(0.4f, 3)});
}

// --- states and transitions ------------------------------------------------------------------

sky::AnimatorTransition OnTrigger(const char* state, const char* trigger) {
    sky::AnimatorTransition t;
    t.destination = state;
    t.conditions.push_back({trigger, sky::ConditionMode::If, 0});
    return t;
}

// The exit time is a fraction of the clip, so 1.0 is its end whatever its length. With no
// condition set, a finished move returns by itself.
sky::AnimatorTransition AtEnd(const char* state, float fade = 0.1f) {
    sky::AnimatorTransition t;
    t.destination = state;
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    t.duration = fade;
    return t;
}

sky::AnimatorTransition When(const char* state, std::vector<sky::AnimatorCondition> conditions, float fade) {
    sky::AnimatorTransition t;
    t.destination = state;
    t.conditions = std::move(conditions);
    t.duration = fade;
    return t;
}

void AddLowerLayer(sky::AnimatorController& c) {
    using namespace composite;
    c.AddLayer("Lower");
    c.AddState(0, kIdle, IdleClip(), true);
    // Moves and triggers are matched by position, and the loop below counts to 3, so a new move
    // needs an entry in both lists and a higher count.
    const std::pair<const char*, sky::AnimationClipPtr> moves[] = {
        {kStompLeft, StompClip(kStompLeft, true)},
        {kStompRight, StompClip(kStompRight, false)},
        {kTailDig, TailDigClip()},
    };
    const char* triggers[] = {kStompLeftTrigger, kStompRightTrigger, kTailDigTrigger};
    // No transition in this controller leads into collapse, takeoff or landing, and none leads out
    // of collapse or takeoff, so the parameters alone can't start them.
    c.AddState(0, kCollapse, CollapseClip(), true);
    c.AddState(0, kFalling, FallingClip(), true).transitions.push_back(
        When(kIdle, {{kFallingParameter, sky::ConditionMode::IfNot, 0}}, 0.1f));
    c.AddState(0, kTakeoff, TakeoffClip());
    c.AddState(0, kLanding, LandingClip()).transitions.push_back(AtEnd(kIdle));
    for (size_t i = 0; i < 3; ++i) {
        c.AddState(0, moves[i].first, moves[i].second).transitions.push_back(AtEnd(kIdle));
        // The triggers lead out of idle only, so none of them cuts into a running move.
        // FindState's result is used unchecked, so idle has to be added first.
        c.FindState(0, kIdle)->transitions.push_back(OnTrigger(moves[i].first, triggers[i]));
    }
    // An unplanned fall (off a ledge) shows the falling pose.
    c.FindState(0, kIdle)->transitions.push_back(When(kFalling, {{kFallingParameter, sky::ConditionMode::If, 0}}, 0.1f));
}

void AddWalkLayer(sky::AnimatorController& c) {
    using namespace composite;
    c.AddLayer("Walk");
    // Without tracks this state moves nothing, and the legs keep the lower layer's pose.
    c.AddState(1, kStand, MakeClip(kStand, 1.0f, true, {}), true);
    c.AddState(1, kWalkRight, WalkClip(kWalkRight, 1), true);
    c.AddState(1, kWalkLeft, WalkClip(kWalkLeft, -1), true);
    const sky::AnimatorCondition walking{kWalkingParameter, sky::ConditionMode::If, 0};
    const sky::AnimatorCondition standing{kWalkingParameter, sky::ConditionMode::IfNot, 0};
    // A direction of exactly 0 meets neither test: a standing boss stays standing even with
    // walking set, and a walking one keeps its side.
    const sky::AnimatorCondition right{kDirectionParameter, sky::ConditionMode::Greater, 0};
    const sky::AnimatorCondition left{kDirectionParameter, sky::ConditionMode::Less, 0};
    constexpr float kFade = 0.15f;  // the head's scale passes through 0 on the way: the driver snaps it
    c.FindState(1, kStand)->transitions = {When(kWalkRight, {walking, right}, kFade),
                                           When(kWalkLeft, {walking, left}, kFade)};
    c.FindState(1, kWalkRight)->transitions = {When(kStand, {standing}, kFade), When(kWalkLeft, {left}, kFade)};
    c.FindState(1, kWalkLeft)->transitions = {When(kStand, {standing}, kFade), When(kWalkRight, {right}, kFade)};
}

void AddUpperLayer(sky::AnimatorController& c) {
    using namespace composite;
    c.AddLayer("Upper");
    c.AddState(2, kReady, ReadyClip(), true);
    const std::pair<const char*, sky::AnimationClipPtr> moves[] = {
        {kDrillGround, DrillClip()}, {kScrape, ScrapeClip()}, {kTailLaser, LaserClip()}};
    const char* triggers[] = {kDrillTrigger, kScrapeTrigger, kTailLaserTrigger};
    // As on the lower layer, moves start from the resting state only. The layers run side by side,
    // so an arm move can play during a stomp or a walk.
    for (size_t i = 0; i < 3; ++i) {
        c.AddState(2, moves[i].first, moves[i].second).transitions.push_back(AtEnd(kReady));
        c.FindState(2, kReady)->transitions.push_back(OnTrigger(moves[i].first, triggers[i]));
    }
}

}  // namespace

sky::AnimatorControllerPtr CompositeController() {
    using namespace composite;
    auto c = std::make_shared<sky::AnimatorController>();
    c->name = "Composite";
    for (const char* trigger : {kStompLeftTrigger, kStompRightTrigger, kDrillTrigger, kScrapeTrigger, kTailDigTrigger,
                                kTailLaserTrigger})
        c->AddParameter(trigger, sky::AnimatorParameterType::Trigger);
    c->AddParameter(kFallingParameter, sky::AnimatorParameterType::Bool);
    c->AddParameter(kWalkingParameter, sky::AnimatorParameterType::Bool);
    c->AddParameter(kDirectionParameter, sky::AnimatorParameterType::Float);
    // This order fixes the layer numbers 0, 1 and 2 that the helpers write out. Finalize follows
    // once all states and transitions are in.
    AddLowerLayer(*c);
    AddWalkLayer(*c);
    AddUpperLayer(*c);
    c->Finalize();
    return c;
}

}  // namespace content
