#pragma once
// One preview of a touch control in the layout editor: a press selects its
// control, a drag moves the preview inside the screen preview and the real
// control across the HUD in proportion.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"

namespace sky {
class Outline;
class RectTransform;
}  // namespace sky
class InputCustomizationUI;

class MobileLayoutPreviewItem : public sky::Behaviour, public sky::IPointerDownHandler, public sky::IDragHandler {
    SKY_COMPONENT(MobileLayoutPreviewItem)

public:
    static constexpr float kMinPreviewScale = 0.65f, kMaxPreviewScale = 1.5f;

    sky::Ref<InputCustomizationUI> owner;
    int controlIndex = 0;
    sky::Ref<sky::RectTransform> previewArea;
    sky::Ref<sky::RectTransform> rect;
    sky::Ref<sky::Outline> selectionOutline;
    sky::Vec2 baseSize{72, 72};

    void Initialize(InputCustomizationUI* editor, int index, sky::RectTransform* area, sky::Outline* outline,
                    sky::Vec2 previewBaseSize);
    void SetPreviewScale(float actualScale);
    void SetNormalizedPosition(sky::Vec2 normalized);
    void SetSelected(bool selected);

    void OnPointerDown(sky::PointerEventData& e) override;
    void OnDrag(sky::PointerEventData& e) override;
    void RemapRefs(sky::RefRemap& remap) override { remap(owner, previewArea, rect, selectionOutline); }

private:
    // The room the preview's centre has inside the area, at least 1 each way.
    sky::Vec2 Travel() const;
};
