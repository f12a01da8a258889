/*
 * Builds a shared tile from its parts; each call gives a new identity, even for equal arguments.
 */
#include "engine/tilemap/tile.h"

namespace sky {

std::shared_ptr<Tile> Tile::Create(std::string name, SpritePtr sprite, ColliderType collider, Color color) {
    auto t = std::make_shared<Tile>();
    t->name = std::move(name);
    t->sprite = std::move(sprite);
    t->colliderType = collider;
    t->color = color;
    return t;
}

}  // namespace sky
