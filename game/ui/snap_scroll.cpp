/*
 * Moves a row of items as an endless carousel. The first frame measures the spacing and switches
 * the layout components off; after that each frame wraps the items around the centre, scales them
 * by distance and pulls the chosen item in. The drag handlers only set the flags and the target
 * that Snap reads. Every comparison uses one centre x, taken once per frame in the content's
 * space.
 */
#include "game/ui/snap_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace {
// The items' x in the content's own space (where they are moved).
float ItemX(const sky::RectTransform& item) { return item.transform()->localPosition().x; }

// Collected anew on each call in child order, skipping children without a RectTransform.
std::vector<sky::RectTransform*> Items(const sky::RectTransform& content) {
    std::vector<sky::RectTransform*> items;
    for (sky::Transform* c : content.transform()->children())
        if (auto* r = c->gameObject()->GetComponent<sky::RectTransform>()) items.push_back(r);
    return items;
}
}  // namespace

void SnapScroll::FirstFrameStep() { InitializeLayout(); }

// The forced rebuild must come before the positions are read, and the layout group and fitter go
// off afterwards, or they could put wrapped items back in their row. Five items 200 apart give a
// totalWidth of 1000. A single item has no neighbour to measure against, so the content's width
// serves as its spacing.
void SnapScroll::InitializeLayout() {
    sky::RectTransform* content = contentPanel.Get();
    if (!content) return;
    sky::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    std::vector<sky::RectTransform*> items = Items(*content);
    if (items.size() >= 2) itemWidth = std::abs(items[1]->anchoredPosition().x - items[0]->anchoredPosition().x);
    else itemWidth = content->rect().width;
    totalWidth = itemWidth * static_cast<float>(items.size());
    if (auto* group = content->gameObject()->GetComponent<sky::HorizontalLayoutGroup>()) group->SetEnabled(false);
    if (auto* fitter = content->gameObject()->GetComponent<sky::ContentSizeFitter>()) fitter->SetEnabled(false);
}

// The centre and the items are compared in the content's space, so the
// carousel behaves the same under any canvas scale.
float SnapScroll::CentreX() const {
    sky::Vec3 world = centerView->transform()->position();
    return contentPanel->transform()->InverseTransformPoint(world).x;
}

void SnapScroll::FrameStep() {
    if (!contentPanel.Get() || !centerView.Get()) return;
    float centre = CentreX();
    Wrap(centre);
    ScaleItems(centre);
    Snap(centre);
}

// With a totalWidth of 1000, an item more than 500 left of the centre moves 1000 to the right, and
// the reverse. Each item moves by at most one turn per frame.
void SnapScroll::Wrap(float centre) {
    if (!(totalWidth > 0)) return;
    for (sky::RectTransform* item : Items(*contentPanel)) {
        float x = ItemX(*item);
        sky::Vec2 p = item->anchoredPosition();
        if (x < centre - totalWidth / 2) item->SetAnchoredPosition({p.x + totalWidth, p.y});
        else if (x > centre + totalWidth / 2) item->SetAnchoredPosition({p.x - totalWidth, p.y});
    }
}

void SnapScroll::ScaleItems(float centre) {
    for (sky::RectTransform* item : Items(*contentPanel)) {
        // An item 250 from the centre gets scale 0.5, and minScale is the lower limit further out.
        // Capping minScale at 1 keeps the bounds of std::clamp in order, which it requires.
        float v = 1 - std::abs(centre - ItemX(*item)) / kScaleFalloff;
        v = std::clamp(v, std::min(minScale, 1.0f), 1.0f);
        item->transform()->SetLocalScale({v, v, 1});
    }
}

// Shifts the content, not the item, by a share of the remaining distance: at speed 10 a frame of
// 0.02 s covers a fifth of it. A drag in progress blocks the pull.
void SnapScroll::Snap(float centre) {
    sky::RectTransform* target = targetItem.Get();
    if (!isSnapping || isDragging || !target) return;
    float distance = centre - ItemX(*target);
    // A long frame would carry the content past the centre and back ever further.
    float factor = std::min(1.0f, sky::Time::DeltaTime() * snapSpeed);
    sky::Vec2 p = contentPanel->anchoredPosition();
    contentPanel->SetAnchoredPosition({p.x + distance * factor, p.y});
    if (std::abs(distance) < kSnapDone) isSnapping = false;
}

// Of two items equally far away the earlier child wins; without items the result is null.
sky::RectTransform* SnapScroll::NearestItem(float centre) const {
    sky::RectTransform* best = nullptr;
    float bestDistance = 0;
    for (sky::RectTransform* item : Items(*contentPanel)) {
        float d = std::abs(centre - ItemX(*item));
        if (!best || d < bestDistance) {
            best = item;
            bestDistance = d;
        }
    }
    return best;
}

void SnapScroll::OnBeginDrag(sky::PointerEventData&) {
    isDragging = true;
    isSnapping = false;
}

// Sets the same flags again on every drag event, so snapping stays off for as long as the drag
// goes on.
void SnapScroll::OnDrag(sky::PointerEventData& e) { OnBeginDrag(e); }

void SnapScroll::OnEndDrag(sky::PointerEventData&) {
    // Cleared before the reference check, so a drag ends even when there is nothing to snap to.
    isDragging = false;
    if (!contentPanel.Get() || !centerView.Get()) return;
    targetItem = NearestItem(CentreX());
    isSnapping = true;
}

void SnapScroll::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(contentPanel, centerView, targetItem);
}
