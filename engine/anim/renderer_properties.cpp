/*
 * Applies curve values, sprites and library labels to the components on a target object. Each
 * function looks its component up on every call and keeps nothing in between, so a renderer or
 * resolver added or removed later is noticed by the next call. A missing component turns a write
 * into a no-op and a read into false.
 */
#include "engine/anim/detail/property_writer.h"
#include "engine/anim/sprite_library.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace sky::detail {

bool ReadRendererProperty(SceneObject& target, CurveProperty property, float& out) {
    SpriteRenderer* r = target.GetComponent<SpriteRenderer>();
    if (!r) return false;
    switch (property) {
        case CurveProperty::ColorR: out = r->color.r; return true;
        case CurveProperty::ColorG: out = r->color.g; return true;
        case CurveProperty::ColorB: out = r->color.b; return true;
        case CurveProperty::ColorA: out = r->color.a; return true;
        case CurveProperty::RendererEnabled: out = r->enabled() ? 1.0f : 0.0f; return true;
        default: return false;
    }
}

void WriteRendererProperty(SceneObject& target, CurveProperty property, float value) {
    SpriteRenderer* r = target.GetComponent<SpriteRenderer>();
    if (!r) return;  // a clip may animate a renderer this copy lacks; nothing to write
    switch (property) {
        case CurveProperty::ColorR: r->color.r = value; return;
        case CurveProperty::ColorG: r->color.g = value; return;
        case CurveProperty::ColorB: r->color.b = value; return;
        case CurveProperty::ColorA: r->color.a = value; return;
        case CurveProperty::RendererEnabled: {
            bool on = value > 0.5f;
            // SetEnabled runs only on a real change, so a curve held at 1 does not call it again
            // on every write.
            if (r->enabled() != on) r->SetEnabled(on);
            return;
        }
        default: return;
    }
}

void WriteSprite(SceneObject& target, const SpritePtr& sprite) {
    if (SpriteRenderer* r = target.GetComponent<SpriteRenderer>()) r->SetSprite(sprite);
}

void WriteSpriteLabel(SceneObject& target, const LabelKey& key) {
    SpriteResolver* r = target.GetComponent<SpriteResolver>();
    // An unchanged key returns before the library is asked, so it does not replace a sprite that
    // WriteSprite put on the renderer meanwhile.
    if (!r || (r->GetCategory() == key.category && r->GetLabel() == key.label)) return;
    r->SetCategoryAndLabel(key.category, key.label);
}

}  // namespace sky::detail
