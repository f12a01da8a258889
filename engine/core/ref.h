#pragma once
// Ref<T>: a weak handle to an object or component. It holds a slot and an id;
// zero is null. A destroyed object's Ref reads null from the Destroy call on
// but keeps its identity: it compares equal to itself and still keys a map.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace sky {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: handles are made from pointers freely
        if (p) {
            const Object* o = p;
            m_slot = o->Slot();
            m_id = o->GetInstanceID();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : m_slot(o.RawSlot()), m_id(o.Id()) {}  // NOLINT

    // Null when never set, destroyed, or freed.
    T* Get() const { return Cast(ObjectTable::Find(m_slot, m_id)); }
    // Readable until the destroy flush, for code that inspects a dying object.
    T* GetEvenIfDestroyed() const { return Cast(ObjectTable::FindEvenIfDestroyed(m_slot, m_id)); }
    bool Alive() const { return Get() != nullptr; }
    bool alive() const { return Alive(); }
    explicit operator bool() const { return Alive(); }
    T* operator->() const {
        T* p = Get();
        SKY_ASSERT(p != nullptr);
        return p;
    }
    T& operator*() const { return *operator->(); }

    // The id this handle was made with; 0 for a null handle. Stays after destruction.
    int Id() const { return m_id; }
    uint32_t RawSlot() const { return m_slot; }
    bool IsSet() const { return m_id != 0; }
    void Reset() { m_slot = 0; m_id = 0; }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_id == b.m_id; }
    friend bool operator!=(const Ref& a, const Ref& b) { return a.m_id != b.m_id; }
    friend bool operator<(const Ref& a, const Ref& b) { return a.m_id < b.m_id; }
    // Compares with a raw pointer by identity; a null or dead handle equals nullptr.
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }

private:
    static T* Cast(Object* o) {
        if constexpr (std::is_same_v<T, Object>) return o;
        else return static_cast<T*>(o);
    }
    uint32_t m_slot = 0;
    int m_id = 0;
};

}  // namespace sky

template <class T>
struct std::hash<sky::Ref<T>> {
    size_t operator()(const sky::Ref<T>& r) const noexcept { return std::hash<int>()(r.Id()); }
};
