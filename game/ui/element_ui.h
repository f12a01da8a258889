#pragma once
// An element icon over a creature: bound to one of its two element slots.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

class 元素ui : public sky::Behaviour {
    SKY_COMPONENT(元素ui)

public:
    void setparent(sky::SceneObject* creature, int slot, float height);
    void ReturnToPoor();
    void noreaction(int element);  // a Mainbehavier::Element
    void reaction(int element);

    sky::Ref<sky::SceneObject> creature() const { return m_creature; }
    int slot() const { return m_slot; }
    float height() const { return m_height; }
    int shownElement() const { return m_element; }
    bool holdsReaction() const { return m_holdReaction; }

private:
    sky::Ref<sky::SceneObject> m_creature;
    int m_slot = 0;
    float m_height = 0;
    int m_element = 0;
    bool m_holdReaction = false;
};
