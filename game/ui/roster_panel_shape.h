#pragma once
// A graphic that draws its rect as a parallelogram: a positive slant cuts the
// top-left and bottom-right corners, a negative one the other two.
#include "engine/ui/graphic.h"

class RosterPanelShape : public sky::Graphic {
    SKY_COMPONENT(RosterPanelShape)

public:
    static constexpr float kMaxSlantOfWidth = 0.45f;

    float slant = 18;

    void OnPopulateMesh(sky::VertexHelper& vh) override;
};
