#pragma once
// Shears a card's graphic into a parallelogram (the bottom edge shifted right
// by a fraction of the card's width, both edges shortened by it) and lets
// clicks count only inside that shape, so the cut corners fall through.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace sky {
class RectTransform;
}

class RosterCardShear : public sky::BaseMeshEffect, public sky::ICanvasRaycastFilter {
    SKY_COMPONENT(RosterCardShear)

public:
    static constexpr float kMaxRatio = 0.4f;

    sky::Ref<sky::RectTransform> cardRoot;
    float bottomShiftRatio = 0.17f;

    void Configure(sky::RectTransform* root);
    void ModifyMesh(sky::VertexHelper& vh) override;
    bool IsRaycastLocationValid(sky::Vec2 screenPoint, const sky::Camera* eventCamera) const override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    float Ratio() const;
};
