#pragma once
// Makes the solid cells of the Tilemap on its object into static box colliders
// on that object: each run of solid cells along a row, grown upward over the
// rows that repeat it, becomes one box (merged shapes, not one box per cell).
// The boxes are rebuilt once the map has changed: before the next physics step
// and at the end of the frame (see TilemapModule), or at once through
// ProcessTilemapChanges. With usedByEffector the boxes hand their contacts to
// a PlatformEffector2D on the object (one-way platforms).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tilemap/cell.h"

namespace sky {

class BoxCollider2D;
class Tilemap;

class TilemapCollider2D final : public Component {
    SKY_COMPONENT(TilemapCollider2D)
    TilemapCollider2D();
    TilemapCollider2D(const TilemapCollider2D& other);

    bool usedByEffector() const { return m_usedByEffector; }
    void SetUsedByEffector(bool used);
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);

    // Rebuilds now when the map changed since the last build.
    void ProcessTilemapChanges();
    // The boxes of the last build.
    std::vector<BoxCollider2D*> shapes() const;
    int shapeCount() const { return static_cast<int>(shapes().size()); }

    // The merged rectangles of a set of solid cells (min cell, size in cells), in
    // scan order from the lowest row up.
    struct CellRect {
        Vec2Int min;
        Vec2Int size;
    };
    static std::vector<CellRect> MergeCells(std::vector<Vec2Int> solid);

    void EnabledStep() override;
    void DisabledStep() override;
    void DestroyedStep() override;
    void RemapRefs(RefRemap& remap) override;

private:
    void Register();
    void Rebuild(const Tilemap& map);
    void ApplyFlags();
    bool m_usedByEffector = false;
    bool m_isTrigger = false;
    uint64_t m_builtVersion = 0;
    std::vector<Ref<BoxCollider2D>> m_boxes;
};

}  // namespace sky
