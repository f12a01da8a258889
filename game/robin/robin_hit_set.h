#pragma once
// The creatures a Robin projectile has already struck. Usually its own set; a
// charge wave borrows its caller's, which the caller's sword swing fills too,
// so one creature takes one hit from the swing and both waves together. The
// borrowed set lives on the caller's side: it is used only while its keeper
// object lives, and a copy of the projectile starts again with a set of its
// own.
#include <set>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class Mainbehavier;
namespace sky {
class SceneObject;
}

class RobinHitSet {
public:
    using Set = std::set<sky::Ref<Mainbehavier>>;

    RobinHitSet() = default;
    RobinHitSet(const RobinHitSet& other) : m_own(other.m_own) {}
    RobinHitSet& operator=(const RobinHitSet& other) {
        m_own = other.m_own;
        m_shared = nullptr;
        m_keeper = {};
        return *this;
    }

    // Borrows `shared` while `keeper` lives.
    void Share(Set& shared, sky::SceneObject* keeper);
    // True when the creature was not in the set (and now is).
    bool Add(Mainbehavier* creature);
    bool Contains(Mainbehavier* creature) const;
    Set& Current();
    bool IsShared() const { return m_shared && m_keeper; }

private:
    Set m_own;
    Set* m_shared = nullptr;
    sky::Ref<sky::SceneObject> m_keeper;
};
