/*
 * Converts between a position in 0..1 and an offset from the centre of the preview area.
 * SetNormalizedPosition goes one way and OnDrag the other, and both scale by Travel, so the two
 * stay exact inverses of each other. The setters do nothing while the reference they need is
 * empty.
 */
#include "game/ui/mobile_layout_preview_item.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/input_customization_ui.h"

void MobileLayoutPreviewItem::Initialize(InputCustomizationUI* editor, int index, sky::RectTransform* area,
                                         sky::Outline* outline, sky::Vec2 previewBaseSize) {
    owner = editor;
    controlIndex = index;
    previewArea = area;
    rect = gameObject()->GetComponent<sky::RectTransform>();
    selectionOutline = outline;
    baseSize = previewBaseSize;
}

void MobileLayoutPreviewItem::SetPreviewScale(float actualScale) {
    const float s = std::clamp(actualScale, kMinPreviewScale, kMaxPreviewScale);
    if (sky::RectTransform* r = rect.Get()) r->SetSizeDelta({baseSize.x * s, baseSize.y * s});
}

// An area 800 wide and a preview 72 wide leave 728 of travel. The floor of 1 keeps the division in
// OnDrag valid when the preview fills the area or a reference is empty.
sky::Vec2 MobileLayoutPreviewItem::Travel() const {
    const sky::Vec2 area = previewArea ? previewArea->size() : sky::Vec2{};
    const sky::Vec2 own = rect ? rect->size() : sky::Vec2{};
    return {std::max(area.x - own.x, 1.0f), std::max(area.y - own.y, 1.0f)};
}

// With a travel of 728, 0.75 becomes (0.75 - 0.5) * 728 = 182 right of the centre.
void MobileLayoutPreviewItem::SetNormalizedPosition(sky::Vec2 normalized) {
    sky::RectTransform* r = rect.Get();
    if (!r) return;
    const sky::Vec2 travel = Travel();
    r->SetAnchoredPosition({(std::clamp(normalized.x, 0.0f, 1.0f) - 0.5f) * travel.x,
                            (std::clamp(normalized.y, 0.0f, 1.0f) - 0.5f) * travel.y});
}

void MobileLayoutPreviewItem::SetSelected(bool selected) {
    if (sky::Outline* outline = selectionOutline.Get()) outline->SetEnabled(selected);
}

void MobileLayoutPreviewItem::OnPointerDown(sky::PointerEventData&) {
    if (InputCustomizationUI* editor = owner.Get()) editor->SelectMobileControl(controlIndex);
}

// The pointer in the area's space, kept where the preview's centre can go.
void MobileLayoutPreviewItem::OnDrag(sky::PointerEventData& e) {
    sky::RectTransform* area = previewArea.Get();
    sky::RectTransform* r = rect.Get();
    if (!area || !r) return;
    sky::Vec2 local;
    if (!sky::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera.Get(),
                                                                        local))
        return;
    const sky::Vec2 travel = Travel();
    // Half the travel on each side keeps the fraction sent to the editor within 0..1: an offset of
    // 182 gives 182 / 728 + 0.5 = 0.75.
    const sky::Vec2 at{std::clamp(local.x, -travel.x / 2, travel.x / 2), std::clamp(local.y, -travel.y / 2, travel.y / 2)};
    r->SetAnchoredPosition(at);
    if (InputCustomizationUI* editor = owner.Get())
        editor->MoveMobileFromPreview(controlIndex, {at.x / travel.x + 0.5f, at.y / travel.y + 0.5f});
}
