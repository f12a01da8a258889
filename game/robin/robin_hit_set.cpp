/*
 * Sends each lookup and insertion to the borrowed set while its keeper lives and to the
 * projectile's own set otherwise, never merging them, and refuses null creatures.
 */
#include "game/robin/robin_hit_set.h"

#include "engine/core/scene_object.h"
#include "game/combat/mainbehavier.h"

void RobinHitSet::Share(Set& shared, sky::SceneObject* keeper) {
    m_shared = &shared;
    m_keeper = keeper;
}

RobinHitSet::Set& RobinHitSet::Current() { return IsShared() ? *m_shared : m_own; }

bool RobinHitSet::Add(Mainbehavier* creature) { return creature && Current().insert(creature).second; }

bool RobinHitSet::Contains(Mainbehavier* creature) const {
    const Set& set = IsShared() ? *m_shared : m_own;
    return creature && set.count(creature) > 0;
}
