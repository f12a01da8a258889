#pragma once
// Components live on scene objects and are called by the engine at fixed
// points of the frame. Every lifecycle step is a virtual with an empty default.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/kind_cast.h"
#include "engine/core/methods.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace sky {

class SceneObject;
class Transform;
class Collider2D;
struct Collision2D;
class RefRemap;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    SceneObject* gameObject() const { return m_object; }
    Transform* transform() const;
    // The tag and name of the owning object.
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return m_activeEnabled; }

    // Copies this component for Instantiate. SKY_COMPONENT(Class) provides it.
    virtual std::unique_ptr<Component> Clone() const;
    virtual const char* TypeName() const { return "Component"; }
    // Remaps handles into the copied tree; a class with such fields overrides it
    // and calls its base first.
    virtual void RemapRefs(RefRemap& remap) {}
    // Lower runs first in the physics, frame and after-frame steps. Ties keep creation order.
    virtual int ExecutionOrder() const { return 0; }

    static const MethodTable& StaticMethods();
    virtual const MethodTable* Methods() const { return &StaticMethods(); }
    // Calls a named operation of this component's table; false when it has none.
    bool CallByName(std::string_view name, const CallArg& arg = {});

    std::string DebugName() const override;

    // Lifecycle steps.
    virtual void CreationStep() {}
    virtual void EnabledStep() {}
    virtual void FirstFrameStep() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void AfterFrameStep() {}
    // A late after-frame slot for the one class that must see every other write.
    virtual void LateAfterFrameStep() {}
    virtual void DisabledStep() {}
    virtual void DestroyedStep() {}
    virtual void FocusChanged(bool focused) {}
    virtual void PauseChanged(bool paused) {}
    virtual void TriggerEntered(Collider2D& other) {}
    virtual void TriggerStayed(Collider2D& other) {}
    virtual void TriggerExited(Collider2D& other) {}
    virtual void CollisionEntered(const Collision2D& c) {}
    virtual void CollisionStayed(const Collision2D& c) {}
    virtual void CollisionExited(const Collision2D& c) {}
    virtual void MouseUpAsButton() {}

    // Routines and delayed calls are owned by the component that starts them.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    void Invoke(std::string_view method, float seconds);
    void InvokeRepeating(std::string_view method, float seconds, float rate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    // Engine bookkeeping.
    bool Created() const { return m_created; }
    bool Started() const { return m_started; }
    bool CanRunSteps() const { return m_activeEnabled && m_started && !IsDestroyed(); }

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_activeEnabled = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_registered = false;
    bool m_destroyedStepDone = false;
    int m_order = 0;
    size_t m_kindSlot = kNotIndexed;  // place in the engine's list of this class
    static constexpr size_t kNotIndexed = static_cast<size_t>(-1);
};

// Kind-of test (the class or any class derived from it, interfaces included)
// and exact-class test.
template <class T>
bool IsKind(const Object* o) {
    return KindCast<T>(o) != nullptr;
}
template <class T>
bool IsExactly(const Object* o) {
    return o && typeid(*o) == typeid(T);
}

// Game behaviours: the kind that game code writes.
class Behaviour : public Component {
public:
    const char* TypeName() const override { return "Behaviour"; }
};

// Maps handles from a source tree to its copy during Instantiate.
class RefRemap {
public:
    virtual ~RefRemap() = default;
    virtual Object* Map(Object* source) const = 0;
    template <class T>
    void operator()(Ref<T>& r) const {
        if (!r.IsSet()) return;
        if (Object* m = Map(r.GetEvenIfDestroyed())) r = Ref<T>(static_cast<T*>(m));
    }
    template <class C>
    auto operator()(C& container) const -> decltype(container.begin(), void()) {
        for (auto& r : container) (*this)(r);
    }
    template <class A, class B, class... Rest>
    void operator()(A& a, B& b, Rest&... rest) const {
        (*this)(a);
        (*this)(b);
        ((*this)(rest), ...);
    }
};

}  // namespace sky

// Gives a concrete component class its copy and its type name.
#define SKY_COMPONENT(Class)                                                                       \
public:                                                                                            \
    std::unique_ptr<::sky::Component> Clone() const override { return std::make_unique<Class>(*this); } \
    const char* TypeName() const override { return #Class; }

// For abstract bases: the type name only.
#define SKY_ABSTRACT_COMPONENT(Class)                                                              \
public:                                                                                            \
    const char* TypeName() const override { return #Class; }
