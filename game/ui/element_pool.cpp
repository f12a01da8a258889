#include "game/ui/element_pool.h"

#include "engine/core/engine.h"
#include "game/ui/element_ui.h"

sky::Ref<ElementPool> ElementPool::instance;

void ElementPool::CreationStep() {
    if (!instance) instance = this;
}

void ElementPool::DestroyedStep() {
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

sky::SceneObject* ElementPool::GetFromPool() {
    while (!m_free.empty()) {
        sky::SceneObject* icon = m_free.back().Get();
        m_free.pop_back();
        if (!icon) continue;
        icon->SetActive(true);
        return icon;
    }
    sky::SceneObject* icon = iconTemplate ? sky::Instantiate(*iconTemplate, transform())
                                          : sky::SceneObject::Create("元素ui", transform());
    icon->GetOrAddComponent<元素ui>();
    icon->SetActive(true);
    return icon;
}

void ElementPool::ReturnToPool(sky::SceneObject* icon) {
    if (!icon) return;
    icon->SetActive(false);
    m_free.push_back(icon);
}
