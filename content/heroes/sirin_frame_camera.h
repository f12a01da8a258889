#pragma once
// On the frame-mode variant of the pyro hero: the frame animator has no clip
// events, so this sets the camera feedback of each action's strikes on the
// body as its hit frames fire, before her kit strikes (a parry's strong
// feedback ends with it, as the animator's clips do it).
#include "engine/core/component.h"

class SirinFrameCamera final : public sky::Behaviour {
public:
    SKY_COMPONENT(SirinFrameCamera)
    void CreationStep() override;
    void DestroyedStep() override;
};
