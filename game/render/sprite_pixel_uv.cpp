/*
 * Finds where a sprite's local origin falls in its texture and remembers the answer. Pivot serves
 * a cached value while texture and size still match, and otherwise recomputes from the sprite's
 * mesh. Atlas registration and launch resets empty the whole cache.
 */
#include "game/render/sprite_pixel_uv.h"

#include <cmath>

#include "engine/render/sprite_atlas.h"

// Ordering by ownership keeps an expired key's place in the map stable, and a new sprite at a
// reused address does not match the old entry.
std::map<std::weak_ptr<const sky::Sprite>, SpritePixelUv::CachedPivot, std::owner_less<>> SpritePixelUv::pivots;

sky::Vec2 SpritePixelUv::Pivot(const sky::SpritePtr& sprite) {
    if (!sprite) return {0.5f, 0.5f};
    const sky::TexturePtr& tex = sprite->texture();
    const int w = tex ? tex->width() : 0, h = tex ? tex->height() : 0;
    const std::weak_ptr<const sky::Sprite> key = sprite;
    if (auto it = pivots.find(key); it != pivots.end()) {
        const CachedPivot& c = it->second;
        // An expired texture locks to null and so cannot match a live one; the entry is then
        // recomputed and overwritten.
        if (c.texture.lock() == tex && c.width == w && c.height == h) return c.pivot;
    }
    const sky::Vec2 p = Compute(*sprite);
    // Sprites made and dropped at run time leave entries behind: sweep them now and then.
    if (pivots.size() >= 4096) std::erase_if(pivots, [](const auto& e) { return e.first.expired(); });
    pivots[key] = {tex, w, h, p};
    return p;
}

// The first triangle that is not degenerate maps the origin by its barycentric
// coordinates (outside the triangle too, so an origin off the mesh extrapolates).
sky::Vec2 SpritePixelUv::Compute(const sky::Sprite& sprite) {
    const auto& pos = sprite.vertices();
    const auto& uv = sprite.uv();
    const auto& tri = sprite.triangles();
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        const size_t ia = tri[i], ib = tri[i + 1], ic = tri[i + 2];
        if (ia >= pos.size() || ib >= pos.size() || ic >= pos.size()) continue;
        if (ia >= uv.size() || ib >= uv.size() || ic >= uv.size()) continue;
        const sky::Vec2 a = pos[ia], e1 = pos[ib] - a, e2 = pos[ic] - a;
        const float d = e1.x * e2.y - e1.y * e2.x;
        // The negated comparison also rejects NaN, which a plain less-than test would let through.
        if (!(std::abs(d) >= 1e-8f)) continue;
        // u and v solve a + u*e1 + v*e2 = 0. For corners (-1,-1), (1,-1) and (-1,1), d is 4 and
        // both come out as 0.5, so texture corners (0,0), (1,0) and (0,1) give (0.5, 0.5).
        const float u = (a.y * e2.x - a.x * e2.y) / d;
        const float v = (a.x * e1.y - a.y * e1.x) / d;
        const sky::Vec2 ta = uv[ia], tb = uv[ib], tc = uv[ic];
        return ta + (tb - ta) * u + (tc - ta) * v;
    }
    // With no usable triangle the first texture coordinate stands in, or the centre if there is
    // none.
    if (!uv.empty()) return uv[0];
    return {0.5f, 0.5f};
}

void SpritePixelUv::Reset() {
    pivots.clear();
    // The cache is cleared on each reset, but the handler is connected only once per process.
    static const bool subscribed = [] {
        sky::SpriteAtlasManager::atlasRegistered().Connect([](const sky::SpriteAtlas& a) { OnAtlasRegistered(a); });
        return true;
    }();
    (void)subscribed;
}

void SpritePixelUv::OnAtlasRegistered(const sky::SpriteAtlas&) { pivots.clear(); }
