#pragma once
// What every painter of a Ronova effect reads of its effect, taken once per
// redraw: the phase flags, the ages, the charge factor, the ground line and
// the library's sprites by role (none without a usable library, so every
// mask element of a recipe is simply absent then).
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/enemies/ronova/ronova_effect.h"

#include <numbers>

class RonovaMaskLibrary;

class RonovaPaintFrame {
public:
    enum class Sprite { Scorch, Smoke, SmokeAlt, Slash, SlashAlt, Flame, Circle, Twirl, Spark, Glow };

    explicit RonovaPaintFrame(RonovaEffect& effect);

    RonovaEffect& fx;
    const RonovaMaskLibrary* library;  // usable, or null
    bool charging, active, impact, fading;
    float age;     // the phase age
    float t;       // the motion age
    float f;       // the charge while charging, else 1
    sky::Vec2 size;
    float gY;      // the ground line in mask units

    bool HasMasks() const { return library != nullptr; }
    const sky::SpritePtr& SpriteOf(Sprite role) const;
    // One mask piece (mask units, degrees); nothing without the library.
    void Mask(Sprite role, sky::Vec2 position, sky::Vec2 worldSize, float angle, sky::Color color, float dissolve,
              bool additive, int order) const;
    // A chip placed from a mask-unit position.
    void ChipAt(int layer, sky::Vec2 maskPosition, float length, float angle, float width, sky::Color color) const;

    // The fade of one piece that starts late: 1 outside Fading.
    float DelayedFade(float delay) const;

    static sky::Color Rgba(float r, float g, float b, float a) { return {r, g, b, a}; }
    static float SmoothStep(float x);
};

// The shorthands of the painters' recipes.
namespace ronova_paint {
using S = RonovaPaintFrame::Sprite;
using Fx = RonovaEffect;
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg = 180 / kPi;  // degrees per radian
inline float H(float n) { return RonovaEffect::Hash(n); }
inline sky::Color Tint(sky::Color c, float k) { return RonovaEffect::Tint(c, k); }
}  // namespace ronova_paint
