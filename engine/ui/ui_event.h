#pragma once
// UI events with two kinds of listeners: scene-bound calls (a target component
// and the name of one of its declared methods, optionally with a fixed
// argument), which are copied with the object, and run-time listeners added by
// code, which are not. Assigning a fresh event drops both.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/ref.h"

namespace sky {

// A scene-bound call. With `dynamic` set the event's own argument is passed;
// otherwise `argument` (none by default).
struct PersistentCall {
    Ref<Component> target;
    std::string methodName;
    CallArg argument;
    bool dynamic = false;
};

namespace detail {
inline CallArg ToCallArg() { return {}; }
inline CallArg ToCallArg(float v) { return CallArg::Float(v); }
inline CallArg ToCallArg(int v) { return CallArg::Int(v); }
inline CallArg ToCallArg(bool v) { return CallArg::Int(v ? 1 : 0); }
inline CallArg ToCallArg(const std::string& v) { return CallArg::String(v); }
inline CallArg ToCallArg(Vec2 v) { return CallArg::Vector(Vec3(v)); }
// Calls one scene-bound listener; a missing target or method warns and is skipped.
void InvokePersistent(const PersistentCall& call, const CallArg& dynamicArg);
}  // namespace detail

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    UIEvent() = default;
    // Copies (Instantiate) keep scene-bound calls only.
    UIEvent(const UIEvent& o) : m_persistent(o.m_persistent) {}
    UIEvent& operator=(const UIEvent& o) {
        m_persistent = o.m_persistent;
        m_listeners.clear();
        return *this;
    }

    int AddListener(Listener l) {
        m_listeners.push_back({++m_nextToken, std::move(l)});
        return m_nextToken;
    }
    void RemoveListener(int token) {
        std::erase_if(m_listeners, [&](const Slot& s) { return s.token == token; });
    }
    // Run-time listeners only; scene-bound calls stay.
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void AddPersistentListener(Component* target, std::string method, CallArg argument = {}) {
        m_persistent.push_back({Ref<Component>(target), std::move(method), std::move(argument), false});
    }
    void AddDynamicPersistentListener(Component* target, std::string method) {
        m_persistent.push_back({Ref<Component>(target), std::move(method), {}, true});
    }
    int GetPersistentEventCount() const { return static_cast<int>(m_persistent.size()); }
    Component* GetPersistentTarget(int i) const {
        SKY_FAIL_IF(i < 0 || i >= GetPersistentEventCount(), nullptr);
        return m_persistent[static_cast<size_t>(i)].target.Get();
    }
    std::string GetPersistentMethodName(int i) const {
        SKY_FAIL_IF(i < 0 || i >= GetPersistentEventCount(), std::string());
        return m_persistent[static_cast<size_t>(i)].methodName;
    }
    const std::vector<PersistentCall>& persistentCalls() const { return m_persistent; }

    // Scene-bound calls first, then run-time listeners in the order added. A
    // listener that throws is logged and the others still run.
    void Invoke(Args... args) {
        CallArg dyn = detail::ToCallArg(args...);
        std::vector<PersistentCall> calls = m_persistent;
        for (const PersistentCall& c : calls) detail::InvokePersistent(c, dyn);
        std::vector<Slot> snapshot = m_listeners;
        for (const Slot& s : snapshot) {
            bool still = std::any_of(m_listeners.begin(), m_listeners.end(),
                                     [&](const Slot& x) { return x.token == s.token; });
            if (still) Engine::Current().Guard(nullptr, "UI event listener", [&] { s.listener(args...); });
        }
    }

    void RemapRefs(RefRemap& remap) {
        for (PersistentCall& c : m_persistent) remap(c.target);
    }

private:
    struct Slot {
        int token;
        Listener listener;
    };
    std::vector<PersistentCall> m_persistent;
    std::vector<Slot> m_listeners;
    int m_nextToken = 0;
};

}  // namespace sky
