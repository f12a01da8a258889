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

// Moves the rect's pivot to its middle without moving the rect: the touch
// controls the layout editor moves and scales turn about their centres, and
// the editor places a control's centre where its preview is dropped.
void CentrePivotInPlace(sky::RectTransform& rect);

// The persistent HUD is laid out in the reference units of its scaler (height
// 844): at the middle UI size one pixel of the 480 x 270 frame is kHudUnit of
// them. HUD parts are written in frame pixels and scaled by these.
inline constexpr float kHudUnit = 3.125f;
inline sky::Vec2 HudPx(sky::Vec2 pixels) { return {pixels.x * kHudUnit, pixels.y * kHudUnit}; }
inline int HudFont(int pixels) { return static_cast<int>(static_cast<float>(pixels) * kHudUnit + 0.5f); }
// HudBox with its size and offset in frame pixels at the middle UI size.
sky::RectTransform* HudPixelBox(const std::string& name, sky::Transform* parent, sky::Vec2 anchor,
                                sky::Vec2 sizePixels, sky::Vec2 atPixels);

}  // namespace content
