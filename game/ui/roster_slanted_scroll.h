#pragma once
// Keeps a scrolled diagonal grid sliding sideways in step with its vertical
// scroll, so the diagonal stays in view. Runs after the ordinary after-frame
// steps (the scroll view's own movement included).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class ScrollRect;
}

class RosterSlantedScroll : public sky::Behaviour {
    SKY_COMPONENT(RosterSlantedScroll)

public:
    static constexpr int kExecutionOrder = 200;

    sky::Ref<sky::ScrollRect> scroll;  // unset: the scroll view on this object
    float topHorizontalOffset = 0;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void AfterFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
