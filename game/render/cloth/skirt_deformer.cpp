/*
 * CreationStep fetches the renderer's material once and FrameStep then writes the four points into
 * it; while a point or the material is missing, frames are skipped with a single warning.
 */
#include "game/render/cloth/skirt_deformer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

void SkirtDeformer::CreationStep() {
    sr = gameObject()->GetComponent<sky::SpriteRenderer>();
    if (sky::SpriteRenderer* r = sr.Get()) mat = r->material();
}

void SkirtDeformer::FrameStep() {
    if (!mat || !p0 || !p1 || !p2 || !p3) {
        if (!m_warned) sky::Log::Warning("SkirtDeformer: " + gameObject()->name() + " lacks a control point or its material", this);
        m_warned = true;
        return;
    }
    // The two arrays run in parallel, so index i pairs a material property with its transform.
    const char* names[] = {"_P0", "_P1", "_P2", "_P3"};
    sky::Transform* points[] = {p0.Get(), p1.Get(), p2.Get(), p3.Get()};
    for (int i = 0; i < 4; ++i) {
        sky::Vec3 w = points[i]->position();
        mat->SetVector(names[i], {w.x, w.y, w.z, 0});
    }
}

void SkirtDeformer::RemapRefs(sky::RefRemap& remap) { remap(p0, p1, p2, p3, sr); }
