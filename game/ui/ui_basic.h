#pragma once
// Puts its canvas on the sorting layer "UI" on its first frame.
#include "engine/core/component.h"

class UIbasic : public sky::Behaviour {
    SKY_COMPONENT(UIbasic)

public:
    void FirstFrameStep() override;
};
