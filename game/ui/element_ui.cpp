#include "game/ui/element_ui.h"

#include "game/ui/element_pool.h"

void 元素ui::setparent(sky::SceneObject* creature, int slot, float height) {
    m_creature = creature;
    m_slot = slot;
    m_height = height;
    m_element = 0;
    m_holdReaction = false;
}

void 元素ui::ReturnToPoor() {
    m_creature = nullptr;
    m_element = 0;
    m_holdReaction = false;
    if (ElementPool* pool = ElementPool::instance.Get()) pool->ReturnToPool(gameObject());
    else gameObject()->SetActive(false);
}

void 元素ui::noreaction(int element) {
    if (m_holdReaction) return;
    m_element = element;
}

void 元素ui::reaction(int element) {
    m_element = element;
    m_holdReaction = true;
}
