/*
 * Copies the colour a single time, so later changes on the source aren't followed; if either
 * renderer is missing, it logs a warning and leaves its own colour as it was.
 */
#include "game/render/get_color.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

void GetColor::FirstFrameStep() {
    auto* own = gameObject()->GetComponent<sky::SpriteRenderer>();
    sky::SceneObject* source = parent.Get();
    auto* from = source ? source->GetComponent<sky::SpriteRenderer>() : nullptr;
    if (!own || !from) {
        sky::Log::Warning("GetColor: " + gameObject()->name() + " lacks a sprite renderer or its parent's", this);
        return;
    }
    own->color = from->color;
}

void GetColor::RemapRefs(sky::RefRemap& remap) { remap(parent); }
