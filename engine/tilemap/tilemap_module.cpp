#include "engine/tilemap/tilemap_module.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/tilemap/tilemap_collider_2d.h"

namespace sky {

void TilemapModule::SyncColliders() {
    std::erase_if(m_colliders, [](const Ref<TilemapCollider2D>& c) { return !c.Alive(); });
    // By index: a rebuild adds components, which may register more colliders.
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        TilemapCollider2D* c = m_colliders[i].Get();
        if (c && c->isActiveAndEnabled() && !c->gameObject()->IsTemplate()) c->ProcessTilemapChanges();
    }
}

}  // namespace sky
