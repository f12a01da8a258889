/*
 * Keeps inactive icons in a queue, handing them out from the front and taking them back at the
 * end. CreationStep publishes the instance and fills the queue; GetFromPool refills it when it
 * runs dry, so the pool grows with demand.
 */
#include "game/ui/element_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/ui/element_ui.h"

sky::Ref<ElementPool> ElementPool::instance;

void ElementPool::CreationStep() {
    instance = this;
    Refill();
}

void ElementPool::DestroyedStep() {
    // Cleared just when it still points here, so a newer pool that took over stays registered.
    if (instance.Id() == GetInstanceID()) instance = nullptr;
}

void ElementPool::Refill() {
    // At least one, so a refill always yields an icon.
    for (int i = 0; i < std::max(1, Count); ++i) {
        sky::SceneObject* icon = ElementPrefrab ? sky::Instantiate(*ElementPrefrab, transform())
                                                : sky::SceneObject::Create("元素ui", transform());
        icon->GetOrAddComponent<元素ui>();
        icon->SetActive(false);
        m_available.push_back(icon);
    }
}

sky::SceneObject* ElementPool::GetFromPool() {
    for (;;) {
        if (m_available.empty()) Refill();
        sky::SceneObject* icon = m_available.front().Get();
        m_available.pop_front();
        if (!icon) continue;  // destroyed while waiting
        icon->SetActive(true);
        return icon;
    }
}

void ElementPool::ReturnPool(sky::SceneObject* icon) {
    if (!icon) return;
    icon->SetActive(false);
    // An icon returned twice must not be queued twice, or two callers would be handed the same
    // one.
    bool queued = std::any_of(m_available.begin(), m_available.end(),
                              [&](const sky::Ref<sky::SceneObject>& r) { return r.Get() == icon; });
    if (!queued) m_available.push_back(icon);
}

void ElementPool::returnAll() {
    for (元素ui* icon : gameObject()->GetComponentsInChildren<元素ui>(false, false)) {
        icon->player = nullptr;
        ReturnPool(icon->gameObject());
    }
}
