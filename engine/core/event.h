#pragma once
// Multicast events raised synchronously. Raising iterates a snapshot, so
// connecting or disconnecting inside a handler is safe. A connection made on
// behalf of an object ends when that object is destroyed. An exception in a
// handler propagates to the raiser, whose callback boundary logs it.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace sky {

using EventToken = int;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    Event() = default;
    // Copying an object does not copy who listens to it.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    EventToken Connect(Handler h) { return Add(std::move(h), Ref<Object>()); }
    // Ends by itself when owner is destroyed.
    EventToken Connect(Object* owner, Handler h) { return Add(std::move(h), Ref<Object>(owner)); }
    void Disconnect(EventToken token) {
        std::erase_if(m_slots, [&](const Slot& s) { return s.token == token; });
    }
    void DisconnectOwner(const Object* owner) {
        if (!owner) return;
        int id = owner->GetInstanceID();
        std::erase_if(m_slots, [&](const Slot& s) { return s.owner.Id() == id; });
    }
    void Clear() { m_slots.clear(); }
    bool Empty() const { return m_slots.empty(); }
    size_t Count() const { return m_slots.size(); }

    void Raise(Args... args) {
        std::erase_if(m_slots, [](const Slot& s) { return s.owner.IsSet() && !s.owner.Alive(); });
        std::vector<Slot> snapshot = m_slots;
        for (const Slot& s : snapshot) {
            if (s.owner.IsSet() && !s.owner.Alive()) continue;
            if (!Contains(s.token)) continue;  // disconnected by an earlier handler
            s.handler(args...);
        }
    }
    // Like Raise, but each handler runs inside wrap(call), so a dispatch point can
    // catch and log per handler: one failing handler does not silence the rest.
    template <class Wrap>
    void RaiseWith(Wrap&& wrap, Args... args) {
        std::erase_if(m_slots, [](const Slot& s) { return s.owner.IsSet() && !s.owner.Alive(); });
        std::vector<Slot> snapshot = m_slots;
        for (const Slot& s : snapshot) {
            if (s.owner.IsSet() && !s.owner.Alive()) continue;
            if (!Contains(s.token)) continue;
            wrap([&] { s.handler(args...); });
        }
    }
    void operator()(Args... args) { Raise(args...); }
    void Invoke(Args... args) { Raise(args...); }
    EventToken operator+=(Handler h) { return Connect(std::move(h)); }

private:
    struct Slot {
        EventToken token;
        Ref<Object> owner;
        Handler handler;
    };
    EventToken Add(Handler h, Ref<Object> owner) {
        EventToken t = ++m_nextToken;
        m_slots.push_back({t, owner, std::move(h)});
        return t;
    }
    bool Contains(EventToken t) const {
        return std::any_of(m_slots.begin(), m_slots.end(), [&](const Slot& s) { return s.token == t; });
    }
    std::vector<Slot> m_slots;
    EventToken m_nextToken = 0;
};

}  // namespace sky
