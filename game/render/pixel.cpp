/*
 * Pushes texture size, rotation and pivot from a sprite renderer and its transform chain into the
 * material, then tells the renderer that the material changed. The sprite-changed handler covers
 * swaps between frames, and the after-frame step picks up rotation and mirroring.
 */
#include "game/render/pixel.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/render/sprite_pixel_uv.h"

void pixel::CreationStep() {
    _sprite = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (sky::SpriteRenderer* r = _sprite.Get()) material = r->material();
}

void pixel::EnabledStep() {
    sky::SpriteRenderer* r = _sprite.Get();
    if (!r) return;
    // Drops an earlier connection first, so enabling twice does not leave two handlers.
    if (m_spriteToken != 0) r->spriteChanged.Disconnect(m_spriteToken);
    m_spriteToken = r->spriteChanged.Connect(this, [this](sky::SpriteRenderer&) { SynchronizeSpriteProperties(); });
    SynchronizeSpriteProperties();
}

void pixel::DisabledStep() {
    if (sky::SpriteRenderer* r = _sprite.Get(); r && m_spriteToken != 0) r->spriteChanged.Disconnect(m_spriteToken);
    m_spriteToken = 0;
}

void pixel::AfterFrameStep() { SynchronizeSpriteProperties(); }

void pixel::SynchronizeSpriteProperties() {
    sky::SpriteRenderer* r = _sprite.Get();
    if (!gameObject()->activeInHierarchy() || !r || !r->sprite()) return;
    // Covers a material that was not available at creation; one assigned from outside is kept.
    if (!material) material = r->material();
    if (!material) return;
    _s = r->sprite();
    texture = _s->texture();
    textureSize = texture ? sky::Vec2{static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                          : sky::Vec2{};
    material->SetVector("_Unit", {textureSize.x, textureSize.y, 0, 0});
    // Mirroring flips the sense of rotation on screen: an even number of
    // mirrored transforms (a positive product of x scales) counts as unmirrored.
    float scaleProduct = 1;
    for (const sky::Transform* t = transform(); t; t = t->parent()) scaleProduct *= t->localScale().x;
    const float sign = scaleProduct > 0 ? -1.0f : 1.0f;
    // fmod keeps the sign of its input, so -10 becomes 350. It is then written as -350 when
    // unmirrored and 350 when mirrored.
    float z = std::fmod(transform()->eulerAngles().z, 360.0f);
    if (z < 0) z += 360;
    material->SetFloat("_Angle", sign * z);
    const sky::Vec2 pivot = SpritePixelUv::Pivot(_s);
    material->SetVector("_Pivot", {pivot.x, pivot.y, 0, 0});
    r->MaterialChanged();
}
