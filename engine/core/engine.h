#pragma once
// The engine context: it owns the objects, the clocks, the scenes, the
// routines and delayed calls, and the modules (physics, rendering, audio,
// input...). Static facades (Time::, Scenes::, Physics::) forward to the
// current context. Tests make a fresh context each.
//
// Implemented:
//   - scene objects (name, tag, layer, activation), components and behaviours with
//     every lifecycle step, execution order per class, a late after-frame slot
//   - Ref<T> handles with ids never reused; deferred, delayed and immediate destroy
//   - transforms: local and world values, both re-parenting modes, sibling order
//   - look-ups: same object, parents, children, all loaded scenes, by predicate,
//     by tag (active only, indexed), by kind (indexed by concrete class), by name;
//     kind and exact-class tests
//   - templates and copies with "(Clone)" names and remapped internal handles
//   - scenes: build list, sync and async loads with held activation, persistent
//     objects, the scene-loaded event, launch and shutdown hooks
//   - routines with every wait kind, delayed calls, calls by name (method tables)
//   - Event<...>, Delegate<...>, named Hooks for classes built later, link slots
//     (LinkSlot<Sig>: a std::function listed by name, so a test can check each is filled)
//   - Time, Random and seeded generators, Log with capture and once-only lines
//   - helpers: mathf.h, curve.h, gradient.h, colour.h, format.h, parse.h,
//     enum_text.h, checked.h
// Not yet:
//   - additive scene loads (every load replaces the active scene)
//   - editor-only steps (reset, validate, gizmos): never called
//   - ties in execution order follow creation order, not class registration order
//
// One frame, in this order (game logic depends on it):
//   1. clocks: unscaled delta capped at MaximumDeltaTime; scaled = unscaled x time scale
//   2. input polled once; its edges are shared by every physics step of the frame
//   3. physics phase, for each whole fixed step of scaled time (none at time scale 0):
//        first-frame steps still due, the modules' early slot (the learning
//        agents' decisions), every PhysicsStep, the modules' simulation
//        (transforms to bodies, the world step, bodies to transforms, contacts
//        dispatched), then routines waiting for a physics step
//   4. first-frame steps of components created or enabled since
//   5. UI pointer events
//   6. FrameStep
//   7. routines whose waits are over (start order), then delayed calls that came due
//   8. animators, timelines, particles
//   9. the camera director
//  10. AfterFrameStep by execution order, then the late after-frame slot
//  11. destroy flush
//  12. presentation preparation: trails, layouts, text meshes, audio voices
//  13. render
//  14. end-of-frame routines, then a second flush
//  15. activation of a finished scene load
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace sky {

class Routine;
class RoutineHandle;
class Scene;
class SceneLoadOperation;
struct RoutineEntry;
enum class LoadMode;
enum class WaitKind;

// A platform module, called by the engine at its points of the frame.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Lower runs first at each point.
    virtual int Priority() const { return 0; }
    virtual void PollInput() {}
    // At the start of each physics step, before any behaviour's PhysicsStep.
    virtual void PhysicsStepBegin(float fixedDelta) {}
    virtual void PhysicsSimulate(float fixedDelta) {}
    virtual void UIEvents() {}
    virtual void Animate(float delta, float unscaledDelta) {}
    virtual void CameraDirector(float delta) {}
    virtual void PresentPrep(float delta, float unscaledDelta) {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // An object gained or lost a component.
    virtual void ComponentListChanged(SceneObject& obj) {}
};

struct TimeState {
    // Due times within this much of the clock count as reached: float frame
    // deltas summed in double drift by a few nanoseconds per frame.
    static constexpr double kSlack = 1e-6;
    double gameTime = 0;        // scaled
    double frameStartTime = 0;  // scaled time at the start of the frame
    double unscaledTime = 0;
    double realTime = 0;
    double fixedTime = 0;
    double accumulator = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float timeScale = 1;
    float fixedDelta = 0.02f;
    float maximumDelta = 1.0f / 3.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inPhysicsStep = false;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // Runs the launch hooks and loads the first scene (or the first of the build list).
    void Launch(std::string_view firstScene = {});
    // One frame with the given unscaled delta.
    void Tick(float unscaledDelta);
    void StepFrames(int frames, float unscaledDelta = 1.0f / 60.0f);

    // Modules are made on first use.
    template <class M>
    M& Module() {
        auto it = m_moduleIndex.find(std::type_index(typeid(M)));
        if (it != m_moduleIndex.end()) return *static_cast<M*>(it->second);
        auto m = std::make_unique<M>();
        M* raw = m.get();
        AddModule(std::type_index(typeid(M)), std::move(m));
        return *raw;
    }
    template <class M>
    M* FindModule() const {
        auto it = m_moduleIndex.find(std::type_index(typeid(M)));
        return it == m_moduleIndex.end() ? nullptr : static_cast<M*>(it->second);
    }

    TimeState& time() { return m_time; }
    const TimeState& time() const { return m_time; }
    void SetTimeScale(float s) { m_time.timeScale = s > 0 ? s : 0; }

    // Objects.
    SceneObject* CreateObject(std::string_view name, Transform* parent = nullptr);
    void Destroy(Object* obj, float delaySeconds = 0);
    // Frees at once; refused inside physics callbacks (it then acts as Destroy).
    void DestroyImmediate(Object* obj);
    SceneObject* Instantiate(const SceneObject& source, Transform* parent = nullptr, bool keepWorld = false);
    // With active false the copy is made inactive whatever the source is: no
    // creation step runs until the caller activates it, so it can be set up first.
    SceneObject* Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                             Transform* parent = nullptr, bool active = true);
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // The same objects as FindAllWithTag without a copy: the engine keeps, per
    // tag, the list of objects that are active in the hierarchy, alive and not
    // templates, in creation order. The view is good until the next change of a
    // tag, an activation, a parent or a destruction (or the next call).
    std::span<SceneObject* const> ActiveWithTag(std::string_view tag) const;
    SceneObject* FindByName(std::string_view name) const;
    // Every object of every loaded scene, the persistent one included, in creation order.
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return m_objects; }
    int AliveObjectCount() const;
    // Look-ups by kind go through an index of every component by its concrete
    // class, so they cost the components of the matching classes rather than a
    // walk over every object. Answers come in creation order (object, then its
    // components in order), on active objects and enabled components unless
    // includeInactive; templates and destroyed components are never found.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        std::vector<Component*> found = KindMatches(KindTest<T>(), includeInactive);
        return found.empty() ? nullptr : KindCast<T>(found.front());
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Component*> found = KindMatches(KindTest<T>(), includeInactive);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(KindCast<T>(c));
        return out;
    }
    // How many components of exactly this concrete class the index holds (tests).
    size_t IndexedCount(const std::type_info& concrete) const;

    // The first component of type T (on active objects unless includeInactive) that satisfies pred.
    template <class T, class Pred>
    T* FindObjectOfTypeWhere(Pred&& pred, bool includeInactive = false) const {
        for (T* t : FindObjectsOfType<T>(includeInactive))
            if (pred(*t)) return t;
        return nullptr;
    }
    // Every object of the active scene: each root in order, then its descendants
    // in hierarchy order (pre-order), inactive ones included.
    std::vector<SceneObject*> ActiveSceneObjects() const;

    // Focus and pause notifications to every active and enabled component, in execution order.
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    bool InPhysicsCallback() const { return m_physicsCallbackDepth > 0; }
    void EnterPhysicsCallback() { ++m_physicsCallbackDepth; }
    void LeavePhysicsCallback() { --m_physicsCallbackDepth; }

    // Scenes.
    Scene& activeScene() { return *m_activeScene; }
    Scene& persistentScene() { return *m_persistentScene; }
    Scene& templateStore() { return *m_templateStore; }
    void LoadSceneNow(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    bool IsLoadingScene() const { return m_pendingLoad != nullptr; }
    Event<Scene&, LoadMode>& sceneLoaded() { return m_sceneLoaded; }
    void MakePersistent(SceneObject* obj);
    SceneObject* GetTemplate(std::string_view name);

    // Lifecycle batches: inside one, new objects and components wait; at its end
    // every touched tree runs its creation and enabled steps in hierarchy order.
    void BeginBatch() { ++m_batchDepth; }
    void EndBatch();

    // Routines and delayed calls.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Component& owner);
    void StopRoutinesOfObject(const SceneObject& obj);
    void Invoke(Component& owner, std::string_view method, float delay, float repeatRate);
    void CancelInvoke(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    uint64_t NextWaitSerial() const { return m_waitSerial; }

    // Engine internals used by SceneObject and Component.
    void OnComponentAttached(Component& c);
    void ComponentListChanged(SceneObject& obj);
    void RefreshTree(SceneObject& obj);
    void RefreshComponent(Component& c);
    void OnTagChanged(SceneObject& obj, const std::string& oldTag);
    // Brings the tag lists up to date for a tree whose activation, parent or
    // template state may have changed.
    void SyncFindable(SceneObject& root);
    // Runs a callback, logging an exception instead of letting it leave the frame.
    template <class F>
    // While a callback runs, destroyed objects are not freed (the caller may still
    // be inside one of them); the next flush outside every callback frees them.
    void Guard(const Object* context, const char* what, F&& f) {
        ++m_iterating;
        try {
            f();
        } catch (const std::exception& e) {
            ReportException(context, what, e.what());
        } catch (...) {
            ReportException(context, what, "unknown exception");
        }
        --m_iterating;
    }
    void ReportException(const Object* context, const char* what, const char* message);
    // Builds into this scene instead of the active one (templates, scene loads).
    Scene* buildScene() { return m_buildScene; }

private:
    using KindPredicate = bool (*)(Component*);
    template <class T>
    static KindPredicate KindTest() {
        return [](Component* c) { return KindCast<T>(c) != nullptr; };
    }
    // Every indexed component of the classes that pass the test (tried on one
    // member of each class), filtered and in creation order.
    std::vector<Component*> KindMatches(KindPredicate isKind, bool includeInactive) const;
    void IndexComponent(Component& c);
    void UnindexComponent(Component& c);
    void AddModule(std::type_index type, std::unique_ptr<EngineModule> m);
    void SyncFindableTree(SceneObject& obj, bool parentActive);
    void SetFindable(SceneObject& obj, bool findable);
    void MergePendingLive();
    void RunPendingStarts();
    template <class F>
    void ForEachRunnable(const char* step, StepBit list, F&& f);
    template <class F>
    void ForEachActiveEnabled(const char* step, F&& f);
    template <class F>
    void ForEachModule(const char* point, F&& f);
    void RunRoutines(WaitKind phase);
    void RunInvokes();
    void RunDelayedDestroys();
    void Flush();
    void MarkDestroyed(SceneObject& obj);
    void FreeObjects(const std::vector<SceneObject*>& roots);
    void RunDestroyedStep(Component& c);
    void DetachDying(SceneObject& obj);
    void AdvanceLoad();
    void DestroySceneObjects(Scene& scene);
    SceneObject* CopyTree(const SceneObject& src, Transform* parent,
                          std::unordered_map<const Object*, Object*>& map);
    void AddRoot(Scene& scene, SceneObject& obj);
    void RemoveRoot(SceneObject& obj);
    friend class SceneObject;

    TimeState m_time;
    std::vector<std::unique_ptr<EngineModule>> m_modules;
    std::unordered_map<std::type_index, EngineModule*> m_moduleIndex;

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<Component*> m_live;  // sorted by (execution order, id)
    // Per step, the members of m_live whose class defines it, in the same order.
    static constexpr int kStepLists = 4;
    std::vector<Component*> m_stepLists[kStepLists];
    std::vector<Component*> m_pendingLive;
    std::vector<Ref<Component>> m_startQueue;
    std::vector<Object*> m_destroyQueue;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> m_delayedDestroys;
    // Per tag ("Untagged" has none), the findable objects in creation order.
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<SceneObject*>, TagHash, std::equal_to<>> m_tagIndex;
    mutable std::vector<SceneObject*> m_untaggedScratch;
    // Every attached component by its concrete class; a member knows its place
    // in its list (Component::m_kindSlot), so leaving is a swap with the last.
    std::unordered_map<std::type_index, std::vector<Component*>> m_kindIndex;
    bool m_tearingDown = false;
    int m_batchDepth = 0;
    std::vector<Ref<SceneObject>> m_batchTouched;
    int m_iterating = 0;
    int m_physicsCallbackDepth = 0;

    std::vector<std::shared_ptr<RoutineEntry>> m_routines;
    uint64_t m_waitSerial = 1;
    struct InvokeEntry {
        Ref<Component> owner;
        std::string method;
        double due;
        float repeat;
        uint64_t seq;
    };
    std::vector<InvokeEntry> m_invokes;
    uint64_t m_invokeSeq = 0;

    std::unique_ptr<Scene> m_activeScene;
    std::vector<std::unique_ptr<Scene>> m_retiredScenes;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_templateStore;
    Scene* m_buildScene = nullptr;
    std::unordered_map<std::string, SceneObject*> m_templates;
    std::shared_ptr<SceneLoadOperation> m_pendingLoad;
    Event<Scene&, LoadMode> m_sceneLoaded;
    int m_nextSceneHandle = 1;

    Engine* m_previous = nullptr;
};

// Shorthands over the current context.
inline void Destroy(Object* obj, float delaySeconds = 0) { Engine::Current().Destroy(obj, delaySeconds); }
inline void DestroyImmediate(Object* obj) { Engine::Current().DestroyImmediate(obj); }
inline SceneObject* Instantiate(const SceneObject& src, const Vec3& pos, const Quat& rot = Quat::Identity(),
                                Transform* parent = nullptr, bool active = true) {
    return Engine::Current().Instantiate(src, pos, rot, parent, active);
}
inline SceneObject* Instantiate(const SceneObject& src, Transform* parent = nullptr, bool keepWorld = false) {
    return Engine::Current().Instantiate(src, parent, keepWorld);
}
template <class T>
T* Instantiate(const T& component, const Vec3& pos, const Quat& rot = Quat::Identity(),
               Transform* parent = nullptr) {
    SceneObject* copy = Engine::Current().Instantiate(*component.gameObject(), pos, rot, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
inline SceneObject* FindWithTag(std::string_view tag) { return Engine::Current().FindWithTag(tag); }
inline std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    return Engine::Current().FindAllWithTag(tag);
}
inline std::span<SceneObject* const> ActiveWithTag(std::string_view tag) {
    return Engine::Current().ActiveWithTag(tag);
}
inline SceneObject* FindObjectByName(std::string_view name) { return Engine::Current().FindByName(name); }
template <class T, class Pred>
T* FindObjectOfTypeWhere(Pred&& pred, bool includeInactive = false) {
    return Engine::Current().FindObjectOfTypeWhere<T>(std::forward<Pred>(pred), includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

// The 32 named layers, shared by physics, cameras and rendering.
class Layers {
public:
    static constexpr int kCount = 32;
    static void SetName(int layer, const std::string& name);
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    static void ResetToDefaults();
};

}  // namespace sky
