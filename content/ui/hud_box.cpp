/*
 * Creates anchored UI rectangles; the pixel variant only scales size and offset before calling
 * `HudBox`.
 */
#include "content/ui/hud_box.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace content {

sky::RectTransform* HudBox(const std::string& name, sky::Transform* parent, sky::Vec2 anchor, sky::Vec2 size,
                           sky::Vec2 at) {
    auto* o = sky::SceneObject::Create(name, parent);
    auto* rect = o->AddComponent<sky::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // Sharing the anchor as pivot keeps a zero offset flush: with {1, 1} the top right corners
    // meet.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

void CentrePivotInPlace(sky::RectTransform& rect) {
    const sky::Vec2 pivot = rect.pivot(), size = rect.sizeDelta();
    // Needs the old pivot: at pivot x 0 and width 40, the position moves by 20. `sizeDelta` is the
    // true size only while both anchors coincide.
    rect.SetAnchoredPosition(rect.anchoredPosition() + sky::Vec2{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    rect.SetPivot({0.5f, 0.5f});
}

sky::RectTransform* HudPixelBox(const std::string& name, sky::Transform* parent, sky::Vec2 anchor,
                                sky::Vec2 sizePixels, sky::Vec2 atPixels) {
    return HudBox(name, parent, anchor, HudPx(sizePixels), HudPx(atPixels));
}

}  // namespace content
