/*
 * Reads the owner's x scale each frame and passes its sign, times the base direction, to the
 * effect; a missing reference warns once per component.
 */
#include "game/render/vfx_facing.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/visual_effect.h"

void VFX自动调整朝向::CreationStep() { vfx = gameObject()->GetComponent<sky::VisualEffect>(); }

void VFX自动调整朝向::FrameStep() {
    sky::VisualEffect* effect = vfx.Get();
    sky::Transform* owner = t.Get();
    if (!effect || !owner) {
        if (!m_warned) sky::Log::Warning("VFX自动调整朝向: " + gameObject()->name() + " lacks its effect or owner", this);
        m_warned = true;
        return;
    }
    // A scale of 0 counts as facing right. With baseDirection.x 2 and a scale of -1 the effect
    // receives -2.
    facing = owner->localScale().x >= 0 ? 1.0f : -1.0f;
    effect->SetFloat("Direction", facing * baseDirection.x);
}

void VFX自动调整朝向::RemapRefs(sky::RefRemap& remap) { remap(vfx, t); }
