/*
 * Copies the sprite shown by another renderer into this object's 2D light as its cookie whenever a
 * clip calls trigger.
 */
#include "game/render/attackanimcomtroller.h"

#include "engine/core/scene_object.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"

SKY_DEFINE_METHODS(Attackanimcomtroller, sky::Behaviour, SKY_METHOD(Attackanimcomtroller, trigger))

void Attackanimcomtroller::FirstFrameStep() { _light2D = gameObject()->GetComponent<sky::Light2D>(); }

void Attackanimcomtroller::trigger() {
    if (!_light2D || !s || !_LightCookieSprite) return;
    auto* own = gameObject()->GetComponent<sky::SpriteRenderer>();
    // This object's own sprite is only a gate: without one nothing changes, but the cookie itself
    // comes from s.
    if (!own || !own->sprite()) return;
    UpdateCookieSprite(s->sprite());
}

void Attackanimcomtroller::UpdateCookieSprite(sky::SpritePtr sprite) {
    if (sky::Light2D* light = _light2D.Get(); light && _LightCookieSprite) light->cookie = std::move(sprite);
}

void Attackanimcomtroller::RemapRefs(sky::RefRemap& remap) { remap(s, _light2D); }
