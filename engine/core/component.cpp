/*
 * Supplies the shared behaviour of components: lookups on the owning object, calls by method name,
 * and routines and delayed calls passed on to the current engine. The tag and name lookups also
 * work without an owner, returning static strings so that the reference stays valid.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace sky {

// Takes over just the enabled flag here. Owner, lifecycle flags and list slot keep their defaults,
// so a copy starts unattached and not yet created.
Component::Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}
Component::~Component() = default;

const MethodTable& Component::StaticMethods() {
    static const MethodTable table(nullptr, {});
    return table;
}

Transform* Component::transform() const { return m_object ? m_object->transform() : nullptr; }
const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return m_object ? m_object->tag() : untagged;
}
bool Component::CompareTag(std::string_view t) const { return tag() == t; }
const std::string& Component::name() const {
    static const std::string none;
    return m_object ? m_object->name() : none;
}

// Changes the component's own flag; isActiveAndEnabled reads m_activeEnabled, which is not written
// here. Setting the same value again does nothing.
void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Inside a scene builder or a copy the steps wait for the whole tree.
    if (m_object && !m_object->IsTemplate())
        if (Engine* e = Engine::TryCurrent()) e->OnComponentAttached(*this);
}

// Reached by a class that does not override Clone, so callers must be ready for null.
std::unique_ptr<Component> Component::Clone() const {
    Log::Error(std::string("component has no copy: ") + TypeName());
    return nullptr;
}

bool Component::CallByName(std::string_view method, const CallArg& arg) {
    // Methods is virtual, so the table is that of the actual class, and it may be null.
    const MethodTable* table = Methods();
    const MethodTable::Entry* e = table ? table->Find(method) : nullptr;
    if (!e) return false;
    e->invoke(*this, arg);
    return true;
}

std::string Component::DebugName() const {
    return std::string(TypeName()) + " on " + (m_object ? m_object->name() : std::string("<none>"));
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(const RoutineHandle& h) { Engine::Current().StopRoutine(h); }
void Component::StopAllRoutines() { Engine::Current().StopRoutines(*this); }
// A rate of 0 marks a single call, as opposed to InvokeRepeating.
void Component::Invoke(std::string_view m, float s) { Engine::Current().Invoke(*this, m, s, 0); }
void Component::InvokeRepeating(std::string_view m, float s, float rate) {
    Engine::Current().Invoke(*this, m, s, rate);
}
void Component::CancelInvoke(std::string_view m) { Engine::Current().CancelInvoke(*this, m); }
void Component::CancelInvoke() { Engine::Current().CancelInvoke(*this, {}); }
bool Component::IsInvoking(std::string_view m) const { return Engine::Current().IsInvoking(*this, m); }

}  // namespace sky
