#pragma once
// GetColor: on its first frame its sprite renderer takes the colour of the
// sprite renderer on `parent` (a glow matching its crystal).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace sky {
class SceneObject;
}

class GetColor : public sky::Behaviour {
    SKY_COMPONENT(GetColor)

public:
    sky::Ref<sky::SceneObject> parent;

    void FirstFrameStep() override;
    void RemapRefs(sky::RefRemap& remap) override;
};
