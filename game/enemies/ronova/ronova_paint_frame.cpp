/*
 * Takes a snapshot of an effect's phase, ages and size, and passes the painters' drawing calls on
 * to that effect. It keeps a reference to the effect and a plain pointer to its library, so it
 * must not outlive the effect or a change of its library.
 */
#include "game/enemies/ronova/ronova_paint_frame.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "game/enemies/ronova/ronova_mask_library.h"

using Phase = RonovaEffect::Phase;

RonovaPaintFrame::RonovaPaintFrame(RonovaEffect& effect)
    : fx(effect),
      library(effect.maskLibrary && effect.maskLibrary->IsUsable() ? effect.maskLibrary.get() : nullptr),
      charging(effect.CurrentPhase() == Phase::Charging),
      active(effect.CurrentPhase() == Phase::Active),
      impact(effect.CurrentPhase() == Phase::Impact),
      fading(effect.CurrentPhase() == Phase::Fading),
      age(effect.phaseAge),
      t(effect.MotionAge()),
      f(charging ? effect.charge : 1),
      size(effect.size),
      gY(-effect.size.y / 2) {}

// Returns a reference, so the empty result is a static pointer that stays valid after the call.
const sky::SpritePtr& RonovaPaintFrame::SpriteOf(Sprite role) const {
    static const sky::SpritePtr none;
    if (!library) return none;
    switch (role) {
    case Sprite::Scorch: return library->scorch;
    case Sprite::Smoke: return library->smoke;
    case Sprite::SmokeAlt: return library->smokeAlt;
    case Sprite::Slash: return library->slash;
    case Sprite::SlashAlt: return library->slashAlt;
    case Sprite::Flame: return library->flame;
    case Sprite::Circle: return library->circle;
    case Sprite::Twirl: return library->twirl;
    case Sprite::Spark: return library->spark;
    case Sprite::Glow: return library->glow;
    }
    return none;
}

void RonovaPaintFrame::Mask(Sprite role, sky::Vec2 position, sky::Vec2 worldSize, float angle, sky::Color color,
                            float dissolve, bool additive, int order) const {
    if (!library) return;
    fx.Mask(SpriteOf(role), position, worldSize, angle, color, dissolve, additive, order);
}

void RonovaPaintFrame::ChipAt(int layer, sky::Vec2 maskPosition, float length, float angle, float width,
                              sky::Color color) const {
    fx.Chip(layer, fx.Local(maskPosition), length, angle, width, color);
}

// Squeezes the fade into the time left after the delay, so late pieces still end with the effect.
// With a 1 s fade and a 0.4 s delay, age 0.7 gives 0.5. The 0.05 floor prevents division by zero
// when the delay reaches the full duration.
float RonovaPaintFrame::DelayedFade(float delay) const {
    if (!fading) return 1;
    return 1 - sky::Mathf::Clamp01((age - delay) / std::max(fx.fadeDuration - delay, 0.05f));
}

// Eases in and out between 0 and 1: 0.25 gives about 0.16, 0.5 gives 0.5.
float RonovaPaintFrame::SmoothStep(float x) {
    const float c = sky::Mathf::Clamp01(x);
    return 3 * c * c - 2 * c * c * c;
}
