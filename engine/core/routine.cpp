/*
 * Runs nested coroutines as one chain and describes what a suspended one waits for. The entry
 * shared by a chain points at its innermost coroutine through leaf: awaiting a child moves leaf
 * down, and finishing the child moves it back to the parent. The Wait functions only fill in a
 * state; suspension completes it and stores it in the promise of the waiting coroutine.
 */
#include "engine/core/routine.h"

#include "engine/core/detail/routine_entry.h"
#include "engine/core/engine.h"

namespace sky {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame already held must be destroyed first, or overwriting the handle would leak it.
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // Returning the parent resumes it directly, so leaf has to name it before control passes
        // over.
        if (p.entry) p.entry->leaf = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& cp = child.promise();
    cp.continuation = parent;
    cp.entry = parent.promise().entry;
    // The child inherits the entry of its parent, so deeper nesting still updates the same leaf.
    if (cp.entry) cp.entry->leaf = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    // An exception stored by the child surfaces in the parent, at its co_await expression.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const { return m_entry && !m_entry->done && !m_entry->stopped; }

void WaitAwaiter::await_suspend(Routine::Handle h) {
    state.serial = Engine::Current().NextWaitSerial();
    state.frame = Engine::Current().time().frameCount;
    const TimeState& t = Engine::Current().time();
    // A duration becomes a deadline only at suspension, not when the awaiter is made: Seconds(2)
    // awaited at gameTime 10 gets target 12. Within a physics step the count starts from fixedTime
    // instead.
    if (state.kind == WaitKind::Seconds) state.target += t.inPhysicsStep ? t.fixedTime : t.gameTime;
    if (state.kind == WaitKind::RealSeconds) state.target += t.realTime;
    if (state.kind == WaitKind::Frames) state.target += t.frameCount;
    h.promise().wait = std::move(state);
}

namespace Wait {
static WaitAwaiter Make(WaitKind k, double target = 0) {
    WaitAwaiter a;
    a.state.kind = k;
    a.state.target = target;
    return a;
}
WaitAwaiter Frame() { return Make(WaitKind::Frame); }
WaitAwaiter Frames(int count) { return Make(WaitKind::Frames, count); }
WaitAwaiter Seconds(float s) { return Make(WaitKind::Seconds, s); }
WaitAwaiter RealSeconds(float s) { return Make(WaitKind::RealSeconds, s); }
WaitAwaiter EndOfFrame() { return Make(WaitKind::EndOfFrame); }
WaitAwaiter PhysicsStep() { return Make(WaitKind::PhysicsStep); }
WaitAwaiter Until(std::function<bool()> predicate) {
    WaitAwaiter a = Make(WaitKind::Until);
    a.state.predicate = std::move(predicate);
    return a;
}
WaitAwaiter While(std::function<bool()> predicate) {
    // Waiting while a condition holds is waiting until its negation does, so this needs no wait
    // kind of its own.
    return Until([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter Load(std::shared_ptr<AsyncOperation> operation) {
    WaitAwaiter a = Make(WaitKind::Load);
    a.state.operation = std::move(operation);
    return a;
}
WaitAwaiter Done(const RoutineHandle& other) {
    WaitAwaiter a = Make(WaitKind::Routine);
    a.state.other = other.entry();
    return a;
}
}  // namespace Wait

}  // namespace sky
