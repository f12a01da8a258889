#pragma once
// Keeps every tilemap collider in step with its map: a collider whose map
// changed is rebuilt before the physics world steps (so a paint made in a
// physics step counts in that step) and at the end of the frame (so a paint
// made in a frame or UI step is solid from the next frame on, also at time
// scale 0). Nothing is rebuilt while the map stands still.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace sky {

class TilemapCollider2D;

class TilemapModule final : public EngineModule {
public:
    int Priority() const override { return -10; }  // before the physics world
    void PhysicsSimulate(float fixedDelta) override { SyncColliders(); }
    void EndOfFrame() override { SyncColliders(); }

    void Register(TilemapCollider2D* collider) { m_colliders.emplace_back(collider); }
    void SyncColliders();

private:
    std::vector<Ref<TilemapCollider2D>> m_colliders;
};

}  // namespace sky
