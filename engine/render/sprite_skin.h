#pragma once
// Bone skinning of sprites is not drawn; the component exists so code that
// looks for it by type (and copies it with its object) finds it.
#include "engine/core/component.h"

namespace sky {

class SpriteSkin : public Component {
public:
    SKY_COMPONENT(SpriteSkin)
    bool alwaysUpdate = true;
};

}  // namespace sky
