/*
 * Lends a fixed set of child sprite renderers to the painters, one frame at a time. Begin rewinds
 * the cursor, each successful Pose takes the next piece, and End disables the pieces beyond the
 * cursor. The order Begin, Pose, End matters: the cursor and the frame's opacity are shared by all
 * three.
 */
#include "game/enemies/ronova/ronova_mask_deck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/mathf.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "game/enemies/ronova/ronova_mask_library.h"

using sky::Mathf::Clamp01;

void RonovaMaskDeck::Initialize(std::shared_ptr<RonovaMaskLibrary> source, int capacity) {
    // A repeated call swaps the library but keeps the existing pieces. A null source adds none and
    // makes Ready false, so Pose then refuses everything.
    library = std::move(source);
    const int wanted = std::max(std::min(capacity, kMaxPieces), kMinPieces);
    if (!library) return;
    while (Capacity() < wanted) {
        char name[24];
        std::snprintf(name, sizeof name, "Mask_%02d", Capacity());
        sky::SceneObject* child = sky::SceneObject::Create(name, transform());
        auto* renderer = child->AddComponent<sky::SpriteRenderer>();
        renderer->SetSortingLayerName("Entity");
        renderer->SetEnabled(false);
        pieces.push_back({renderer, {}});
    }
}

bool RonovaMaskDeck::Ready() const { return library && library->IsUsable(); }

void RonovaMaskDeck::Begin(float alpha) {
    cursor = 0;
    opacity = Clamp01(alpha);
    m_activeCount = 0;
    m_additiveCount = 0;
}

// Pieces posed again stay enabled from one frame to the next; only the unused tail is switched
// off.
void RonovaMaskDeck::End() {
    m_activeCount = cursor;
    for (size_t i = static_cast<size_t>(cursor); i < pieces.size(); ++i)
        if (sky::SpriteRenderer* r = pieces[i].renderer.Get(); r && r->enabled()) r->SetEnabled(false);
}

void RonovaMaskDeck::Hide() {
    cursor = 0;
    m_activeCount = 0;
    m_additiveCount = 0;
    for (Piece& piece : pieces)
        if (sky::SpriteRenderer* r = piece.renderer.Get()) r->SetEnabled(false);
}

bool RonovaMaskDeck::Pose(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle,
                          sky::Color color, float dissolve, bool additive, int order) {
    // Uses a 64-cell grid and the whole texture, with scale 1 and no offset.
    return Pose(sprite, position, worldSize, angle, color, dissolve, additive, order, 64, {1, 1, 0, 0});
}

bool RonovaMaskDeck::Pose(const sky::SpritePtr& sprite, sky::Vec2 position, sky::Vec2 worldSize, float angle,
                          sky::Color color, float dissolve, bool additive, int order, float grid,
                          sky::Vec4 uvScale) {
    if (!Ready() || !sprite || worldSize.x <= 0.001f || worldSize.y <= 0.001f) return false;
    // The limit is about one step of an 8-bit alpha channel. Refused pieces leave the cursor
    // alone, so invisible elements use up no capacity.
    if (color.a * opacity <= 0.004f || cursor >= Capacity()) return false;
    Piece& piece = pieces[static_cast<size_t>(cursor)];
    sky::SpriteRenderer* renderer = piece.renderer.Get();
    if (!renderer) return false;
    ++cursor;
    renderer->SetEnabled(true);
    renderer->SetSprite(sprite);
    renderer->SetSharedMaterial(additive ? library->additiveMaterial : library->alphaMaterial);
    renderer->SetSortingLayerName("Entity");
    renderer->sortingOrder = order;
    // The centre of the sprite's bounds lands on the position, whatever its pivot.
    const sky::Bounds b = sprite->bounds();
    // Extents are half sizes, so doubling them gives the sprite's unscaled size; the floor avoids
    // division by zero for a flat sprite.
    const sky::Vec2 scale{worldSize.x / std::max(2 * b.extents.x, 0.0001f),
                          worldSize.y / std::max(2 * b.extents.y, 0.0001f)};
    const float a = angle * sky::kDeg2Rad, c = std::cos(a), s = std::sin(a);
    // The transform turns the sprite about its pivot, so the centre's offset must be scaled and
    // rotated before it is subtracted. With centre (0.5, 0), scale 2 and 90 degrees, the offset
    // (1, 0) becomes (0, 1) and the pivot goes one unit below the position.
    const sky::Vec2 offset{scale.x * b.center.x, scale.y * b.center.y};
    sky::Transform* t = renderer->transform();
    t->SetLocalRotation(sky::Quat::Euler(0, 0, angle));
    t->SetLocalPosition({position.x - (offset.x * c - offset.y * s), position.y - (offset.x * s + offset.y * c), 0});
    t->SetLocalScale({scale.x, scale.y, 1});
    const sky::Color shown{color.r, color.g, color.b, color.a * opacity};
    renderer->color = shown;
    // Pieces share two materials, so the values that differ per piece travel in its own property
    // block; writing them to the material would change every piece using it.
    piece.block.SetColor("_Color", shown);
    piece.block.SetFloat("_Dissolve", Clamp01(dissolve));
    piece.block.SetFloat("_Grid", std::max(grid, 8.0f));
    piece.block.SetVector("_UVScale", uvScale);
    piece.block.SetTexture("_MainTex", sprite->texture());
    renderer->SetPropertyBlock(piece.block);
    if (additive) ++m_additiveCount;
    return true;
}

void RonovaMaskDeck::RemapRefs(sky::RefRemap& remap) {
    for (Piece& piece : pieces) remap(piece.renderer);
}
