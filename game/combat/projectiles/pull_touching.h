#pragma once
// The pull shared by the projectiles: every touching foe that carries the tag,
// has a creature and whose collider the pull area touches is drawn toward a
// point (Mainbehavier::getgather with the angle from the foe to the point).
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace sky {
class Collider2D;
}

enum class PullCreature { OnObject, InParents };

void PullTouchingFoes(const std::vector<sky::Ref<sky::SceneObject>>& touching, const sky::Collider2D& area,
                      sky::Vec3 toward, std::string_view tag, float strength, PullCreature where);
