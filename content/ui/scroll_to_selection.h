#pragma once
// Keeps the selected button of a scroll view's content inside its viewport, so
// that moving through a clipped list with the keys or a pad never leaves the
// selection out of sight.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class ScrollRect;
}

namespace content {

class ScrollToSelection final : public sky::Behaviour {
public:
    SKY_COMPONENT(ScrollToSelection)
    sky::Ref<sky::ScrollRect> scroll;  // null: the scroll view on this object

    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    sky::Ref<sky::SceneObject> m_lastSelected;
};

}  // namespace content
