/*
 * Builds a texture and its sprite in one go, and fills a caller's slot lazily, so a later call
 * with the same slot ignores the name and returns what it holds.
 */
#include "game/robin/one_texel_sprite.h"

#include "engine/render/texture.h"

sky::SpritePtr RobinOneTexelSprite::Make(const std::string& name) {
    auto texture = sky::Texture::Create(1, 1, name);
    texture->SetPixel(0, 0, sky::Color::White());
    texture->filterMode = sky::FilterMode::Point;
    texture->Apply(false, true);
    return sky::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1, name);
}

const sky::SpritePtr& RobinOneTexelSprite::Ensure(sky::SpritePtr& slot, const std::string& name) {
    if (!slot) slot = Make(name);
    return slot;
}
