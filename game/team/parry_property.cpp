/*
 * Keeps a single timed parry record that attackers replace and heroes query. Expiry is tested on
 * reading, so nothing has to tick it, and readers go through GetCurrentParryProperty to skip a
 * stale one.
 */
#include "game/team/parry_property.h"

#include <algorithm>

#include "engine/core/time.h"

ParryProperty::ParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength, float duration)
    : Position(position), EnemyPosition(selfposition), Strength(strength), Duration(duration),
      creationTime(sky::Time::GameTime()) {}

ParryProperty::ParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength, float duration,
                             sky::Ref<sky::Transform> trans)
    : ParryProperty(position, selfposition, strength, duration) {
    t = trans;
}

// The end is inclusive: a window opened at 5.0 for 0.5 s still counts at exactly 5.5.
bool ParryProperty::IsExpired() const { return sky::Time::GameTime() > creationTime + Duration; }

float ParryProperty::GetRemainingTime() const {
    return std::max(0.0f, creationTime + Duration - sky::Time::GameTime());
}

ParryProperty* ParryProperty::CreateParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength,
                                                  sky::Ref<sky::Transform> trans, float duration) {
    // Replaces any open window and destroys its record, so pointers from earlier calls must not be
    // kept.
    s_currentInstance = std::make_unique<ParryProperty>(position, selfposition, strength, duration, trans);
    return s_currentInstance.get();
}

void ParryProperty::ClearParryProperty() { s_currentInstance.reset(); }

ParryProperty* ParryProperty::GetCurrentParryProperty() {
    if (!s_currentInstance || s_currentInstance->IsExpired()) return nullptr;
    return s_currentInstance.get();
}

bool ParryProperty::AttackerWithin(sky::Vec3 position, float range) {
    ParryProperty* window = GetCurrentParryProperty();
    sky::Transform* attacker = window ? window->t.Get() : nullptr;
    if (!attacker) return false;
    sky::Vec3 d = attacker->position() - position;
    // Compares squares to avoid a root: an offset of (2, 1, 0) gives 5, within a range of 3 since
    // 5 <= 9.
    return d.x * d.x + d.y * d.y + d.z * d.z <= range * range;
}
