#pragma once
// A graphic that draws slanted film strips across its rect: strips in the
// graphic's colour with dark frames and sprocket holes, cut at the rect's
// bottom and top and sheared to the left as they rise.
#include "engine/ui/graphic.h"

class SelectionFilmBackdrop : public sky::Graphic {
    SKY_COMPONENT(SelectionFilmBackdrop)

public:
    static constexpr float kShear = -0.28f;

    void OnPopulateMesh(sky::VertexHelper& vh) override;

private:
    void Strip(sky::VertexHelper& vh, const sky::Rect& r, float e, float d, sky::Color dark) const;
    void Quad(sky::VertexHelper& vh, const sky::Rect& r, float x, float y, float width, float height,
              sky::Color c) const;
};
