#pragma once
// The base font size of one text scaled by the UI size. It lives on the text's
// own object, so a later adapter scales from the same base and sizes never
// compound.
#include "engine/core/component.h"

class MenuTextSizeBaseline : public sky::Behaviour {
    SKY_COMPONENT(MenuTextSizeBaseline)

public:
    float size = 0;  // 0 or less: not captured yet
};
