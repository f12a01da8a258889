#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy.
// Rotation is a quaternion; the game's surface speaks Euler degrees about z.
// Zero and negative scales are allowed.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace sky {

class Transform final : public Component {
public:
    SKY_COMPONENT(Transform)
    Transform() = default;
    // Copies the local values only; the hierarchy is rebuilt by the copier.
    Transform(const Transform& o);

    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vec3& p);
    Quat localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quat& q);
    Vec3 localEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Quat::Euler(e)); }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(const Vec3& s);

    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    // The world scale, ignoring skew.
    Vec3 lossyScale() const;
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    void Translate(const Vec3& d) { SetPosition(position() + d); }
    void Rotate(float zDegrees) { SetLocalRotation(m_localRotation * Quat::Euler(0, 0, zDegrees)); }

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vec3 TransformPoint(const Vec3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return rotation().Inverse() * d; }
    Vec3 TransformVector(const Vec3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vec3 InverseTransformVector(const Vec3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    Transform* parent() const { return m_parent; }
    // keepWorld true keeps the world placement (local values recomputed); false keeps local values.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Direct child by name (inactive included); "a/b/c" walks a path.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree, this object included, inactive included.
    Transform* FindDeep(std::string_view name) const;
    void DetachChildren();

    // Fires after any change of this transform's world placement; physics follows it.
    uint32_t version() const { return m_version; }

private:
    friend class SceneObject;
    friend class Engine;
    void MarkDirty();
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_world;
    mutable bool m_worldDirty = true;
    uint32_t m_version = 0;
};

}  // namespace sky
