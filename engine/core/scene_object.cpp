/*
 * Holds the state changes of a scene object and passes them on to the engine. Changes of tag,
 * active flag, parent or component list are written to the object first and reported second, so
 * the engine sees the new state. Active and parent changes end in a refresh of the object's tree,
 * at once or, while a batch is open, through a list of touched objects. Layer and hierarchy
 * changes also raise global counters that other code can compare with a remembered value.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/hierarchy_changes.h"
#include "engine/core/layer_changes.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace sky {

SceneObject::SceneObject(std::string_view name, Scene* scene) : m_name(name), m_scene(scene) {}

SceneObject::~SceneObject() {
    // Components go before the transform they may read.
    for (size_t i = m_components.size(); i-- > 0;)
        if (m_components[i].get() != m_transform) m_components[i].reset();
    // Only the transform is still alive here, and this frees it. Until now the list kept its size,
    // with null slots for the components already gone.
    m_components.clear();
}

SceneObject* SceneObject::Create(std::string_view name, Transform* parent) {
    return Engine::Current().CreateObject(name, parent);
}

void SceneObject::SetTag(std::string_view t) {
    if (m_tag == t) return;
    std::string old = m_tag;
    // The engine gets the former tag as a copy, because this line overwrites it. An empty tag is
    // stored as "Untagged".
    m_tag = t.empty() ? "Untagged" : std::string(t);
    if (Engine* e = Engine::TryCurrent()) e->OnTagChanged(*this, old);
}

namespace {
uint64_t g_layerChanges = 0;
uint64_t g_hierarchyChanges = 0;
}  // namespace

uint64_t LayerChangeCount() { return g_layerChanges; }
uint64_t HierarchyChangeCount() { return g_hierarchyChanges; }
void CountHierarchyChange() { ++g_hierarchyChanges; }

void SceneObject::SetLayer(int layer) {
    SKY_FAIL_IF(layer < 0 || layer >= Layers::kCount);
    // Setting the layer it already has leaves the counter alone, so a raised count means some
    // object really changed layer.
    if (layer == m_layer) return;
    m_layer = layer;
    ++g_layerChanges;
}

bool SceneObject::activeInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->parent())
        if (!t->gameObject()->m_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    CountHierarchyChange();
    // Templates and destroyed objects keep the new flag, but no engine step follows from it.
    if (IsTemplate() || IsDestroyed()) return;
    Engine& e = Engine::Current();
    e.SyncFindable(*this);
    if (e.m_batchDepth > 0) e.m_batchTouched.emplace_back(this);
    else e.RefreshTree(*this);
}

bool SceneObject::IsTemplate() const { return m_scene && m_scene->IsTemplateStore(); }

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner and the list entry must be in place before the engine is told, since creation
    // steps can run inside that call and look up the object or its components.
    raw->m_object = this;
    m_components.push_back(std::move(c));
    if (Engine* e = Engine::TryCurrent()) {
        e->IndexComponent(*raw);
        e->ComponentListChanged(*this);
        e->OnComponentAttached(*raw);
    }
}

int SceneObject::SendMessage(std::string_view method, const CallArg& arg, bool requireReceiver) {
    int received = 0;
    Engine& e = Engine::Current();
    // Index loop: a receiver may add components.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (c->IsDestroyed()) continue;
        const MethodTable* t = c->Methods();
        const MethodTable::Entry* entry = t ? t->Find(method) : nullptr;
        if (!entry) continue;
        // Counted before the call, so the result tells how many components declare the method,
        // whatever the call itself does.
        ++received;
        e.Guard(c, "call by name", [&] { entry->invoke(*c, arg); });
    }
    if (received == 0 && requireReceiver)
        Log::WarningOnce(m_name + "." + std::string(method), "no receiver for " + std::string(method), this);
    return received;
}

int SceneObject::RootIndex() const {
    if (!m_scene) return 0;
    auto& r = m_scene->m_roots;
    return static_cast<int>(std::find(r.begin(), r.end(), this) - r.begin());
}

// The index is the final position, clamped to the list. With roots A, B, C, D, moving B to 2 first
// leaves A, C, D and then gives A, C, B, D. An object not yet in the list is simply inserted.
void SceneObject::SetRootIndex(int index) {
    if (!m_scene) return;
    auto& r = m_scene->m_roots;
    auto it = std::find(r.begin(), r.end(), this);
    if (it != r.end()) {
        if (it - r.begin() == std::clamp(index, 0, static_cast<int>(r.size()) - 1)) return;  // the order stands
        r.erase(it);
    }
    index = std::clamp(index, 0, static_cast<int>(r.size()));
    r.insert(r.begin() + index, this);
    CountHierarchyChange();
}

// Runs after the transform has its new parent. A former root leaves its scene's root list, a child
// that lost its parent joins the end of that list, and a move between parents touches no root
// list.
void SceneObject::OnParentChanged(bool wasRoot) {
    Transform* p = m_transform->parent();
    if (wasRoot && p && m_scene) {
        auto& r = m_scene->m_roots;
        // This has to come before the scene pointer changes below, because the object is listed in
        // the old scene.
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    if (p) {
        Scene* s = p->gameObject()->m_scene;
        if (s != m_scene)
            VisitTree([&](SceneObject* o) {
                // The whole subtree follows the new parent's scene, and its persistent flag with
                // it.
                o->m_scene = s;
                o->m_persistent = s && s->IsPersistent();
                return true;
            });
    } else if (!wasRoot && m_scene) {
        m_scene->m_roots.push_back(this);
    }
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    e->SyncFindable(*this);
    if (IsTemplate() || IsDestroyed()) return;
    if (e->m_batchDepth > 0) e->m_batchTouched.emplace_back(this);
    else e->RefreshTree(*this);
}

}  // namespace sky
