#include "content/ui/scroll_to_selection.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace content {

namespace {

// The vertical extent of a rect in the viewport's local units.
void LocalSpan(const sky::RectTransform& rect, const sky::Transform& viewport, float& low, float& high) {
    sky::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    low = viewport.InverseTransformPoint(corners[0]).y;
    high = viewport.InverseTransformPoint(corners[1]).y;
    if (low > high) std::swap(low, high);
}

}  // namespace

// Only a newly selected button moves the list: a selection the player scrolled
// away from with the wheel stays where the player put it.
void ScrollToSelection::AfterFrameStep() {
    sky::ScrollRect* view = scroll.Get() ? scroll.Get() : gameObject()->GetComponent<sky::ScrollRect>();
    sky::EventSystem* events = sky::EventSystem::current();
    sky::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!view || selected == m_lastSelected.Get()) return;
    m_lastSelected = selected;
    sky::RectTransform* content = view->content.Get();
    sky::RectTransform* viewport = view->viewport.Get() ? view->viewport.Get() : gameObject()->GetComponent<sky::RectTransform>();
    auto* target = selected ? selected->GetComponent<sky::RectTransform>() : nullptr;
    if (!content || !viewport || !target || !target->transform()->IsChildOf(content->transform())) return;
    float low = 0, high = 0;
    LocalSpan(*target, *viewport->transform(), low, high);
    const sky::Rect box = viewport->rect();
    float shift = 0;
    if (high > box.yMax()) shift = box.yMax() - high;
    else if (low < box.y) shift = box.y - low;
    if (shift == 0) return;
    view->StopMovement();
    content->SetAnchoredPosition(content->anchoredPosition() + sky::Vec2{0, shift});
}

void ScrollToSelection::RemapRefs(sky::RefRemap& remap) { remap(scroll, m_lastSelected); }

}  // namespace content
