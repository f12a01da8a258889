/*
 * Holds the current sprite, announces its replacement, and turns sprite, flips and transform into
 * world bounds and a draw call. Without a sprite, bounds fall back to the base class and nothing
 * is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/painter.h"

namespace sky {

// Members are listed by hand, so a field added to the class must be added here too.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& o)
    : Renderer(o), color(o.color), flipX(o.flipX), flipY(o.flipY), drawMode(o.drawMode), size(o.size),
      spriteChanged(o.spriteChanged), m_sprite(o.m_sprite) {}

void SpriteRenderer::SetSprite(SpritePtr s) {
    if (s == m_sprite) return;
    m_sprite = std::move(s);
    spriteChanged.Raise(*this);
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite || !transform()) return Renderer::bounds();
    const Mat4& m = transform()->localToWorldMatrix();
    Bounds local = m_sprite->bounds();
    Vec3 mn = local.min(), mx = local.max();
    // Mirrors about x = 0. Swapping before negating keeps min below max: -1..3 becomes -3..1.
    if (flipX) std::swap(mn.x, mx.x), mn.x = -mn.x, mx.x = -mx.x;
    if (flipY) std::swap(mn.y, mx.y), mn.y = -mn.y, mx.y = -mx.y;
    const Vec3 corners[4] = {{mn.x, mn.y, 0}, {mx.x, mn.y, 0}, {mx.x, mx.y, 0}, {mn.x, mx.y, 0}};
    // A rotation can make any corner the outermost, so all four are transformed.
    Vec3 p0 = m.MultiplyPoint(corners[0]);
    Bounds b{p0, {}};
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint(corners[i]));
    return b;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    // A mesh without a texture coordinate per corner cannot be drawn.
    if (!m_sprite || m_sprite->uv().size() < m_sprite->vertices().size()) return;
    DrawState s = BaseState(ctx);
    s.tint = color;
    ctx.painter.DrawSprite(*m_sprite, transform()->localToWorldMatrix(), flipX, flipY, s);
}

}  // namespace sky
