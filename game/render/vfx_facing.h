#pragma once
// VFX自动调整朝向: turns a visual effect with its owner's facing, writing the
// effect's "Direction" each frame (+x when the owner faces right).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace sky {
class Transform;
class VisualEffect;
}  // namespace sky

class VFX自动调整朝向 : public sky::Behaviour {
    SKY_COMPONENT(VFX自动调整朝向)

public:
    sky::Ref<sky::VisualEffect> vfx;  // taken at creation
    sky::Ref<sky::Transform> t;       // whose facing to follow
    sky::Vec3 baseDirection{1, 0, 0};
    float facing = 1;

    void CreationStep() override;
    void FrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;

private:
    bool m_warned = false;
};
