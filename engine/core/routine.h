#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine.
//
//   sky::Routine Blink() {
//       co_await sky::Wait::Seconds(0.5f);   // scaled seconds (frozen at time scale 0)
//       co_await Other();                    // a nested routine runs to its end first
//   }
//   StartRoutine(Blink());                   // the first pass runs inside this call
//
// A routine ends when its owner's object is deactivated or destroyed, not when
// the component is merely disabled.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace sky {

class AsyncOperation;
struct RoutineEntry;

enum class WaitKind { None, Frame, Frames, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Until, Load, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double target = 0;  // game or real time, or frame number
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineEntry> other;
    uint64_t serial = 0;  // the resume sweep must have started after this
    int frame = 0;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> continuation;
        RoutineEntry* entry = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle handle() const { return m_handle; }
    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

    // Awaiting a routine runs it nested: its first pass at once, the caller resumes when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() && { return {m_handle}; }
    NestedAwaiter operator co_await() & { return {m_handle}; }

private:
    Handle m_handle;
};

// A handle to a started routine. Done once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineEntry> e) : m_entry(std::move(e)) {}
    bool IsRunning() const;
    bool IsSet() const { return m_entry != nullptr; }
    const std::shared_ptr<RoutineEntry>& entry() const { return m_entry; }
    bool operator==(const RoutineHandle& o) const { return m_entry == o.m_entry; }

private:
    std::shared_ptr<RoutineEntry> m_entry;
};

// What a routine can wait for.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter Frame();
WaitAwaiter Frames(int count);
WaitAwaiter Seconds(float scaledSeconds);
WaitAwaiter RealSeconds(float seconds);
WaitAwaiter EndOfFrame();
WaitAwaiter PhysicsStep();
WaitAwaiter Until(std::function<bool()> predicate);
WaitAwaiter While(std::function<bool()> predicate);
WaitAwaiter Load(std::shared_ptr<AsyncOperation> operation);
WaitAwaiter Done(const RoutineHandle& other);
}  // namespace Wait

}  // namespace sky
