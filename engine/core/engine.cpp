/*
 * Runs the frame loop and manages scene objects from creation to freeing. Tick drives a frame in a
 * fixed order, from clocks, input and physics through frame steps, routines and animation to the
 * flush, rendering and scene activation. RefreshComponent turns enabled and active state into
 * creation, enabled and disabled steps, and batches put those off until a whole tree is built.
 * Destroy marks and queues; Flush runs the final steps and frees the memory, but puts off freeing
 * while m_iterating shows that a dispatch loop is running. Tag and class indexes are kept up to
 * date alongside, for the look-ups.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_set>

#include "engine/core/detail/routine_entry.h"
#include "engine/core/hierarchy_changes.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace sky {

namespace {
// Engines nest: each remembers the one it replaced in m_previous and puts it back when destroyed,
// so they must be destroyed in reverse order of creation.
Engine* g_current = nullptr;
constexpr std::string_view kUntagged = "Untagged";

// Sort order of m_live and the step lists: execution order first, then instance id, so equal
// orders keep a stable sequence. Orders -5, 0, 0 with ids 9, 3, 7 run as 9, 3, 7.
bool LiveLess(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

// Becomes the current engine before it makes its scenes. The active scene starts out as the build
// scene too, which is where CreateObject puts objects without a parent.
Engine::Engine() {
    // A fresh run: once-only warnings may be written again.
    if (!g_current) Log::ResetOnce();
    m_previous = g_current;
    g_current = this;
    m_activeScene = std::make_unique<Scene>();
    m_activeScene->m_name = "Untitled";
    m_activeScene->m_handle = m_nextSceneHandle++;
    m_activeScene->m_loaded = true;
    m_persistentScene = std::make_unique<Scene>();
    m_persistentScene->m_name = "DontDestroyOnLoad";
    m_persistentScene->m_persistent = true;
    m_persistentScene->m_loaded = true;
    m_templateStore = std::make_unique<Scene>();
    m_templateStore->m_name = "Templates";
    m_templateStore->m_templateStore = true;
    m_buildScene = m_activeScene.get();
}

// Tears down in order of dependence: routines, live objects with their final steps, whatever is
// left in m_objects, then modules. Modules outlive the objects, so steps run by the flush can
// still use them. g_current is restored last, so Current() answers with this engine until the end.
Engine::~Engine() {
    // Routines first: their frames may hold handles into objects. Frames die
    // now even where a RoutineHandle outlives the context.
    for (auto& e : m_routines)
        if (!e->running) e->top = Routine();
    m_routines.clear();
    m_invokes.clear();
    m_pendingLoad.reset();
    // As on quitting: everything still alive gets its disable and destroyed steps,
    // so statics that components clear there do not outlive the context.
    for (Scene* s : {m_activeScene.get(), m_persistentScene.get()}) {
        // Walks a copy of the roots, so the loop does not depend on the scene's own list staying
        // unchanged.
        auto roots = s->m_roots;
        for (SceneObject* r : roots) Destroy(r);
    }
    for (auto& s : m_retiredScenes) {
        auto roots = s->m_roots;
        for (SceneObject* r : roots) Destroy(r);
    }
    Flush();
    // Steps run by the flush may have started new routines.
    m_routines.clear();
    ++m_iterating;  // no callbacks while tearing down
    m_kindIndex.clear();
    // Keeps IndexComponent from filling the cleared m_kindIndex while the remaining objects, such
    // as templates, are freed.
    m_tearingDown = true;
    m_objects.clear();
    --m_iterating;
    m_modules.clear();
    m_moduleIndex.clear();
    LaunchHooks::Run(LaunchPhase::Shutdown);
    g_current = m_previous;
}

Engine& Engine::Current() {
    SKY_ASSERT(g_current != nullptr);
    return *g_current;
}
Engine* Engine::TryCurrent() { return g_current; }

// Keeps m_modules sorted by ascending priority, a newcomer going behind its equals: adding 10 to
// 0, 10, 20 puts it third. m_modules owns the module; the type index holds only a raw pointer.
void Engine::AddModule(std::type_index type, std::unique_ptr<EngineModule> m) {
    EngineModule* raw = m.get();
    m_moduleIndex[type] = raw;
    auto pos = std::upper_bound(m_modules.begin(), m_modules.end(), raw,
                                [](EngineModule* a, const std::unique_ptr<EngineModule>& b) {
                                    return a->Priority() < b->Priority();
                                });
    m_modules.insert(pos, std::move(m));
}

void Engine::ReportException(const Object* context, const char* what, const char* message) {
    Log::Error(std::string("exception in ") + what + ": " + message, context);
}

// ---------------------------------------------------------------- launch and frames

void Engine::Launch(std::string_view firstScene) {
    LaunchHooks::Run(LaunchPhase::BeforeFirstScene);
    std::string name(firstScene);
    // An empty name stands for the first entry in Scenes. If there is none either, nothing is
    // loaded, yet both launch hooks still run.
    if (name.empty() && Scenes::Count() > 0) name = Scenes::NameAt(0);
    if (!name.empty()) LoadSceneNow(name);
    LaunchHooks::Run(LaunchPhase::AfterFirstScene);
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

void Engine::Tick(float unscaledDelta) {
    TimeState& t = m_time;
    // 1. clocks
    float ud = std::clamp(unscaledDelta, 0.0f, t.maximumDelta);
    // Game clocks use the clamped delta, realTime the raw one. With maximumDelta 0.1 and timeScale
    // 2, a hitch of 0.5 seconds adds 0.1 to unscaledTime, 0.2 to gameTime and 0.5 to realTime.
    t.unscaledDelta = ud;
    t.delta = ud * t.timeScale;
    t.realTime += std::max(0.0f, unscaledDelta);
    t.unscaledTime += ud;
    t.gameTime += t.delta;
    t.frameStartTime = t.gameTime;
    ++t.frameCount;

    // 2. input
    ForEachModule("input", [](EngineModule& m) { m.PollInput(); });

    // 3. physics phase
    if (t.timeScale > 0) {
        // Fixed steps use up the accumulated game time: with fixedDelta 0.02, a delta of 0.05 runs
        // two steps and carries 0.01 over, so the next such frame runs three. A timeScale of 0
        // skips this phase, while frame steps still run with a delta of 0.
        t.accumulator += t.delta;
        // Limits the backlog to about one longest frame plus half a step, so time left unspent
        // cannot pile up into ever more steps.
        double maxAcc = static_cast<double>(t.maximumDelta) * std::max(1.0f, t.timeScale);
        t.accumulator = std::min(t.accumulator, maxAcc + t.fixedDelta * 0.5);
        // The tolerance lets a step run when rounding has left the accumulator a hair below
        // fixedDelta. It may then end slightly negative, which the next frame makes up for.
        while (t.accumulator >= t.fixedDelta - 1e-7) {
            t.accumulator -= t.fixedDelta;
            t.fixedTime += t.fixedDelta;
            t.inPhysicsStep = true;
            // Inside the loop, so a component enabled during one physics step gets its
            // FirstFrameStep before the next one begins.
            RunPendingStarts();
            ForEachModule("physics step begin", [&](EngineModule& m) { m.PhysicsStepBegin(t.fixedDelta); });
            ForEachRunnable("PhysicsStep", kPhysicsStepBit, [](Component& c) { c.PhysicsStep(); });
            ForEachModule("physics", [&](EngineModule& m) { m.PhysicsSimulate(t.fixedDelta); });
            RunRoutines(WaitKind::PhysicsStep);
            t.inPhysicsStep = false;
        }
    }
    // Scaled time of the frame: where the physics clock has not reached it, keep the frame's.

    // 4. first-frame steps
    RunPendingStarts();
    // 5. UI events
    ForEachModule("UI events", [](EngineModule& m) { m.UIEvents(); });
    // 6. frame steps
    ForEachRunnable("FrameStep", kFrameStepBit, [](Component& c) { c.FrameStep(); });
    // 7. routines, then delayed calls
    RunRoutines(WaitKind::None);
    RunInvokes();
    // Objects that fall due here are only queued; their after-frame steps are past and their
    // memory goes no later than the flushes of this frame allow.
    RunDelayedDestroys();
    // 8. animators, timelines, particles
    ForEachModule("animation", [&](EngineModule& m) { m.Animate(t.delta, t.unscaledDelta); });
    // 9. camera director
    ForEachModule("camera director", [&](EngineModule& m) { m.CameraDirector(t.delta); });
    // 10. after-frame steps, then the late slot
    ForEachRunnable("AfterFrameStep", kAfterFrameStepBit, [](Component& c) { c.AfterFrameStep(); });
    ForEachRunnable("LateAfterFrameStep", kLateAfterFrameStepBit, [](Component& c) { c.LateAfterFrameStep(); });
    // 11. destroy flush
    Flush();
    // 12. presentation preparation
    ForEachModule("presentation", [&](EngineModule& m) { m.PresentPrep(t.delta, t.unscaledDelta); });
    // 13. render
    ForEachModule("render", [](EngineModule& m) { m.Render(); });
    // 14. end of frame
    RunRoutines(WaitKind::EndOfFrame);
    ForEachModule("end of frame", [](EngineModule& m) { m.EndOfFrame(); });
    // Handles what was destroyed since the first flush, by presentation, rendering or end-of-frame
    // routines, so those final steps have run before a new scene is activated.
    Flush();
    // 15. scene activation
    AdvanceLoad();
}

// A module that throws loses only its own part of the frame. Index loop: a
// module may make another on first use.
template <class F>
void Engine::ForEachModule(const char* point, F&& f) {
    for (size_t i = 0; i < m_modules.size(); ++i) {
        EngineModule* m = m_modules[i].get();
        Guard(nullptr, point, [&] { f(*m); });
    }
}

namespace {
// The step lists a component belongs in: those its class defines, or all of
// them when its class did not say (no SKY_COMPONENT of its own).
uint8_t StepListsOf(const Component& c) {
    // A class without its own SKY_COMPONENT inherits its base's declaration, so cls names the base
    // rather than the real type. Relying on it would miss steps the subclass adds, hence every
    // list.
    const DeclaredSteps d = c.StepsDeclared();
    return *d.cls == typeid(c) ? d.steps : static_cast<uint8_t>(kEveryStep);
}
// Turns a single-bit flag into a list position: 4, binary 100, gives 2. This matches the 1u << k
// test in MergePendingLive.
int StepListIndex(StepBit bit) { return std::countr_zero(static_cast<unsigned>(bit)); }
}  // namespace

// Moves newly registered components into m_live and their step lists by sorted insertion. They
// wait in m_pendingLive until a dispatch is about to start, since inserting during a walk would
// shift entries and make it repeat components. One destroyed while waiting is not inserted.
void Engine::MergePendingLive() {
    if (m_pendingLive.empty()) return;
    for (Component* c : m_pendingLive) {
        if (c->IsDestroyed()) continue;
        c->m_order = c->ExecutionOrder();
        c->m_steps = StepListsOf(*c);
        m_live.insert(std::upper_bound(m_live.begin(), m_live.end(), c, LiveLess), c);
        for (int k = 0; k < kStepLists; ++k) {
            if (!(c->m_steps & (1u << k))) continue;
            auto& list = m_stepLists[k];
            list.insert(std::upper_bound(list.begin(), list.end(), c, LiveLess), c);
        }
    }
    m_pendingLive.clear();
}

// Each step walks only the components whose class defines it; they keep the
// order of m_live.
template <class F>
void Engine::ForEachRunnable(const char* step, StepBit bit, F&& f) {
    MergePendingLive();
    // While this is above zero Flush puts off freeing, so the raw pointers in the list stay valid
    // even when a step destroys its own component.
    ++m_iterating;
    const std::vector<Component*>& list = m_stepLists[StepListIndex(bit)];
    // New components land in m_pendingLive, so the list does not move under us.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->CanRunSteps()) continue;
        Guard(c, step, [&] { f(*c); });
    }
    --m_iterating;
}

// Gives each queued component its one FirstFrameStep. The queue is swapped out before the walk and
// the outer loop repeats, so components enabled by a FirstFrameStep get theirs within the same
// call.
void Engine::RunPendingStarts() {
    while (!m_startQueue.empty()) {
        std::vector<Ref<Component>> queue;
        queue.swap(m_startQueue);
        for (const Ref<Component>& r : queue) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before the checks, so a component that was disabled while waiting can be
            // queued again when RefreshComponent next enables it.
            c->m_startQueued = false;
            if (c->m_started || !c->m_activeEnabled) continue;
            // Set before the call, so the step is not repeated if it throws or switches the
            // component off and on again.
            c->m_started = true;
            Guard(c, "FirstFrameStep", [&] { c->FirstFrameStep(); });
        }
    }
}

// Unlike the frame steps, these reach components that have not had their first frame yet.
template <class F>
void Engine::ForEachActiveEnabled(const char* step, F&& f) {
    MergePendingLive();
    ++m_iterating;
    for (size_t i = 0; i < m_live.size(); ++i) {
        Component* c = m_live[i];
        if (!c->m_activeEnabled || c->IsDestroyed()) continue;
        Guard(c, step, [&] { f(*c); });
    }
    --m_iterating;
}

void Engine::NotifyFocus(bool focused) {
    ForEachActiveEnabled("FocusChanged", [focused](Component& c) { c.FocusChanged(focused); });
}
void Engine::NotifyPause(bool paused) {
    ForEachActiveEnabled("PauseChanged", [paused](Component& c) { c.PauseChanged(paused); });
}

// Inactive objects are included, destroyed ones are not. Objects in the persistent scene are not
// listed.
std::vector<SceneObject*> Engine::ActiveSceneObjects() const {
    std::vector<SceneObject*> out;
    for (SceneObject* root : m_activeScene->m_roots)
        root->VisitTree([&](SceneObject* o) {
            if (o->IsDestroyed()) return false;
            out.push_back(o);
            return true;
        });
    return out;
}

// ---------------------------------------------------------------- objects and lifecycle

SceneObject* Engine::CreateObject(std::string_view name, Transform* parent) {
    // A child joins its parent's scene; a root goes to m_buildScene, which Instantiate may
    // redirect while it copies.
    Scene* scene = parent && parent->gameObject() ? parent->gameObject()->scene() : m_buildScene;
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name, scene));
    SceneObject* obj = owned.get();
    m_objects.push_back(std::move(owned));
    // The transform is always the first component. m_components owns it, and m_transform is a
    // plain pointer to the same object.
    auto t = std::make_unique<Transform>();
    obj->m_transform = t.get();
    t->m_object = obj;
    obj->m_components.push_back(std::move(t));
    IndexComponent(*obj->m_transform);
    if (parent) obj->m_transform->SetParent(parent, false);
    else AddRoot(*scene, *obj);
    // Inside a batch the refresh waits for EndBatch, so steps see the tree with its components and
    // parents in place.
    if (m_batchDepth > 0) m_batchTouched.push_back(obj);
    else RefreshTree(*obj);
    return obj;
}

void Engine::AddRoot(Scene& scene, SceneObject& obj) {
    obj.m_scene = &scene;
    if (std::find(scene.m_roots.begin(), scene.m_roots.end(), &obj) == scene.m_roots.end())
        scene.m_roots.push_back(&obj);
}

void Engine::RemoveRoot(SceneObject& obj) {
    // DetachDying clears m_scene, and such an object has no root list to leave.
    if (!obj.m_scene) return;
    auto& roots = obj.m_scene->m_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &obj), roots.end());
}

void Engine::ComponentListChanged(SceneObject& obj) {
    CountHierarchyChange();
    for (const auto& m : m_modules) m->ComponentListChanged(obj);
}

void Engine::OnComponentAttached(Component& c) {
    SceneObject* obj = c.gameObject();
    // Components of templates get no lifecycle steps.
    if (obj->IsTemplate()) return;
    if (m_batchDepth > 0) {
        m_batchTouched.push_back(obj);
        return;
    }
    RefreshComponent(c);
}

// Only the outermost call does the work. It reduces the touched objects to their distinct roots
// and refreshes each tree once, so ten components added to one new object cost a single walk.
void Engine::EndBatch() {
    SKY_ASSERT(m_batchDepth > 0);
    if (--m_batchDepth > 0) return;
    // Held as references, since an object touched early in the batch may be gone by now. The list
    // is swapped out because the depth is already 0 and steps run below may open a batch of their
    // own.
    std::vector<Ref<SceneObject>> touched;
    touched.swap(m_batchTouched);
    std::vector<SceneObject*> roots;
    for (const auto& r : touched) {
        SceneObject* o = r.Get();
        if (!o || o->IsTemplate()) continue;
        SceneObject* root = o->transform()->root()->gameObject();
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (SceneObject* root : roots)
        if (!root->IsDestroyed()) RefreshTree(*root);
}

// Brings the components of a tree in line with its active state, parents before children.
// m_wasActive holds the state seen last time, so routines are stopped only on the change from
// active to inactive.
void Engine::RefreshTree(SceneObject& obj) {
    if (obj.IsTemplate() || obj.IsDestroyed()) return;
    bool active = obj.activeInHierarchy();
    if (!active && obj.m_wasActive) StopRoutinesOfObject(obj);
    obj.m_wasActive = active;
    // Loops by index because a step may add components to this object and so move the vector's
    // storage.
    for (size_t i = 0; i < obj.m_components.size(); ++i) {
        Component* c = obj.m_components[i].get();
        if (c == obj.m_transform) continue;
        RefreshComponent(*c);
        if (obj.IsDestroyed()) return;
    }
    // Steps may destroy or move children, so the walk uses references taken beforehand and skips
    // children that are gone.
    std::vector<Ref<SceneObject>> kids;
    for (Transform* t : obj.m_transform->children()) kids.emplace_back(t->gameObject());
    for (const auto& k : kids)
        if (SceneObject* o = k.Get()) RefreshTree(*o);
}

// Compares the wanted state, enabled on an active object, with m_activeEnabled and runs steps only
// for a difference. Calling it again without a change does nothing.
void Engine::RefreshComponent(Component& c) {
    SceneObject* obj = c.gameObject();
    if (c.IsDestroyed() || !obj || obj->IsTemplate() || &c == obj->m_transform) return;
    bool want = c.m_enabled && obj->activeInHierarchy();
    if (want && !c.m_activeEnabled) {
        if (!c.m_created) {
            // Set before CreationStep, so a nested refresh caused by that step does not run it a
            // second time.
            c.m_created = true;
            if (!c.m_registered) {
                c.m_registered = true;
                m_pendingLive.push_back(&c);
            }
            Guard(&c, "CreationStep", [&] { c.CreationStep(); });
            // CreationStep may have destroyed or disabled the component, or a nested refresh may
            // have enabled it already. If it was disabled, a later refresh goes straight to
            // EnabledStep, because m_created stays set.
            if (c.IsDestroyed() || !(c.m_enabled && obj->activeInHierarchy()) || c.m_activeEnabled) return;
        }
        c.m_activeEnabled = true;
        Guard(&c, "EnabledStep", [&] { c.EnabledStep(); });
        // FirstFrameStep waits for RunPendingStarts. A component that has started, or is already
        // waiting, is not queued again when re-enabled.
        if (!c.m_started && !c.m_startQueued && !c.IsDestroyed()) {
            c.m_startQueued = true;
            m_startQueue.emplace_back(&c);
        }
    } else if (!want && c.m_activeEnabled) {
        c.m_activeEnabled = false;
        Guard(&c, "DisabledStep", [&] { c.DisabledStep(); });
    }
}

void Engine::OnTagChanged(SceneObject& obj, const std::string& oldTag) {
    // The object already carries its new tag, so its entry must be found through oldTag. Clearing
    // m_findable makes the SetFindable call below insert it under the new tag instead of seeing no
    // change.
    if (obj.m_findable) {
        auto it = m_tagIndex.find(oldTag);
        if (it != m_tagIndex.end()) std::erase(it->second, &obj);
        obj.m_findable = false;
    }
    SetFindable(obj, obj.activeInHierarchy());
}

// "Untagged", the tag of nearly everything, has no list: a search for it scans.
void Engine::SetFindable(SceneObject& obj, bool activeInHierarchy) {
    // m_findable records whether the object is in its tag's list. A call that changes nothing
    // returns early, so no object is listed twice.
    const bool want = activeInHierarchy && obj.m_tag != kUntagged && !obj.IsDestroyed() && !obj.IsTemplate();
    if (want == obj.m_findable) return;
    obj.m_findable = want;
    auto& list = m_tagIndex[obj.m_tag];
    // Creation order, so "the first with a tag" is stable.
    auto pos = std::lower_bound(list.begin(), list.end(), &obj, [](SceneObject* a, SceneObject* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    if (want) list.insert(pos, &obj);
    else if (pos != list.end() && *pos == &obj) list.erase(pos);
}

// Only the starting object asks its parent for the active state. From there SyncFindableTree hands
// the result down, so each object needs one test instead of a climb to its root.
void Engine::SyncFindable(SceneObject& root) {
    Transform* parent = root.transform()->parent();
    SyncFindableTree(root, !parent || parent->gameObject()->activeInHierarchy());
}

void Engine::SyncFindableTree(SceneObject& obj, bool parentActive) {
    const bool active = parentActive && obj.m_activeSelf;
    SetFindable(obj, active);
    for (Transform* t : obj.m_transform->children()) SyncFindableTree(*t->gameObject(), active);
}

void Engine::IndexComponent(Component& c) {
    CountHierarchyChange();  // a component joined some tree (added or copied)
    if (m_tearingDown || c.m_kindSlot != Component::kNotIndexed) return;
    std::vector<Component*>& list = m_kindIndex[std::type_index(typeid(c))];
    // The remembered position lets UnindexComponent remove the component without searching the
    // list.
    c.m_kindSlot = list.size();
    list.push_back(&c);
}

// Removes in constant time by moving the last entry into the gap: taking b out of a, b, c, d
// leaves a, d, c, with d's slot now 1. The list therefore loses its creation order, and
// KindMatches has to sort.
void Engine::UnindexComponent(Component& c) {
    if (c.m_kindSlot == Component::kNotIndexed) return;
    auto it = m_kindIndex.find(std::type_index(typeid(c)));
    const size_t slot = c.m_kindSlot;
    c.m_kindSlot = Component::kNotIndexed;
    // A remembered slot that does not hold this component is ignored, so no other component is
    // removed in its place.
    if (it == m_kindIndex.end() || slot >= it->second.size() || it->second[slot] != &c) return;
    std::vector<Component*>& list = it->second;
    list[slot] = list.back();
    list[slot]->m_kindSlot = slot;
    list.pop_back();
}

// Counts the exact class without derived ones, and includes components of inactive objects and
// templates, which KindMatches can filter out.
size_t Engine::IndexedCount(const std::type_info& concrete) const {
    auto it = m_kindIndex.find(std::type_index(concrete));
    return it == m_kindIndex.end() ? 0 : it->second.size();
}

std::vector<Component*> Engine::KindMatches(KindPredicate isKind, bool includeInactive) const {
    std::vector<Component*> out;
    for (const auto& [type, list] : m_kindIndex) {
        if (list.empty() || !isKind(list.front())) continue;  // one concrete class per list
        for (Component* c : list) {
            const SceneObject* o = c->gameObject();
            if (c->IsDestroyed() || !o || o->IsDestroyed() || o->IsTemplate()) continue;
            if (!includeInactive && (!o->activeInHierarchy() || !c->enabled())) continue;
            out.push_back(c);
        }
    }
    // Ids grow with creation: objects in the order they were made, and each
    // object's components in the order they were added.
    std::sort(out.begin(), out.end(), [](const Component* a, const Component* b) {
        const int oa = a->gameObject()->GetInstanceID(), ob = b->gameObject()->GetInstanceID();
        return oa != ob ? oa < ob : a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    std::span<SceneObject* const> found = ActiveWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    // The view is copied into the result, so the caller's list does not change when objects are
    // later retagged, switched off or destroyed.
    std::span<SceneObject* const> found = ActiveWithTag(tag);
    return {found.begin(), found.end()};
}

// The returned view is no snapshot. The next untagged search refills m_untaggedScratch, and tag
// lists change as objects are activated, retagged or destroyed. Code that may cause such changes
// while walking the result needs FindAllWithTag.
std::span<SceneObject* const> Engine::ActiveWithTag(std::string_view tag) const {
    if (tag == kUntagged) {
        m_untaggedScratch.clear();
        for (const auto& o : m_objects)
            if (o->m_tag == kUntagged && !o->IsDestroyed() && !o->IsTemplate() && o->activeInHierarchy())
                m_untaggedScratch.push_back(o.get());
        return m_untaggedScratch;
    }
    auto it = m_tagIndex.find(tag);
    if (it == m_tagIndex.end()) return {};
    return it->second;
}

SceneObject* Engine::FindByName(std::string_view name) const {
    // Hierarchy order: persistent roots after the active scene's, each tree pre-order.
    for (Scene* s : {m_activeScene.get(), m_persistentScene.get()}) {
        for (SceneObject* root : s->m_roots) {
            SceneObject* found = nullptr;
            root->VisitTree([&](SceneObject* o) {
                // The test on found keeps later visits from replacing the first match.
                if (found || o->IsDestroyed() || !o->activeInHierarchy()) return false;
                if (o->name() == name) found = o;
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

int Engine::AliveObjectCount() const {
    int n = 0;
    for (const auto& o : m_objects) n += !o->IsDestroyed() && !o->IsTemplate();
    return n;
}

// ---------------------------------------------------------------- destruction

void Engine::MarkDestroyed(SceneObject& obj) {
    // Marks the whole tree at once, so look-ups skip it from now on, although its final steps and
    // freeing wait for Flush.
    obj.VisitTree([this](SceneObject* o) {
        o->m_destroyed = true;
        SetFindable(*o, false);
        for (auto& c : o->m_components) c->m_destroyed = true;
        return true;
    });
}

// A repeated call returns early, so an object is queued once. A delay is measured on the game
// clock, which stands still at timeScale 0: 0.5 requested at 12.0 falls due at 12.5.
void Engine::Destroy(Object* obj, float delay) {
    if (!obj || obj->IsDestroyed()) return;
    if (delay > 0) {
        m_delayedDestroys.push_back({Ref<Object>(obj), m_time.gameTime + delay});
        return;
    }
    // Look-ups skip a destroyed object or component from now on.
    CountHierarchyChange();
    if (auto* so = dynamic_cast<SceneObject*>(obj)) {
        MarkDestroyed(*so);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("a transform cannot be destroyed on its own; destroy its object", c);
            return;
        }
        // m_activeEnabled is left as it is, because Flush reads it to decide whether DisabledStep
        // is owed.
        c->m_destroyed = true;
    } else {
        obj->m_destroyed = true;
    }
    m_destroyQueue.push_back(obj);
}

// Flushes the whole waiting queue, not just obj, so final steps of other destroyed objects may run
// here too. Called from within a dispatch loop, it still runs the steps, but the memory is freed
// later.
void Engine::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (InPhysicsCallback()) {
        Log::Warning("DestroyImmediate is not allowed inside a physics callback; destroying at the flush", obj);
        Destroy(obj);
        return;
    }
    Destroy(obj);
    Flush();
}

void Engine::RunDelayedDestroys() {
    if (m_delayedDestroys.empty()) return;
    // Due entries are taken out first and destroyed afterwards; entries whose target died in the
    // meantime are dropped. kSlack lets an entry fall due slightly early, so rounding in the
    // summed clock does not cost it a frame.
    std::vector<DelayedDestroy> due;
    std::erase_if(m_delayedDestroys, [&](const DelayedDestroy& d) {
        if (!d.target.Alive()) return true;
        if (d.due <= m_time.gameTime + TimeState::kSlack) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    for (auto& d : due)
        if (Object* o = d.target.Get()) Destroy(o);
}

// Each round takes the queue, runs disabled steps, then destroyed steps, then frees. Those steps
// may destroy more, so rounds repeat until the queue is empty. Queued objects that are neither
// scene objects nor components get no steps and are not freed here.
void Engine::Flush() {
    while (!m_destroyQueue.empty()) {
        std::vector<Object*> queue;
        queue.swap(m_destroyQueue);
        std::vector<SceneObject*> deadObjects;
        std::vector<Component*> deadComponents;
        for (Object* o : queue) {
            if (auto* so = dynamic_cast<SceneObject*>(o)) deadObjects.push_back(so);
            else if (auto* c = dynamic_cast<Component*>(o)) deadComponents.push_back(c);
        }
        // Destroying a child and then its parent queues both. Only the parent's tree may be kept,
        // or the child would be freed twice.
        std::unordered_set<const SceneObject*> dyingObjects(deadObjects.begin(), deadObjects.end());
        // A component whose object also dies goes with the object.
        std::erase_if(deadComponents, [&](Component* c) { return dyingObjects.count(c->gameObject()) > 0; });
        // Skip objects that are inside another dying tree.
        std::erase_if(deadObjects, [&](SceneObject* so) {
            for (Transform* p = so->transform()->parent(); p; p = p->parent())
                if (dyingObjects.count(p->gameObject())) return true;
            return false;
        });
        // Disable steps in pre-order, then destroyed steps children first.
        for (SceneObject* so : deadObjects)
            so->VisitTree([&](SceneObject* o) {
                for (auto& c : o->m_components)
                    if (c->m_activeEnabled) {
                        // Cleared before the call, so DisabledStep is not repeated when a put-off
                        // flush visits the component again.
                        c->m_activeEnabled = false;
                        Guard(c.get(), "DisabledStep", [&] { c->DisabledStep(); });
                    }
                return true;
            });
        for (Component* c : deadComponents)
            if (c->m_activeEnabled) {
                c->m_activeEnabled = false;
                Guard(c, "DisabledStep", [&] { c->DisabledStep(); });
            }
        std::function<void(SceneObject*)> destroyedSteps = [&](SceneObject* o) {
            for (Transform* t : o->transform()->children()) destroyedSteps(t->gameObject());
            for (auto& c : o->m_components) RunDestroyedStep(*c);
        };
        for (SceneObject* so : deadObjects) destroyedSteps(so);
        for (Component* c : deadComponents) RunDestroyedStep(*c);

        // A loop further up the stack still holds raw pointers to these components, so nothing may
        // be freed yet. The return matters: the queue has just been refilled, and the while loop
        // would go round without end.
        if (m_iterating > 0) {
            // Out of the hierarchy now, freed at the next flush outside every callback.
            for (SceneObject* so : deadObjects) {
                DetachDying(*so);
                m_destroyQueue.push_back(so);
            }
            for (Component* c : deadComponents) m_destroyQueue.push_back(c);
            return;
        }
        // Drop every engine reference, then free.
        auto dying = [](const Component* c) { return c->IsDestroyed(); };
        // These lists hold raw pointers and must be swept before anything is freed. m_startQueue
        // needs no sweep, as it holds references that RunPendingStarts checks.
        std::erase_if(m_live, dying);
        for (auto& list : m_stepLists) std::erase_if(list, dying);
        std::erase_if(m_pendingLive, dying);
        // A running routine stays, since its frame is still executing. The others are marked
        // stopped before they are dropped, because an entry is shared and may outlive this list.
        std::erase_if(m_routines, [](const std::shared_ptr<RoutineEntry>& e) {
            if (e->owner.Alive() || e->running) return false;
            e->stopped = true;
            return true;
        });
        for (Component* c : deadComponents) {
            // Must come before the erase, which deletes the component: the index still needs its
            // type and slot.
            UnindexComponent(*c);
            SceneObject* owner = c->gameObject();
            auto& list = owner->m_components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            ComponentListChanged(*owner);
        }
        FreeObjects(deadObjects);
    }
    // A retired scene is kept until its last root is gone, as objects point to it through m_scene.
    std::erase_if(m_retiredScenes, [](const std::unique_ptr<Scene>& s) { return s->m_roots.empty(); });
}

// A dying tree leaves its parent's children and its scene's roots, so look-ups
// and child counts no longer see it while its memory waits to be freed.
void Engine::DetachDying(SceneObject& obj) {
    CountHierarchyChange();
    if (Transform* p = obj.transform()->parent()) {
        std::erase(p->m_children, obj.transform());
        obj.transform()->m_parent = nullptr;
    } else {
        RemoveRoot(obj);
    }
    // With its parent link and m_scene cleared, the tree leaves FreeObjects no parent or root list
    // to update.
    obj.VisitTree([](SceneObject* o) {
        o->m_scene = nullptr;
        return true;
    });
}

// Once per component: a flush deferred by a running dispatch loop comes back here.
void Engine::RunDestroyedStep(Component& c) {
    // A component that was never active had no CreationStep, so it gets no DestroyedStep either.
    if (!c.m_created || c.m_destroyedStepDone) return;
    c.m_destroyedStepDone = true;
    Guard(&c, "DestroyedStep", [&] { c.DestroyedStep(); });
}

// Frees whole trees in one pass over the object list, so a flush of many
// objects costs one sweep rather than one per object.
void Engine::FreeObjects(const std::vector<SceneObject*>& roots) {
    CountHierarchyChange();
    std::vector<SceneObject*> order;
    std::unordered_set<SceneObject*> doomed;
    // Collects the scenes involved, so each root list is swept once however many of its roots die.
    std::unordered_set<Scene*> sceneRoots;
    for (SceneObject* obj : roots) {
        // Marks where this tree begins in order, so the reversal touches only its part: A, B, C
        // becomes C, B, A.
        size_t first = order.size();
        obj->VisitTree([&](SceneObject* o) {
            order.push_back(o);
            return true;
        });
        // Children before parents, so no destructor sees a freed child.
        std::reverse(order.begin() + static_cast<std::ptrdiff_t>(first), order.end());
        if (Transform* p = obj->transform()->parent()) {
            std::erase(p->m_children, obj->transform());
            obj->transform()->m_parent = nullptr;
        } else if (obj->m_scene) {
            sceneRoots.insert(obj->m_scene);
        }
    }
    doomed.insert(order.begin(), order.end());
    for (SceneObject* o : order)
        for (auto& c : o->m_components) UnindexComponent(*c);
    // Marking took them out of their tag lists; a child made under a dying
    // parent after that goes here.
    for (SceneObject* o : order) SetFindable(*o, false);
    for (Scene* s : sceneRoots) std::erase_if(s->m_roots, [&](SceneObject* r) { return doomed.count(r) > 0; });
    // release() gives up ownership without running a destructor and leaves null entries for one
    // sweep to remove. The deletes come last, when m_objects and the indexes no longer mention
    // these objects.
    for (auto& p : m_objects)
        if (doomed.count(p.get())) (void)p.release();
    std::erase_if(m_objects, [](const std::unique_ptr<SceneObject>& p) { return p == nullptr; });
    for (SceneObject* o : order) {
        // The children were deleted earlier in this order, so the pointers to them are dropped
        // before the destructor runs.
        o->m_transform->m_children.clear();
        delete o;
    }
}

// ---------------------------------------------------------------- copies

SceneObject* Engine::CopyTree(const SceneObject& src, Transform* parent,
                              std::unordered_map<const Object*, Object*>& map) {
    // Copies src and its subtree, and records in map which copy belongs to each object, transform
    // and component. It has to run inside a batch: otherwise CreateObject would refresh the new
    // object before its cloned components are attached, and they would miss their steps.
    SceneObject* copy = CreateObject(src.name(), parent);
    copy->m_activeSelf = src.m_activeSelf;  // before the tag, which lists it when active
    copy->SetTag(src.tag());
    copy->m_layer = src.m_layer;
    const Transform* st = src.transform();
    copy->m_transform->m_localPosition = st->m_localPosition;
    copy->m_transform->m_localRotation = st->m_localRotation;
    copy->m_transform->m_localScale = st->m_localScale;
    copy->m_transform->MarkDirty();
    map[&src] = copy;
    map[st] = copy->m_transform;
    for (const auto& c : src.m_components) {
        if (c.get() == src.m_transform || c->IsDestroyed()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        // A Clone inherited from a base class yields an object of the base type. The typeid test
        // catches that, and the component is left out of the copy with an error.
        if (!clone || typeid(*clone) != typeid(*c)) {
            Log::Error(std::string("component cannot be copied (missing SKY_COMPONENT): ") + c->TypeName(), &src);
            continue;
        }
        map[c.get()] = clone.get();
        clone->m_object = copy;
        // The copy must start its own life: with these flags reset, it gets its own creation,
        // enabled and first-frame steps whatever state the source was in.
        clone->m_created = false;
        clone->m_activeEnabled = false;
        clone->m_started = false;
        clone->m_startQueued = false;
        clone->m_registered = false;
        copy->m_components.push_back(std::move(clone));
        IndexComponent(*copy->m_components.back());
    }
    for (Transform* child : st->children())
        if (!child->gameObject()->IsDestroyed()) CopyTree(*child->gameObject(), copy->m_transform, map);
    return copy;
}

namespace {
// Answers with the copy made for a source object, or null if the source lies outside the copied
// tree. It keeps a reference to the map, which must outlive it.
class MapRemap final : public RefRemap {
public:
    explicit MapRemap(const std::unordered_map<const Object*, Object*>& m) : m_map(m) {}
    Object* Map(Object* source) const override {
        auto it = m_map.find(source);
        return it == m_map.end() ? nullptr : it->second;
    }

private:
    const std::unordered_map<const Object*, Object*>& m_map;
};
}  // namespace

SceneObject* Engine::Instantiate(const SceneObject& source, Transform* parent, bool keepWorld) {
    // Read from the source because the copy is built without a parent and takes over only local
    // values. For a source at local x 1 under a plain parent at x 10, keepWorld puts the copy at
    // world x 11; otherwise it sits at 1 relative to the new parent.
    Vec3 pos = source.transform()->position();
    Quat rot = source.transform()->rotation();
    SceneObject* copy = nullptr;
    BeginBatch();
    Scene* saved = m_buildScene;
    // Taken together, these two tests send the copy to the active scene whenever the build scene
    // is the template store.
    if (m_buildScene->IsTemplateStore() && !source.IsTemplate()) m_buildScene = m_activeScene.get();
    if (source.IsTemplate() && m_buildScene->IsTemplateStore()) m_buildScene = m_activeScene.get();
    std::unordered_map<const Object*, Object*> map;
    copy = CopyTree(source, nullptr, map);
    m_buildScene = saved;
    // References are remapped only once the whole tree is copied, since a component may refer to
    // one that comes later in the tree.
    MapRemap remap(map);
    copy->VisitTree([&](SceneObject* o) {
        for (auto& c : o->m_components) c->RemapRefs(remap);
        return true;
    });
    copy->SetName(source.name() + "(Clone)");
    if (parent) {
        if (keepWorld) {
            copy->transform()->SetPositionAndRotation(pos, rot);
            copy->transform()->SetParent(parent, true);
        } else {
            copy->transform()->SetParent(parent, false);
        }
    }
    // Unless an outer batch is open, the copy's steps run here. They may destroy it, and the
    // caller then gets null.
    EndBatch();
    return copy->IsDestroyed() ? nullptr : copy;
}

SceneObject* Engine::Instantiate(const SceneObject& source, const Vec3& position, const Quat& rotation,
                                 Transform* parent, bool active) {
    // This outer batch keeps the inner Instantiate from running steps, so CreationStep sees the
    // final parent, pose and active state.
    BeginBatch();
    SceneObject* copy = Instantiate(source, nullptr, false);
    // Still inside the batch: nothing of the copy has run yet.
    if (!active) copy->SetActive(false);
    if (parent) copy->transform()->SetParent(parent, false);
    // Comes after the parenting, so the given world pose holds wherever the parent is.
    copy->transform()->SetPositionAndRotation(position, rotation);
    EndBatch();
    return copy->IsDestroyed() ? nullptr : copy;
}

// ---------------------------------------------------------------- scenes

void Engine::MakePersistent(SceneObject* obj) {
    if (!obj || obj->IsTemplate()) return;
    SceneObject* root = obj->transform()->root()->gameObject();
    if (root != obj) Log::Warning("only root objects can be kept across loads; keeping its root", obj);
    if (root->m_scene == m_persistentScene.get()) return;
    // Must precede the change of m_scene, through which RemoveRoot finds the list to edit.
    RemoveRoot(*root);
    root->VisitTree([&](SceneObject* o) {
        o->m_scene = m_persistentScene.get();
        o->m_persistent = true;
        return true;
    });
    AddRoot(*m_persistentScene, *root);
}

void Engine::DestroySceneObjects(Scene& scene) {
    auto roots = scene.m_roots;
    for (SceneObject* r : roots) Destroy(r);
    Flush();
}

void Engine::AdvanceLoad() {
    if (!m_pendingLoad) return;
    auto op = m_pendingLoad;
    ++op->m_frames;
    // Progress counts frames, not data read: 0.45 on the first call and 0.9 on the second, where
    // it stays until activation is allowed. A scene is thus activated at the earliest on the
    // second call.
    op->m_progress = std::min(0.9f, 0.45f * static_cast<float>(op->m_frames));
    if (op->m_progress < 0.9f || !op->allowSceneActivation) return;
    // Cleared before loading, so a load requested by the new scene's steps is not wiped
    // afterwards. op keeps this operation alive until it is marked done.
    m_pendingLoad.reset();
    LoadSceneNow(op->m_scene);
    op->m_progress = 1.0f;
    op->m_done = true;
}

}  // namespace sky
