#pragma once
// The pool of element-icon objects. Icons are taken activated and given back
// inactive; an empty pool grows by one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class ElementPool : public sky::Behaviour {
    SKY_COMPONENT(ElementPool)

public:
    static sky::Ref<ElementPool> instance;
    sky::Ref<sky::SceneObject> iconTemplate;  // optional; a plain icon object without one

    void CreationStep() override;
    void DestroyedStep() override;
    sky::SceneObject* GetFromPool();
    void ReturnToPool(sky::SceneObject* icon);
    int FreeCount() const { return static_cast<int>(m_free.size()); }

private:
    std::vector<sky::Ref<sky::SceneObject>> m_free;
};
