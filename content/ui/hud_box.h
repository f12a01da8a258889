#pragma once
// A HUD rectangle pinned to one anchor of its parent, the building block the
// combat HUD and the touch layout share.
#include <string>

#include "engine/core/math.h"

namespace sky {
class RectTransform;
class Transform;
}  // namespace sky

namespace content {

// A child rect named `name` anchored and pivoted at `anchor` (0..1 on each
// axis), `size` pixels large, offset by `at` from the anchor.
sky::RectTransform* HudBox(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                           sky::Vec2 at);

}  // namespace content
