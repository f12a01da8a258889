/*
 * Reads the content's vertical position after the scroll view has moved it and derives the
 * horizontal one from the layout's slope.
 */
#include "game/ui/roster_slanted_scroll.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/roster_diagonal_layout.h"

void RosterSlantedScroll::AfterFrameStep() {
    sky::ScrollRect* view = scroll.Get();
    if (!view) view = gameObject()->GetComponent<sky::ScrollRect>();
    if (!view) return;
    sky::RectTransform* content = view->content.Get();
    if (!content) return;
    auto* layout = content->gameObject()->GetComponent<RosterDiagonalLayout>();
    if (!layout) return;
    float y = content->anchoredPosition().y;
    // Computed from y afresh, so no error builds up over frames. With the default grid, scrolling
    // down one row of 148 moves the content 27.2 left.
    content->SetAnchoredPosition({topHorizontalOffset - y * layout->ScrollHorizontalPerVertical(), y});
}

void RosterSlantedScroll::RemapRefs(sky::RefRemap& remap) {
    sky::Behaviour::RemapRefs(remap);
    remap(scroll);
}
