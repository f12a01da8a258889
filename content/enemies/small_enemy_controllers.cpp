/*
 * Builds the animator controllers that turn the enemies' art into states, clips and transitions. A
 * Machine collects the parts: states go straight into the controller, while links wait in lists
 * until Finish attaches them and hands the controller over. The controller functions share one
 * path: declare the parameters, add the looping states, add the states played once with their
 * timed events, link them, then finish. WalkOnBool, SwingFrom and AddHurt hold the links that
 * several enemies have in common. States are found by plain strings, so a link must spell a name
 * exactly as it was added.
 */
#include "content/enemies/small_enemy_controllers.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/enemies/small_enemy_art.h"
#include "content/prefabs/enemy_builder.h"
#include "game/combat/mainbehavier.h"

namespace content {
namespace {

using Mode = sky::ConditionMode;
using Conditions = std::vector<sky::AnimatorCondition>;
constexpr const char* kIdle = "Idle";
constexpr const char* kHurt = "Hurt";

// Event fills in the time and the function name; argKind is then set together with the field it
// selects, so the call carries a float argument.
sky::AnimationEvent FloatEvent(float time, const char* function, float value) {
    sky::AnimationEvent e = Event(time, function);
    e.argKind = sky::EventArgKind::Float;
    e.floatParameter = value;
    return e;
}

// The same for an int argument: IntEvent(0.35f, "animsound", 2) calls animsound with 2 at 0.35 s.
sky::AnimationEvent IntEvent(float time, const char* function, int value) {
    sky::AnimationEvent e = Event(time, function);
    e.argKind = sky::EventArgKind::Int;
    e.intParameter = value;
    return e;
}

// A controller being put together: states first, transitions once every
// state exists (a state's place in the list moves while states are added).
class Machine {
public:
    // The one layer made here has index 0, which the state and transition calls below rely on.
    explicit Machine(const std::string& name) : m_c(std::make_shared<sky::AnimatorController>()) {
        m_c->name = name;
        m_c->AddLayer("Base Layer");
    }
    Machine& Param(const char* name, sky::AnimatorParameterType type) {
        m_c->AddParameter(name, type);
        return *this;
    }
    // The clip is named after the controller and the state, as in "BladeGrunt.Walk". At 6 fps a
    // frame stays up for about 0.17 s.
    void Loop(const char* state, const std::vector<sky::SpritePtr>& frames, float fps) {
        auto clip = std::make_shared<sky::AnimationClip>(m_c->name + "." + state);
        clip->AddSpriteFrames("", frames, fps);
        clip->loop = true;
        m_c->AddState(0, state, clip, true);
    }
    // A state played once, back to Idle at its end.
    void Once(const char* state, const sky::AnimationClipPtr& clip) {
        m_c->AddState(0, state, clip, false);
        // Only the name is kept, not a pointer to the state, since adding more states may move it;
        // Finish looks the state up again.
        m_back.push_back(state);
    }
    void Go(const char* from, const char* to, Conditions when) { m_go.push_back({from, to, std::move(when)}); }
    // The empty from is never looked up: Finish puts these links on the layer itself, not on a
    // state.
    void FromAny(const char* to, Conditions when) { m_any.push_back({"", to, std::move(when)}); }
    // Attaches the waiting links and returns the controller. Call it once, after the last state:
    // FindState's result is used unchecked, so every name given to Go must belong to an added
    // state, and a second call would append each transition again.
    sky::AnimatorControllerPtr Finish() {
        // The way back to Idle goes in first, so it stands ahead of any Go link that leaves the
        // same state.
        for (const std::string& state : m_back) m_c->FindState(0, state)->transitions.push_back(BackToIdle());
        for (const Link& l : m_go) {
            sky::AnimatorTransition t;
            t.destination = l.to;
            t.conditions = l.when;
            m_c->FindState(0, l.from)->transitions.push_back(t);
        }
        for (const Link& l : m_any) {
            sky::AnimatorTransition t;
            t.destination = l.to;
            t.conditions = l.when;
            m_c->layers[0].anyStateTransitions.push_back(t);
        }
        // Finalize comes last, when the states and transitions are complete.
        m_c->Finalize();
        return m_c;
    }
    const std::string& name() const { return m_c->name; }

private:
    struct Link {
        std::string from, to;
        Conditions when;
    };
    sky::AnimatorControllerPtr m_c;
    std::vector<std::string> m_back;
    std::vector<Link> m_go, m_any;
};

// Builds the clip of a state played once. The length is given rather than taken from the last key,
// so the final pose has time of its own: in the grunt's Attack1 the last key is at 0.55 s and the
// clip ends at 0.7 s.
sky::AnimationClipPtr Clip(const Machine& m, const char* state, float length,
                           std::initializer_list<sky::SpriteKey> poses, std::initializer_list<sky::AnimationEvent> events) {
    auto clip = std::make_shared<sky::AnimationClip>(m.name() + "." + state, length);
    clip->AddCurve(Poses(poses));
    for (const sky::AnimationEvent& e : events) clip->AddEvent(e);
    return clip;
}

// A stagger cuts whatever was playing short, the attack included.
void AddHurt(Machine& m, const sky::SpritePtr& pose) {
    // The trigger is declared here, so a controller that calls AddHurt must not list it among its
    // own parameters.
    m.Param(Mainbehavier::kGetHitTrigger, sky::AnimatorParameterType::Trigger);
    // StopAttacking fires at time 0 because the attack clip that was cut short never reaches its
    // own StopAttacking event.
    m.Once(kHurt, Clip(m, kHurt, 0.4f, {{0, pose}}, {Event(0, "StopAttacking")}));
    m.FromAny(kHurt, {{Mainbehavier::kGetHitTrigger, Mode::If, 0}});
}

// Walking and standing by one bool.
void WalkOnBool(Machine& m, const char* walk, const char* walkState) {
    m.Go(kIdle, walkState, {{walk, Mode::If, 0}});
    m.Go(walkState, kIdle, {{walk, Mode::IfNot, 0}});
}

// The swing of variant n, from Idle and Walk (and whatever moving states).
void SwingFrom(Machine& m, std::initializer_list<const char*> from, const char* trigger, const char* counter,
               int n, const char* state) {
    // Adds one link per starting state, each with the trigger and the counter value as conditions.
    // For n = 2 the grunt gets "attack" set and "attackcount" equal to 2, leading to Attack2. The
    // counter is an Int parameter, but conditions hold a float, hence the cast.
    for (const char* f : from)
        m.Go(f, state, {{trigger, Mode::If, 0}, {counter, Mode::Equals, static_cast<float>(n)}});
}

}  // namespace

sky::AnimatorControllerPtr GruntController() {
    const SmallEnemyPoses& art = GruntArt();
    Machine m("BladeGrunt");
    m.Param("walk", sky::AnimatorParameterType::Bool)
        .Param("attack", sky::AnimatorParameterType::Trigger)
        .Param("attackcount", sky::AnimatorParameterType::Int);
    m.Loop(kIdle, art.idle, 2);
    m.Loop("Walk", art.walk, 6);
    // References are enough here, as the art sets last for the whole run.
    const sky::SpritePtr& up = art.attack[0];
    const sky::SpritePtr& rest = art.idle[0];
    // The slash pose and StartAttacking share 0.35 s, so the hit begins with the picture.
    // StopAttacking comes at 0.65 s, shortly before the clip's end at 0.7 s; keep it inside the
    // length when changing the timing.
    m.Once("Attack1", Clip(m, "Attack1", 0.7f, {{0, up}, {0.35f, art.attack[1]}, {0.55f, rest}},
                           {FloatEvent(0, "Move", 0), Event(0.35f, "StartAttacking"), Event(0.65f, "StopAttacking")}));
    // The thrust has no wind-up pose: the resting pose is held for 0.25 s before the strike.
    m.Once("Attack2", Clip(m, "Attack2", 0.6f, {{0, rest}, {0.25f, art.attack[2]}, {0.45f, rest}},
                           {FloatEvent(0, "Move", 0), Event(0.25f, "StartAttacking"), Event(0.55f, "StopAttacking")}));
    m.Once("Attack3", Clip(m, "Attack3", 0.9f, {{0, up}, {0.5f, art.attack[3]}, {0.75f, rest}},
                           {FloatEvent(0, "Move", 0), Event(0.5f, "StartAttacking"), Event(0.85f, "StopAttacking")}));
    WalkOnBool(m, "walk", "Walk");
    // The counter runs from 1 while the array starts at 0, so attackcount 3 picks kStates[2],
    // Attack3.
    for (int n = 1; n <= 3; ++n) {
        static const char* const kStates[] = {"Attack1", "Attack2", "Attack3"};
        SwingFrom(m, {kIdle, "Walk"}, "attack", "attackcount", n, kStates[n - 1]);
    }
    AddHurt(m, art.hurt);
    return m.Finish();
}

sky::AnimatorControllerPtr QQrenController() {
    const SmallEnemyPoses& art = QQrenArt();
    Machine m("丘丘人");
    m.Param("walk", sky::AnimatorParameterType::Bool)
        .Param("run", sky::AnimatorParameterType::Bool)
        .Param("attack", sky::AnimatorParameterType::Trigger)
        .Param("attackcount", sky::AnimatorParameterType::Int);
    m.Loop(kIdle, art.idle, 2);
    // The walk set is split by index: frames 0 and 1 walk, 2 and 3 run. The art must therefore
    // hold at least four.
    m.Loop("Walk", {art.walk[0], art.walk[1]}, 6);
    m.Loop("Run", {art.walk[2], art.walk[3]}, 10);
    const sky::SpritePtr& rest = art.idle[0];
    m.Once("Attack1", Clip(m, "Attack1", 0.7f, {{0, art.attack[0]}, {0.4f, art.attack[1]}, {0.6f, rest}},
                           {FloatEvent(0, "Move", 0), Event(0.4f, "StartAttacking"), Event(0.65f, "StopAttacking")}));
    m.Once("Attack2", Clip(m, "Attack2", 0.6f, {{0, art.attack[0]}, {0.3f, art.attack[2]}, {0.5f, rest}},
                           {FloatEvent(0, "Move", 0), Event(0.3f, "StartAttacking"), Event(0.55f, "StopAttacking")}));
    // Idle enters Walk only while "run" is off; with both bools on, the next link takes it
    // straight to Run without a step of walking.
    m.Go(kIdle, "Walk", {{"walk", Mode::If, 0}, {"run", Mode::IfNot, 0}});
    m.Go(kIdle, "Run", {{"run", Mode::If, 0}});
    m.Go("Walk", "Run", {{"run", Mode::If, 0}});
    // Leaving Run depends on "walk": still on, the enemy slows to Walk; off, it stops in Idle.
    // Staying in Run takes both bools on.
    m.Go("Run", "Walk", {{"run", Mode::IfNot, 0}, {"walk", Mode::If, 0}});
    m.Go("Walk", kIdle, {{"walk", Mode::IfNot, 0}});
    m.Go("Run", kIdle, {{"walk", Mode::IfNot, 0}});
    SwingFrom(m, {kIdle, "Walk", "Run"}, "attack", "attackcount", 1, "Attack1");
    SwingFrom(m, {kIdle, "Walk", "Run"}, "attack", "attackcount", 2, "Attack2");
    AddHurt(m, art.hurt);
    return m.Finish();
}

sky::AnimatorControllerPtr SkitterlingController() {
    const SmallEnemyPoses& art = SkitterlingArt();
    Machine m("Skitterling");
    m.Param("Walking", sky::AnimatorParameterType::Bool)
        .Param("Attacking", sky::AnimatorParameterType::Trigger)
        .Param("AN", sky::AnimatorParameterType::Int);
    m.Loop(kIdle, art.idle, 3);
    m.Loop("Walk", art.walk, 10);
    // The ball leaves the claws at the release frame; the throw sound with it.
    m.Once("Throw", Clip(m, "Throw", 0.6f, {{0, art.attack[0]}, {0.35f, art.attack[1]}, {0.5f, art.idle[0]}},
                         {Event(0.35f, "ability1"), IntEvent(0.35f, "animsound", 2)}));
    WalkOnBool(m, "Walking", "Walk");
    // One attack only, so "AN" must be 1 for the trigger to lead anywhere.
    SwingFrom(m, {kIdle, "Walk"}, "Attacking", "AN", 1, "Throw");
    AddHurt(m, art.hurt);
    return m.Finish();
}

sky::AnimatorControllerPtr SlimeController() {
    const SmallEnemyPoses& art = SlimeArt();
    Machine m("Slime");
    m.Param("attack", sky::AnimatorParameterType::Trigger);
    m.Loop(kIdle, art.idle, 2);
    m.Once("Attack", Clip(m, "Attack", 0.8f, {{0, art.attack[0]}, {0.4f, art.attack[1]}, {0.65f, art.idle[0]}},
                          {Event(0.4f, "StartAttacking"), Event(0.75f, "StopAttacking")}));
    // With a single attack there is no counter to test, so this link uses the trigger alone
    // instead of SwingFrom.
    m.Go(kIdle, "Attack", {{"attack", Mode::If, 0}});
    AddHurt(m, art.hurt);
    return m.Finish();
}

sky::AnimatorControllerPtr MageController() {
    const SmallEnemyPoses& art = MageArt();
    Machine m("AbyssMage");
    m.Param("walk", sky::AnimatorParameterType::Bool)
        .Param("attack", sky::AnimatorParameterType::Trigger)
        .Param("attackcount", sky::AnimatorParameterType::Int)
        .Param("isweak", sky::AnimatorParameterType::Bool);
    m.Loop(kIdle, art.idle, 2);
    m.Loop("Walk", art.walk, 4);
    m.Once("Shoot", Clip(m, "Shoot", 0.9f, {{0, art.attack[0]}, {0.5f, art.attack[1]}, {0.8f, art.idle[0]}},
                         {FloatEvent(0, "Move", 0), Event(0.5f, "ShootBullet"), IntEvent(0.5f, "animsound", 2),
                          Event(0.85f, "StopAttacking")}));
    m.Once("Summon", Clip(m, "Summon", 1.2f, {{0, art.attack[0]}, {0.6f, art.attack[2]}, {1.1f, art.idle[0]}},
                          {FloatEvent(0, "Move", 0), Event(0.6f, "SummonQQ"), IntEvent(0.6f, "animsound", 3),
                           Event(1.15f, "StopAttacking")}));
    // Weak loops instead of using Once, which would send the mage back to Idle at the clip's end
    // while "isweak" is still on. The bool alone decides how long it lasts. The mage has no Hurt
    // state; its hurt pose is used here.
    m.Loop("Weak", {art.hurt}, 1);
    WalkOnBool(m, "walk", "Walk");
    SwingFrom(m, {kIdle, "Walk"}, "attack", "attackcount", 1, "Shoot");
    SwingFrom(m, {kIdle, "Walk"}, "attack", "attackcount", 2, "Summon");
    m.FromAny("Weak", {{"isweak", Mode::If, 0}});
    m.Go("Weak", kIdle, {{"isweak", Mode::IfNot, 0}});
    return m.Finish();
}

sky::AnimatorControllerPtr ShieldController() {
    Machine m("AbyssMage.Shield");
    m.Param("gethit", sky::AnimatorParameterType::Trigger);
    m.Loop(kIdle, {ShieldBubbleSprite()}, 1);
    // The flash is one pose held for 0.12 s with no events; Once supplies the way back to the
    // bubble.
    m.Once("Flash", Clip(m, "Flash", 0.12f, {{0, ShieldFlashSprite()}}, {}));
    m.Go(kIdle, "Flash", {{"gethit", Mode::If, 0}});
    return m.Finish();
}

}  // namespace content
