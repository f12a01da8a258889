#pragma once
// Components live on scene objects and are called by the engine at fixed
// points of the frame. Every lifecycle step is a virtual with an empty default.
#include <cstddef>
#include <cstdint>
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

// The per-frame steps, one bit each: the engine keeps a list per step of the
// components whose class defines it, so a class without a step costs nothing
// there. The contact callbacks have a bit per kind (trigger, collision), so a
// contact is told only to the components that hear it.
enum StepBit : uint8_t {
    kPhysicsStepBit = 1,
    kFrameStepBit = 2,
    kAfterFrameStepBit = 4,
    kLateAfterFrameStepBit = 8,
    kTriggerCallbacksBit = 16,
    kCollisionCallbacksBit = 32,
    kEveryStep = 63,
};
// The class a component's SKY_COMPONENT names and the steps it defines; the
// engine trusts the steps only when the class is the component's own.
struct DeclaredSteps {
    const std::type_info* cls;
    uint8_t steps;
};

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
    // The steps this class defines (SKY_COMPONENT provides it); every step by default.
    virtual DeclaredSteps StepsDeclared() const { return {&typeid(Component), kEveryStep}; }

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
    // Whether its class defines that step or kind of callback (every one until
    // the engine has listed it).
    bool Defines(StepBit bit) const { return (m_steps & bit) != 0; }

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
    uint8_t m_steps = kEveryStep;  // the step lists it is in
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

namespace detail {
template <class A, class B>
inline constexpr bool kSameType = false;
template <class A>
inline constexpr bool kSameType<A, A> = true;
}  // namespace detail

// Whether C or a class between it and Component declares the step: the type of
// &C::Step names the class where lookup finds it. A step the check cannot see
// (private, or overloaded) counts as defined.
#define SKY_STEP_DEFINED_(C, Step)                                                                 \
    [] {                                                                                           \
        if constexpr (requires { &C::Step; })                                                      \
            return !::sky::detail::kSameType<decltype(&C::Step), void (::sky::Component::*)()>;     \
        else                                                                                       \
            return true;                                                                           \
    }()
#define SKY_CALLBACK_DEFINED_(C, Callback, Arg)                                                    \
    [] {                                                                                           \
        if constexpr (requires { &C::Callback; })                                                  \
            return !::sky::detail::kSameType<decltype(&C::Callback), void (::sky::Component::*)(Arg)>; \
        else                                                                                       \
            return true;                                                                           \
    }()
template <class C>
constexpr uint8_t StepsDefinedBy() {
    const bool trigger = SKY_CALLBACK_DEFINED_(C, TriggerEntered, Collider2D&) ||
                         SKY_CALLBACK_DEFINED_(C, TriggerStayed, Collider2D&) ||
                         SKY_CALLBACK_DEFINED_(C, TriggerExited, Collider2D&);
    const bool collision = SKY_CALLBACK_DEFINED_(C, CollisionEntered, const Collision2D&) ||
                           SKY_CALLBACK_DEFINED_(C, CollisionStayed, const Collision2D&) ||
                           SKY_CALLBACK_DEFINED_(C, CollisionExited, const Collision2D&);
    return (SKY_STEP_DEFINED_(C, PhysicsStep) ? kPhysicsStepBit : 0) |
           (SKY_STEP_DEFINED_(C, FrameStep) ? kFrameStepBit : 0) |
           (SKY_STEP_DEFINED_(C, AfterFrameStep) ? kAfterFrameStepBit : 0) |
           (SKY_STEP_DEFINED_(C, LateAfterFrameStep) ? kLateAfterFrameStepBit : 0) |
           (trigger ? kTriggerCallbacksBit : 0) | (collision ? kCollisionCallbacksBit : 0);
}
#undef SKY_CALLBACK_DEFINED_
#undef SKY_STEP_DEFINED_

}  // namespace sky

// Gives a concrete component class its copy and its type name.
#define SKY_COMPONENT(Class)                                                                       \
public:                                                                                            \
    std::unique_ptr<::sky::Component> Clone() const override { return std::make_unique<Class>(*this); } \
    const char* TypeName() const override { return #Class; }                                       \
    ::sky::DeclaredSteps StepsDeclared() const override {                                           \
        return {&typeid(Class), ::sky::StepsDefinedBy<Class>()};                                     \
    }

// For abstract bases: the type name only.
#define SKY_ABSTRACT_COMPONENT(Class)                                                              \
public:                                                                                            \
    const char* TypeName() const override { return #Class; }
