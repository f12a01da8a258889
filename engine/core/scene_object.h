#pragma once
// A scene object: a name, one tag, one layer, an active flag, a transform and
// an ordered list of components. Objects belong to a scene; templates are inert
// trees that belong to none and never run a lifecycle step.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace sky {

class Scene;
class Engine;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // A new empty object in the active scene, at the root or under a parent (local values kept).
    static SceneObject* Create(std::string_view name, Transform* parent = nullptr);

    const std::string& name() const { return m_name; }
    void SetName(std::string_view n) { m_name = n; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string_view t);
    bool CompareTag(std::string_view t) const { return m_tag == t; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Scene* scene() const { return m_scene; }
    bool IsTemplate() const;

    // Adds a component. On an active object its creation and enabled steps run
    // inside this call, before the caller sets any field.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return c;
        return AddComponent<T>();
    }
    // Kind-of look-up (the first component that is a T, including interfaces).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (!c->IsDestroyed())
                if (T* t = KindCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Exact-class look-up.
    template <class T>
    T* GetComponentExact() const {
        for (const auto& c : m_components)
            if (!c->IsDestroyed() && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (!c->IsDestroyed())
                if (T* t = KindCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Transform* t = m_transform; t; t = t->parent()) {
            SceneObject* o = t->gameObject();
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    // Depth-first pre-order over this object (when includeSelf) and its descendants.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false, bool includeSelf = true) const {
        T* found = nullptr;
        VisitTree([&](SceneObject* o) {
            if (found) return false;
            if (!includeSelf && o == this) return true;
            if (!includeInactive && !o->activeInHierarchy()) return false;
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false, bool includeSelf = true) const {
        std::vector<T*> out;
        VisitTree([&](SceneObject* o) {
            if (!includeSelf && o == this) return true;
            if (!includeInactive && !o->activeInHierarchy()) return false;
            for (T* c : o->GetComponents<T>()) out.push_back(c);
            return true;
        });
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Calls the named operation on every component of this object that declares it.
    // Returns how many received it; with requireReceiver a miss warns once.
    int SendMessage(std::string_view method, const CallArg& arg = {}, bool requireReceiver = true);

    // Pre-order walk, inactive included; the visitor returns false to skip a subtree.
    template <class F>
    void VisitTree(F&& visit) const {
        if (!visit(const_cast<SceneObject*>(this))) return;
        for (Transform* c : m_transform->children()) c->gameObject()->VisitTree(visit);
    }

    std::string DebugName() const override { return m_name; }

    // Engine bookkeeping.
    int RootIndex() const;
    void SetRootIndex(int index);
    void OnParentChanged(bool wasRoot);
    bool IsPersistent() const { return m_persistent; }

private:
    friend class Engine;
    friend class Scene;
    SceneObject(std::string_view name, Scene* scene);
    void Attach(std::unique_ptr<Component> c);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_wasActive = false;  // active in hierarchy when last refreshed
    bool m_persistent = false;
    bool m_findable = false;  // in the engine's list of its tag
    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace sky
