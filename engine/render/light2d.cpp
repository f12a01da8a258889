/*
 * Computes the colour a 2D light adds at a world point, and registers each new light with the
 * current engine's RenderModule, if there is an engine. A global light gives the same colour
 * everywhere. A point light starts at full strength, is weakened by distance and then by cone
 * angle, and is finally multiplied by its cookie.
 */
#include "engine/render/light2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/render_module.h"

namespace sky {

Light2D::Light2D() {
    if (Engine* e = Engine::TryCurrent()) e->Module<RenderModule>().RegisterLight(this);
}

Light2D::Light2D(const Light2D& o)
    : Component(o), lightType(o.lightType), color(o.color), intensity(o.intensity),
      pointLightInnerRadius(o.pointLightInnerRadius), pointLightOuterRadius(o.pointLightOuterRadius),
      pointLightInnerAngle(o.pointLightInnerAngle), pointLightOuterAngle(o.pointLightOuterAngle),
      falloffIntensity(o.falloffIntensity), shadowsEnabled(o.shadowsEnabled), cookie(o.cookie) {
    // The copy is a separate object, so it registers its own address. A field added to the class
    // must also join the list above.
    if (Engine* e = Engine::TryCurrent()) e->Module<RenderModule>().RegisterLight(this);
}

Color Light2D::Contribution(Vec2 world) const {
    if (lightType == Light2DType::Global) return color * intensity;
    const Vec3 p = transform()->position();
    const Vec2 d{world.x - p.x, world.y - p.y};
    const float dist = d.Length();
    const float outer = std::max(pointLightOuterRadius, 1e-4f), inner = std::clamp(pointLightInnerRadius, 0.0f, outer);
    if (dist >= outer) return Color::Clear();
    // With inner 1 and outer 3, distance 2 gives 0.5. When inner equals outer the first case
    // applies, so the ramp never divides by zero.
    float k = dist <= inner ? 1.0f : 1.0f - (dist - inner) / (outer - inner);
    // Falloff strength bends the ramp: 0 linear, towards 1 a sharper drop.
    k = std::pow(k, 1.0f + 3.0f * std::clamp(falloffIntensity, 0.0f, 1.0f));
    // At the centre there is no direction to measure, so the cone test is skipped.
    if (pointLightOuterAngle < 360 && dist > 1e-5f) {
        const Vec3 up = transform()->up();
        const float cosA = std::clamp((d.x * up.x + d.y * up.y) / dist, -1.0f, 1.0f);
        const float angle = std::acos(cosA) * kRad2Deg * 2.0f;  // full cone angle the point sits at
        const float in = std::min(pointLightInnerAngle, pointLightOuterAngle);
        if (angle >= pointLightOuterAngle) return Color::Clear();
        // A point 30 degrees off the up axis has angle 60; with inner 30 and outer 90 this halves
        // k.
        if (angle > in) k *= 1.0f - (angle - in) / std::max(pointLightOuterAngle - in, 1e-4f);
    }
    Color c = color * (intensity * k);
    if (cookie && cookie->texture()) {
        const Vec3 right = transform()->right(), up = transform()->up();
        // With outer 2, a point one unit along the light's right axis gets u 0.75; the centre gets
        // 0.5.
        const float u = 0.5f + (d.x * right.x + d.y * right.y) / (2 * outer);
        const float v = 0.5f + (d.x * up.x + d.y * up.y) / (2 * outer);
        const Rect& r = cookie->rect();
        const float tw = static_cast<float>(std::max(1, cookie->texture()->width()));
        const float th = static_cast<float>(std::max(1, cookie->texture()->height()));
        c = c * cookie->texture()->Sample({(r.x + u * r.width) / tw, (r.y + v * r.height) / th});
    }
    return {c.r, c.g, c.b, 0};
}

}  // namespace sky
