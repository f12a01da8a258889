#pragma once
// Feeds four control points to a bending sprite material ("_P0".."_P3", world
// positions) every frame; the "Skirt/Deform" program draws the sprite along
// the Bezier curve through them.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace sky {
class SpriteRenderer;
class Transform;
}  // namespace sky

class SkirtDeformer : public sky::Behaviour {
    SKY_COMPONENT(SkirtDeformer)

public:
    sky::Ref<sky::Transform> p0, p1, p2, p3;
    sky::Ref<sky::SpriteRenderer> sr;
    sky::MaterialPtr mat;  // the renderer's own material copy

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    bool m_warned = false;
};
