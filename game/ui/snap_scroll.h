#pragma once
// A horizontal carousel: its items wrap around by one full turn, shrink away
// from the centre, and after a drag the nearest item snaps to the centre.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"

namespace sky {
class RectTransform;
}

class SnapScroll : public sky::Behaviour, public sky::IBeginDragHandler, public sky::IDragHandler,
                   public sky::IEndDragHandler {
    SKY_COMPONENT(SnapScroll)

public:
    static constexpr float kScaleFalloff = 500;
    static constexpr float kSnapDone = 0.1f;

    sky::Ref<sky::RectTransform> contentPanel;
    sky::Ref<sky::RectTransform> centerView;
    float minScale = 0.5f;
    float snapSpeed = 10;
    float itemWidth = 200;
    int itemCount = 0;  // kept for the scenes; the items are the content's children

    float totalWidth = 0;
    bool isSnapping = false;
    sky::Ref<sky::RectTransform> targetItem;
    bool isDragging = false;

    void FirstFrameStep() override;
    void FrameStep() override;
    void OnBeginDrag(sky::PointerEventData& e) override;
    void OnDrag(sky::PointerEventData& e) override;
    void OnEndDrag(sky::PointerEventData& e) override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    void InitializeLayout();
    float CentreX() const;  // in the content's space
    void Wrap(float centre);
    void ScaleItems(float centre);
    void Snap(float centre);
    sky::RectTransform* NearestItem(float centre) const;
};
