/*
 * Stores local position, rotation and scale, and derives world values from them through the parent
 * chain. Setters write local values and then mark the whole subtree dirty; the world matrix is
 * rebuilt only when next read. World setters convert into the parent's space first. Parent and
 * child links are changed together, and the scene object is told of a new parent so that root
 * lists, scene and active state follow.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/hierarchy_changes.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform_changes.h"

namespace sky {

namespace {
uint64_t g_transformChanges = 0;
}  // namespace

uint64_t TransformChangeCount() { return g_transformChanges; }

Transform::Transform(const Transform& o)
    : Component(o), m_localPosition(o.m_localPosition), m_localRotation(o.m_localRotation),
      m_localScale(o.m_localScale) {}

// Descendants are visited even when already dirty, because their version must change with each
// move of an ancestor, not just with the first one since the last read.
void Transform::MarkDirty() {
    m_worldDirty = true;
    ++m_version;
    ++g_transformChanges;
    for (Transform* c : m_children) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    m_localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    m_localRotation = q;
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    m_localScale = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (m_worldDirty) {
        Mat4 local = Mat4::TRS(m_localPosition, m_localRotation, m_localScale);
        // The parent's matrix is brought up to date by the same call, so a read refreshes the
        // stale ancestors it needs and leaves siblings dirty.
        m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
        m_worldDirty = false;
    }
    return m_world;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorldMatrix();
    // The translation sits in the fourth vector of the matrix, at index 3.
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

void Transform::SetPosition(const Vec3& p) {
    if (m_parent) {
        m_localPosition = m_parent->InverseTransformPoint(p);
    } else {
        m_localPosition = p;
    }
    MarkDirty();
}

Quat Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // target. Under a parent turned 30 degrees about z, a target of 90 stores 60.
    m_localRotation = m_parent ? m_parent->rotation().Inverse() * q : q;
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetRotation(q);
    SetPosition(p);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (Transform* p = m_parent; p; p = p->m_parent) s = Vec3::Scale(s, p->m_localScale);
    return s;
}

// With keepWorld the local values are rebuilt from the old world ones; without it they stand and
// the object moves with its new parent. Passing null makes it a root.
void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world values are read before the links change, as afterwards they would be computed
    // through the new parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    SceneObject* obj = gameObject();
    bool wasRoot = m_parent == nullptr;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    CountHierarchyChange();
    // The object reads its new parent from this transform, so both links are set by now.
    if (obj) obj->OnParentChanged(wasRoot);
    if (keepWorld) {
        m_localRotation = parent ? parent->rotation().Inverse() * worldRot : worldRot;
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes 3 locally. A parent axis of 0 gives
        // 0 instead of a division by zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        m_worldDirty = true;
        m_localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkDirty();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    SKY_FAIL_IF(index < 0 || index >= childCount(), nullptr);
    return m_children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        SceneObject* o = gameObject();
        return o ? o->RootIndex() : 0;
    }
    auto& sib = m_parent->m_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// Roots have no parent list, so their order is kept by the scene. For children the index is the
// position after the move: it is clamped again once the entry is taken out, because the list is
// then one shorter.
void Transform::SetSiblingIndex(int index) {
    if (!m_parent) {
        if (SceneObject* o = gameObject()) o->SetRootIndex(index);
        return;
    }
    auto& sib = m_parent->m_children;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it != sib.end()) {
        if (it - sib.begin() == std::clamp(index, 0, static_cast<int>(sib.size()) - 1)) return;  // the order stands
        sib.erase(it);
    }
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    CountHierarchyChange();
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

// Each step takes the first living child with the given name and does not go back: if two children
// are called "a", "a/b" searches only the first. An empty path gives null, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_children)
            if (c->gameObject() && !c->IsDestroyed() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// The name is checked before the children, so this transform wins over a descendant of the same
// name. A destroyed one is not returned, yet its children are still searched.
Transform* Transform::FindDeep(std::string_view name) const {
    if (gameObject() && gameObject()->name() == name && !IsDestroyed()) return const_cast<Transform*>(this);
    for (Transform* c : m_children)
        if (Transform* f = c->FindDeep(name)) return f;
    return nullptr;
}

void Transform::DetachChildren() {
    // A copy is walked because each SetParent call erases the child from the original list.
    auto kids = m_children;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace sky
