// Routines and delayed calls of the engine context.
#include <algorithm>

#include "engine/core/async.h"
#include "engine/core/detail/routine_entry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace sky {

namespace {
// Decides whether a wait is over. Load and Routine waits treat a null target as finished, so they
// cannot hang on nothing, while an Until wait with an empty predicate stays unsatisfied.
// EndOfFrame and PhysicsStep are true here because InPhase has already matched them to their
// phase.
bool Satisfied(const WaitState& w, const TimeState& t) {
    switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frame: return w.frame < t.frameCount;
    case WaitKind::Frames: return t.frameCount >= w.target;
    // The slack absorbs rounding in the summed clock, so a wait is not held back a frame by a tiny
    // shortfall.
    case WaitKind::Seconds: return t.gameTime >= w.target - TimeState::kSlack;
    case WaitKind::RealSeconds: return t.realTime >= w.target - TimeState::kSlack;
    case WaitKind::Until: return w.predicate && w.predicate();
    case WaitKind::Load: return !w.operation || w.operation->IsDone();
    case WaitKind::Routine: return !w.other || w.other->done || w.other->stopped;
    case WaitKind::EndOfFrame:
    case WaitKind::PhysicsStep: return true;
    }
    return true;
}

// The two special phases take only waits of their own kind; a call with another phase takes all
// the remaining kinds.
bool InPhase(WaitKind kind, WaitKind phase) {
    if (phase == WaitKind::PhysicsStep || phase == WaitKind::EndOfFrame) return kind == phase;
    return kind != WaitKind::PhysicsStep && kind != WaitKind::EndOfFrame;
}

// Runs the coroutine to its next suspension. While running is set, the stop methods only mark the
// entry, since dropping a coroutine that is still executing would destroy the frame under it; the
// last line here does that drop afterwards.
void Resume(Engine& engine, RoutineEntry& e) {
    e.running = true;
    // Guard adds no try of its own here: unhandled_exception keeps errors in the promise.
    engine.Guard(nullptr, "routine", [&] { e.leaf.resume(); });
    e.running = false;
    // The error sits in the promise, inside the coroutine frame, so it must be reported before top
    // is reset.
    if (e.done) {
        auto& p = e.top.handle().promise();
        if (p.error) {
            try {
                std::rethrow_exception(p.error);
            } catch (const std::exception& ex) {
                engine.ReportException(e.owner.GetEvenIfDestroyed(), "routine", ex.what());
            } catch (...) {
                engine.ReportException(e.owner.GetEvenIfDestroyed(), "routine", "unknown exception");
            }
        }
    }
    if (e.done || e.stopped) e.top = Routine();
}
}  // namespace

// Runs the routine's first stretch before returning, so the handle may already refer to a finished
// routine. A routine without a coroutine, or an inactive or destroyed owner, gives an empty
// handle.
RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.handle()) return {};
    SceneObject* obj = owner.gameObject();
    if (owner.IsDestroyed() || !obj || !obj->activeInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive or destroyed object", &owner);
        return {};
    }
    auto e = std::make_shared<RoutineEntry>();
    e->owner = &owner;
    e->ownerObject = obj;
    e->top = std::move(routine);
    e->leaf = e->top.handle();
    e->leaf.promise().entry = e.get();
    // Listed before the first resume, so that a stop call made from inside the body finds the
    // entry.
    m_routines.push_back(e);
    Resume(*this, *e);
    return RoutineHandle(e);
}

// Stopping twice, or after the end, does nothing. The entry itself stays in m_routines until
// RunRoutines sweeps it out.
void Engine::StopRoutine(const RoutineHandle& handle) {
    auto& e = handle.entry();
    if (!e || e->done || e->stopped) return;
    e->stopped = true;
    if (!e->running) e->top = Routine();
}

void Engine::StopRoutines(const Component& owner) {
    int id = owner.GetInstanceID();
    for (auto& e : m_routines)
        if (e->owner.Id() == id && !e->done && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->top = Routine();
        }
}

void Engine::StopRoutinesOfObject(const SceneObject& obj) {
    int id = obj.GetInstanceID();
    for (auto& e : m_routines)
        if (e->ownerObject.Id() == id && !e->done && !e->stopped) {
            e->stopped = true;
            if (!e->running) e->top = Routine();
        }
}

// Resumes each routine whose wait belongs to this phase and is over. With m_waitSerial at 7, sweep
// is 7 and the counter becomes 8; a wait stamped 8 is skipped now and considered from the next
// sweep on.
void Engine::RunRoutines(WaitKind phase) {
    if (m_routines.empty()) return;
    uint64_t sweep = m_waitSerial++;
    // Routines started during the sweep are appended past count and are not visited. The second
    // bound in the loop covers a list that shrinks meanwhile.
    size_t count = m_routines.size();
    for (size_t i = 0; i < count && i < m_routines.size(); ++i) {
        // The copy keeps the entry alive if the resumed code makes the vector reallocate or erase.
        std::shared_ptr<RoutineEntry> e = m_routines[i];
        if (e->done || e->stopped || e->running) continue;
        if (!e->owner.Alive()) {
            e->stopped = true;
            e->top = Routine();
            continue;
        }
        const WaitState& w = e->leaf.promise().wait;
        if (w.serial > sweep || !InPhase(w.kind, phase)) continue;
        // threw starts true and is cleared only when Satisfied returns, which is how an exception
        // caught by Guard shows up here.
        bool ready = false, threw = true;
        Guard(e->owner.Get(), "routine wait", [&] {
            ready = Satisfied(w, m_time);
            threw = false;
        });
        if (threw) {
            // A condition that throws would throw every frame: the routine ends here.
            e->stopped = true;
            e->top = Routine();
            continue;
        }
        if (!ready) continue;
        Resume(*this, *e);
    }
    // Erasing waits until after the loop so the indices stay valid. A running entry is kept
    // because its Resume has yet to finish with it.
    std::erase_if(m_routines, [](const std::shared_ptr<RoutineEntry>& e) {
        return (e->done || e->stopped) && !e->running;
    });
}

// Only queues the call, even with no delay; RunInvokes makes it. A negative delay counts as zero,
// and a repeatRate of zero or less means a single call. The sequence number identifies the entry
// and orders calls due at the same time.
void Engine::Invoke(Component& owner, std::string_view method, float delay, float repeatRate) {
    m_invokes.push_back({Ref<Component>(&owner), std::string(method), m_time.gameTime + std::max(0.0f, delay),
                         repeatRate, ++m_invokeSeq});
}

// An empty method name cancels all of the owner's delayed calls.
void Engine::CancelInvoke(const Component& owner, std::string_view method) {
    int id = owner.GetInstanceID();
    std::erase_if(m_invokes, [&](const InvokeEntry& e) {
        return e.owner.Id() == id && (method.empty() || e.method == method);
    });
}

// A single call is removed before it runs, so it no longer counts from inside its own method; a
// repeating one still does.
bool Engine::IsInvoking(const Component& owner, std::string_view method) const {
    int id = owner.GetInstanceID();
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const InvokeEntry& e) {
        return e.owner.Id() == id && (method.empty() || e.method == method);
    });
}

// Works on a sorted copy of the due entries, because the called methods may change m_invokes.
// Calls queued during the pass wait for the next one.
void Engine::RunInvokes() {
    if (m_invokes.empty()) return;
    std::erase_if(m_invokes, [](const InvokeEntry& e) { return !e.owner.Alive(); });
    std::vector<InvokeEntry> due;
    for (const auto& e : m_invokes)
        if (e.due <= m_time.gameTime + TimeState::kSlack) due.push_back(e);
    std::sort(due.begin(), due.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const auto& d : due) {
        // Drop or reschedule first: the call may schedule or cancel calls itself.
        auto it = std::find_if(m_invokes.begin(), m_invokes.end(),
                               [&](const InvokeEntry& e) { return e.seq == d.seq; });
        if (it == m_invokes.end()) continue;  // cancelled by an earlier call
        // Repeats step from the planned time, not from now, so they do not drift. An entry due at
        // 1.0 with a rate of 0.5, met at 2.2, runs once and moves to 1.5, leaving the next pass to
        // run it again.
        if (d.repeat > 0) it->due += d.repeat;
        else m_invokes.erase(it);
        // An earlier call in this pass may have destroyed the owner.
        Component* c = d.owner.Get();
        if (!c) continue;
        Guard(c, "delayed call", [&] {
            if (!c->CallByName(d.method))
                Log::WarningOnce(std::string(c->TypeName()) + "." + d.method,
                                 "delayed call to an unknown method: " + d.method, c);
        });
    }
}

}  // namespace sky
