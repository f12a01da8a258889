#pragma once
// The pool of masked sprite pieces of one Ronova effect. Every ordinary
// redraw begins a frame, the painters pose pieces in mask units (world units
// from the effect's origin) and the frame's end hides what was not posed.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace sky {
class SpriteRenderer;
}
class RonovaMaskLibrary;

class RonovaMaskDeck : public sky::Behaviour {
    SKY_COMPONENT(RonovaMaskDeck)

public:
    static constexpr int kMaxPieces = 96;
    static constexpr int kMinPieces = 8;

    class Piece {
    public:
        sky::Ref<sky::SpriteRenderer> renderer;
        sky::MaterialPropertyBlock block;
    };

    std::vector<Piece> pieces;
    std::shared_ptr<RonovaMaskLibrary> library;
    int cursor = 0;
    float opacity = 1;

    RonovaMaskDeck() { pieces.reserve(64); }

    // Grows the pool to max(capacity, 8) pieces, at most 96; never shrinks it.
    void Initialize(std::shared_ptr<RonovaMaskLibrary> source, int capacity);
    void Begin(float alpha);
    void End();
    void Hide();
    bool Pose(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle, sky::Color color,
              float dissolve, bool additive, int order);
    bool Pose(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle, sky::Color color,
              float dissolve, bool additive, int order, float grid, sky::Vec4 uvScale);

    int Capacity() const { return static_cast<int>(pieces.size()); }
    bool Ready() const;
    int ActiveCount() const { return m_activeCount; }
    int AdditiveCount() const { return m_additiveCount; }

    void RemapRefs(sky::RefRemap& remap) override;

private:
    int m_activeCount = 0;
    int m_additiveCount = 0;
};
