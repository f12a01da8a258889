#pragma once
// What a menu button offers its menu: a value, an object it stands for, and
// the calls made as it is selected, pressed and left.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class ISelectable {
public:
    using Behavior = std::function<void()>;

    virtual ~ISelectable() = default;

    float value = 0;
    sky::Ref<sky::SceneObject> selectedObject;

    virtual void WhileSelected() {}
    virtual void WhilePressed() {}
    virtual void WhileUnselect() {}
    virtual void onValueChanged(float i) { value += i; }
};
