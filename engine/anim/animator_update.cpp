/*
 * Runs an animator's frame in a fixed order: advance the layers, apply the pose, call state
 * behaviours, then send clip events. Advancing a layer moves its playbacks, collects the events
 * they cross, and finishes a running fade or looks for a new transition. State changes only queue
 * exits and leave new playbacks unentered; RunBehaviours makes the matching callbacks later.
 * Callbacks and event receivers run user code that may change states, swap the controller or
 * destroy the animator, so the later steps check again before going on.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/checked.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace sky {

struct Animator::PendingEvent {
    float key;  // fraction of the frame at which it was crossed
    AnimationEvent event;  // a copy: a receiver may edit the clip's event list
    // Shared ownership keeps the clip alive if a receiver makes the animator drop it.
    AnimationClipPtr clip;
    int layer;
};

namespace {
FiredAnimationEvent g_firing;
constexpr int kMaxLoopsPerFrame = 64;  // a tiny looping clip on a huge step fires at most this many cycles

// For looping states the exit point recurs each cycle and must be crossed in this very frame: exit
// time 0.75 with prev 1.5 and now 1.8 gives k 1, and 1.75 has been passed. Otherwise the test
// stays true once the time is reached, so a condition met later can still start the transition.
bool ExitTimeReached(float exitTime, float prev, float now, bool loop) {
    if (loop && exitTime < 1.0f) {
        float k = std::floor(prev - exitTime) + 1.0f;  // first crossing after prev
        return k + exitTime <= now;
    }
    return now >= exitTime;
}
}  // namespace

const FiredAnimationEvent& Animator::FiringEvent() { return g_firing; }

void Animator::StartState(int layer, int state, float normalizedTime) {
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    // An exit is queued only for a playback that was entered, which keeps OnStateEnter and
    // OnStateExit paired.
    if (l.current.state >= 0 && l.current.entered) l.pendingExits.push_back(l.current.state);
    if (l.inTransition && l.next.state >= 0 && l.next.entered) l.pendingExits.push_back(l.next.state);
    l.inTransition = false;
    l.next = {};
    Playback p{state, 0.0f, true, false};
    // Normalised time becomes seconds: 0.5 in a state two seconds long starts at 1.0.
    p.time = normalizedTime * StateLength(layer, p);
    l.current = p;
}

void Animator::StartTransition(int layer, int state, float duration, float normalizedOffset) {
    // Without a duration there is nothing to fade, so the state is cut to directly.
    if (duration <= 0) {
        StartState(layer, state, normalizedOffset);
        return;
    }
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    if (l.inTransition) FinishTransition(layer);  // a new fade starts from where the old one was heading
    Playback p{state, 0.0f, true, false};
    p.time = normalizedOffset * StateLength(layer, p);
    l.next = p;
    l.inTransition = true;
    l.transitionDuration = duration;
    l.transitionElapsed = 0;
}

void Animator::FinishTransition(int layer) {
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    if (l.current.state >= 0 && l.current.entered) l.pendingExits.push_back(l.current.state);
    // The next playback moves over with its time and entered flag, so the state carries on without
    // a second OnStateEnter.
    l.current = l.next;
    l.next = {};
    l.inTransition = false;
}

// Any-state transitions are tried before the state's own, each list in order, and the first that
// passes is taken.
bool Animator::TryTransitions(int layer, float prevNorm, float nowNorm) {
    const AnimatorLayer& src = m_controller->layers[static_cast<size_t>(layer)];
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    const AnimatorState* cur = StateOf(layer, l.current);
    auto consider = [&](const AnimatorTransition& t, bool fromAny) {
        int dest = src.FindState(StringToHash(t.destination));
        if (dest < 0) return false;
        if (fromAny && dest == l.current.state && !t.canTransitionToSelf) return false;
        if (!t.hasExitTime && t.conditions.empty()) return false;
        if (t.hasExitTime && !ExitTimeReached(t.exitTime, prevNorm, nowNorm, cur && cur->loop)) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are consumed only after every other check has passed.
        ConsumeTriggers(t);
        // A relative duration is scaled by the source state, so 0.25 of a two-second state fades
        // for 0.5 seconds. It must be worked out before StartTransition can replace l.current.
        float dur = t.fixedDuration ? t.duration : t.duration * StateLength(layer, l.current);
        StartTransition(layer, dest, dur, t.offset);
        return true;
    };
    for (const AnimatorTransition& t : src.anyStateTransitions)
        if (consider(t, true)) return true;
    if (cur)
        for (const AnimatorTransition& t : cur->transitions)
            if (consider(t, false)) return true;
    return false;
}

void Animator::AdvancePlayback(int layer, Playback& p, float dt, std::vector<PendingEvent>& out) {
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return;
    float a = p.time;
    float b = a + dt * s->speed;
    p.time = std::max(0.0f, b);
    // Time that stands still or runs backwards fires no events, and fireStart stays set for the
    // first step forwards.
    if (!(b > a)) return;
    bool inclusive = p.fireStart;
    p.fireStart = false;
    const AnimationClipPtr& clip = s->clip;
    if (!clip || clip->events().empty()) return;
    float len = clip->length();
    auto add = [&](float at, const AnimationEvent& e) {
        // The window excludes a and includes b, so an event on a frame boundary fires once. Only
        // the first step also includes its start, which lets an event at time 0 fire.
        if (!(at > a || (inclusive && at == a)) || at > b) return;
        // The key is the crossed fraction of the step: an event at 1.25 between 1 and 2 gets 0.25.
        // This makes events from layers with different speeds comparable.
        out.push_back({(at - a) / (b - a), e, clip, layer});
    };
    if (!s->loop || len <= 0) {
        for (const AnimationEvent& e : clip->events()) add(e.time, e);
        return;
    }
    // Cycle numbers stay in double: a very short clip far into a long state
    // counts beyond int.
    double first = std::floor(static_cast<double>(a) / len);
    // With length 0.5, a at 0.4 and b at 1.1, first is 0 and cycles is 2, so cycles 0 to 2 are
    // scanned and add drops what lies outside the window.
    int cycles = SaturatingInt(std::min(std::floor(static_cast<double>(b) / len) - first, double{kMaxLoopsPerFrame}));
    for (int i = 0; i <= cycles; ++i)
        for (const AnimationEvent& e : clip->events())
            add(static_cast<float>(first + i) * len + e.time, e);
}

void Animator::AdvanceLayer(int layer, float dt, std::vector<PendingEvent>& out) {
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    if (l.current.state < 0) return;
    float len = StateLength(layer, l.current);
    // Taken before the playback advances, because exit times are tested against the span from here
    // to the new time.
    float prevNorm = l.current.time / len;
    AdvancePlayback(layer, l.current, dt, out);
    // While a fade runs, both states advance and no transition is looked for; the search resumes
    // on the frame after the fade ends.
    if (l.inTransition) {
        AdvancePlayback(layer, l.next, dt, out);
        l.transitionElapsed += dt;
        if (l.transitionElapsed >= l.transitionDuration) FinishTransition(layer);
    } else if (dt > 0) {
        TryTransitions(layer, prevNorm, l.current.time / len);
    }
}

void Animator::RunBehaviours(int layer) {
    AnimatorController* owner = m_controller.get();
    // Tells whether the controller and layer this call began with are still in place; it is asked
    // again after callbacks.
    auto still = [&] { return m_controller.get() == owner && static_cast<size_t>(layer) < m_layers.size(); };
    auto call = [&](int state, auto member, const AnimatorStateInfo& info) {
        // Indexing each time: a callback may play another state, not change the controller.
        for (size_t i = 0; still() && i < m_layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)].size(); ++i) {
            StateBehaviour* b = m_layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(state)][i].get();
            Engine::Current().Guard(this, "state behaviour", [&] { (b->*member)(*this, info, layer); });
        }
    };
    std::vector<int> exits;
    // The list is swapped out so that exits queued by these callbacks wait for the next run
    // instead of changing the list being walked.
    exits.swap(m_layers[static_cast<size_t>(layer)].pendingExits);
    for (int s : exits) call(s, &StateBehaviour::OnStateExit, InfoOf(layer, Playback{s, 0, false, true}));
    for (Playback* p : {&m_layers[static_cast<size_t>(layer)].current, &m_layers[static_cast<size_t>(layer)].next}) {
        if (!still() || p->state < 0 || p->entered) continue;
        // Set before the callback, so that if OnStateEnter starts another state, this one still
        // gets its exit.
        p->entered = true;
        call(p->state, &StateBehaviour::OnStateEnter, InfoOf(layer, *p));
    }
    if (!still()) return;
    LayerRuntime& l = m_layers[static_cast<size_t>(layer)];
    // Copies, because OnStateUpdate may replace the playbacks.
    Playback cur = l.current, next = l.next;
    if (cur.state >= 0) call(cur.state, &StateBehaviour::OnStateUpdate, InfoOf(layer, cur));
    if (still() && next.state >= 0 && m_layers[static_cast<size_t>(layer)].inTransition)
        call(next.state, &StateBehaviour::OnStateUpdate, InfoOf(layer, next));
}

void Animator::DispatchEvents(std::vector<PendingEvent>& events) {
    // The sort is stable, so events crossed at the same moment keep their layer and clip order.
    std::stable_sort(events.begin(), events.end(),
                     [](const PendingEvent& x, const PendingEvent& y) { return x.key < y.key; });
    Ref<Animator> self(this);
    for (const PendingEvent& pe : events) {
        // Checked before each event, since the previous receiver may have destroyed the animator
        // or deactivated its object.
        if (!self.Alive() || !gameObject()->activeInHierarchy()) break;
        // A receiver can set off another dispatch, so the outer event is put back afterwards.
        FiredAnimationEvent saved = g_firing;
        g_firing = {&pe.event, pe.clip.get(), this, pe.layer};
        gameObject()->SendMessage(pe.event.functionName, pe.event.ToCallArg(), true);
        g_firing = saved;
    }
}

void Animator::Update(float deltaTime) {
    if (!m_controller) return;
    EnsureRuntime();
    float dt = deltaTime * speed;
    // A negative speed holds the animator still instead of playing it backwards.
    if (dt < 0) dt = 0;
    std::vector<PendingEvent> events;
    for (size_t i = 0; i < m_layers.size(); ++i) AdvanceLayer(static_cast<int>(i), dt, events);
    ApplyPose();
    // Holding the old controller also keeps its address from being reused, which the pointer
    // comparison in RunBehaviours relies on.
    AnimatorControllerPtr keep = m_controller;  // callbacks may hand the animator a new controller
    for (size_t i = 0; i < m_layers.size(); ++i) RunBehaviours(static_cast<int>(i));
    if (!events.empty()) DispatchEvents(events);
}

}  // namespace sky
