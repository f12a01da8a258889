#pragma once
// The one current parry window: an attacking enemy opens it, heroes read it to
// parry, dodge perfectly or parry on switching in. Game time decides its life.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class ParryProperty {
public:
    sky::Ref<sky::Transform> t;  // the attacker; may be absent
    sky::Vec2 Position;          // where the defence happens
    sky::Vec2 EnemyPosition;     // the attacker's position
    int Strength = 0;
    float Duration = 0;
    float creationTime = 0;  // game time (scaled) at creation

    ParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength, float duration);
    ParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength, float duration,
                  sky::Ref<sky::Transform> trans);

    bool IsExpired() const;
    float GetRemainingTime() const;

    static ParryProperty* CreateParryProperty(sky::Vec2 position, sky::Vec2 selfposition, int strength,
                                              sky::Ref<sky::Transform> trans, float duration);
    static void ClearParryProperty();
    // Null once the window has expired (the record itself stays until replaced).
    static ParryProperty* GetCurrentParryProperty();
    static bool HasParryProperty() { return GetCurrentParryProperty() != nullptr; }
    // The current window's attacker lies within range of position (a dash that
    // starts there is a perfect dodge); false without a window or an attacker.
    static bool AttackerWithin(sky::Vec3 position, float range);

private:
    static inline std::unique_ptr<ParryProperty> s_currentInstance;
};
