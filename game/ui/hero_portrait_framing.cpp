/*
 * Sizes and pivots a portrait by its visible figure rather than its full texture. ApplyHeadCrop
 * gets the figure's bounds from VisibleBoundsOf, which computes them from the sprite's mesh once
 * and then answers from the cache.
 */
#include "game/ui/hero_portrait_framing.h"

#include <algorithm>
#include <limits>

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

sky::Rect HeroPortraitFraming::VisibleBoundsOf(const sky::Sprite& sprite) {
    auto found = s_visibleBounds.find(&sprite);
    if (found != s_visibleBounds.end()) return found->second;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float minX = kInf, minY = kInf, maxX = -kInf, maxY = -kInf;
    for (sky::Vec2 v : sprite.vertices()) {
        // Vertices are in units around the pivot: x = -1.5 at 100 pixels per unit with the pivot
        // at 200 is texel 50.
        float x = v.x * sprite.pixelsPerUnit() + sprite.pivot().x;
        float y = v.y * sprite.pixelsPerUnit() + sprite.pivot().y;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // With no vertices, or a flat mesh, the minimum is not below the maximum and the whole sprite
    // rect is used.
    sky::Rect r = (minX < maxX && minY < maxY) ? sky::Rect{minX, minY, maxX - minX, maxY - minY}
                                               : sky::Rect{0, 0, sprite.rect().width, sprite.rect().height};
    s_visibleBounds[&sprite] = r;
    return r;
}

void HeroPortraitFraming::ApplyHeadCrop(sky::Image* image, float zoom, float verticalOffset) {
    if (!image || !image->sprite) return;
    auto* rect = image->gameObject()->GetComponent<sky::RectTransform>();
    if (!rect) return;
    const sky::Sprite& sprite = *image->sprite;
    sky::Rect bounds = VisibleBoundsOf(sprite);
    sky::Vec2 spriteSize{sprite.rect().width, sprite.rect().height};
    sky::Transform* parent = rect->transform()->parent();
    auto* parentRect = parent ? parent->gameObject()->GetComponent<sky::RectTransform>() : nullptr;
    float parentHeight = parentRect ? parentRect->size().y : 0;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (spriteSize.x > 0 && spriteSize.y > 0)
        rect->SetPivot({(bounds.x + bounds.width * 0.5f) / spriteSize.x, (bounds.y + bounds.height * 0.7f) / spriteSize.y});
    // Scales by the figure, not the sprite: a figure 800 high in a parent 100 high at zoom 4 gives
    // k = 0.5, so the figure shows 400 high. Without a parent rect the size becomes 0.
    float k = bounds.height > 0 ? parentHeight * zoom / bounds.height : 0;
    rect->SetSizeDelta({spriteSize.x * k, spriteSize.y * k});
    rect->transform()->SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({0, verticalOffset});
}
