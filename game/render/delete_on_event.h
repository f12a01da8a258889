#pragma once
// 删除: a component whose only operation removes its object, so an effect's
// clip can end it with a "destroy" event on its last frame.
#include "engine/core/component.h"
#include "engine/core/methods.h"

class 删除 : public sky::Behaviour {
    SKY_COMPONENT(删除)
    SKY_METHODS();

public:
    void destroy();
};
