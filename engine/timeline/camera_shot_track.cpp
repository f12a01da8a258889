/*
 * Puts a virtual camera in charge of the bound brain for the length of a shot clip. Entering finds
 * the camera by object name and sets it as the brain's override; leaving clears that override.
 */
#include "engine/cameras/camera_brain.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/timeline/detail/track_outputs.h"

namespace sky::detail {

namespace {

CameraBrain* BrainOf(Object* binding) {
    if (auto* b = dynamic_cast<CameraBrain*>(binding)) return b;
    if (auto* o = dynamic_cast<SceneObject*>(binding)) return o->GetComponent<CameraBrain>();
    if (auto* c = dynamic_cast<Component*>(binding)) return c->gameObject()->GetComponent<CameraBrain>();
    return nullptr;
}

VirtualCamera* ShotOf(const TimelineClip& clip) {
    SceneObject* o = Engine::Current().FindByName(clip.shot);
    VirtualCamera* v = o ? o->GetComponent<VirtualCamera>() : nullptr;
    // A missing camera leaves the current override in place; the key holds the shot name, so each
    // missing name gets its own warning.
    if (!v) Log::WarningOnce("timeline.shot." + clip.shot, "camera shot: no virtual camera named \"" + clip.shot + "\"");
    return v;
}

}  // namespace

void CameraShotEnter(Object* binding, const TimelineClip& clip) {
    CameraBrain* brain = BrainOf(binding);
    if (!brain) return;
    if (VirtualCamera* v = ShotOf(clip)) brain->SetOverride(v);
}

// Clears the override only if it still shows this clip's shot, because a following shot may have
// entered first.
void CameraShotExit(Object* binding, const TimelineClip& clip) {
    CameraBrain* brain = BrainOf(binding);
    if (!brain || !brain->OverrideCamera()) return;
    if (brain->OverrideCamera()->gameObject()->name() == clip.shot) brain->SetOverride(nullptr);
}

}  // namespace sky::detail
