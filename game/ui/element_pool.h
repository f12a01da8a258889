#pragma once
// The scene's pool of element-icon objects: a first-in first-out queue of
// inactive icons, refilled with Count copies of the template whenever it runs
// dry. The newest pool is the instance.
#include <deque>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class ElementPool : public sky::Behaviour {
    SKY_COMPONENT(ElementPool)

public:
    static sky::Ref<ElementPool> instance;
    sky::Ref<sky::SceneObject> ElementPrefrab;  // none: plain icon objects
    int Count = 1;

    void CreationStep() override;
    void DestroyedStep() override;
    void RemapRefs(sky::RefRemap& remap) override { remap(ElementPrefrab); }

    sky::SceneObject* GetFromPool();
    void ReturnPool(sky::SceneObject* icon);
    // Every icon in use below the pool loses its creature and comes back.
    void returnAll();
    int FreeCount() const { return static_cast<int>(m_available.size()); }

private:
    void Refill();
    std::deque<sky::Ref<sky::SceneObject>> m_available;
};
