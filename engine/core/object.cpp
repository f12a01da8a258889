/*
 * Registers each Object in one process-wide table for its whole lifetime, so that a slot and id
 * pair can be turned back into a pointer. Constructors take a slot through Add, the destructor
 * gives it back through Remove, and lookups compare ids to reject handles to an earlier occupant.
 */
#include "engine/core/object.h"

#include <typeinfo>
#include <vector>

namespace sky {

namespace {
struct Entry {
    Object* ptr = nullptr;
    int id = 0;
};
struct Table {
    std::vector<Entry> entries{Entry{}};  // slot 0 is the null slot
    std::vector<uint32_t> freeSlots;
    int nextId = 1;
    size_t live = 0;
};
Table& T() {
    // Built on first use, inside the first Object constructor if need be, so objects with static
    // storage can register whatever their initialization order.
    static Table t;
    return t;
}
}  // namespace

Object::Object() { ObjectTable::Add(this); }
Object::Object(const Object&) { ObjectTable::Add(this); }
Object::~Object() { ObjectTable::Remove(this); }

std::string Object::DebugName() const { return typeid(*this).name(); }

void ObjectTable::Add(Object* obj) {
    Table& t = T();
    obj->m_id = t.nextId++;
    if (!t.freeSlots.empty()) {
        obj->m_slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        obj->m_slot = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    t.entries[obj->m_slot] = {obj, obj->m_id};
    ++t.live;
}

void ObjectTable::Remove(Object* obj) {
    Table& t = T();
    Entry& e = t.entries[obj->m_slot];
    if (e.ptr == obj) {
        e = {};
        t.freeSlots.push_back(obj->m_slot);
        --t.live;
    }
}

Object* ObjectTable::FindEvenIfDestroyed(uint32_t slot, int id) {
    Table& t = T();
    if (id == 0 || slot >= t.entries.size()) return nullptr;
    // If id 12 has left slot 5 and id 40 now holds it, the pair (5, 12) fails the id comparison
    // and yields null.
    const Entry& e = t.entries[slot];
    return e.id == id ? e.ptr : nullptr;
}

Object* ObjectTable::Find(uint32_t slot, int id) {
    Object* o = FindEvenIfDestroyed(slot, id);
    return (o && !o->IsDestroyed()) ? o : nullptr;
}

size_t ObjectTable::LiveCount() { return T().live; }

}  // namespace sky
