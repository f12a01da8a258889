/*
 * Narrows a caller's contact list to tagged creatures whose collider touches the pull area right
 * now, then hands each one a direction and a strength.
 */
#include "game/combat/projectiles/pull_touching.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "game/combat/mainbehavier.h"

void PullTouchingFoes(const std::vector<sky::Ref<sky::SceneObject>>& touching, const sky::Collider2D& area,
                      sky::Vec3 toward, std::string_view tag, float strength, PullCreature where) {
    if (tag.empty()) return;
    const std::vector<sky::Ref<sky::SceneObject>> touched = touching;  // a pull may end contacts
    for (const auto& ref : touched) {
        sky::SceneObject* o = ref.Get();
        if (!o || !o->CompareTag(tag)) continue;
        Mainbehavier* m =
            where == PullCreature::InParents ? o->GetComponentInParent<Mainbehavier>() : o->GetComponent<Mainbehavier>();
        sky::Collider2D* c = o->GetComponent<sky::Collider2D>();
        if (!m || !c || !area.IsTouching(*c)) continue;
        const sky::Vec3 d = toward - o->transform()->position();
        // atan2 gives radians: a foe at (3, 0) drawn toward (0, 0) has d = (-3, 0) and so an angle
        // of about 3.14, straight left.
        m->getgather(std::atan2(d.y, d.x), strength);
    }
}
