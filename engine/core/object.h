#pragma once
// Base of everything a Ref can point at: scene objects and components.
// Each object gets an instance id that is never reused in the process, and a
// slot in the process-wide object table through which handles find it.
#include <cstdint>
#include <string>

namespace sky {

class Object {
public:
    Object();
    // A copy is a new object: new id, new slot, not destroyed.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return m_id; }
    uint32_t Slot() const { return m_slot; }
    // True from the Destroy call on; the memory stays valid until the destroy flush.
    bool IsDestroyed() const { return m_destroyed; }
    virtual std::string DebugName() const;

private:
    friend class Engine;
    friend class SceneObject;
    friend class ObjectTable;
    int m_id = 0;
    uint32_t m_slot = 0;
    bool m_destroyed = false;
};

// Slot table of live objects. Entries of freed objects are cleared; a slot is
// reused but an id never is, so a stale handle reads null.
class ObjectTable {
public:
    static Object* Find(uint32_t slot, int id);
    static Object* FindEvenIfDestroyed(uint32_t slot, int id);
    static size_t LiveCount();

private:
    friend class Object;
    static void Add(Object* obj);
    static void Remove(Object* obj);
};

}  // namespace sky
